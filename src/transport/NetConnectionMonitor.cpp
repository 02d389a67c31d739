/*
 * Probes a URL at once and then every two seconds until one probe succeeds. Failures are passed on
 * while the probing continues; the first success stops it and is then announced.
 */
#include "transport/NetConnectionMonitor.h"

#include "core/Deployment.h"
#include "core/Lib.h"
#include "platform/net/Network.h"

namespace rummy::transport {
namespace {

constexpr platform::Seconds PROBE_PERIOD = 2s;
constexpr int FIRST_ERROR_STATUS = 400;

} // namespace

NetChecker::NetChecker() {
    // A fresh id makes each URL differ, so that no cached reply passes for a connection.
    const std::string url = core::Deployment::current().probeUrl() + "?ver=" + core::Lib::genarateUniqueID();
    platform::Network::current().send(*this, platform::HttpRequest::get(url), [this](const auto& response) {
        // Redirects count as reachable, while a 404 counts as a failure although a server
        // answered.
        const bool isReachable = !response.failure && response.status < FIRST_ERROR_STATUS;
        dispatch(isReachable ? NetCheckerEvent::CONNECTIONSUCCESS : NetCheckerEvent::CONNECTIONFAIL);
    });
}

NetConnectionMonitor::NetConnectionMonitor() {
    checkConnection();
    _timer = every(PROBE_PERIOD, [this] { checkConnection(); });
}

void NetConnectionMonitor::checkConnection() {
    platform::Owned<NetChecker>& probe = _probes[_nextSlot];
    _nextSlot = (_nextSlot + 1) % SLOTS;
    // Replaces the oldest probe in the ring, so a slow one has SLOTS periods to answer before it
    // is dropped.
    probe = platform::makeOwned<NetChecker>();
    listen(*probe, NetCheckerEvent::CONNECTIONFAIL, [this] { dispatch(NetCheckerEvent::CONNECTIONFAIL); });
    listen(*probe, NetCheckerEvent::CONNECTIONSUCCESS, [this] {
        stop();
        dispatch(NetCheckerEvent::CONNECTIONSUCCESS);
    });
}

void NetConnectionMonitor::stop() {
    _timer.cancel();
    _probes = {};
}

} // namespace rummy::transport
