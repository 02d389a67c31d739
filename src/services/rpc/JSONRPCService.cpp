#include "services/rpc/JSONRPCService.h"

#include "platform/net/Network.h"
#include "services/rpc/Marshalling.h"

namespace rummy::services {

using core::Json;

namespace {

struct Answer {
    bool isFault;
    Json value;
};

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

void deliver(const platform::HttpResponse& response, const PendingInvokation& pending) {
    if (response.failure) {
        if (pending.otherErrors)
            pending.otherErrors(*response.failure);
        return;
    }
    const Answer answer = readAnswer(response.body);
    if (const auto& handler = answer.isFault ? pending.handleError : pending.handleResult)
        handler(answer.value);
}

} // namespace

void JSONRPCService::call(platform::Object& owner, std::string_view method, Json::array_t params,
                          PendingInvokation pending) const {
    const Json envelope{
        {"method", method}, {"params", std::move(params)}, {"id", "json-rpc"}, {"jsonrpc", "2.0"}};
    platform::Network::current().send(
        owner, platform::HttpRequest::postJson(_url, marshall(envelope)),
        [pending = std::move(pending)](const auto& response) { deliver(response, pending); });
}

} // namespace rummy::services
