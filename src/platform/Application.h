#pragma once

#include <array>
#include <memory>

class QGuiApplication;

namespace rummy::platform {

/// The toolkit's process-wide state. It must exist before any other part of the platform, and outlive them
/// all.
class Application {
public:
    Application();
    ~Application();

private:
    int _argumentCount = 1;
    std::array<char, 6> _name{"rummy"};
    std::array<char*, 2> _arguments{_name.data(), nullptr};
    std::unique_ptr<QGuiApplication> _application;
};

} // namespace rummy::platform
