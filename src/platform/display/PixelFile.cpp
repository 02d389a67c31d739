#include "platform/display/PixelFile.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

namespace rummy::platform {
namespace {

/// The pixels are packed in bands of about this size, each a frame of its own, so that the bands of a large
/// picture unpack side by side: the 14 MB of a sheet take a whole frame's time on one thread.
constexpr std::size_t BAND_BYTES = std::size_t{2} << 20;
constexpr std::size_t MOST_THREADS = 8;

struct Frame {
    std::string_view packed;
    std::size_t size;
};

/// The frames of packed bytes, with the size that each unpacks to; none unless they are whole frames that
/// name their sizes.
std::optional<std::vector<Frame>> framesOf(std::string_view packed) {
    std::vector<Frame> frames;
    while (!packed.empty()) {
        const std::size_t length = ZSTD_findFrameCompressedSize(packed.data(), packed.size());
        if (ZSTD_isError(length))
            return std::nullopt;
        const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), length);
        if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR)
            return std::nullopt;
        frames.push_back({packed.substr(0, length), static_cast<std::size_t>(size)});
        packed.remove_prefix(length);
    }
    return frames;
}

} // namespace

std::string PixelFile::write(const Header& header, std::string_view pixels, Effort effort) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    // With a checksum, damaged pixels are found as they are unpacked, and never drawn.
    if (!packer ||
        ZSTD_isError(
            ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, static_cast<int>(effort))) ||
        ZSTD_isError(ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1)))
        return {};
    const std::size_t rowBytes = std::size_t{header.width} * 4;
    const std::size_t bandBytes =
        rowBytes == 0 ? pixels.size() : std::max<std::size_t>(1, BAND_BYTES / rowBytes) * rowBytes;
    std::string file(sizeof header, '\0');
    std::memcpy(file.data(), &header, sizeof header);
    std::size_t start = 0;
    do {
        const std::string_view band = pixels.substr(start, bandBytes);
        const std::size_t at = file.size();
        file.resize(at + ZSTD_compressBound(band.size()));
        const std::size_t packed =
            ZSTD_compress2(packer.get(), file.data() + at, file.size() - at, band.data(), band.size());
        if (ZSTD_isError(packed))
            return {};
        file.resize(at + packed);
        start += band.size();
    } while (start < pixels.size());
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
    // Whole frames, of exactly those pixels: a cut file is found here, without unpacking it.
    const auto frames = framesOf(file.substr(sizeof header));
    if (!frames || frames->empty())
        return std::nullopt;
    std::size_t size = 0;
    for (const Frame& frame : *frames)
        size += frame.size;
    if (size != header.pixelBytes())
        return std::nullopt;
    return header;
}

bool PixelFile::unpack(std::string_view file, std::span<char> pixels) {
    const auto frames = framesOf(file.substr(std::min(file.size(), sizeof(Header))));
    if (!frames || frames->empty())
        return false;
    std::vector<std::span<char>> places;
    std::size_t at = 0;
    for (const Frame& frame : *frames) {
        if (frame.size > pixels.size() - at)
            return false;
        places.push_back(pixels.subspan(at, frame.size));
        at += frame.size;
    }
    if (at != pixels.size())
        return false;

    const std::size_t threads = std::min(frames->size(), MOST_THREADS);
    const auto unpackEvery = [&](std::size_t first) {
        bool isWhole = true;
        for (std::size_t index = first; index < frames->size(); index += threads) {
            const std::string_view packed = (*frames)[index].packed;
            const std::span<char> place = places[index];
            const std::size_t unpacked =
                ZSTD_decompress(place.data(), place.size(), packed.data(), packed.size());
            isWhole = isWhole && !ZSTD_isError(unpacked) && unpacked == place.size();
        }
        return isWhole;
    };
    // Where no thread can be started, the bands are unpacked here when their results are asked for.
    std::vector<std::future<bool>> others;
    for (std::size_t first = 1; first < threads; ++first)
        others.push_back(std::async(std::launch::async | std::launch::deferred, unpackEvery, first));
    bool isWhole = unpackEvery(0);
    for (std::future<bool>& other : others)
        isWhole = other.get() && isWhole;
    return isWhole;
}

} // namespace rummy::platform
