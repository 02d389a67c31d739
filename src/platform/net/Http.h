#pragma once

#include "platform/net/Encoding.h"

#include <optional>

namespace rummy::platform {

/// One HTTP request. Cookies are never sent or kept.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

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
