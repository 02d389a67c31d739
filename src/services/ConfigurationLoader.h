#pragma once

#include "core/XMLLoadService.h"

namespace rummy::services {

/// Reads the skin's three configuration files into the application model, one after the other, and stops at
/// the first that fails. Raises `CONFIGURATION_LOADED` or `CONFIGURATION_FAILED` of `AppHandlerEvent`.
class ConfigurationLoader : public platform::EventDispatcher {
public:
    ConfigurationLoader();

private:
    void onRetire() override { _loader.reset(); }
    void loadXml(const std::string& location, core::Xml& target, void (ConfigurationLoader::*next)());
    void loadLanguage();
    void loadTables();
    void fail(const std::string& location, const std::string& reason);

    platform::Owned<core::XMLLoadService> _loader;
};

} // namespace rummy::services
