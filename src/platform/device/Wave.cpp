/*
 * Decodes a WAV file by checking its RIFF header, then searching the chunks after it for the
 * format and the samples, in whatever order they come.
 */
#include "platform/device/Wave.h"

#include <algorithm>
#include <cstdint>

namespace rummy::platform {
namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_SIZE = 16;
constexpr int PCM = 1;

int littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 44 AC 00 00 gives 0xAC44, which is 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return static_cast<int>(value);
}

std::optional<std::string_view> findChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= CHUNK_HEADER_SIZE) {
        // Made unsigned again before it is widened, or a size from 2^31 up would become a far
        // larger one.
        const std::size_t size = static_cast<std::uint32_t>(littleEndian(chunks.substr(4, 4)));
        if (chunks.starts_with(name))
            return chunks.substr(CHUNK_HEADER_SIZE, size);
        // Chunks are padded to an even length: a size of 5 skips 8 + 5 + 1 = 14 bytes. The minimum
        // keeps a size that runs past the end within the view.
        chunks.remove_prefix(std::min(chunks.size(), CHUNK_HEADER_SIZE + size + size % 2));
    }
    return std::nullopt;
}

} // namespace

std::optional<Wave> Wave::decode(std::string_view file) {
    if (file.size() < FILE_HEADER_SIZE || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        return std::nullopt;
    const auto format = findChunk(file.substr(FILE_HEADER_SIZE), "fmt ");
    const auto data = findChunk(file.substr(FILE_HEADER_SIZE), "data");
    if (!format || !data || format->size() < FORMAT_SIZE || littleEndian(format->substr(0, 2)) != PCM)
        return std::nullopt;

    Wave wave{.sampleRate = littleEndian(format->substr(4, 4)),
              .channels = littleEndian(format->substr(2, 2)),
              .bitsPerSample = littleEndian(format->substr(14, 2)),
              .samples = std::string(*data)};
    // Only the rate is read from four bytes, so it alone can come out negative.
    if (wave.sampleRate <= 0 || wave.channels == 0 || (wave.bitsPerSample != 8 && wave.bitsPerSample != 16))
        return std::nullopt;
    return wave;
}

} // namespace rummy::platform
