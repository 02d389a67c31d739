#include "services/ConfigurationLoader.h"

#include "core/GameProps.h"
#include "core/Loading.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppHandlerEvent.h"

#include <fmt/format.h>

namespace rummy::services {

using core::GameProps;
using model::QVAppModel;

ConfigurationLoader::ConfigurationLoader() {
    loadXml(GameProps::ASSET_PATH + "AppConfig.xml", QVAppModel::getInstance().appConfig,
            &ConfigurationLoader::loadLanguage);
}

void ConfigurationLoader::loadLanguage() {
    loadXml(GameProps::LANGUAGE_PATH + "LangConfig.xml", QVAppModel::getInstance().langConfig,
            &ConfigurationLoader::loadTables);
}

void ConfigurationLoader::loadTables() {
    const std::string location = GameProps::ASSET_PATH + "tables.json";
    core::loadLocation(*this, location, [this, location](const platform::FileContent& content) {
        std::optional<core::Json> tables = core::parseJson(content.bytes);
        if (!tables)
            return fail(location, content.error.value_or("not JSON"));
        QVAppModel::getInstance().tablesObj = std::move(*tables);
        dispatch(model::AppHandlerEvent::CONFIGURATION_LOADED);
    });
}

void ConfigurationLoader::loadXml(const std::string& location, core::Xml& target,
                                  void (ConfigurationLoader::*next)()) {
    _loader = platform::makeOwned<core::XMLLoadService>(location);
    listen(*_loader, core::LoadEvent::XML_LOAD_ERROR, [this, location] { fail(location, _loader->error()); });
    listen(*_loader, core::LoadEvent::XML_LOAD_SUCCESS, [this, &target, next](const core::Xml& document) {
        target = document;
        (this->*next)();
    });
}

void ConfigurationLoader::fail(const std::string& location, const std::string& reason) {
    core::Log::LogMessage(fmt::format("Cannot load {}: {}", location, reason));
    dispatch(model::AppHandlerEvent::CONFIGURATION_FAILED);
}

} // namespace rummy::services
