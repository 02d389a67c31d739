/*
 * Plays the server's end of the client's web sockets over the fake network. A connection's first
 * delivery is the upgrade request, whose table_id picks the peer that adopts the connection; later
 * deliveries are frames, which that peer unwraps, records, echoes or hands to a handler. Peers
 * outlast their connections, so handlers and records carry over a reconnect. Sending moves the
 * clock before and after, except from inside a handler.
 */
#include "support/SocketIoServer.h"

#include <gtest/gtest.h>

namespace rummy::test {

using core::Json;

namespace {

// Shared by all peers, because a handler of one may send through another.
int runningHandlers = 0;

// The opening must occur in the text; without a closing after it, the rest of the text is
// returned.
std::string between(const std::string& text, const std::string& opening, const std::string& closing) {
    const std::size_t start = text.find(opening) + opening.size();
    return text.substr(start, text.find(closing, start) - start);
}

/// Worked out apart from the client's own code, which it checks.
std::string keyNumber(const std::string& key) {
    std::string digits;
    std::ranges::copy_if(key, std::back_inserter(digits),
                         [](unsigned char c) { return std::isdigit(c) != 0; });
    // The key needs a digit and a space, or there is nothing to parse or to divide by. "a1 2b 4"
    // gives 124 / 2 = 62, sent as the bytes 00 00 00 3E.
    const long long number = std::stoll(digits) / std::ranges::count(key, ' ');
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

} // namespace

void SocketIoPeer::send(const std::string& messageClass, const Json& data) {
    sendPacket("4:::" + Json{{"class", messageClass}, {"data", data}}.dump());
}

void SocketIoPeer::sendPacket(const std::string& packet) {
    // A draft-76 text frame: a zero byte, the text, then 0xFF.
    sendBytes('\0' + packet + '\xFF');
}

void SocketIoPeer::sendBytes(const std::string& bytes) {
    // Lets pending work finish first, so that the check sees the connection as it is now. A failed
    // ASSERT returns from here with nothing sent.
    settle();
    ASSERT_TRUE(isConnected()) << "no client to send this to: " << bytes;
    _connection->send(bytes);
    settle();
}

void SocketIoPeer::drop() {
    settle();
    ASSERT_TRUE(isConnected()) << "no connection to drop";
    _connection->close();
    settle();
}

std::vector<Json> SocketIoPeer::received(const std::string& messageClass) const {
    std::vector<Json> found;
    for (const Json& message : _received)
        if (message.at("class") == messageClass)
            found.push_back(message.at("data"));
    return found;
}

std::vector<std::string> SocketIoPeer::receivedClasses() const {
    std::vector<std::string> classes;
    for (const Json& message : _received)
        classes.push_back(message.at("class"));
    return classes;
}

void SocketIoPeer::clearReceived() {
    _received.clear();
    _packets.clear();
}

void SocketIoPeer::adopt(FakeConnection& connection, std::string path) {
    _connection = &connection;
    _path = std::move(path);
    _isStalled = false;
    ++_connectCount;
    // The literal is split so that "\0" and "1" are not read as one octal escape, and the length
    // is given because the leading zero would end a C string.
    connection.send(std::string("\0"
                                "1::\xFF",
                                5));
    runHandler("connect", {});
}

void SocketIoPeer::readFrame(FakeConnection& connection) {
    const std::string frame = std::exchange(connection.received, {});
    // Expects one whole frame per delivery; one that does not start with a zero byte is ignored.
    if (frame.front() == '\0')
        onPacket(frame.substr(1, frame.size() - 2));
}

void SocketIoPeer::onPacket(const std::string& packet) {
    _packets.push_back(packet);
    if (!packet.starts_with("4:::"))
        return;
    const Json message = Json::parse(packet.substr(4));
    // Echoes go back unchanged and stay out of received(), though packets() has them.
    if (message.at("class") != "echo")
        _received.push_back(message);
    else if (answersEchoes && !_isStalled)
        _connection->send('\0' + packet + '\xFF');
    runHandler(message.at("class"), message.at("data"));
}

void SocketIoPeer::runHandler(const std::string& messageClass, const Json& data) {
    const auto found = _handlers.find(messageClass);
    if (_isStalled || found == _handlers.end())
        return;
    // A copy, since the handler may replace itself through on() while it runs.
    const Handler handler = found->second;
    ++runningHandlers;
    handler(data);
    --runningHandlers;
}

/// A handler runs inside the client's call, which must return before the client hears the answer.
void SocketIoPeer::settle() {
    if (runningHandlers == 0)
        _clock.advance();
}

SocketIoServer::SocketIoServer(FakeNetwork& network, platform::ManualClock& clock) : _clock(clock) {
    network.route("/socket.io/", Reply{"4711:60:60:websocket"});
    network.route("/logs/latency-test.png", Reply{"picture"});
    network.onConnection = [this](FakeConnection& connection) {
        // Each connection keeps its own peer pointer, null until the upgrade has been answered.
        connection.onReceived = [this, &connection, peer = static_cast<SocketIoPeer*>(nullptr)]() mutable {
            if (peer)
                peer->readFrame(connection);
            else
                peer = &acceptUpgrade(connection);
        };
        connection.accept();
    };
}

SocketIoPeer& SocketIoServer::acceptUpgrade(FakeConnection& connection) {
    const std::string request = std::exchange(connection.received, {});
    connection.send(upgradeReply(request));
    SocketIoPeer& peer = table(between(request, "?table_id=", "&"));
    peer.adopt(connection, between(request, "GET ", " "));
    return peer;
}

std::string SocketIoServer::upgradeReply(const std::string& request) {
    // Four bytes from each key and the eight that end the request make the 16-byte challenge, so
    // the request must have arrived whole.
    const std::string challenge = keyNumber(between(request, "Key1: ", "\r\n")) +
                                  keyNumber(between(request, "Key2: ", "\r\n")) +
                                  request.substr(request.size() - 8);
    return "HTTP/1.1 101 WebSocket Protocol Handshake\r\n"
           "Upgrade: WebSocket\r\n"
           "Connection: Upgrade\r\n"
           "Sec-WebSocket-Origin: " +
           between(request, "Origin: ", "\r\n") + "\r\n\r\n" + platform::md5(challenge);
}

} // namespace rummy::test
