#pragma once

#include "core/Json.h"
#include "platform/Object.h"

namespace rummy::services {

/// Who hears how a call ends. At most one of the three is called, and any may be left out.
struct PendingInvokation {
    std::function<void(const core::Json& result)> handleResult;
    /// The message is a text, or the server's whole error object when that has no text of its own.
    std::function<void(const core::Json& message)> handleError;
    /// The request failed in transport.
    std::function<void(const std::string& message)> otherErrors;
};

/// The JSON-RPC 2.0 methods at one address. Each call is one POST, and calls may overlap.
///
/// An answer whose HTTP status is not 2xx is never a result, whatever its body: a gateway or a rate limiter
/// sends its own JSON. With a JSON-RPC error object it is that fault, otherwise the server was not reached.
class JSONRPCService {
public:
    explicit JSONRPCService(std::string url) : _url(std::move(url)) {}

    /// The call ends unheard if its owner ends first, if the handle is cancelled, or once the login that
    /// made it has ended.
    platform::Handle call(platform::Object& owner, std::string_view method, core::Json::array_t params,
                          PendingInvokation pending) const;

private:
    std::string _url;
};

} // namespace rummy::services
