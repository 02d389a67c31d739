#pragma once

#include "platform/EventDispatcher.h"
#include "platform/net/Http.h"

namespace rummy::services {

/// Posts forms, and raises each outcome as `HANDLE_HTTP_RESPONSE` or `HANDLE_HTTP_ERROR` of `AppServerEvent`.
class QVHTTPRequestor : public platform::EventDispatcher {
public:
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* PLAYERS = "Players";
    static constexpr const char* REGISTRATION = "registration";

    /// Requests may overlap: each reply is read and tagged by the `messageName` of its own request. Ending
    /// the request early, or the login in which it was made, leaves its outcome unheard.
    platform::Handle requestServerData(const std::string& url, platform::Form form,
                                       const std::string& messageName);

private:
    void onResponse(const platform::HttpResponse& response, const std::string& messageName);
};

} // namespace rummy::services
