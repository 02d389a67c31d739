#include "platform/display/QmlItems.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <map>
#include <stdexcept>

namespace rummy::platform {
namespace {

QQmlComponent& component(const std::string& name) {
    static auto* const engine = new QQmlEngine(QCoreApplication::instance());
    static std::map<std::string, QQmlComponent*> components;
    QQmlComponent*& known = components[name];
    if (!known)
        known = new QQmlComponent(engine, QUrl(QString::fromStdString("qrc:/qml/" + name + ".qml")), engine);
    return *known;
}

} // namespace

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
