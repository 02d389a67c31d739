/*
 * Counts the nested event scopes and holds retired objects until the outermost one closes. The
 * depth, the list and the failure handler are plain globals without a lock.
 */
#include "platform/EventScope.h"

#include "platform/Object.h"

#include <fmt/format.h>

namespace rummy::platform {
namespace {

int depth = 0;
std::vector<std::unique_ptr<Object>> retired;
FailureHandler failureHandler;

} // namespace

EventScope::EventScope() {
    ++depth;
}

EventScope::~EventScope() {
    // A destructor may let go of further objects, which the next round picks up.
    while (depth == 1 && !retired.empty())
        std::exchange(retired, {}).clear();
    // Lowered only now, so that scopes opened by those destructors count as nested and start no
    // round of their own.
    --depth;
}

void EventScope::deleteAfterwards(Object* object) {
    // When no event is being handled, this scope is the outermost and deletes the object on
    // return.
    const EventScope scope;
    retired.emplace_back(object);
}

FailureHandler setFailureHandler(FailureHandler handler) {
    return std::exchange(failureHandler, std::move(handler));
}

void reportFailure(std::string_view where, std::string_view what) {
    if (failureHandler)
        failureHandler(where, what);
    else
        fmt::print(stderr, "Exception !!! at {} =={}\n", where, what);
}

} // namespace rummy::platform
