#pragma once

#include <functional>
#include <string>

namespace rummy::model {

/// One button of an alert. Without an action it only closes the alert.
struct ButtonVO {
    std::string title;
    std::function<void()> func;
};

} // namespace rummy::model
