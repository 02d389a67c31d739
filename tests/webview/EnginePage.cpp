/*
 * Reads and drives the one open page through `DevTools`. `title` and `url` ask for a fresh page
 * list each time, `runScript` opens a session for its one command, and `watchLoads` keeps its
 * session in `_watch`, where the load events that `waitUntilLoadEnds` examines pile up.
 */
#include "EnginePage.h"

#include <algorithm>

namespace rummy::test {

std::optional<DevTools::Page> EnginePage::page() const {
    auto pages = DevTools::shared().pages();
    // With several pages listed there is no telling which is meant, so that counts as none.
    if (pages.size() != 1)
        return std::nullopt;
    return std::move(pages.front());
}

std::string EnginePage::title() const {
    const auto found = page();
    return found ? found->title : "";
}

std::string EnginePage::url() const {
    const auto found = page();
    return found ? found->url : "";
}

std::unique_ptr<DevToolsSession> EnginePage::session() {
    const auto found = page();
    if (!found)
        throw std::logic_error("no one web page is open");
    return std::make_unique<DevToolsSession>(DevTools::shared().port(), *found);
}

void EnginePage::watchLoads() {
    _watch = session();
    _watch->call("Page.enable");
    const nlohmann::json tree = _watch->call("Page.getFrameTree");
    // Frames inside the page send load events too; this id tells the main frame's apart.
    _mainFrame = tree.value(nlohmann::json::json_pointer("/frameTree/frame/id"), "");
    if (_mainFrame.empty())
        throw std::runtime_error("the page has no main frame: " + tree.dump());
}

bool EnginePage::waitUntilLoadEnds() {
    if (!_watch)
        throw std::logic_error("the page's loads are not watched");
    const auto isMainFrames = [this](const nlohmann::json& event, const std::string& method) {
        return event.value("method", "") == method &&
               event.value(nlohmann::json::json_pointer("/params/frameId"), "") == _mainFrame;
    };
    return _watch->waitForEvents([&](const std::vector<nlohmann::json>& events) {
        // A stop counts only after the first start, since a load already under way at `watchLoads`
        // could end first. Without a start, `start` is the end and the search finds nothing.
        const auto start = std::ranges::find_if(events, [&](const nlohmann::json& event) {
            return isMainFrames(event, "Page.frameStartedLoading");
        });
        return std::any_of(start, events.end(), [&](const nlohmann::json& event) {
            return isMainFrames(event, "Page.frameStoppedLoading");
        });
    });
}

void EnginePage::runScript(const std::string& script) {
    const nlohmann::json result = session()->call("Runtime.evaluate", {{"expression", script}});
    if (result.contains("exceptionDetails"))
        throw std::logic_error("the script failed: " + result.at("exceptionDetails").dump());
}

} // namespace rummy::test
