#include "devserver/web/Listener.h"

#include "devserver/Server.h"
#include "platform/EventScope.h"
#include "platform/storage/Files.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

namespace rummy::devserver {
namespace {

QByteArray readPem(const std::filesystem::path& file) {
    const platform::FileContent content = platform::readFile(file);
    if (content.error)
        throw std::runtime_error("cannot read " + file.string() + ": " + *content.error);
    return QByteArray::fromStdString(content.bytes);
}

} // namespace

class Listener::Socket : public QTcpServer {
public:
    Socket(Server& server, const std::filesystem::path& certificates) : _server(server) {
        _tls.setLocalCertificate(QSslCertificate(readPem(certificates / "server.pem")));
        _tls.setPrivateKey(QSslKey(readPem(certificates / "server.key"), QSsl::Ec));
        _tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    }

    ~Socket() override {
        // The sockets go with this object, and must not report their end to it.
        for (const auto& [socket, connection] : _connections)
            socket->disconnect(this);
    }

private:
    void incomingConnection(qintptr descriptor) override {
        auto owned = std::make_unique<QSslSocket>();
        if (!owned->setSocketDescriptor(descriptor) || _server.isRefusing)
            return;
        QSslSocket* socket = owned.release();
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setSslConfiguration(_tls);

        _connections[socket] = _server.accept({
            .write = [socket](std::string_view bytes) { socket->write(bytes.data(), std::ssize(bytes)); },
            .close =
                [socket] {
                    QMetaObject::invokeMethod(socket, &QSslSocket::disconnectFromHost, Qt::QueuedConnection);
                },
            .unsent =
                [socket] {
                    return static_cast<std::size_t>(socket->bytesToWrite() + socket->encryptedBytesToWrite());
                },
        });
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { read(*socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] { forget(*socket); });
        socket->startServerEncryption();
    }

    void read(QSslSocket& socket) {
        platform::runEvent("server",
                           [&] { _connections.at(&socket)->receive(socket.readAll().toStdString()); });
    }

    void forget(QSslSocket& socket) {
        socket.disconnect(this);
        socket.deleteLater();
        platform::runEvent("server", [&] { _connections.erase(&socket); });
    }

    Server& _server;
    QSslConfiguration _tls;
    std::map<QSslSocket*, platform::Owned<Connection>> _connections;
};

Listener::Listener(Server& server, const std::filesystem::path& certificates, std::uint16_t port)
    : _socket(std::make_unique<Socket>(server, certificates)) {
    if (!_socket->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("cannot listen: " + _socket->errorString().toStdString());
}

Listener::~Listener() = default;

std::uint16_t Listener::port() const {
    return _socket->serverPort();
}

} // namespace rummy::devserver
