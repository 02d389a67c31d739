#include "ui/QVRummySoundManager.h"

#include "platform/device/Sounds.h"

#include <sodium/utils.h>

namespace rummy::ui {
namespace {

/// Empty for a text that is not Base64.
std::string fromBase64(const std::string& text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    const int status =
        sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), " \t\r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    bytes.resize(status == 0 ? length : 0);
    return bytes;
}

} // namespace

QVRummySoundManager& QVRummySoundManager::getInstance() {
    static QVRummySoundManager instance;
    return instance;
}

void QVRummySoundManager::addSound(const std::string& name, std::string base64) {
    _library.insert_or_assign(name, std::move(base64));
}

bool QVRummySoundManager::playChannelSound(const std::string& name, double volume) const {
    if (!isMusicOn)
        return false;
    platform::Sounds& sounds = platform::Sounds::current();
    if (sounds.play(name, volume))
        return true;
    // The device's sound system starts with the first sound, which need not slow the start of the game.
    const auto found = _library.find(name);
    return found != _library.end() && sounds.add(name, fromBase64(found->second)) &&
           sounds.play(name, volume);
}

} // namespace rummy::ui
