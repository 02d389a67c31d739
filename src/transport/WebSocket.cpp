/*
 * Runs one client connection from the opening request to its close and turns the received bytes
 * into records for the owner. Bytes collect in one buffer, from which first the reply header, then
 * the digest and then frames are taken, each step resuming where the last bytes left it. Records
 * wait in a queue, and NOTICE tells the owner to fetch them. Failures go through `fail`, which
 * tells the owner, closes, and leaves one last record.
 */
#include "transport/WebSocket.h"

#include "core/Log.h"
#include "platform/net/Network.h"

#include <fmt/format.h>

namespace rummy::transport {

using platform::TlsSocket;
using Type = WebSocket::Record::Type;

namespace {

// The text "hi" travels as 00 68 69 FF. The byte FF never occurs in UTF-8, so the text needs no
// escaping.
constexpr char FRAME_START = '\x00';
constexpr char FRAME_END = '\xFF';
// The length is given because the literal holds a zero byte, at which a plain conversion would
// stop after one character.
constexpr std::string_view CLOSING_FRAME{"\xFF\x00", 2};
constexpr std::string_view HEADER_END = "\r\n\r\n";

/// The address holds the login session id, and so may a header line that the server repeats.
std::string withoutSessionId(std::string text) {
    constexpr std::string_view KEY = "session_id=";
    // Keeps the key and cuts its value: "session_id=abc&x=1" becomes "session_id=&x=1". If no
    // delimiter follows, the count is larger than what remains, and `erase` stops at the end of
    // the text.
    for (auto key = text.find(KEY); key != std::string::npos; key = text.find(KEY, key + 1)) {
        const std::size_t value = key + KEY.size();
        text.erase(value, text.find_first_of("& \r\n", value) - value);
    }
    return text;
}

/// Each byte as the character with its code.
std::string asCharacters(std::string_view bytes) {
    std::string text;
    // The byte must be unsigned for the comparison and the shift. E9, for example, becomes C3 A9,
    // so that a binary digest can stand in a UTF-8 message.
    for (const unsigned char byte : bytes) {
        if (byte < 0x80)
            text += static_cast<char>(byte);
        else
            text += {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))};
    }
    return text;
}

} // namespace

void WebSocket::init(IWebSocketWrapper& main, const std::string& url, int tableID) {
    _main = &main;
    _url = url;
    _tableID = tableID;
    const std::optional<SocketAddress> address = SocketAddress::parse(url);
    if (!address)
        return main.fatal("SYNTAX_ERR: invalid url: " + withoutSessionId(url));
    _origin = main.getOrigin();

    // `port` is read here, so a port other than 443 must be set before `init`.
    _socket = platform::Network::current().connect(address->host, port);
    listen(*_socket, TlsSocket::READY, [this, address] { sendOpeningRequest(*address); });
    listen(*_socket, TlsSocket::DATA, [this](std::string_view bytes) { onData(bytes); });
    listen(*_socket, TlsSocket::CLOSE, [this](const std::string& text) { onSocketClose(text); });
    listen(*_socket, TlsSocket::IO_ERROR, [this](const std::string& text) {
        const std::string cause = fmt::format("(IoError-{})", text);
        onSocketError(cause, cause);
    });
    listen(*_socket, TlsSocket::SECURITY_ERROR, [this](const std::string& text) {
        onSocketError(
            fmt::format("(SecurityError)\nmake sure the server is running and correctly set up ({})", text),
            fmt::format("(SecurityError-{})", text));
    });
}

void WebSocket::send(std::string_view text) {
    if (_readyState == ReadyState::Open)
        _socket->write(fmt::format("{}{}{}", FRAME_START, text, FRAME_END));
    else if (_readyState == ReadyState::Connecting)
        _main->fatal("invalid state");
}

void WebSocket::close() {
    // Closed first: whatever still arrives belongs to a connection that has ended, and must not fail it
    // again.
    const ReadyState state = std::exchange(_readyState, ReadyState::Closed);
    if (state == ReadyState::Closed)
        return;
    _eventQueue.clear();
    // The local owner keeps the socket alive until the closing frame is written, and releases it
    // on return.
    const platform::Owned<TlsSocket> socket = std::move(_socket);
    if (state == ReadyState::Open)
        socket->write(CLOSING_FRAME);
}

void WebSocket::sendOpeningRequest(const SocketAddress& address) {
    const Challenge challenge = Challenge::random();
    _expectedDigest = challenge.expectedDigest();
    _socket->write(openingRequest(address, _origin, challenge));
}

void WebSocket::onData(std::string_view bytes) {
    if (_readyState == ReadyState::Closed)
        return;
    _buffer += bytes;
    _isSocketBusy = true;
    if (_readyState == ReadyState::Open || (readHeader() && readDigest()))
        readFrames();
    // Reading only moves `_consumed`, so views into the buffer stay valid meanwhile; the bytes
    // used are erased here in one go.
    _buffer.erase(0, std::exchange(_consumed, 0));
}

