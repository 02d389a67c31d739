#include "platform/net/Origin.h"

#include "platform/net/Encoding.h"

#include <QUrl>

#include <algorithm>
#include <cctype>

namespace rummy::platform {
namespace {

constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;

/// The authority as the text shows it: whatever lies between "//" and the first character that may end it
/// for any reader. Browsers end it at a backslash too.
std::string_view writtenAuthority(std::string_view address) {
    const std::size_t start = address.find("://") + 3;
    const std::size_t end = address.find_first_of("/\\?#", start);
    return address.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

bool equalsIgnoringCase(std::string_view one, std::string_view other) {
    return one.size() == other.size() &&
           std::equal(one.begin(), one.end(), other.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::optional<Origin> Origin::of(std::string_view address) {
    if (!isWebAddress(address))
        return std::nullopt;
    // The very parse with which the network connects.
    const QUrl url = QUrl::fromEncoded(QByteArray(address.data(), static_cast<qsizetype>(address.size())));
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;
    const std::string host = url.host(QUrl::FullyEncoded).toStdString();
    const int port = url.port();
    // An IPv6 host stands in brackets.
    std::string authority = host.find(':') == std::string::npos ? host : "[" + host + "]";
    if (port >= 0)
        authority += ":" + std::to_string(port);
    if (!equalsIgnoringCase(authority, writtenAuthority(address)))
        return std::nullopt;
    const bool isSecure = url.scheme() == u"https";
    return Origin{.scheme = url.scheme().toStdString(),
                  .host = host,
                  .port = static_cast<std::uint16_t>(port >= 0  ? port
                                                     : isSecure ? HTTPS_PORT
                                                                : HTTP_PORT)};
}

} // namespace rummy::platform
