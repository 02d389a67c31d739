#include "devserver/Server.h"
#include "devserver/web/Listener.h"
#include "platform/SystemClock.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

using namespace rummy;

constexpr platform::Seconds LATE{0.2};

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const std::filesystem::path home = QCoreApplication::applicationDirPath().toStdString();
    devserver::Settings settings{.package = home.parent_path() / "app", .seed = std::random_device()()};

    QCommandLineParser options;
    options.setApplicationDescription(
        "A local stand-in for the operator's servers. Prints its port once it listens.");
    options.addHelpOption();
    options.addOptions(
        {{"port", "The loopback port; by default any free one.", "number", "0"},
         {"seed", "Makes the shuffles repeatable.", "number"},
         {"trace", "Prints the name of each request and message as it arrives."},
         {"package", "The package whose games and game files it offers; by default the build's.", "folder"},
         {"late", "Answers requests of this path a fifth of a second late, as a loaded server does.", "path"},
         {"password", "The password of the demo account.", "text"}});
    options.process(application);
    if (options.isSet("seed"))
        settings.seed = options.value("seed").toUInt();
    if (options.isSet("package"))
        settings.package = options.value("package").toStdString();
    if (options.isSet("password"))
        settings.demoPassword = options.value("password").toStdString();

    platform::SystemClock clock;
    devserver::Server server(settings);
    for (const QString& path : options.values("late"))
        server.house.webTrouble[path.toStdString()].delay = LATE;
    if (options.isSet("trace"))
        server.journal.onReceived = [](std::string_view name) { std::cout << name << std::endl; };
    const devserver::Listener listener(server, home, options.value("port").toUShort());
    std::cout << listener.port() << std::endl;
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::cerr << "devserver: " << error.what() << '\n';
    return 1;
}
