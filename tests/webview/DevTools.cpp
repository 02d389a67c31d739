/*
 * Talks to the browser engine's debugging port over loopback sockets, with its own small HTTP and
 * WebSocket client. The page list comes from one GET; a session instead upgrades its connection,
 * and from then on `call` sends masked text frames while `receive` decodes what comes back. Bytes
 * past the part just parsed stay in the input buffer for the next step. `receive` runs only inside
 * the waits of `call` and `waitForEvents`, so events are gathered only during those.
 */
#include "DevTools.h"

#include "support/qt/Toolkit.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <fmt/format.h>

#include <cstdlib>

namespace rummy::test {
namespace {

using nlohmann::json;

/// Far more than a list of pages or a script's answer takes, and far less than would hurt.
constexpr qsizetype MAX_HEAD = 64 * 1024;
constexpr qsizetype MAX_MESSAGE = 16 * 1024 * 1024;

/// Connected, or nothing when no one listens there.
std::unique_ptr<QTcpSocket> connectTo(std::uint16_t port) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    // A failed attempt falls back to the unconnected state, so a refusal ends the wait at once.
    waitForRealEvents([&] {
        return socket->state() == QAbstractSocket::ConnectedState ||
               socket->state() == QAbstractSocket::UnconnectedState;
    });
    if (socket->state() == QAbstractSocket::ConnectedState)
        return socket;
    // Only a refusal means that nobody listens. Any other error, or a wait that ran out while
    // still connecting, throws.
    if (socket->error() == QAbstractSocket::ConnectionRefusedError)
        return nullptr;
    throw std::runtime_error(
        fmt::format("the engine's debugging on port {}: {}", port, socket->errorString().toStdString()));
}

void write(QTcpSocket& socket, const QByteArray& bytes) {
    if (socket.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write to the engine's debugging: " +
                                 socket.errorString().toStdString());
}

/// The head of an HTTP answer, which it takes off the front of what has come.
struct Head {
    int status = 0;
    /// Names in lower case.
    std::map<std::string, std::string> fields;
};

// Takes the head off `input` and leaves what came after it, which may be the start of a body or
// the first frames of a WebSocket.
Head readHead(QTcpSocket& socket, QByteArray& input) {
    qsizetype end = -1;
    waitForRealEvents([&] {
        input += socket.readAll();
        // Searched in all the bytes so far, so a blank line split between two reads is still
        // found.
        end = input.indexOf("\r\n\r\n");
        return end >= 0 || input.size() > MAX_HEAD || socket.state() != QAbstractSocket::ConnectedState;
    });
    if (end < 0)
        throw std::runtime_error("the engine's debugging sent no whole answer: " +
                                 input.left(200).toStdString());
    const QList<QByteArray> lines = input.left(end).split('\n');
    input.remove(0, end + 4);

    Head head;
    // "HTTP/1.1 200 OK"
    const QList<QByteArray> status = lines.front().trimmed().split(' ');
    head.status = status.size() >= 2 ? status[1].toInt() : 0;
    for (const QByteArray& line : lines.mid(1))
        if (const qsizetype colon = line.indexOf(':'); colon > 0)
            head.fields[line.left(colon).trimmed().toLower().toStdString()] =
                line.mid(colon + 1).trimmed().toStdString();
    return head;
}

std::string field(const Head& head, const std::string& name) {
    const auto found = head.fields.find(name);
    return found != head.fields.end() ? found->second : "";
}

/// The body of a GET, or nothing when no one listens on the port.
std::optional<QByteArray> get(std::uint16_t port, const std::string& path) {
    const auto socket = connectTo(port);
    if (!socket)
        return std::nullopt;
    write(*socket, QByteArray::fromStdString(
                       fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", path, port)));
    QByteArray input;
    const Head head = readHead(*socket, input);
    // A missing length reads as 0 and gives an empty body, which `pages` then rejects as no JSON
    // array.
    const qsizetype length = QByteArray::fromStdString(field(head, "content-length")).toLongLong();
    if (head.status != 200 || length < 0 || length > MAX_MESSAGE)
        throw std::runtime_error(fmt::format("the engine's debugging answered {} with {}, of {} bytes", path,
                                             head.status, length));
    // Part of the body may already be in `input`, read together with the head. The length ends the
    // wait, since the connection may stay open after the answer.
    waitForRealEvents([&] {
        input += socket->readAll();
        return input.size() >= length || socket->state() != QAbstractSocket::ConnectedState;
    });
    if (input.size() < length)
        throw std::runtime_error("the engine's debugging cut short its answer to " + path);
    return input.left(length);
}

// Listening without a port number lets the system choose a free one. `probe` gives it up on
// return, so that the engine can bind it.
std::uint16_t nameFreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        throw std::runtime_error("no free loopback port: " + probe.errorString().toStdString());
    const std::uint16_t port = probe.serverPort();
    setenv("QTWEBENGINE_REMOTE_DEBUGGING", fmt::format("127.0.0.1:{}", port).c_str(), 1);
    return port;
}

enum Opcode : std::uint8_t { CONTINUATION = 0, TEXT = 1, CLOSE = 8, PING = 9, PONG = 10 };

/// A frame as a client sends it: whole, and masked.
QByteArray frame(Opcode opcode, const QByteArray& payload) {
    QByteArray bytes;
    bytes.append(static_cast<char>(0x80 | opcode));
    const auto size = static_cast<std::uint64_t>(payload.size());
    constexpr std::uint8_t MASKED = 0x80;
    // Up to 125 the length fits the second byte; 126 there announces two more bytes and 127 eight,
    // highest first. A payload of 300 bytes gives 0xFE, 0x01, 0x2C.
    if (size < 126) {
        bytes.append(static_cast<char>(MASKED | size));
    } else if (size <= 0xFFFF) {
        bytes.append(static_cast<char>(MASKED | 126));
        for (int shift : {8, 0})
            bytes.append(static_cast<char>((size >> shift) & 0xFF));
    } else {
        bytes.append(static_cast<char>(MASKED | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((size >> shift) & 0xFF));
    }
    // WebSocket requires a client to mask what it sends. The order in which the key is cut into
    // bytes does not matter, as the same four are sent and applied.
    const quint32 key = QRandomGenerator::global()->generate();
    char mask[4];
    for (int i = 0; i < 4; ++i)
        mask[i] = static_cast<char>((key >> (8 * i)) & 0xFF);
    bytes.append(mask, 4);
    for (qsizetype i = 0; i < payload.size(); ++i)
        bytes.append(static_cast<char>(payload[i] ^ mask[i % 4]));
    return bytes;
}

} // namespace

DevTools& DevTools::shared() {
    static DevTools devTools(nameFreePort());
    return devTools;
}

std::vector<DevTools::Page> DevTools::pages() const {
    const auto body = get(_port, "/json/list");
    if (!body)
        return {};
    // Parsed without exceptions: broken text gives a discarded value, which is no array either, so
    // one check covers both.
    const json list = json::parse(body->toStdString(), nullptr, false);
    if (!list.is_array())
        throw std::runtime_error("the engine's debugging lists no pages: " + body->left(200).toStdString());
    std::vector<Page> pages;
    for (const json& target : list)
        if (target.value("type", "") == "page") {
            const std::string id = target.value("id", "");
            pages.push_back({id, target.value("title", ""), target.value("url", ""), "/devtools/page/" + id});
        }
    return pages;
}

DevToolsSession::DevToolsSession(std::uint16_t port, const DevTools::Page& page) : _socket(connectTo(port)) {
    if (!_socket)
        throw std::runtime_error(fmt::format("nothing listens on the engine's debugging port {}", port));
    QByteArray nonce(16, 0);
    for (char& byte : nonce)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    const QByteArray key = nonce.toBase64();
    write(*_socket,
          QByteArray::fromStdString(fmt::format(
              "GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: {}\r\nSec-WebSocket-Version: 13\r\n\r\n",
              page.socketPath, port, key.toStdString())));
    // Frames that arrive right behind the head stay in `_input`, where `receive` finds them.
    const Head head = readHead(*_socket, _input);
    // The WebSocket handshake hashes the key's Base64 text, not the raw nonce, joined to this
    // fixed identifier. A matching answer shows that the peer understood this very request.
    const QByteArray accept =
        QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
            .toBase64();
    if (head.status != 101 || field(head, "sec-websocket-accept") != accept.toStdString())
        throw std::runtime_error(
            fmt::format("the page {} opened no debugging socket: {}", page.url, head.status));
}

DevToolsSession::~DevToolsSession() {
    _socket->abort();
}

void DevToolsSession::send(const std::string& text) {
    write(*_socket, frame(TEXT, QByteArray::fromStdString(text)));
}

// Decodes the whole frames in `_input` one by one. A partial one is left untouched, and decoded
// from its first byte on a later call.
bool DevToolsSession::receive() {
    _input += _socket->readAll();
    for (;;) {
        if (_input.size() < 2)
            break;
        const auto first = static_cast<std::uint8_t>(_input[0]);
        const auto second = static_cast<std::uint8_t>(_input[1]);
        qsizetype headSize = 2;
        std::uint64_t size = second & 0x7F;
        const int sizeBytes = size == 126 ? 2 : size == 127 ? 8 : 0;
        if (_input.size() < headSize + sizeBytes)
            break;
        if (sizeBytes > 0) {
            size = 0;
            for (int i = 0; i < sizeBytes; ++i)
                size = (size << 8) | static_cast<std::uint8_t>(_input[headSize + i]);
            headSize += sizeBytes;
        }
        // Counts the fragments gathered so far: with 10 MiB in `_message`, the next frame may hold
        // 6 MiB at most. The check has to precede the casts below, where a huge 64-bit size would
        // turn negative.
        if (size > static_cast<std::uint64_t>(MAX_MESSAGE - std::ssize(_message)))
            throw std::runtime_error("the engine's debugging sent too long a message");
        const bool isMasked = (second & 0x80) != 0;
        const qsizetype maskAt = headSize;
        headSize += isMasked ? 4 : 0;
        if (_input.size() < headSize + static_cast<qsizetype>(size))
            break;
        QByteArray payload = _input.mid(headSize, static_cast<qsizetype>(size));
        if (isMasked)
            for (qsizetype i = 0; i < payload.size(); ++i)
                payload[i] = static_cast<char>(payload[i] ^ _input[maskAt + i % 4]);
        _input.remove(0, headSize + static_cast<qsizetype>(size));

        switch (first & 0x0F) {
        // The first fragment of a message has the kind TEXT, the others CONTINUATION, and the top
        // bit marks the last one. Control frames may come between them and leave `_message` alone.
        case CONTINUATION:
        case TEXT:
            _message += payload.toStdString();
            if ((first & 0x80) != 0) {
                json message = json::parse(_message, nullptr, false);
                if (!message.is_object())
                    throw std::runtime_error("the engine's debugging sent no JSON object: " +
                                             _message.substr(0, 200));
                _message.clear();
                // An answer repeats the id of its command; an event has a method and no id.
                if (message.contains("id"))
                    _answers.push_back(std::move(message));
                else if (message.contains("method"))
                    _events.push_back(std::move(message));
            }
            break;
        case PING:
            write(*_socket, frame(PONG, payload));
            break;
        case PONG:
            break;
        case CLOSE:
            return false;
        default:
            throw std::runtime_error("the engine's debugging sent a frame of an unknown kind");
        }
    }
    // Asked only after decoding, so messages that arrived just before a disconnection are not
    // lost.
    return _socket->state() == QAbstractSocket::ConnectedState;
}

// Ids count up from 1, so a late answer to an earlier call that gave up is not taken for this
// one's; it just stays in `_answers`.
json DevToolsSession::call(const std::string& method, const json& params) {
    const int id = ++_lastId;
    send(json{{"id", id}, {"method", method}, {"params", params}}.dump());
    const auto answer = [&] {
        return std::ranges::find_if(_answers,
                                    [id](const json& message) { return message.value("id", 0) == id; });
    };
    waitForRealEvents([&] { return !receive() || answer() != _answers.end(); });
    // Looked up again, because the answer may have come in the same read that ended the
    // connection.
    const auto found = answer();
    if (found == _answers.end())
        throw std::runtime_error("the engine did not answer " + method);
    const json message = std::move(*found);
    _answers.erase(found);
    if (message.contains("error"))
        throw std::runtime_error(method + " failed: " + message.at("error").dump());
    return message.value("result", json::object());
}

// The condition is given every event kept since the session opened, not only new ones, so it can
// be true at once.
bool DevToolsSession::waitForEvents(const std::function<bool(const std::vector<json>&)>& condition) {
    waitForRealEvents([&] { return !receive() || condition(_events); });
    return condition(_events);
}

} // namespace rummy::test
