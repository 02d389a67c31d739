/*
 * Serves the app's requests to the device through the desktop's session bus and Qt. The public
 * `openInBrowser` filters addresses before the virtual `openPage` hands them to the desktop, and a
 * location given in the options decides which position source is made.
 */
#include "platform/device/Device.h"

#include "platform/net/Encoding.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QUrl>

namespace rummy::platform {
namespace {

class SystemDevice final : public Device {
public:
    explicit SystemDevice(const Options& options) : _fixedPosition(options.location) {}

    /// The desktop lifts the request by itself when the process ends.
    void keepAwake() override {
        const QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
        QDBusMessage inhibit =
            QDBusMessage::createMethodCall(screenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                           screenSaver, QStringLiteral("Inhibit"));
        inhibit << QCoreApplication::applicationName() << QStringLiteral("A game is being played");
        // Does not wait for a reply, so a slow or missing service cannot hold up the caller.
        QDBusConnection::sessionBus().send(inhibit);
    }

    void exit() override {
        // Queued, so a call made before the event loop runs still takes effect; a direct exit
        // would then do nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    }

    Owned<PositionSource> makePositionSource() override {
        return _fixedPosition ? makeFixedPositionSource(*_fixedPosition) : makeSystemPositionSource();
    }

private:
    bool openPage(const std::string& url) override {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }

    std::optional<Position> _fixedPosition;
};

} // namespace

bool Device::openInBrowser(const std::string& url) {
    // The check comes first, because the desktop would also open files and other schemes.
    return isWebAddress(url) && openPage(url);
}

std::unique_ptr<Device> makeSystemDevice(const Options& options) {
    return std::make_unique<SystemDevice>(options);
}

} // namespace rummy::platform
