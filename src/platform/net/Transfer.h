#pragma once

#include "platform/net/Network.h"

namespace rummy::platform {

/// A request under way, as the network that performs it sees it. Once it has ended it reports nothing more,
/// and holds nothing of the answer.
class Transfer : public Task, public std::enable_shared_from_this<Transfer> {
public:
    static constexpr Seconds STALL_LIMIT = 30s;
    /// Of the redirects that its rule lets a request follow.
    static constexpr int MOST_REDIRECTS = 5;

    Transfer(HttpRequest request, Network::OnBytes onBytes, Network::OnResponse onResponse);

    const HttpRequest& request() const { return _request; }
    /// What the network has to do when the transfer ends, for whatever reason.
    void setRelease(Callback release) { _release = std::move(release); }

    /// Starts the request's deadline and the wait for progress.
    void startClock();
    void noteProgress();
    void receive(std::string_view bytes);
    void complete(int status);
    void fail(std::string reason);
    /// Goes on at the redirect's target, with what it has left of its deadline. False, and failed, after too
    /// many.
    bool redirect(std::string target);

private:
    void finish(const HttpResponse& response);
    void onEnd() override;

    HttpRequest _request;
    Network::OnBytes _onBytes;
    Network::OnResponse _onResponse;
    Callback _release;
    std::string _body;
    std::size_t _received = 0;
    int _redirects = 0;
    Slot _stallTimer;
    Slot _deadline;
};

} // namespace rummy::platform
