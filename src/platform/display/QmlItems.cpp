#include "platform/display/QmlItems.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <map>
#include <stdexcept>
#include <utility>

namespace rummy::platform {
namespace {

QQmlEngine*& theEngine() {
    static QQmlEngine* engine = nullptr;
    return engine;
}

QQmlEngine& engine() {
    QQmlEngine*& engine = theEngine();
    if (!engine)
        engine = new QQmlEngine(QCoreApplication::instance());
    return *engine;
}

std::map<std::string, QQmlComponent*>& components() {
    static std::map<std::string, QQmlComponent*> components;
    return components;
}

QUrl fileOf(const std::string& name) {
    return QUrl(QString::fromStdString("qrc:/qml/" + name + ".qml"));
}

QQmlComponent& component(const std::string& name) {
    QQmlComponent*& known = components()[name];
    if (!known)
        known = new QQmlComponent(&engine(), fileOf(name), &engine());
    return *known;
}

} // namespace

void prepareQmlItems() {
    // The toolkit loads each file once for all its components, and one that is wanted at once waits for a
    // load that is under way.
    for (const char* name : {"Label", "LineInput"})
        new QQmlComponent(&engine(), fileOf(name), QQmlComponent::Asynchronous, &engine());
}

void endQmlItems() {
    // Once the application has begun to close, the toolkit no longer wakes its loading thread, and an engine
    // that ends then can wait for that thread for ever.
    components().clear();
    delete std::exchange(theEngine(), nullptr);
}

std::unique_ptr<QQuickItem> createQmlItem(const char* name, const QVariantMap& properties) {
    QQmlComponent& source = component(name);
    QObject* const made = source.isReady() ? source.createWithInitialProperties(properties) : nullptr;
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(made));
    if (!item)
        throw std::runtime_error(source.errorString().toStdString());
    return item;
}

void QmlSignal::connect(QObject& sender, const char* signal, std::function<void()> callback) {
    auto* relay = new QmlSignal(&sender);
    QObject::connect(&sender, signal, relay, SIGNAL(fired()));
    QObject::connect(relay, &QmlSignal::fired, relay, std::move(callback));
}

} // namespace rummy::platform
