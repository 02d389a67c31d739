#include "platform/net/SystemSocket.h"

#include "platform/EventScope.h"

#include <QSslConfiguration>
#include <QTimer>

namespace rummy::platform {
namespace {

/// How long a closed socket may go on trying to deliver its last bytes.
constexpr std::chrono::milliseconds LINGER_TIME = 5s;

} // namespace

/// Every report waits for the event loop. Qt raises some from inside a write, a flush or a close, where the
/// listener is still in the middle of what it was doing: bytes delivered there would overtake those before.
template <class Sender, class... Arguments>
void SystemSocket::relay(void (Sender::*signal)(Arguments...), void (SystemSocket::*handler)(Arguments...)) {
    QObject::connect(
        _socket, signal, _socket,
        [self = Ref(this), handler](Arguments... arguments) {
            if (self)
                (self.get()->*handler)(arguments...);
        },
        Qt::QueuedConnection);
}

SystemSocket::SystemSocket(QObject& keeper, const QSslConfiguration& tls, const std::string& host,
                           std::uint16_t port)
    : _socket(new QSslSocket(&keeper)) {
    _socket->setSslConfiguration(tls);
    relay(&QSslSocket::encrypted, &SystemSocket::onEncrypted);
    relay(&QSslSocket::readyRead, &SystemSocket::readAvailable);
    relay(&QSslSocket::errorOccurred, &SystemSocket::onError);
    _socket->connectToHostEncrypted(QString::fromStdString(host), port);
}

void SystemSocket::write(std::string_view bytes) {
    if (!_socket || _hasEnded || !_socket->isEncrypted())
        return;
    _socket->write(bytes.data(), std::ssize(bytes));
    _socket->flush();
}

void SystemSocket::onEncrypted() {
    // A move is a few bytes that must not wait for more.
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    dispatch(READY);
}

void SystemSocket::readAvailable() {
    if (_hasEnded || _socket->bytesAvailable() == 0)
        return;
    const QByteArray bytes = _socket->readAll();
    dispatch(DATA, {bytes.data(), static_cast<std::size_t>(bytes.size())});
}

void SystemSocket::onError(QAbstractSocket::SocketError error) {
    const EventScope scope;
    readAvailable();
    if (!isAlive() || std::exchange(_hasEnded, true))
        return;
    const std::string description = _socket->errorString().toStdString();
    if (error == QAbstractSocket::RemoteHostClosedError)
        dispatch(CLOSE, description);
    else
        dispatch(error == QAbstractSocket::SslHandshakeFailedError ? SECURITY_ERROR : IO_ERROR, description);
}

void SystemSocket::onRetire() {
    if (!_socket)
        return;
    if (_hasEnded || !_socket->isEncrypted())
        return _socket->deleteLater();
    QObject::connect(_socket, &QSslSocket::disconnected, _socket, &QObject::deleteLater);
    QTimer::singleShot(LINGER_TIME, _socket, &QObject::deleteLater);
    QMetaObject::invokeMethod(_socket, &QSslSocket::disconnectFromHost, Qt::QueuedConnection);
}

} // namespace rummy::platform
