/*
 * Serves TLS clients on a loopback port with a certificate that the openssl tool makes for each
 * server. A client that connects gets a number and its own signal handlers; what it sends is added
 * to a common record, then goes to the test's callback or sets off the prepared reply. After a
 * reply, filler is topped up whenever encrypted bytes leave. All of this needs a running Qt event
 * loop.
 */
#include "support/qt/LoopbackServer.h"

#include "platform/storage/Files.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <fmt/format.h>
#include <sys/socket.h>

namespace rummy::test {
namespace {

QSslConfiguration makeIdentity(const std::filesystem::path& folder, const std::string& host) {
    QProcess openssl;
    openssl.setWorkingDirectory(QString::fromStdString(folder));
    // The command is split at spaces, so the host must contain none. The host is also put in
    // subjectAltName, where TLS clients look for it.
    openssl.startCommand(QString::fromStdString(fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN={0} "
        "-addext subjectAltName=DNS:{0} -keyout key.pem -out certificate.pem",
        host)));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw std::runtime_error("openssl could not make a certificate");

    const auto read = [&](const char* name) {
        return QByteArray::fromStdString(platform::readFile(folder / name).bytes);
    };
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(read("certificate.pem")));
    identity.setPrivateKey(QSslKey(read("key.pem"), QSsl::Ec));
    // Clients are not asked for a certificate of their own.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

} // namespace

LoopbackServer::LoopbackServer(const std::string& certifiedHost) : _server(std::make_unique<QSslServer>()) {
    _server->setSslConfiguration(makeIdentity(_folder.path(), certifiedHost));
    QObject::connect(_server.get(), &QSslServer::pendingConnectionAvailable, [this] { serveNextClient(); });
    // No port is given, so the system picks a free one, which clientOptions() passes on.
    if (!_server->listen(QHostAddress::LocalHost))
        throw std::runtime_error(_server->errorString().toStdString());
}

// Defined here because the header only declares QSslServer, and unique_ptr needs the whole type to
// delete it.
LoopbackServer::~LoopbackServer() = default;

platform::Options LoopbackServer::clientOptions() const {
    return {.portMap = {{443, _server->serverPort()}}, .caFile = _folder.path() / "certificate.pem"};
}

void LoopbackServer::serveNextClient() {
    auto* client = static_cast<QSslSocket*>(_server->nextPendingConnection());
    const int number = static_cast<int>(_clients.size());
    // Entries are never removed, so a client's number stays valid as an index after others have
    // gone.
    _clients.push_back(client);
    QObject::connect(client, &QTcpSocket::disconnected, _server.get(), [this] { ++closedConnections; });
    QObject::connect(client, &QTcpSocket::readyRead, _server.get(), [this, client, number] {
        const QByteArray bytes = client->readAll();
        received += bytes.toStdString();
        // With a callback, neither the reply nor the filler is sent.
        if (onReceived)
            return onReceived(number, {bytes.data(), static_cast<std::size_t>(bytes.size())});
        if (!bytes.contains("\r\n\r\n"))
            return;
        client->write(reply.data(), std::ssize(reply));
        // Set after the write, so that progress reported from within it does not start the filler
        // too early.
        client->setProperty("hasReplied", true);
        if (closesAfterReply)
            client->disconnectFromHost();
        fill(*client);
    });
    QObject::connect(client, &QSslSocket::encryptedBytesWritten, _server.get(),
                     [this, client] { fill(*client); });
}

void LoopbackServer::fill(QSslSocket& client) {
    // Only once the reply is out, and as fast as the client reads, as a server's kernel would keep it. Its
    // handshake's last bytes go out before the request comes.
    constexpr qint64 AHEAD = 1 << 20;
    // The flag is raised only once a reply is out; a nested call finds it raised and leaves the
    // work to the outer loop.
    if (!client.property("hasReplied").toBool() || std::exchange(_isFilling, true))
        return;
    // Counts bytes waiting on both sides of the encryption. With 64 KiB of filler, about 16 rounds
    // reach the limit; an empty filler never would, hence the first check.
    while (!endlessFiller.empty() && client.state() == QAbstractSocket::ConnectedState &&
           client.encryptedBytesToWrite() + client.bytesToWrite() < AHEAD)
        client.write(endlessFiller.data(), std::ssize(endlessFiller));
    _isFilling = false;
}

// Null for an unknown number or a closed connection, which makes write(), close() and reset() do
// nothing.
QSslSocket* LoopbackServer::client(int number) const {
    if (number < 0 || number >= std::ssize(_clients))
        return nullptr;
    QSslSocket* found = _clients[static_cast<std::size_t>(number)];
    return found->state() == QAbstractSocket::ConnectedState ? found : nullptr;
}

void LoopbackServer::write(int number, std::string_view bytes) {
    if (QSslSocket* found = client(number)) {
        found->write(bytes.data(), std::ssize(bytes));
        found->flush();
    }
}

void LoopbackServer::close(int number) {
    if (QSslSocket* found = client(number))
        found->disconnectFromHost();
}

void LoopbackServer::reset(int number) {
    if (QSslSocket* found = client(number)) {
        // Without lingering, closing sends a reset in place of the end of the stream.
        const linger none{.l_onoff = 1, .l_linger = 0};
        // Has to come before abort(), which gives up the descriptor.
        setsockopt(static_cast<int>(found->socketDescriptor()), SOL_SOCKET, SO_LINGER, &none, sizeof none);
        found->abort();
    }
}

} // namespace rummy::test
