#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

namespace rummy::platform {

/// Asked by a web page, from QML, whether it may go to an address.
class PageGuard : public QObject {
    Q_OBJECT

public:
    /// The decision takes the address and whether the player tapped a link to it.
    PageGuard(std::function<bool(const QUrl&, bool)> decide, QObject* parent)
        : QObject(parent), _decide(std::move(decide)) {}

    Q_INVOKABLE bool allows(const QUrl& url, bool isTappedLink) const { return _decide(url, isTappedLink); }

private:
    std::function<bool(const QUrl&, bool)> _decide;
};

} // namespace rummy::platform
