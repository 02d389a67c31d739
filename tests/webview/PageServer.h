#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;

namespace rummy::test {

/// Serves pages on loopback: over TLS with the local server's certificate, which names both localhost and
/// 127.0.0.1, or as plain HTTP.
class PageServer {
public:
    enum class Scheme { Https, Http };

    explicit PageServer(Scheme scheme = Scheme::Https);
    ~PageServer();

    std::uint16_t port() const;
    /// Such as "https://127.0.0.1:4711". The two hosts are two origins.
    std::string origin(const std::string& host = "localhost") const;

    /// HTML by path.
    std::map<std::string, std::string> pages;
    /// Paths that answer 302, and where to.
    std::map<std::string, std::string> redirects;
    /// Every path that has been asked for, in order.
    std::vector<std::string> requested;
    bool wasAskedFor(const std::string& path) const;

private:
    void answer(std::string_view request, std::string& reply);

    Scheme _scheme;
    std::unique_ptr<QTcpServer> _server;
};

/// Makes the browser engine of the pages that this test opens trust the local server's authority, as a
/// developer's certificate database would. Call it before the first page opens.
void trustLocalAuthority();

} // namespace rummy::test
