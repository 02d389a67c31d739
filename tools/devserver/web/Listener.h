#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace rummy::devserver {

class Server;

/// Serves on one loopback port, with TLS.
class Listener {
public:
    /// `certificates` holds server.pem and server.key. Port 0 takes any free one. Throws if it cannot listen.
    Listener(Server& server, const std::filesystem::path& certificates, std::uint16_t port = 0);
    ~Listener();

    std::uint16_t port() const;

private:
    class Socket;
    std::unique_ptr<Socket> _socket;
};

} // namespace rummy::devserver
