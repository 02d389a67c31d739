#pragma once

#include "platform/EventDispatcher.h"
#include "services/rpc/JSONRPCService.h"

namespace rummy::services {

/// Raises the outcome of its calls as reply records, with `AppServerEvent::HANDLE_API_RESPONSE`.
class APIRequestor : public platform::EventDispatcher {
protected:
    /// Tags the members with the reply's name, and raises them.
    void reply(std::string_view messageName, core::Json members);
};

/// A requestor whose methods live at one configured address.
class RPCRequestor : public APIRequestor {
public:
    /// Fixes the address, by the live-or-local switch as it stands now. Otherwise the first call does.
    void initialise();

protected:
    struct Service {
        /// A path below `Services.LIVE` or `Services.LOCAL`.
        std::string_view element;
        bool isAlwaysLive = false;
        /// How the log names the service when it is initialised late (empty: not at all), and when it has no
        /// address.
        std::string_view retryWord;
        std::string_view failureWord;
    };

    explicit RPCRequestor(Service service) : _description(service) {}

    bool isInitialised() const { return _service.has_value(); }
    /// An empty handle when the call could not be made.
    platform::Handle call(std::string_view method, core::Json::array_t params, PendingInvokation pending);

private:
    Service _description;
    std::optional<JSONRPCService> _service;
};

} // namespace rummy::services
