/*
 * Starts the development server from its command line and runs it in Qt's event loop until the
 * program quits. The options are applied to the settings before the server is made from them, and
 * its troubles and tracing are set before the listener opens the port. After that, work comes from
 * the listener and, if asked for, from commands typed on the standard input. The standard output
 * carries the port and the trace, the standard error the replies to commands.
 */
#include "devserver/Control.h"
#include "devserver/Server.h"
#include "devserver/web/Listener.h"
#include "platform/SystemClock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <iostream>
#include <unistd.h>

using namespace rummy;

constexpr platform::Seconds LATE{0.2};

// The handler around the whole body turns a failure to start into one line of text and exit code
// 1.
int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    // Qt knows the program's folder only once the application object exists.
    const std::filesystem::path home = QCoreApplication::applicationDirPath().toStdString();
    // The seed is random unless the option below replaces it.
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
         {"password", "The password of the demo account.", "text"},
         {"console",
          "Reads commands from the standard input, one a line, to bring about a server's bad moments "
          "by hand: send, drop, hang, answer, refuse, trouble and computers."}});
    // Ends the program by itself after printing the help or on an unknown option.
    options.process(application);
    if (options.isSet("seed"))
        settings.seed = options.value("seed").toUInt();
    if (options.isSet("package"))
        settings.package = options.value("package").toStdString();
    if (options.isSet("password"))
        settings.demoPassword = options.value("password").toStdString();

    platform::SystemClock clock;
    devserver::Server server(settings);
    // The option may be given several times, once for each path.
    for (const QString& path : options.values("late"))
        server.house.webTrouble[path.toStdString()].delay = LATE;
    if (options.isSet("trace"))
        server.journal.onReceived = [](std::string_view name) { std::cout << name << std::endl; };
    // Port 0 lets the system choose a free one, so the number printed next is the listener's own.
    // The flush matters to a program that waits for it through a pipe.
    const devserver::Listener listener(server, home, options.value("port").toUShort());
    std::cout << listener.port() << std::endl;

    // Keeps an unfinished line between reads.
    std::string pending;
    QSocketNotifier console(STDIN_FILENO, QSocketNotifier::Read);
    // Without the option the standard input is never read.
    console.setEnabled(options.isSet("console"));
    QObject::connect(&console, &QSocketNotifier::activated, [&] {
        char bytes[4096];
        const ssize_t read = ::read(STDIN_FILENO, bytes, sizeof bytes);
        // An input at its end stays readable, so the notifier would fire without pause if it were
        // left on. The server itself goes on.
        if (read <= 0) {
            console.setEnabled(false);
            return;
        }
        pending.append(bytes, static_cast<std::size_t>(read));
        // One read may bring several lines or part of one. From "drop\nhang" the first word is
        // obeyed, and the second waits for its line end. The line is a view into the text, so it
        // is erased only after the command has run.
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string failure = devserver::obey(server, std::string_view(pending).substr(0, end));
            std::cerr << (failure.empty() ? "ok" : failure) << std::endl;
            pending.erase(0, end + 1);
        }
    });
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::cerr << "devserver: " << error.what() << '\n';
    return 1;
}
