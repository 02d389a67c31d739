#include "EnginePage.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace rummy::test {

namespace {

QQuickItem* findEngine(QQuickItem& item) {
    if (item.inherits("QQuickWebEngineView"))
        return &item;
    for (QQuickItem* child : item.childItems())
        if (QQuickItem* found = findEngine(*child))
            return found;
    return nullptr;
}

} // namespace

QObject& EnginePage::engine() const {
    if (QQuickItem* found = findEngine(*_stage.window().contentItem()))
        return *found;
    throw std::logic_error("no web page is on the stage");
}

std::string EnginePage::title() const {
    return engine().property("title").toString().toStdString();
}

std::string EnginePage::url() const {
    return engine().property("url").toUrl().toString().toStdString();
}

bool EnginePage::isLoading() const {
    return engine().property("loading").toBool();
}

void EnginePage::runScript(const std::string& script) {
    if (!QMetaObject::invokeMethod(&engine(), "runJavaScript",
                                   Q_ARG(QString, QString::fromStdString(script))))
        throw std::logic_error("the page cannot run a script");
}

} // namespace rummy::test
