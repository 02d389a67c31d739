#pragma once

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQuickItem;

namespace rummy::platform {

/// Makes an item from one of the files in platform/qml. Throws when a module that it imports is not
/// installed.
std::unique_ptr<QQuickItem> createQmlItem(const char* name, const QVariantMap& properties = {});

/// Has the toolkit read and compile the files of labels and text inputs, and the modules that they import, on
/// its loading thread, while the start goes on.
void prepareQmlItems();
/// Ends what the two above made; to be called before the application ends, once no item is left.
void endQmlItems();

/// Lets a callback hear a signal of a type that only QML knows. It belongs to the sender.
class QmlSignal : public QObject {
    Q_OBJECT

public:
    static void connect(QObject& sender, const char* signal, std::function<void()> callback);

Q_SIGNALS:
    void fired();

private:
    using QObject::QObject;
};

} // namespace rummy::platform
