#pragma once

#include "platform/display/Stage.h"

#include <string>

class QObject;

namespace rummy::test {

/// What the browser engine shows in the web view on the stage, read from its own item, since the platform
/// tells nothing of it.
class EnginePage {
public:
    explicit EnginePage(platform::Stage& stage) : _stage(stage) {}

    std::string title() const;
    std::string url() const;
    bool isLoading() const;
    /// Runs in the page as its own script would, with no touch behind it.
    void runScript(const std::string& script);

private:
    QObject& engine() const;

    platform::Stage& _stage;
};

} // namespace rummy::test
