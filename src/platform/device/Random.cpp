/*
 * Draws from the system's generator through a uniform distribution; `lowest` must not be above
 * `highest`.
 */
#include "platform/device/Random.h"

#include <QRandomGenerator>

#include <random>

namespace rummy::platform {

std::uint32_t secureRandom(std::uint32_t lowest, std::uint32_t highest) {
    return std::uniform_int_distribution<std::uint32_t>(lowest, highest)(*QRandomGenerator::system());
}

} // namespace rummy::platform
