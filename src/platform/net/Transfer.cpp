#include "platform/net/Transfer.h"

#include "platform/Clock.h"
#include "platform/EventScope.h"

namespace rummy::platform {

Transfer::Transfer(HttpRequest request, Network::OnBytes onBytes, Network::OnResponse onResponse)
    : _request(std::move(request)), _onBytes(std::move(onBytes)), _onResponse(std::move(onResponse)) {}

void Transfer::noteProgress() {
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
        runEvent("download", [&] { _onBytes(bytes); });
    else
        _body += bytes;
}

void Transfer::complete(int status) {
    finish({.status = status, .body = std::move(_body)});
}

void Transfer::fail(std::string reason) {
    finish({.failure = std::move(reason)});
}

void Transfer::finish(const HttpResponse& response) {
    if (!isActive())
        return;
    const auto self = shared_from_this();
    end();
    runEvent("request", [&] { _onResponse(response); });
}

void Transfer::onEnd() {
    _stallTimer.cancel();
    if (_release)
        std::exchange(_release, {})();
}

} // namespace rummy::platform
