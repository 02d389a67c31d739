#pragma once

#include <string>

namespace rummy::ui {

/// Plays the sound library's effects by name, and holds the sound switch.
class QVRummySoundManager {
public:
    static QVRummySoundManager& getInstance();

    void toggleSound() { isMusicOn = !isMusicOn; }
    /// Plays once, over whatever is playing. False when sound is off or the library lacks the name.
    bool playChannelSound(const std::string& name, double volume = 1) const;

    bool isMusicOn = true;
};

} // namespace rummy::ui
