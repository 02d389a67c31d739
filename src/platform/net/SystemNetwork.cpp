#include "platform/net/SystemNetwork.h"

#include "platform/net/Origin.h"
#include "platform/net/SystemSocket.h"
#include "platform/net/Transfer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>

#include <future>
#include <optional>

namespace rummy::platform {
namespace {

constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;
constexpr int FIRST_REDIRECT_STATUS = 300;
constexpr int FIRST_ERROR_STATUS = 400;
/// Asking the system for its network state loads a plug-in, which start-up need not wait for.
constexpr Seconds WATCH_DELAY = 1s;

QSslConfiguration verifyingConfiguration() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return tls;
}

/// Qt reports an error status as an error too, but with a code above those of the connection and the proxy.
bool isAnswered(const QNetworkReply& reply, int status) {
    return reply.error() == QNetworkReply::NoError ||
           (status >= FIRST_ERROR_STATUS && reply.error() > QNetworkReply::UnknownProxyError);
}

/// Where the request goes on, when the answer is a redirect that its rule follows. Any other redirect is an
/// answer like the rest: the toolkit's own rule would follow it, and the caller would then speak with a host
/// that it never chose.
std::optional<std::string> followedRedirect(const QNetworkReply& reply, const HttpRequest& request) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl location = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!request.followsRedirectTo || status < FIRST_REDIRECT_STATUS || status >= FIRST_ERROR_STATUS ||
        location.isEmpty())
        return std::nullopt;
    const QUrl base = QUrl::fromEncoded(QByteArray::fromStdString(request.url));
    std::string target = base.resolved(location).toEncoded().toStdString();
    if (!Origin::of(target) || !request.followsRedirectTo(target))
        return std::nullopt;
    return target;
}

void receive(QNetworkReply& reply, Transfer& transfer) {
    const QByteArray bytes = reply.readAll();
    // The page that comes with a redirect is no part of the answer.
    if (!followedRedirect(reply, transfer.request()))
        transfer.receive({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(const Options& options) : _portMap(options.portMap) {
        loadTls(options.caFile ? std::optional(QFile::decodeName(options.caFile->c_str())) : std::nullopt);
        after(WATCH_DELAY, [this] { watchForChanges(); });
    }

    Owned<TlsSocket> connect(const std::string& host, std::uint16_t port) override {
        return makeOwned<SystemSocket>(_context, tls(), host, realPort(port));
    }

private:
    /// Setting up TLS loads its libraries, which takes a hundredth of a second; naming any authority also
    /// stops Qt from finding the system's own on demand, and reading them all takes more than a tenth. That
    /// is done aside, and the requests of the meantime wait, in order.
    void loadTls(std::optional<QString> authorities) {
        _tlsLoad = std::async(std::launch::async, [context = &_context, authorities, this] {
            QSslConfiguration tls = verifyingConfiguration();
            if (authorities)
                tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                                      QSslCertificate::fromPath(*authorities));
            QMetaObject::invokeMethod(
                context, [this] { startWaiting(); }, Qt::QueuedConnection);
            return tls;
        });
    }

    void startWaiting() {
        tls();
        for (const auto& transfer : std::exchange(_waiting, {}))
            if (transfer->isActive())
                perform(transfer);
    }

    void start(const std::shared_ptr<Transfer>& transfer) override {
        // Qt would also serve "file:" and "data:" addresses, and some addresses come from servers. Nor does
        // it go where another reader of the address would not.
        if (!Origin::of(transfer->request().url)) {
            later([transfer] { transfer->fail("Not a web address"); });
            return;
        }
        if (_tlsLoad.valid() || !_waiting.empty())
            _waiting.push_back(transfer);
        else
            perform(transfer);
    }

    void perform(const std::shared_ptr<Transfer>& transfer) {
        const HttpRequest& request = transfer->request();
        QNetworkReply* reply =
            request.method == HttpRequest::Method::Get
                ? _manager.get(translate(request))
                : _manager.post(translate(request), QByteArray::fromStdString(request.body));
        // Ends before the reply is aborted, which would report once more.
        auto* context = new QObject(reply);
        QObject::connect(reply, &QNetworkReply::uploadProgress, context,
                         [transfer] { transfer->noteProgress(); });
        QObject::connect(reply, &QNetworkReply::readyRead, context,
                         [reply, transfer] { receive(*reply, *transfer); });
        QObject::connect(reply, &QNetworkReply::finished, context,
                         [this, reply, transfer] { finish(*reply, transfer); });
        // A transfer that ends early, past its size or its deadline, stops the reading and lets go of all
        // that the reply holds.
        transfer->setRelease([reply = QPointer(reply), context] {
            if (!reply)
                return;
            delete context;
            reply->abort();
            reply->deleteLater();
        });
    }

    void finish(QNetworkReply& reply, const std::shared_ptr<Transfer>& transfer) {
        if (auto target = followedRedirect(reply, transfer->request())) {
            if (transfer->redirect(std::move(*target))) {
                reply.deleteLater();
                perform(transfer);
            }
            return;
        }
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!isAnswered(reply, status))
            return transfer->fail(reply.errorString().toStdString());
        receive(reply, *transfer);
        transfer->complete(status);
    }

    QNetworkRequest translate(const HttpRequest& request) {
        QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(request.url));
        const bool isSecure = url.scheme() == u"https";
        const auto port = static_cast<std::uint16_t>(url.port(isSecure ? HTTPS_PORT : HTTP_PORT));

        QNetworkRequest translated;
        if (realPort(port) != port) {
            translated.setRawHeader("Host", url.authority(QUrl::FullyEncoded).toLatin1());
            url.setPort(realPort(port));
        }
        translated.setUrl(url);
        // Each request's own rule decides, above.
        translated.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
        if (isSecure)
            translated.setSslConfiguration(tls());
        translated.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        translated.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        for (const auto& [name, value] : request.headers)
            translated.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        return translated;
    }

    std::uint16_t realPort(std::uint16_t port) const {
        const auto mapped = _portMap.find(port);
        return mapped == _portMap.end() ? port : mapped->second;
    }

    /// A socket that asks before the authorities are in waits for them.
    const QSslConfiguration& tls() {
        if (!_tls)
            _tls = _tlsLoad.valid() ? _tlsLoad.get() : verifyingConfiguration();
        return *_tls;
    }

    void watchForChanges() {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        const auto announce = [this] { dispatch(NETWORK_CHANGE); };
        const QNetworkInformation* information = QNetworkInformation::instance();
        QObject::connect(information, &QNetworkInformation::reachabilityChanged, &_context, announce);
        QObject::connect(information, &QNetworkInformation::transportMediumChanged, &_context, announce);
    }

    std::map<std::uint16_t, std::uint16_t> _portMap;
    std::optional<QSslConfiguration> _tls;
    QNetworkAccessManager _manager;
    QObject _context;
    std::vector<std::shared_ptr<Transfer>> _waiting;
    /// Last, so that it has ended before the context that it reports to.
    std::future<QSslConfiguration> _tlsLoad;
};

} // namespace

std::unique_ptr<Network> makeSystemNetwork(const Options& options) {
    return std::make_unique<SystemNetwork>(options);
}

} // namespace rummy::platform
