#pragma once

#include "DevTools.h"

#include <memory>
#include <optional>
#include <string>

namespace rummy::test {

/// What the browser engine shows in the one web page that is open, read through the engine's remote
/// debugging, since the platform tells nothing of it.
class EnginePage {
public:
    /// Empty while no page, or more than one, is open.
    std::string title() const;
    std::string url() const;
    /// Runs in the page as its own script would, with no touch behind it. Throws when the script does.
    void runScript(const std::string& script);

    /// From now on, follows how the page's main frame loads, for `waitUntilLoadEnds`.
    void watchLoads();
    /// Until a load of the main frame that began after `watchLoads` has ended, whether it finished, failed or
    /// was stopped. False when none ends in time.
    bool waitUntilLoadEnds();

private:
    std::optional<DevTools::Page> page() const;
    std::unique_ptr<DevToolsSession> session();

    std::unique_ptr<DevToolsSession> _watch;
    std::string _mainFrame;
};

} // namespace rummy::test
