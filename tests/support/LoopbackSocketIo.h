#pragma once

#include "core/Json.h"
#include "platform/Object.h"
#include "support/qt/LoopbackServer.h"

#include <map>
#include <random>

namespace rummy::test {

/// How a server's bytes are cut into writes. Each write reaches the client as a TLS record of its own.
enum class Writes {
    /// Everything sent at once in one write.
    Joined,
    /// Each frame in a write of its own.
    Apart,
    /// Cut at random places, so that pieces of neighbouring frames share a write.
    Split,
    ByteByByte,
};

/// A socket.io 0.9 server on a real TLS port of loopback, for the client's own sockets and HTTP. It answers
/// every web request (discovery, the reachability probe and log uploads among them) and every upgrade, and
/// answers echoes; what else it says on a socket is up to the test.
class LoopbackSocketIo {
public:
    /// The socket.io packet of a JSON message.
    static std::string packet(const std::string& messageClass, const core::Json& data = core::Json::object());

    LoopbackSocketIo() {
        _server.onReceived = [this](int client, std::string_view bytes) { hear(client, bytes); };
    }

    /// Maps port 443 to this server, and trusts its certificate.
    platform::Options clientOptions() const { return _server.clientOptions(); }

    /// To the latest socket, as frames cut into writes as `writes` says.
    void send(const std::vector<std::string>& packets);
    /// The same to an earlier socket, numbered as `latestSocket` tells; nothing if it has closed.
    void sendOn(int socket, const std::vector<std::string>& packets);
    int latestSocket() const { return _latest; }
    void sendBytes(std::string_view bytes);
    /// Closes the latest socket.
    void close() { _server.close(_latest); }
    /// From now on the latest socket neither hears nor answers anything, though it stays open.
    void stall() { _clients[_latest].isStalled = true; }

    /// The number of sockets that have been upgraded.
    int sockets() const { return _sockets; }
    /// The path of each web request, in order.
    const std::vector<std::string>& webRequests() const { return _webRequests; }
    /// The class of each message that the client has sent, echoes left out.
    const std::vector<std::string>& receivedClasses() const { return _receivedClasses; }

    /// What the site answers at a path (without its query) in place of "ok", as the site or whatever stands
    /// in front of it writes it.
    struct WebAnswer {
        int status = 200;
        std::string body;
    };
    std::map<std::string, WebAnswer> webAnswers;

    /// The packets that follow the connect packet at once on every new socket, as a busy server's do.
    std::vector<std::string> greeting;
    Writes writes = Writes::Apart;
    /// While set, every discovery is answered as a gateway does in front of a server that is down: a 502 with
    /// JSON of its own. The rest of the site answers.
    bool isRefusingSockets = false;
    /// While set, every socket is reset that long after the client's first frame on it (sent once it has the
    /// connect packet), on the test's clock, as by a worker that crashes behind a balancer.
    std::optional<platform::Seconds> resetsSocketsAfter;

private:
    struct Client {
        std::string unread;
        bool isSocket = false;
        bool isStalled = false;
        bool hasSpoken = false;
    };

    void hear(int client, std::string_view bytes);
    /// Each is true when it has used up a whole piece of the unread bytes.
    bool readRequest(int client);
    bool readFrame(int client);
    void write(int client, const std::vector<std::string>& packets);

    LoopbackServer _server;
    platform::Object _timers;
    std::map<int, Client> _clients;
    int _latest = -1;
    int _sockets = 0;
    std::vector<std::string> _webRequests;
    std::vector<std::string> _receivedClasses;
    std::mt19937 _random{7};
};

} // namespace rummy::test
