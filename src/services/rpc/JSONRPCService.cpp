#include "services/rpc/JSONRPCService.h"

#include "platform/net/Network.h"
#include "services/FailureTexts.h"
#include "services/LoginTerm.h"
#include "services/rpc/Marshalling.h"

namespace rummy::services {

using core::Json;

namespace {

struct Answer {
    bool isFault;
    Json value;
};

std::optional<Json> readReply(std::string_view body) {
    try {
        return unmarshall(platform::repairUtf8(body));
    } catch (const UnreadableJson&) {
        return std::nullopt;
    }
}

Answer readAnswer(std::string_view body) {
    std::optional<Json> reply;
    try {
        reply = unmarshall(platform::repairUtf8(body));
    } catch (const UnreadableJson& failure) {
        return {true, failure.what()};
    }
    if (!reply || !reply->is_object())
        return {true, "The server's answer could not be read"};

    const Json& error = core::member(*reply, "error");
    if (error.is_null())
        return {false, core::member(*reply, "result")};
    if (!error.is_object())
        return {true, core::toText(error)};
    const std::string message = core::textAt(error, "message");
    return {true, message.empty() ? error : Json(message)};
}

/// A page or a record of whatever stands between the client and the server, unless it carries the server's
/// own error object.
bool isUnreached(const platform::HttpResponse& response) {
    if (response.status >= 200 && response.status < 300)
        return false;
    const std::optional<Json> reply = readReply(response.body);
    return !reply || !core::member(*reply, "error").is_object();
}

void deliver(const platform::HttpResponse& response, const PendingInvokation& pending) {
    if (response.failure || isUnreached(response)) {
        if (pending.otherErrors)
            pending.otherErrors(response.failure ? *response.failure : CONNECTION_PROBLEM);
        return;
    }
    const Answer answer = readAnswer(response.body);
    if (const auto& handler = answer.isFault ? pending.handleError : pending.handleResult)
        handler(answer.value);
}

} // namespace

platform::Handle JSONRPCService::call(platform::Object& owner, std::string_view method, Json::array_t params,
                                      PendingInvokation pending) const {
    const Json envelope{
        {"method", method}, {"params", std::move(params)}, {"id", "json-rpc"}, {"jsonrpc", "2.0"}};
    return platform::Network::current().send(
        owner, platform::HttpRequest::postJson(_url, marshall(envelope)),
        LoginTerm::bind([pending = std::move(pending)](const platform::HttpResponse& response) {
            deliver(response, pending);
        }));
}

} // namespace rummy::services
