#pragma once

#include "platform/Options.h"
#include "support/FakeDevice.h"

#include <functional>
#include <memory>

class QSslServer;
class QSslSocket;

namespace rummy::test {

/// A real TLS server on loopback with a new self-signed certificate, which answers every request header
/// alike, or lets the test speak for it.
class LoopbackServer {
public:
    /// Clients are numbered from 0, in the order in which they connect.
    using OnBytes = std::function<void(int client, std::string_view bytes)>;

    explicit LoopbackServer(const std::string& certifiedHost = "localhost");
    ~LoopbackServer();

    /// Maps port 443 to this server, and trusts its certificate.
    platform::Options clientOptions() const;

    std::string reply;
    bool closesAfterReply = false;
    /// Written after `reply` again and again, for as long as the client takes it: an answer without end.
    std::string endlessFiller;
    /// Takes what each client sends, in place of `reply`.
    OnBytes onReceived;

    /// Sends the bytes at once, in a TLS record of their own, as one write of a busy server.
    void write(int client, std::string_view bytes);
    /// Closes after what has been written.
    void close(int client);
    /// Drops the connection with a reset, as the system does for a server that has crashed.
    void reset(int client);

    /// Everything that clients have sent, decrypted.
    std::string received;
    int closedConnections = 0;

private:
    void serveNextClient();
    void fill(QSslSocket& client);
    QSslSocket* client(int number) const;

    TemporaryDirectory _folder;
    std::unique_ptr<QSslServer> _server;
    std::vector<QSslSocket*> _clients;
    /// A write may report progress from inside itself.
    bool _isFilling = false;
};

} // namespace rummy::test
