/*
 * Writes a picture either as a PNG or as the platform's PixelFile. Both writers convert the pixels
 * to the layout that the format needs, compress them in memory and only then open the file. A
 * failure to compress or write throws with the file's name.
 */
#include "assets/Png.h"

#include "platform/display/PixelFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace rummy::assets {
namespace {

// PNG numbers start with their highest byte, whatever the machine's order: 258 becomes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers type and data. So the empty IEND
// still has a checksum and takes 12 bytes.
std::string chunk(std::string_view type, const std::string& data) {
    const std::string typed = std::string(type) + data;
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian(static_cast<std::uint32_t>(sum));
}

} // namespace

void writePng(const QImage& image, const std::filesystem::path& file) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    constexpr char NO_FILTER = 0;
    std::string rows;
    const auto rowBytes = static_cast<std::size_t>(rgba.width()) * 4;
    // One filter byte precedes each row: a picture 2 wide and 3 high takes (8 + 1) * 3 = 27 bytes.
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y) {
        rows += NO_FILTER;
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes);
    }
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    // Goes in as the room in the buffer and comes back as the length used, hence the resize.
    auto packedSize = static_cast<uLongf>(packed.size());
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress " + file.string());
    packed.resize(packedSize);

    constexpr char BIT_DEPTH = 8, RGBA = 6, DEFLATE = 0, NO_INTERLACE = 0;
    const std::string header = bigEndian(static_cast<std::uint32_t>(rgba.width())) +
                               bigEndian(static_cast<std::uint32_t>(rgba.height())) +
                               std::string{BIT_DEPTH, RGBA, DEFLATE, NO_FILTER, NO_INTERLACE};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "\x89PNG\r\n\x1a\n" << chunk("IHDR", header) << chunk("IDAT", packed) << chunk("IEND", {});
    // Output is buffered, so a full disk may show only here; a failed open does too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

void writePixels(const QImage& image, const std::filesystem::path& file, const QByteArray& digest) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    platform::PixelFile::Header header{.width = static_cast<std::uint32_t>(pixels.width()),
                                       .height = static_cast<std::uint32_t>(pixels.height())};
    // A longer digest is cut to fit; an empty one copies nothing.
    std::copy_n(digest.constData(), std::min<qsizetype>(digest.size(), header.digest.size()),
                header.digest.begin());
    // At 4 bytes a pixel, QImage rows have no gaps between them, so the pixels can go as one
    // block.
    const std::string packed = platform::PixelFile::write(
        header, {reinterpret_cast<const char*>(pixels.constBits()), header.pixelBytes()},
        platform::PixelFile::Effort::Smallest);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (packed.empty() || !out.write(packed.data(), static_cast<std::streamsize>(packed.size())).flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace rummy::assets
