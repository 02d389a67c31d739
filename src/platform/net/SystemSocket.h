#pragma once

#include "platform/net/TlsSocket.h"

#include <QPointer>
#include <QSslSocket>

namespace rummy::platform {

/// A `TlsSocket` on the device's network. Qt would deliver bytes from inside a write, so it relays each of
/// Qt's signals as a later event.
class SystemSocket final : public TlsSocket {
public:
    /// `keeper` owns the connection, which outlives this object until its last bytes have gone out.
    SystemSocket(QObject& keeper, const QSslConfiguration& tls, const std::string& host, std::uint16_t port);

    void write(std::string_view bytes) override;

private:
    template <class Sender, class... Arguments>
    void relay(void (Sender::*signal)(Arguments...), void (SystemSocket::*handler)(Arguments...));
    void onRetire() override;
    void onEncrypted();
    void onError(QAbstractSocket::SocketError error);
    void readAvailable();

    QPointer<QSslSocket> _socket;
    bool _hasEnded = false;
};

} // namespace rummy::platform
