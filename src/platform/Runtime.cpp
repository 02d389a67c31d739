#include "platform/Runtime.h"

#include "platform/Application.h"
#include "platform/SystemClock.h"

#include <QGuiApplication>

namespace rummy::platform {

struct Runtime::Parts {
    explicit Parts(const Options&) {}

    Application application;
    SystemClock clock;
};

Runtime::Runtime(const Options& options) : _parts(std::make_unique<Parts>(options)) {}

Runtime::~Runtime() = default;

int Runtime::run() {
    return QGuiApplication::exec();
}

} // namespace rummy::platform
