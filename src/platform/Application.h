#pragma once

#include <array>
#include <memory>

class QGuiApplication;

namespace rummy::platform {

/// Whether the windows draw with the software backend, which is chosen where there is no GPU. The choice is
/// ours to read back: right after it is made the toolkit still reports OpenGL.
bool drawsInSoftware();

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
