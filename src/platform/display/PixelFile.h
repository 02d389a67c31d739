#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rummy::platform {

/// A picture's decoded pixels as a file, for drawing without decoding the picture again: a header, then the
/// premultiplied 32-bit pixels in this machine's order, row by row, packed with zstd in bands of rows, a
/// frame each, which unpack side by side. The client writes and reads such files; the asset builder, which
/// links none of the rest of the platform, writes those of the package and of the launcher.
struct PixelFile {
    static constexpr std::array<char, 8> MARK{'r', 'u', 'm', 'm', 'y', 'p', 'x', '2'};
    static constexpr std::uint32_t LONGEST_SIDE = 1 << 15;

    struct Header {
        std::array<char, 8> mark = MARK;
        /// The Blake2b-256 digest of the file that the pixels come from; zero when they come from none.
        std::array<char, 32> digest{};
        std::uint32_t width = 0;
        std::uint32_t height = 0;

        std::size_t pixelBytes() const { return std::size_t{width} * height * 4; }
    };

    /// How hard to pack. Files built ahead take their time; a cache written while the game runs does not.
    /// Both unpack at the same speed.
    enum class Effort : int { Quick = 3, Smallest = 19 };

    /// The whole file; empty when the pixels cannot be packed.
    static std::string write(const Header& header, std::string_view pixels, Effort effort);
    /// The header of such a file, when it is one of sensible sides and holds their pixels whole.
    static std::optional<Header> headerOf(std::string_view file);
    /// Unpacks the pixels of a file whose header has been read into `pixels`, which holds exactly as many;
    /// false when the packed bytes are damaged.
    static bool unpack(std::string_view file, std::span<char> pixels);
};

} // namespace rummy::platform
