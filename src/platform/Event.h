#pragma once

#include <cstdint>
#include <string_view>

namespace rummy::platform {

class EventDispatcher;

enum class Bubbles : bool { No, Yes };

/// What a dispatcher needs to know of an event constant.
struct EventType {
    std::string_view name;
    Bubbles bubbles;
    /// Made of the name and the payload type, so equal in the launcher and in the game module.
    std::uint64_t key;
};

/// An event constant. It carries its payload type, so a sender and a listener that disagree do not compile.
template <class Payload = void>
struct Event : EventType {
    constexpr explicit Event(std::string_view name, Bubbles bubbles = Bubbles::No)
        : EventType{name, bubbles, hash(name, payloadHash())} {}

private:
    static constexpr std::uint64_t hash(std::string_view text, std::uint64_t value) {
        for (const char c : text)
            value = (value ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        return value;
    }

    static constexpr std::uint64_t payloadHash() { return hash(__PRETTY_FUNCTION__, 0xcbf29ce484222325); }
};

/// Where an event is on its way; a listener may take it as its last parameter.
struct EventRoute {
    /// The object that dispatched the event.
    EventDispatcher& target;
    /// The object that is being listened to.
    EventDispatcher& currentTarget;
};

} // namespace rummy::platform
