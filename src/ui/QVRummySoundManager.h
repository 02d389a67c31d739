#pragma once

#include <map>
#include <string>

namespace rummy::ui {

/// Plays the sound library's effects by name, and holds the sound switch.
class QVRummySoundManager {
public:
    static QVRummySoundManager& getInstance();

    void toggleSound() { isMusicOn = !isMusicOn; }
    /// A sound of the library, as Base64 text of a WAV file: it is decoded when it is first played.
    void addSound(const std::string& name, std::string base64);
    /// Plays once, over whatever is playing. False when sound is off or the library lacks the name.
    bool playChannelSound(const std::string& name, double volume = 1) const;

    bool isMusicOn = true;

private:
    std::map<std::string, std::string, std::less<>> _library;
};

} // namespace rummy::ui
