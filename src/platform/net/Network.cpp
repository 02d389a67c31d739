/*
 * Sends and downloads both go through `begin`, which wraps the request and its callbacks in a
 * `Transfer`, gives it to the owner and passes it to the virtual `start`.
 */
#include "platform/net/Network.h"

#include "platform/net/Transfer.h"

namespace rummy::platform {

Handle Network::send(Object& owner, HttpRequest request, OnResponse onResponse) {
    return begin(owner, std::move(request), {}, std::move(onResponse));
}

void Network::sendAndForget(HttpRequest request) {
    send(*this, std::move(request), [](const HttpResponse&) {});
}

Handle Network::download(Object& owner, HttpRequest request, OnBytes onBytes, OnResponse onResponse) {
    return begin(owner, std::move(request), std::move(onBytes), std::move(onResponse));
}

Handle Network::begin(Object& owner, HttpRequest request, OnBytes onBytes, OnResponse onResponse) {
    const auto transfer =
        std::make_shared<Transfer>(std::move(request), std::move(onBytes), std::move(onResponse));
    Handle handle = owner.own(transfer);
    // A transfer that is inactive once owned is never started, though its handle is still
    // returned.
    if (transfer->isActive()) {
        transfer->startClock();
        start(transfer);
    }
    return handle;
}

} // namespace rummy::platform
