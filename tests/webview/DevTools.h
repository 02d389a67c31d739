#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTcpSocket;

namespace rummy::test {

/// The browser engine's remote debugging, which listens on a loopback port that the environment names, in
/// whichever process of this test the engine runs.
class DevTools {
public:
    /// A page that the engine lists.
    struct Page {
        std::string id;
        std::string title;
        std::string url;
        /// The path of its debugging socket, such as "/devtools/page/<id>".
        std::string socketPath;
    };

    /// Chooses a free loopback port and names it in the environment, on the first call, which must come
    /// before the engine first starts. Processes started later inherit it.
    static DevTools& shared();

    std::uint16_t port() const { return _port; }

    /// The pages open now: none while no engine listens. Throws when the engine answers wrongly, or not at
    /// all.
    std::vector<Page> pages() const;

private:
    explicit DevTools(std::uint16_t port) : _port(port) {}

    std::uint16_t _port;
};

/// A WebSocket to one page's debugging: commands go out on it, and their answers and the events of the
/// domains that a command has enabled come back.
class DevToolsSession {
public:
    /// Throws when the page's socket cannot be opened.
    DevToolsSession(std::uint16_t port, const DevTools::Page& page);
    ~DevToolsSession();
    DevToolsSession(const DevToolsSession&) = delete;
    DevToolsSession& operator=(const DevToolsSession&) = delete;

    /// The command's result. Throws on the engine's error, or when no answer comes.
    nlohmann::json call(const std::string& method, const nlohmann::json& params = nlohmann::json::object());

    /// The events that have come so far, in order.
    const std::vector<nlohmann::json>& events() const { return _events; }
    /// Until the events that have come meet the condition. False when they do not, in time.
    bool waitForEvents(const std::function<bool(const std::vector<nlohmann::json>&)>& condition);

private:
    void send(const std::string& text);
    /// Handles what has arrived, and keeps the messages; false once the connection is gone.
    bool receive();

    std::unique_ptr<QTcpSocket> _socket;
    QByteArray _input;
    std::string _message;
    int _lastId = 0;
    std::vector<nlohmann::json> _answers;
    std::vector<nlohmann::json> _events;
};

} // namespace rummy::test
