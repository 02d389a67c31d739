/*
 * Takes one request to a single response, whatever ends it. The network feeds in bytes, which are
 * streamed on or gathered; `complete` and `fail` both lead to `finish`, which ends the transfer
 * before it reports. Two timers, one for stalls and one for the whole request, can fail it as
 * well.
 */
#include "platform/net/Transfer.h"

#include "platform/Clock.h"
#include "platform/EventScope.h"

#include <fmt/format.h>

namespace rummy::platform {

Transfer::Transfer(HttpRequest request, Network::OnBytes onBytes, Network::OnResponse onResponse)
    : _request(std::move(request)), _onBytes(std::move(onBytes)), _onResponse(std::move(onResponse)) {}

void Transfer::startClock() {
    // An answer that trickles in without end would never stall.
    _deadline = Handle(Clock::current().startTimer(_request.deadline, 1, [self = shared_from_this()] {
        self->fail(fmt::format("The server did not answer within {} s", self->_request.deadline.count()));
    }));
    noteProgress();
}

void Transfer::noteProgress() {
    // A late signal must not set the timer again once `onEnd` has cancelled it, as the timer would
    // hold on to an ended transfer.
    if (isActive())
        _stallTimer = Handle(Clock::current().startTimer(STALL_LIMIT, 1, [self = shared_from_this()] {
            self->fail("The server did not answer in time");
        }));
}

void Transfer::receive(std::string_view bytes) {
    if (!isActive() || bytes.empty())
        return;
    const auto self = shared_from_this();
    noteProgress();
    if (_onBytes)
        return runEvent("download", [&] { _onBytes(bytes); });
    // Counted before they are kept: with a limit of 100, 60 and then 40 bytes pass, and one more
    // fails. Streamed bytes have returned above and are not counted.
    _received += bytes.size();
    if (_received > _request.sizeLimit)
        return fail(fmt::format("The answer is larger than {} bytes", _request.sizeLimit));
    _body += bytes;
}

void Transfer::complete(int status) {
    // The body is moved out first, because ending the transfer empties it.
    finish({.status = status, .body = std::move(_body)});
}

void Transfer::fail(std::string reason) {
    finish({.failure = std::move(reason)});
}

bool Transfer::redirect(std::string target) {
    // Five redirects are followed and the sixth fails. The deadline runs on; only the wait for
    // progress starts again.
    if (++_redirects > MOST_REDIRECTS) {
        fail("The server redirected too often");
        return false;
    }
    _request.url = std::move(target);
    _body.clear();
    _received = 0;
    noteProgress();
    return isActive();
}

void Transfer::finish(const HttpResponse& response) {
    if (!isActive())
        return;
    // Ending lets go of the timers and of the network's callbacks, which may hold the last
    // references.
    const auto self = shared_from_this();
    end();
    runEvent("request", [&] { _onResponse(response); });
}

void Transfer::onEnd() {
    _stallTimer.cancel();
    _deadline.cancel();
    // The transfer itself may be kept for long after, by its owner.
    std::string().swap(_body);
    // Unset when the transfer ends before the network has performed it.
    if (_release)
        std::exchange(_release, {})();
}

} // namespace rummy::platform
