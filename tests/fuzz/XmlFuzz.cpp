// The XML reader, through the loader of the skin's configuration: the input holds the application's and the
// language's configuration and the list of tables, parted by zero bytes, as the server hands them over. Every
// element of what loads is then read as the screens read it.
#include "core/GameProps.h"
#include "core/Xml.h"
#include "fuzz/FuzzTarget.h"
#include "model/events/AppHandlerEvent.h"
#include "services/ConfigurationLoader.h"
#include "services/Settings.h"
#include "support/GameTest.h"

namespace rummy::test {
namespace {

using core::GameProps;
using core::Xml;

constexpr std::string_view SERVER = "https://config.test/";

/// Every read of every element, down from this one.
void readAll(const Xml& element) {
    for (const Xml& child : element.children()) {
        const std::string name = child.name();
        if (!element.child(name))
            reportFinding("a child that cannot be found by its name: " + name);
        (void)child.text();
        (void)child.number("id");
        (void)child.flag("isMandatory");
        (void)child.attribute("version");
        readAll(child);
    }
}

class ConfigurationReader : public GameTest {
public:
    void read(std::string_view input) {
        const auto pieces = piecesOf(input, '\0');
        const auto serve = [&](std::string file, std::size_t piece) {
            network.route(std::string(SERVER) + file,
                          Reply{.body = piece < pieces.size() ? std::string(pieces[piece]) : ""});
        };
        serve("AppConfig.xml", 0);
        serve("lang/LangConfig.xml", 1);
        serve("tables.json", 2);
        GameProps::ASSET_PATH = SERVER;
        GameProps::LANGUAGE_PATH = std::string(SERVER) + "lang/";

        bool isLoaded = false;
        services::ConfigurationLoader loader;
        owner.listen(loader, model::AppHandlerEvent::CONFIGURATION_LOADED, [&] { isLoaded = true; });
        clock.advance();
        clock.advance();
        clock.advance();
        if (!isLoaded)
            return;
        readAll(appModel.appConfig);
        readAll(appModel.langConfig);
        (void)services::serviceAddress("LOGIN");
        (void)services::apiKeyId();
    }
};

} // namespace
} // namespace rummy::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rummy::test::Fuzzing<rummy::test::ConfigurationReader>().read(rummy::test::asText(data, size));
    return 0;
}
