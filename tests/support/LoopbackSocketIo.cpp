/*
 * Speaks HTTP and framed socket.io over connections told apart by client number. Incoming bytes
 * collect in each client's unread buffer, and hear takes whole pieces from it: requests until an
 * upgrade, frames afterwards. Outgoing packets are framed and cut up by write, except echoes, HTTP
 * replies and sendBytes, which go straight to the server.
 */
#include "support/LoopbackSocketIo.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "support/SocketIoServer.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

constexpr std::string_view HEADER_END = "\r\n\r\n";
constexpr std::string_view UPGRADE = "GET /socket.io/1/websocket/";
constexpr std::size_t KEY3_SIZE = 8;
constexpr char FRAME_START = '\0';
constexpr char FRAME_END = '\xFF';

// UTF-8 text never contains the byte 0xFF, so the end mark cannot occur inside a packet.
std::string frame(std::string_view packet) {
    return FRAME_START + std::string(packet) + FRAME_END;
}

std::string httpReply(std::string_view body, int status = 200) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\n\r\n{}", status,
                       status == 200 ? "OK" : "Refused", body.size(), body);
}

std::size_t contentLength(std::string_view header) {
    constexpr std::string_view NAME = "content-length:";
    const std::string lower = core::toLower(header);
    const std::size_t name = lower.find(NAME);
    if (name == std::string::npos)
        return 0;
    const std::size_t value = name + NAME.size();
    // If this is the last header there is no '\r' left: find gives npos, and substr takes the
    // rest, such as " 12".
    return static_cast<std::size_t>(core::parseInt(lower.substr(value, lower.find('\r', value) - value)));
}

} // namespace

std::string LoopbackSocketIo::packet(const std::string& messageClass, const core::Json& data) {
    return "4:::" + core::Json{{"class", messageClass}, {"data", data}}.dump();
}

void LoopbackSocketIo::send(const std::vector<std::string>& packets) {
    // Packets for a stalled socket are dropped, not kept for later.
    if (!_clients[_latest].isStalled)
        write(_latest, packets);
}

void LoopbackSocketIo::sendOn(int socket, const std::vector<std::string>& packets) {
    if (!_clients[socket].isStalled)
        write(socket, packets);
}

void LoopbackSocketIo::sendBytes(std::string_view bytes) {
    _server.write(_latest, bytes);
}

void LoopbackSocketIo::hear(int client, std::string_view bytes) {
    Client& state = _clients[client];
    if (state.isStalled)
        return;
    state.unread += bytes;
    // One read may hold several pieces, even an upgrade with the first frames behind it, so
    // isSocket is looked up anew each round. A partial piece waits for more bytes.
    while (state.isSocket ? readFrame(client) : readRequest(client)) {
    }
}

bool LoopbackSocketIo::readRequest(int client) {
    Client& state = _clients[client];
    const std::size_t headerEnd = state.unread.find(HEADER_END);
    if (headerEnd == std::string::npos)
        return false;
    const std::string_view header = std::string_view(state.unread).substr(0, headerEnd);
    const bool isUpgrade = header.starts_with(UPGRADE);
    // An upgrade carries 8 bytes after its header, counted without looking for a Content-Length.
    // With a 100-byte header, an upgrade takes 100 + 4 + 8 = 112 bytes, and a request with a body
    // of 20 takes 124.
    const std::size_t size = headerEnd + HEADER_END.size() + (isUpgrade ? KEY3_SIZE : contentLength(header));
    if (state.unread.size() < size)
        return false;
    const std::string request = state.unread.substr(0, size);
    state.unread.erase(0, size);

    if (!isUpgrade) {
        const std::string path = request.substr(request.find(' ') + 1);
        _webRequests.push_back(path.substr(0, path.find_first_of("? ")));
        // A scripted answer comes first, so it also overrides discovery and isRefusingSockets.
        if (const auto answer = webAnswers.find(_webRequests.back()); answer != webAnswers.end())
            _server.write(client, httpReply(answer->second.body, answer->second.status));
        else if (!path.starts_with("/socket.io/"))
            _server.write(client, httpReply("ok"));
        else if (isRefusingSockets)
            _server.write(client, httpReply(R"({"message":"Internal server error"})", 502));
        else
            _server.write(client, httpReply("4711:25:60:websocket"));
        return true;
    }
    state.isSocket = true;
    _latest = client;
    ++_sockets;
    _server.write(client, SocketIoServer::upgradeReply(request));
    std::vector<std::string> packets{"1::"};
    packets.insert(packets.end(), greeting.begin(), greeting.end());
    // The connect packet and the greeting go through one call, so Joined puts them in a single
    // write.
    write(client, packets);
    return true;
}

bool LoopbackSocketIo::readFrame(int client) {
    Client& state = _clients[client];
    const std::size_t end = state.unread.find(FRAME_END);
    // The search comes first because front() is undefined on an empty buffer.
    if (end == std::string::npos || state.unread.front() != FRAME_START)
        return false;
    const std::string packet = state.unread.substr(1, end - 1);
    state.unread.erase(0, end + 1);
    // exchange marks the client as having spoken, so only its first frame starts the timer. While
    // resetsSocketsAfter is unset nothing is marked, so once it is set, the next frame counts as
    // the first.
    if (resetsSocketsAfter && !std::exchange(state.hasSpoken, true))
        _timers.after(*resetsSocketsAfter, [this, client] { _server.reset(client); });
    // Other packets, such as heartbeats, are used up without being recorded.
    if (!packet.starts_with("4:::"))
        return true;
    const std::string messageClass = core::textAt(core::Json::parse(packet.substr(4)), "class");
    if (messageClass == "echo")
        _server.write(client, frame(packet));
    else
        _receivedClasses.push_back(messageClass);
    return true;
}

void LoopbackSocketIo::write(int client, const std::vector<std::string>& packets) {
    std::string all;
    for (const std::string& packet : packets)
        all += frame(packet);
    switch (writes) {
    case Writes::Joined:
        return _server.write(client, all);
    case Writes::Apart:
        for (const std::string& packet : packets)
            _server.write(client, frame(packet));
        return;
    case Writes::Split:
        for (std::size_t start = 0; start < all.size();) {
            // substr stops at the end: of 1000 bytes, draws of 600 and 500 leave as pieces of 600
            // and 400.
            const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, 600)(_random);
            _server.write(client, std::string_view(all).substr(start, piece));
            start += piece;
        }
        return;
    case Writes::ByteByByte:
        for (const char byte : all)
            _server.write(client, {&byte, 1});
        return;
    }
}

} // namespace rummy::test
