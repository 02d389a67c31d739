#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

namespace rummy::platform {

/// Asked by a web page, from QML, whether it or one of its frames may go to an address.
class PageGuard : public QObject {
    Q_OBJECT

public:
    /// The page's decision takes the address and whether the page calls it a link.
    using PageRule = std::function<bool(const QUrl&, bool)>;
    using FrameRule = std::function<bool(const QUrl&)>;

    PageGuard(PageRule page, FrameRule frame, QObject* parent)
        : QObject(parent), _page(std::move(page)), _frame(std::move(frame)) {}

    Q_INVOKABLE bool allowsPage(const QUrl& url, bool isLink) const { return _page(url, isLink); }
    Q_INVOKABLE bool allowsFrame(const QUrl& url) const { return _frame(url); }

private:
    PageRule _page;
    FrameRule _frame;
};

} // namespace rummy::platform
