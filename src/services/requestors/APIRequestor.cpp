#include "services/requestors/APIRequestor.h"

#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppServerEvent.h"
#include "services/Settings.h"

#include <fmt/format.h>

namespace rummy::services {

void APIRequestor::reply(std::string_view messageName, core::Json members) {
    members["messageName"] = messageName;
    dispatch(model::AppServerEvent::HANDLE_API_RESPONSE, members);
}

void RPCRequestor::initialise() {
    if (model::QVAppModel::getInstance().appConfig)
        _service.emplace(_description.isAlwaysLive ? liveAddress(_description.element)
                                                   : serviceAddress(_description.element));
}

platform::Handle RPCRequestor::call(std::string_view method, core::Json::array_t params,
                                    PendingInvokation pending) {
    if (!_service) {
        initialise();
        if (!_service) {
            core::Log::LogMessage(fmt::format("{} RPC Object is NULL", _description.failureWord));
            return {};
        }
        if (!_description.retryWord.empty())
            core::Log::LogMessage(fmt::format("Second try for {} RPC Object", _description.retryWord));
    }
    return _service->call(*this, method, std::move(params), std::move(pending));
}

} // namespace rummy::services
