#include "e2e/BadNetwork.h"

namespace rummy::test {

using devserver::Channel;

void BadNetwork::begin() {
    _isOn = true;
    every(100ms, [this] { followTable(); });
    // The server still carries the request out, and its answer is lost.
    _server.journal.onReceived = [this](std::string_view request) {
        const bool isRare = request == "show" || request == "meld" || request == "drop" || request == "cut";
        const bool isMove = isRare || request == "pick" || request == "discard";
        if (isMove && _chance.oneIn(isRare ? 4 : 25))
            stallTable();
    };
}

void BadNetwork::end() {
    _isOn = false;
    _server.journal.onReceived = nullptr;
    recover();
}

/// The toss, the cut, the deal, a show and a result each begin with a new state.
void BadNetwork::followTable() {
    if (std::exchange(_state, _server.state()) != _server.state())
        after(_chance.upTo(1.5s), [this] { mayBreak(5); });
    mayBreak(900);
}

void BadNetwork::mayBreak(std::size_t oneIn) {
    if (!_isOn || !_chance.oneIn(oneIn))
        return;
    const std::size_t kind = _chance.below(6);
    if (kind < 2)
        return stallTable();
    ++_breaks;
    _server.drop(Channel::Table);
    if (kind == 2)
        _server.drop(Channel::Lobby);
    else if (kind == 3)
        goOffline();
}

/// Half of the stalls are left for the client to notice.
void BadNetwork::stallTable() {
    ++_breaks;
    _server.stall(Channel::Table);
    if (_chance.oneIn(2))
        after(_chance.upTo(3s), [this] { recover(); });
}

void BadNetwork::goOffline() {
    _server.isRefusing = true;
    _server.drop(Channel::Lobby);
    _outage = after(_chance.upTo(_chance.oneIn(4) ? 120s : 10s), [this] { recover(); });
}

void BadNetwork::recover() {
    _server.isRefusing = false;
    for (devserver::Connection* connection : _server.connections(Channel::Table))
        if (connection->isStalled())
            connection->drop();
}

} // namespace rummy::test
