#include "platform/device/PositionSource.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGeoPositionInfoSource>

namespace rummy::platform {
namespace {

class FixedPositionSource final : public PositionSource {
public:
    explicit FixedPositionSource(Position position) : _position(position) {}

    bool isMuted() const override { return false; }

    void requestUpdates(Seconds interval) override {
        const auto report = [this] { dispatch(UPDATE, _position); };
        later(report);
        _updates = every(interval, report);
    }

private:
    Position _position;
    Slot _updates;
};

/// Qt has no notice of a permission that is granted later, so a refused source keeps asking.
constexpr Seconds RETRY_INTERVAL = 5s;

class SystemPositionSource final : public PositionSource {
public:
    explicit SystemPositionSource(std::unique_ptr<QGeoPositionInfoSource> source)
        : _source(std::move(source)) {
        // Handled as later events: a listener lets go of this object, and with it of the sender.
        QObject::connect(_source.get(), &QGeoPositionInfoSource::positionUpdated,
                         [this](const QGeoPositionInfo& info) {
                             later([this, coordinate = info.coordinate()] { onPosition(coordinate); });
                         });
        QObject::connect(
            _source.get(), &QGeoPositionInfoSource::errorOccurred,
            [this](QGeoPositionInfoSource::Error error) { later([this, error] { onError(error); }); });
    }

    bool isMuted() const override { return _isMuted; }

    void requestUpdates(Seconds interval) override {
        _source->setUpdateInterval(static_cast<int>(interval / 1ms));
        _source->startUpdates();
    }

private:
    void onPosition(const QGeoCoordinate& coordinate) {
        _retry.cancel();
        setMuted(false);
        dispatch(UPDATE, coordinate.isValid()
                             ? std::optional(Position{coordinate.latitude(), coordinate.longitude()})
                             : std::nullopt);
    }

    void onError(QGeoPositionInfoSource::Error error) {
        if (error == QGeoPositionInfoSource::UpdateTimeoutError)
            return dispatch(UPDATE, std::nullopt);
        _retry = after(RETRY_INTERVAL, [this] {
            _source->stopUpdates();
            _source->startUpdates();
        });
        setMuted(true);
    }

    void setMuted(bool isMuted) {
        if (std::exchange(_isMuted, isMuted) != isMuted)
            dispatch(STATUS);
    }

    bool _isMuted = false;
    Slot _retry;
    std::unique_ptr<QGeoPositionInfoSource> _source;
};

/// Qt makes a source even where the service is missing, and that source never says a word.
bool hasPositionService() {
    const QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
    const QString service = QStringLiteral("org.freedesktop.GeoClue2");
    return bus &&
           (bus->isServiceRegistered(service) || bus->activatableServiceNames().value().contains(service));
}

} // namespace

Owned<PositionSource> makeFixedPositionSource(Position position) {
    return makeOwned<FixedPositionSource>(position);
}

Owned<PositionSource> makeSystemPositionSource() {
    if (!hasPositionService())
        return nullptr;
    // Named, because the default may be a serial-port receiver that is not there.
    std::unique_ptr<QGeoPositionInfoSource> source(
        QGeoPositionInfoSource::createSource(QStringLiteral("geoclue2"), nullptr));
    if (!source)
        return nullptr;
    return makeOwned<SystemPositionSource>(std::move(source));
}

} // namespace rummy::platform
