#pragma once

#include "platform/Options.h"
#include "support/FakeDevice.h"

#include <memory>

class QSslServer;

namespace rummy::test {

/// A real TLS server on loopback with a new self-signed certificate, which answers every request header
/// alike.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& certifiedHost = "localhost");
    ~LoopbackServer();

    /// Maps port 443 to this server, and trusts its certificate.
    platform::Options clientOptions() const;

    std::string reply;
    bool closesAfterReply = false;
    /// Everything that clients have sent, decrypted.
    std::string received;
    int closedConnections = 0;

private:
    void serveNextClient();

    TemporaryDirectory _folder;
    std::unique_ptr<QSslServer> _server;
};

} // namespace rummy::test
