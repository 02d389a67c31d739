#include "ui/QVRummySoundManager.h"

#include "platform/device/Sounds.h"

namespace rummy::ui {

QVRummySoundManager& QVRummySoundManager::getInstance() {
    static QVRummySoundManager instance;
    return instance;
}

bool QVRummySoundManager::playChannelSound(const std::string& name, double volume) const {
    return isMusicOn && platform::Sounds::current().play(name, volume);
}

} // namespace rummy::ui
