#pragma once

#include "e2e/Chance.h"
#include "support/LocalServer.h"

namespace rummy::test {

/// Breaks the client's connections to the local server: at any time, and above all at the worst times.
class BadNetwork : public platform::Object {
public:
    BadNetwork(LocalServer& server, Chance& chance) : _server(server), _chance(chance) {}
    ~BadNetwork() override { _server.journal.onReceived = nullptr; }

    void begin();
    void end();

    /// Breaks a connection one time in so many.
    void mayBreak(std::size_t oneIn);

    int breaks() const { return _breaks; }

private:
    void followTable();
    void stallTable();
    void goOffline();
    /// Ends a stall or an outage, so that the client can come back within seconds.
    void recover();

    LocalServer& _server;
    Chance& _chance;
    std::string_view _state;
    bool _isOn = false;
    platform::Slot _outage;
    int _breaks = 0;
};

} // namespace rummy::test
