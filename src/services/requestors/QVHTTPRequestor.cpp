#include "services/requestors/QVHTTPRequestor.h"

#include "core/Json.h"
#include "core/Lib.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "model/events/AppServerEvent.h"
#include "platform/net/Network.h"
#include "services/LoginTerm.h"

#include <fmt/format.h>

namespace rummy::services {

using core::Json;
using core::Lib;
using core::Log;
using model::AppServerEvent;

namespace {

/// A gateway, a rate limiter or a failing server in front of the site answers with a status of its own, and
/// often with JSON of its own that may even resemble the site's. Only the site's refusal of the form, with
/// its error and its code, says more than that the site was not reached.
bool isFromTheSite(const platform::HttpResponse& response, const Json& record) {
    return response.isSuccess() || (core::hasValue(record, "error") && core::hasValue(record, "error_code"));
}

void logRegistration(platform::Form form) {
    std::erase_if(form, [](const auto& variable) { return variable.first == "password"; });
    Log::LogMessage(fmt::format("Register Request :{} sent at ms:{}", platform::encodeForm(form),
                                core::numberText(Lib::getTimer())));
}

} // namespace

platform::Handle QVHTTPRequestor::requestServerData(const std::string& url, platform::Form form,
                                                    const std::string& messageName) {
    form.emplace_back("nocache", core::numberText(Lib::getTimeStamp()));
    platform::HttpRequest request = platform::HttpRequest::postForm(url, form);
    request.headers.emplace_back("pragma", "no-cache");
    auto heard = [this, messageName](const platform::HttpResponse& response) {
        onResponse(response, messageName);
    };
    // The count of players is the same for every login, and one that a login overtakes still holds.
    platform::Handle sent =
        messageName == PLAYERS
            ? platform::Network::current().send(*this, std::move(request), std::move(heard))
            : platform::Network::current().send(*this, std::move(request), LoginTerm::bind(std::move(heard)));
    if (messageName == REGISTRATION)
        logRegistration(std::move(form));
    return sent;
}

void QVHTTPRequestor::onResponse(const platform::HttpResponse& response, const std::string& messageName) {
    if (response.failure)
        return dispatch(AppServerEvent::HANDLE_HTTP_ERROR, messageName == LOGIN);

    const std::string body = platform::repairUtf8(response.body);
    Json record = messageName == PLAYERS ? Lib::getVarsObject(body) : core::parseJson(body).value_or(Json());
    if (messageName == REGISTRATION)
        Log::LogMessage("Registration Response recieved at ms:" + core::numberText(Lib::getTimer()));
    // A login or registration record without an error is a success, and an empty login record a refusal
    // that tells the player the password is wrong: what is not the site's answer goes as a failure.
    const bool isForm = messageName == LOGIN || messageName == REGISTRATION;
    if (!isFromTheSite(response, record) || (isForm && !record.is_object()))
        return dispatch(AppServerEvent::HANDLE_HTTP_ERROR, messageName == LOGIN);
    if (!record.is_object())
        record = Json::object();
    record["messageName"] = messageName;
    dispatch(AppServerEvent::HANDLE_HTTP_RESPONSE, record);
}

} // namespace rummy::services
