/*
 * Builds a whole PNG in memory: it deflates the same zero-filled row once for each line, then
 * wraps header, packed rows and end mark as chunks with length and checksum. One row and one
 * output buffer serve for the whole height, so the rows are never in memory together.
 */
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rummy::launcher {

/// A grey PNG of this size, which however large packs into a few bytes a row, as a hostile server's does.
inline std::string greyPicture(std::uint32_t width, std::uint32_t height) {
    const auto bigEndian = [](std::uint32_t number) {
        return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                           static_cast<char>(number >> 8), static_cast<char>(number)};
    };
    // The length counts the data alone, while the checksum covers type and data.
    const auto chunk = [&](std::string_view type, std::string_view data) {
        std::string body = std::string(type) + std::string(data);
        const auto crc =
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body +
               bigEndian(static_cast<std::uint32_t>(crc));
    };
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // One byte more than the width, as a PNG row begins with its filter byte, here 0 for none.
    const std::string row(width + 1, '\0');
    std::string packed;
    std::array<char, 1 << 16> out{};
    // One round more than there are rows: with height 100, rounds 0 to 99 feed a row each and
    // round 100 feeds nothing and finishes the stream.
    for (std::uint32_t line = 0; line <= height; ++line) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = line < height ? static_cast<uInt>(row.size()) : 0;
        // A full buffer may mean that more output waits, so deflate is called until it leaves
        // room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = out.size();
            deflate(&stream, line < height ? Z_NO_FLUSH : Z_FINISH);
            packed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, 0, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

} // namespace rummy::launcher
