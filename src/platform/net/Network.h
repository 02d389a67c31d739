#pragma once

#include "platform/Current.h"
#include "platform/net/Http.h"
#include "platform/net/TlsSocket.h"

namespace rummy::platform {

class Transfer;

/// HTTP and TLS sockets. Everything is reported as a later event, and nothing after its owner has ended.
class Network : public EventDispatcher, public Current<Network> {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;
    using OnBytes = std::function<void(std::string_view)>;

    /// The device has joined, left or changed a network.
    static constexpr Event<> NETWORK_CHANGE{"networkChange"};

    Handle send(Object& owner, HttpRequest request, OnResponse onResponse);
    /// For a request whose outcome nobody waits for.
    void sendAndForget(HttpRequest request);
    /// Hands the body over as it arrives, whatever the status; the response at the end has no body.
    Handle download(Object& owner, HttpRequest request, OnBytes onBytes, OnResponse onResponse);

    virtual Owned<TlsSocket> connect(const std::string& host, std::uint16_t port) = 0;

protected:
    /// Performs the transfer, and keeps it until it has ended.
    virtual void start(const std::shared_ptr<Transfer>& transfer) = 0;

private:
    Handle begin(Object& owner, HttpRequest request, OnBytes onBytes, OnResponse onResponse);
};

} // namespace rummy::platform
