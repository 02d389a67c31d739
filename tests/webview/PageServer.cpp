/*
 * Runs a small web server inside the test's own event loop, answering each request from the
 * `pages` and `redirects` maps and noting its path in `requested`. Each connection gathers bytes
 * until the head is whole, gets one reply and is closed. For TLS, the certificate and key come
 * from the build directory, and `trustLocalAuthority` puts an authority into a certificate
 * database under a temporary home.
 */
#include "PageServer.h"

#include "platform/storage/Files.h"
#include "support/FakeDevice.h"
#include "support/qt/Toolkit.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <fmt/format.h>

#include <cstdlib>

namespace rummy::test {
namespace {

QByteArray certificateFile(const char* name) {
    return QByteArray::fromStdString(platform::readFile(buildDirectory() / "devserver" / name).bytes);
}

std::unique_ptr<QTcpServer> makeServer(PageServer::Scheme scheme) {
    if (scheme == PageServer::Scheme::Http)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(certificateFile("server.pem")));
    identity.setPrivateKey(QSslKey(certificateFile("server.key"), QSsl::Ec));
    // The server asks its clients for no certificate of their own.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(identity);
    return server;
}

void run(const std::string& command) {
    QProcess process;
    process.startCommand(QString::fromStdString(command));
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::runtime_error("failed: " + command + "\n" + process.readAllStandardError().toStdString());
}

} // namespace

PageServer::PageServer(Scheme scheme) : _scheme(scheme), _server(makeServer(scheme)) {
    // With QSslServer this signal comes only once the TLS handshake is done, so plain and
    // encrypted connections are served by the same code.
    QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* client = _server->nextPendingConnection();
        // `request` lives in the handler and grows over several reads, since a head may come in
        // pieces.
        QObject::connect(client, &QTcpSocket::readyRead, client,
                         [this, client, request = std::string()]() mutable {
                             request += client->readAll().toStdString();
                             if (request.find("\r\n\r\n") == std::string::npos)
                                 return;
                             std::string reply;
                             answer(request, reply);
                             client->write(reply.data(), std::ssize(reply));
                             // Closes only after the written bytes have gone out; `disconnected`
                             // then frees the socket.
                             client->disconnectFromHost();
                         });
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    });
    // Without a port number, the system picks a free one, which `port` reports.
    if (!_server->listen(QHostAddress::LocalHost))
        throw std::runtime_error(_server->errorString().toStdString());
}

PageServer::~PageServer() = default;

std::uint16_t PageServer::port() const {
    return _server->serverPort();
}

std::string PageServer::origin(const std::string& host) const {
    return fmt::format("{}://{}:{}", _scheme == Scheme::Https ? "https" : "http", host, port());
}

bool PageServer::wasAskedFor(const std::string& path) const {
    return std::ranges::find(requested, path) != requested.end();
}

// The path is the text between the first two spaces, query included: "GET /form? HTTP/1.1" gives
// "/form?".
void PageServer::answer(std::string_view request, std::string& reply) {
    // "GET /path HTTP/1.1"
    const auto start = request.find(' ') + 1;
    const std::string path(request.substr(start, request.find(' ', start) - start));
    requested.push_back(path);
    // Looked up before the pages, so a redirect wins where both hold the path.
    if (const auto redirect = redirects.find(path); redirect != redirects.end()) {
        reply = fmt::format(
            "HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
            redirect->second);
        return;
    }
    const auto page = pages.find(path);
    const std::string body = page != pages.end() ? page->second : "";
    reply = fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: text/html\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        page != pages.end() ? "200 OK" : "404 Not Found", body.size(), body);
}

void trustLocalAuthority() {
    // Static, so that the directory outlives this call: HOME keeps naming it.
    static const TemporaryDirectory home;
    const auto database = home.path() / ".pki" / "nssdb";
    std::filesystem::create_directories(database);
    run(fmt::format("certutil -d sql:{} -N --empty-password", database.string()));
    run(fmt::format("certutil -d sql:{} -A -t C,, -n local-server -i {}", database.string(),
                    (buildDirectory() / "devserver" / "authority.pem").string()));
    // Set only after both commands have succeeded; processes started from here on inherit it.
    setenv("HOME", home.path().c_str(), 1);
}

} // namespace rummy::test
