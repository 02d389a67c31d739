#pragma once

#include "platform/EventDispatcher.h"

#include <array>

namespace rummy::transport {

/// The outcome of a reachability probe.
struct NetCheckerEvent {
    static constexpr platform::Event<> CONNECTIONSUCCESS{"success"};
    static constexpr platform::Event<> CONNECTIONFAIL{"fail"};
};

/// One probe: the request for a small picture that no cache can have seen. It starts with its construction.
class NetChecker : public platform::EventDispatcher {
public:
    NetChecker();
};

/// Probes the internet at once and then at a fixed period, and reports each failure and the first success.
class NetConnectionMonitor : public platform::EventDispatcher {
public:
    NetConnectionMonitor();

private:
    static constexpr std::size_t SLOTS = 25;

    void onRetire() override { stop(); }
    void checkConnection();
    void stop();

    /// On a slow network probes overlap; each is abandoned when its slot comes round again.
    std::array<platform::Owned<NetChecker>, SLOTS> _probes;
    std::size_t _nextSlot = 0;
    platform::Slot _timer;
};

} // namespace rummy::transport
