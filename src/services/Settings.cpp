#include "services/Settings.h"

#include "core/GameProps.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "model/QVMessageModel.h"

namespace rummy::services {
namespace {

std::string setting(std::string_view group, std::string_view path) {
    return std::string(
        core::trim(model::QVAppModel::getInstance().appConfig.at("Services").child(group).at(path).text()));
}

} // namespace

std::string liveAddress(std::string_view path) {
    return setting("LIVE", path);
}

std::string serviceAddress(std::string_view path) {
    return setting(core::GameProps::CONNECT_LIVE ? "LIVE" : "LOCAL", path);
}

std::string apiKeyId() {
    return setting("API", "KEYID");
}

const std::string& loginSessionId() {
    return model::QVMessageModel::getInstance().rummyMessageVO.loginVO.sessionId;
}

} // namespace rummy::services
