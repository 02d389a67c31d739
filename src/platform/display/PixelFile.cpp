#include "platform/display/PixelFile.h"

#include <zstd.h>

#include <cstring>
#include <memory>

namespace rummy::platform {

std::string PixelFile::write(const Header& header, std::string_view pixels, Effort effort) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    // With a checksum, damaged pixels are found as they are unpacked, and never drawn.
    if (!packer ||
        ZSTD_isError(
            ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, static_cast<int>(effort))) ||
        ZSTD_isError(ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1)))
        return {};
    std::string file(sizeof header + ZSTD_compressBound(pixels.size()), '\0');
    std::memcpy(file.data(), &header, sizeof header);
    const std::size_t packed = ZSTD_compress2(packer.get(), file.data() + sizeof header,
                                              file.size() - sizeof header, pixels.data(), pixels.size());
    if (ZSTD_isError(packed))
        return {};
    file.resize(sizeof header + packed);
    return file;
}

std::optional<PixelFile::Header> PixelFile::headerOf(std::string_view file) {
    Header header;
    if (file.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    if (header.mark != MARK || header.width == 0 || header.height == 0 || header.width > LONGEST_SIDE ||
        header.height > LONGEST_SIDE)
        return std::nullopt;
    // One whole frame, of exactly those pixels: a cut file is found here, without unpacking it.
    const char* const packed = file.data() + sizeof header;
    const std::size_t packedSize = file.size() - sizeof header;
    if (ZSTD_getFrameContentSize(packed, packedSize) != header.pixelBytes() ||
        ZSTD_findFrameCompressedSize(packed, packedSize) != packedSize)
        return std::nullopt;
    return header;
}

bool PixelFile::unpack(std::string_view file, std::span<char> pixels) {
    const std::size_t unpacked = ZSTD_decompress(pixels.data(), pixels.size(), file.data() + sizeof(Header),
                                                 file.size() - sizeof(Header));
    return !ZSTD_isError(unpacked) && unpacked == pixels.size();
}

} // namespace rummy::platform
