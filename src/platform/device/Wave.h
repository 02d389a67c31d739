#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rummy::platform {

/// The content of a WAV file of uncompressed 8-bit or 16-bit samples.
struct Wave {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::string samples;

    /// Nothing for any other format and for a damaged file.
    static std::optional<Wave> decode(std::string_view file);
};

} // namespace rummy::platform
