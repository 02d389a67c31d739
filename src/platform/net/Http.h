#pragma once

#include "platform/Time.h"
#include "platform/net/Encoding.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace rummy::platform {

/// One HTTP request. Cookies are never sent or kept. An answer that is larger than the request allows, or
/// that takes longer, fails as if the server had not been reached, and what had come of it is let go.
struct HttpRequest {
    enum class Method { Get, Post };
    /// Whether a redirect to this absolute address is followed.
    using RedirectRule = std::function<bool(std::string_view target)>;

    /// Ample for any document or answer of the servers, and little beside the memory of a phone.
    static constexpr std::size_t ANSWER_LIMIT = 1 << 20;
    static constexpr Seconds ANSWER_DEADLINE = 60s;

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The most bytes of the body that are kept. A download hands its bytes on and keeps none: its caller
    /// bounds it.
    std::size_t sizeLimit = ANSWER_LIMIT;
    /// From the start of the request to the end of its answer.
    Seconds deadline = ANSWER_DEADLINE;
    /// Without a rule no redirect is followed: its status and body are the answer.
    RedirectRule followsRedirectTo;

    static HttpRequest get(std::string url);
    static HttpRequest postForm(std::string url, const Form& form);
    static HttpRequest postJson(std::string url, std::string json);
};

/// How a request ended. An error status is an answer like any other, and comes with its body.
struct HttpResponse {
    int status = 0;
    std::string body;
    /// Why no complete answer came: no connection, an untrusted server, a cut or stalled transfer.
    std::optional<std::string> failure;

    /// A complete answer with a 2xx status.
    bool isSuccess() const { return !failure && status >= 200 && status < 300; }
};

} // namespace rummy::platform
