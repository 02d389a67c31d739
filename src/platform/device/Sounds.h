#pragma once

#include "platform/Current.h"

#include <memory>
#include <string>
#include <string_view>

namespace rummy::platform {

/// Short sound effects, played by name.
class Sounds : public Current<Sounds> {
public:
    virtual ~Sounds() = default;

    /// Makes the content of a WAV file playable under `name`; false when it is not one.
    virtual bool add(const std::string& name, std::string_view wavFile) = 0;

    /// Plays the sound once, over whatever is playing, at a volume from 0 to 1; false for an unknown name.
    virtual bool play(const std::string& name, double volume) = 0;
};

/// Plays on the default audio output, and is mute without one.
std::unique_ptr<Sounds> makeSystemSounds();

} // namespace rummy::platform