bool WebSocket::readHeader() {
    if (_headerState == HEADER_END.size())
        return true;
    const std::string_view bytes = unread().substr(0, MAX_HEADER_SIZE);
    // Both counters outlast the call, so an ending split between two arrivals is found: "\r\n" at
    // the end of one leaves the state at 2, and "\r\n" at the start of the next brings it to 4.
    while (_scanned < bytes.size() && _headerState < HEADER_END.size())
        _headerState = bytes[_scanned++] == HEADER_END[_headerState] ? _headerState + 1 : 0;

    if (_headerState < HEADER_END.size()) {
        if (_scanned == MAX_HEADER_SIZE)
            fail("response header is too long");
        return false;
    }
    if (const auto fault = findReplyFault(platform::repairUtf8(bytes.substr(0, _scanned)), _origin)) {
        fail(*fault);
        return false;
    }
    consume(_scanned);
    return true;
}

bool WebSocket::readDigest() {
    constexpr std::size_t DIGEST_SIZE = 16;
    const std::string_view digest = unread().substr(0, DIGEST_SIZE);
    if (digest.size() < DIGEST_SIZE)
        return false;
    if (digest != _expectedDigest) {
        fail(fmt::format("digest doesn't match: {} != {}", asCharacters(digest),
                         asCharacters(_expectedDigest)));
        return false;
    }
    consume(DIGEST_SIZE);
    // Set before the record is announced, so that a listener can already send.
    _readyState = ReadyState::Open;
    queue({Type::Open});
    return true;
}

/// Liveness is reported before the first frame and, since that frame may have started the owner's echo check,
/// once more for all the bytes behind it.
void WebSocket::readFrames() {
    // Asked again after each record, since a listener may have closed the connection. Three whole
    // frames arriving together give MessageProcessing, Message, MessageProcessing, Message,
    // Message.
    const auto hasMore = [this] { return _readyState == ReadyState::Open && !unread().empty(); };
    if (hasMore())
        queue({Type::MessageProcessing});
    if (!hasMore() || !readFrame() || !hasMore())
        return;
    queue({Type::MessageProcessing});
    while (hasMore() && readFrame()) {
    }
}

bool WebSocket::readFrame() {
    const std::string_view bytes = unread();
    if (bytes.starts_with(CLOSING_FRAME)) {
        close();
        queue({.type = Type::Close, .desc = "Desc: Closing packet"});
        return false;
    }

    // Starts at 1 at the earliest, so that a lone FF at the front waits for the second byte of a
    // closing frame. The unread bytes are not empty here, so `_scanned` is at least 1 and the
    // subtraction below cannot wrap.
    const std::size_t end = bytes.find(FRAME_END, std::max<std::size_t>(_scanned, 1));
    _scanned = std::min(end, bytes.size());
    if (_scanned - 1 > MAX_FRAME_SIZE) {
        fail("frame is too long");
        return false;
    }
    if (end == std::string_view::npos)
        return false;
    if (bytes.front() != FRAME_START) {
        fail("data must start with \\x00");
        return false;
    }
    // For 00 68 69 FF `end` is 3: four bytes are consumed and the two between the markers become
    // the text.
    consume(end + 1);
    _isSocketBusy = false;
    queue({.type = Type::Message, .data = platform::repairUtf8(bytes.substr(1, end - 1))});
    return true;
}

void WebSocket::consume(std::size_t count) {
    _consumed += count;
    _scanned = 0;
}

void WebSocket::onSocketClose(const std::string& description) {
    log("WebSocket onSocketClose == RawSocket Close == " + description);
    // Unlike `close`, this keeps the waiting records, so messages that came before the loss are
    // still delivered ahead of the Close record.
    _readyState = ReadyState::Closed;
    _socket.reset();
    queue({.type = Type::Close, .desc = "Desc: rawSocket close event"});
}

void WebSocket::onSocketError(const std::string& whileConnecting, const std::string& afterwards) {
    if (_readyState == ReadyState::Connecting)
        fail(fmt::format("cannot connect to Web Socket server at {} {}", _url, whileConnecting));
    else
        fail(fmt::format("error communicating with Web Socket server at {} {}", _url, afterwards));
}

void WebSocket::fail(const std::string& reason) {
    const std::string message = withoutSessionId(reason);
    // Chosen before `close` changes the state: a failed handshake gives a Close record, a failure
    // after it an Error.
    const Type type = _readyState == ReadyState::Connecting ? Type::Close : Type::Error;
    log("WebSocket onError == " + message);
    _main->error(message);
    // Must come before the record is queued, because it empties the queue.
    close();
    queue({.type = type, .desc = "Desc: onError - " + message});
}

void WebSocket::queue(Record record) {
    _eventQueue.push_back(std::move(record));
    dispatch(NOTICE);
}

void WebSocket::log(const std::string& text) const {
    core::Log::LogMessage(text, core::Log::MESSAGE_ERR, _tableID);
}

} // namespace rummy::transport
