#pragma once

#include "platform/net/Network.h"

namespace rummy::platform {

/// A request under way, as the network that performs it sees it. Once it has ended it reports nothing more.
class Transfer : public Task, public std::enable_shared_from_this<Transfer> {
public:
    static constexpr Seconds STALL_LIMIT = 30s;

    Transfer(HttpRequest request, Network::OnBytes onBytes, Network::OnResponse onResponse);

    const HttpRequest& request() const { return _request; }
    /// What the network has to do when the transfer ends, for whatever reason.
    void setRelease(Callback release) { _release = std::move(release); }

    void noteProgress();
    void receive(std::string_view bytes);
    void complete(int status);
    void fail(std::string reason);

private:
    void finish(const HttpResponse& response);
    void onEnd() override;

    HttpRequest _request;
    Network::OnBytes _onBytes;
    Network::OnResponse _onResponse;
    Callback _release;
    std::string _body;
    Slot _stallTimer;
};

} // namespace rummy::platform
