/*
 * Sends a JSON-RPC call as a POST and sorts the HTTP response into one of three endings. `call`
 * wraps method and parameters in an envelope and binds the handlers to the login; `deliver` later
 * reads the body and picks the handler. Transport and HTTP status are judged before the content of
 * the body.
 */
#include "services/rpc/JSONRPCService.h"

#include "platform/net/Network.h"
#include "services/FailureTexts.h"
#include "services/LoginTerm.h"
#include "services/rpc/Marshalling.h"

namespace rummy::services {

using core::Json;

namespace {

/// A reply, or what the reader found wrong with the body.
using Reply = std::variant<Json, std::string>;

Reply readReply(std::string_view body) {
    std::optional<Json> reply;
    try {
        reply = unmarshall(platform::repairUtf8(body));
    } catch (const UnreadableJson& failure) {
        // The alternative is named outright because a `Json` can be made from a text too.
        return Reply(std::in_place_type<std::string>, failure.what());
    }
    // An empty or blank body gives no value, and a bare number or list is no reply either.
    if (!reply || !reply->is_object())
        return Reply(std::in_place_type<std::string>, "The server's answer could not be read");
    return std::move(*reply);
}

/// Whatever stands between the client and the server answers with a status of its own, and often with JSON of
/// its own: only the server's error object says more than that the server was not reached.
bool isFromTheServer(const platform::HttpResponse& response, const Reply& reply) {
    return response.isSuccess() ||
           (std::holds_alternative<Json>(reply) && core::member(std::get<Json>(reply), "error").is_object());
}

void deliver(const platform::HttpResponse& response, const PendingInvokation& pending) {
    const Reply reply = response.failure ? Reply() : readReply(response.body);
    if (response.failure || !isFromTheServer(response, reply)) {
        // A status of 502 with a web page ends here with the general connection text. The same
        // page under a 200 counts as a fault and goes to `handleError` below.
        if (pending.otherErrors)
            pending.otherErrors(response.failure ? *response.failure : CONNECTION_PROBLEM);
        return;
    }
    if (const auto* unreadable = std::get_if<std::string>(&reply)) {
        if (pending.handleError)
            pending.handleError(*unreadable);
        return;
    }
    const Json& error = core::member(std::get<Json>(reply), "error");
    // An error that is absent or null means success; anything else, even an empty text, is a
    // fault.
    if (error.is_null()) {
        if (pending.handleResult)
            pending.handleResult(core::member(std::get<Json>(reply), "result"));
    } else if (pending.handleError) {
        // An error object with the message "Full" is handed on as the text "Full". With an empty
        // message the whole object goes, so the receiver can still look into its `data`.
        const std::string message = error.is_object() ? core::textAt(error, "message") : core::toText(error);
        pending.handleError(error.is_object() && message.empty() ? error : Json(message));
    }
}

} // namespace

platform::Handle JSONRPCService::call(platform::Object& owner, std::string_view method, Json::array_t params,
                                      PendingInvokation pending) const {
    // The id can be the same for every call, since each answer comes back on its own POST.
    const Json envelope{
        {"method", method}, {"params", std::move(params)}, {"id", "json-rpc"}, {"jsonrpc", "2.0"}};
    return platform::Network::current().send(
        owner, platform::HttpRequest::postJson(_url, marshall(envelope)),
        LoginTerm::bind([pending = std::move(pending)](const platform::HttpResponse& response) {
            deliver(response, pending);
        }));
}

} // namespace rummy::services
