/*
 * Turns the bytes of one client into HTTP answers or, after an upgrade, into socket.io messages
 * for the lobby or a table. Bytes gather in _unread, and readAll() takes whole pieces from them in
 * the way that _phase demands, which runs from Http through Challenge to Frames and ends at
 * Closed. Outgoing packets pass through _unsent, where they wait while the server is made to hang.
 * A Refusal is reported to the client and reading goes on, while malformed input ends the stream.
 */
#include "devserver/web/Connection.h"

#include "core/Numbers.h"
#include "devserver/Server.h"

#include <QCryptographicHash>
#include <fmt/format.h>

#include <charconv>

namespace rummy::devserver {
namespace {

constexpr char FRAME_START = '\x00';
constexpr char FRAME_END = '\xff';
constexpr std::string_view CLOSING_FRAME{"\xff\x00", 2};
constexpr std::size_t KEY3_SIZE = 8;
constexpr std::size_t LARGEST_FRAME = 1 << 20;
constexpr std::string_view JSON_PACKET = "4:::";
constexpr platform::Seconds ANSWER_CHECK = 100ms;

/// A key's digits divided by its blanks, as four bytes with the highest first.
std::string keyBytes(const std::string& key) {
    // The key "1 2 6" has the digits 126 and 2 blanks, which gives 63 and so the bytes 0, 0, 0 and
    // 63.
    std::string digits;
    std::ranges::copy_if(key, std::back_inserter(digits), [](char it) { return it >= '0' && it <= '9'; });
    const auto blanks = static_cast<std::uint32_t>(std::ranges::count(key, ' '));
    std::uint32_t number = 0;
    const bool isNumber =
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
    // A key without digits, or with a number beyond 32 bits, fails to parse. The blanks are tested
    // before they divide.
    if (!isNumber || blanks == 0 || number % blanks != 0)
        throw std::invalid_argument("bad WebSocket key");
    number /= blanks;
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

/// With a blank after each colon, as the operator's servers write it.
std::string wireText(const Json& message) {
    // An indent of 0 gives the blank after each colon, but also puts each item on its own line.
    // Invalid UTF-8 is replaced, where the default would throw.
    std::string text = message.dump(0, ' ', false, Json::error_handler_t::replace);
    // Only the layout's line breaks go, because those inside strings are written as escapes.
    std::erase(text, '\n');
    return text;
}

} // namespace

Connection::Connection(Server& server, Wire wire) : _server(server), _wire(std::move(wire)) {}

void Connection::receive(std::string_view bytes) {
    if (_isStalled || !isOpen() || !_server)
        return;
    _unread += bytes;
    readAll();
}

// A Refusal leaves hasMore true, so reading goes on with the next piece. That ends only because a
// frame is taken out of _unread before it is handled. Were it still there, the same refusal would
// repeat forever.
void Connection::readAll() {
    for (bool hasMore = true; hasMore && isOpen();) {
        try {
            hasMore = readNext();
        } catch (const Refusal& refusal) {
            sendError(refusal);
        } catch (const std::invalid_argument& error) {
            // An HTTP status means something only before the handshake is done. Once frames flow,
            // the stream just closes.
            if (_phase != Phase::Frames)
                _wire.write(Response{.body = error.what(), .status = 400}.toBytes());
            return drop();
        }
    }
}

bool Connection::readNext() {
    // The bytes stay in _unread, and awaitAnswer() calls readAll() again later.
    if (isHanging()) {
        awaitAnswer();
        return false;
    }
    if (_phase == Phase::Http)
        return readRequest();
    return _phase == Phase::Challenge ? readChallenge() : readFrame();
}

bool Connection::readRequest() {
    std::optional<Request> request = _reader.read(_unread);
    if (!request)
        return false;
    if (request->path().starts_with("/socket.io/1/websocket/")) {
        // The request is kept because its keys, query and origin are needed later. The channel is
        // set along with the phase, since isHanging() looks it up from then on.
        _upgrade = std::move(*request);
        _channel = _upgrade.query()["target"] == "lobby" ? Channel::Lobby : Channel::Table;
        _phase = Phase::Challenge;
    } else
        answer(_server->site.respond(*request));
    return true;
}

/// Clients send one request at a time on a stream, so a late answer cannot overtake another.
void Connection::answer(const Response& response) {
    if (response.isWithheld)
        return;
    if (response.isEndless)
        return sendEndlessly();
    if (response.tricklePiece > 0)
        return trickle(response.toBytes(), response.tricklePiece, response.trickleEvery);
    if (response.delay <= platform::Seconds())
        return _wire.write(response.toBytes());
    // The bytes are made now, because the response is gone when the timer fires.
    after(response.delay, [this, bytes = response.toBytes()] {
        if (isOpen())
            _wire.write(bytes);
    });
}

void Connection::sendEndlessly() {
    constexpr std::size_t PIECE = 64 * 1024;
    constexpr std::size_t AHEAD = 1 << 20;
    constexpr platform::Seconds EVERY = 1ms;
    _wire.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000000000000\r\n\r\n");
    _endless = every(EVERY, [this, piece = std::string(PIECE, ' ')] {
        // Two limits hold each turn to 1 MiB, which is 16 pieces. The one on unsent bytes stops a
        // slow client from filling the memory, and the one on written bytes ends the loop for a
        // wire that always reports 0.
        for (std::size_t written = 0; isOpen() && _wire.unsent() < AHEAD && written < AHEAD; written += PIECE)
            _wire.write(piece);
    });
}

// Sends one piece and leaves the rest to a timer: 10 bytes in pieces of 4 go out as 4, 4 and 2.
// The arguments are copies, so the rest does not depend on the callback whose timer is being
// replaced.
void Connection::trickle(std::string bytes, std::size_t piece, platform::Seconds every) {
    _wire.write(bytes.substr(0, piece));
    if (bytes.size() > piece)
        _trickle = after(every, [this, rest = bytes.substr(piece), piece, every] {
            if (isOpen())
                trickle(rest, piece, every);
        });
}

bool Connection::readChallenge() {
    Variables& headers = _upgrade.headers;
    // A missing header reads as empty text, which keyBytes() rejects. The keys are checked even
    // while the last eight bytes are still on their way.
    std::string challenge = keyBytes(headers["sec-websocket-key1"]) + keyBytes(headers["sec-websocket-key2"]);
    if (_unread.size() < KEY3_SIZE)
        return false;
    // Makes 4 + 4 + 8 = 16 bytes, whose MD5 digest follows the headers as the proof that the draft
    // asks for.
    challenge += _unread.substr(0, KEY3_SIZE);
    _unread.erase(0, KEY3_SIZE);

    const auto digest =
        QCryptographicHash::hash(QByteArray::fromStdString(challenge), QCryptographicHash::Md5);
    _wire.write(fmt::format("HTTP/1.1 101 WebSocket Protocol Handshake\r\nUpgrade: WebSocket\r\n"
                            "Connection: Upgrade\r\nSec-WebSocket-Origin: {}\r\n"
                            "Sec-WebSocket-Location: wss://{}{}\r\n\r\n{}",
                            headers["origin"], headers["host"], _upgrade.target, digest.toStdString()));
    // Must come before the packet, which sendPacket() would otherwise discard, and before
    // attach(), so that a refusal there can reach the client as a frame.
    _phase = Phase::Frames;
    sendPacket("1::");
    attach();
    return true;
}

// A table's client names its session and table in the address of the upgrade. If the table is
// unknown, the stream stays open with no table, and later messages are refused as well.
void Connection::attach() {
    if (_channel == Channel::Lobby)
        return _server->lobby.add(*this);

    Variables query = _upgrade.query();
    account = &_server->house.accounts.loggedIn(query["session_id"]);
    _table = _server->tables.withId(core::parseInt(query["table_id"]));
    if (!_table)
        throw Refusal("There is no such table", "InvalidTable");
    _table->connect(*this);
}

bool Connection::readFrame() {
    if (_unread.starts_with(CLOSING_FRAME)) {
        _wire.write(CLOSING_FRAME);
        drop();
        return false;
    }
    // True for no bytes at all and for the first byte of a closing frame, where more must arrive.
    // It also ensures that there is a first byte to look at below.
    if (CLOSING_FRAME.starts_with(_unread))
        return false;
    // The end marker cannot occur within the text, as UTF-8 never uses that byte. The size limit
    // also covers a frame whose end has not come, or _unread could grow without bound.
    const std::size_t end = _unread.find(FRAME_END);
    if (_unread.front() != FRAME_START || std::min(end, _unread.size()) > LARGEST_FRAME)
        throw std::invalid_argument("bad frame");
    if (end == std::string::npos)
        return false;

    // Leaves out both markers: for a heartbeat the end is at 4, so 3 characters from position 1
    // give "2::", and 5 bytes are erased.
    const std::string packet = _unread.substr(1, end - 1);
    _unread.erase(0, end + 1);
    handlePacket(packet);
    return true;
}

void Connection::handlePacket(std::string_view packet) {
    // A heartbeat needs no reply.
    if (packet == "2::")
        return;
    const auto message =
        packet.starts_with(JSON_PACKET) ? core::parseJson(packet.substr(JSON_PACKET.size())) : std::nullopt;
    if (!message || !core::hasValue(*message, "class"))
        throw Refusal("The message cannot be read", "BadMessage");

    const std::string messageClass = core::textAt(*message, "class");
    // Goes back exactly as it came, and without a note in the journal.
    if (messageClass == "echo")
        return sendPacket(packet);
    const Json& data = core::member(*message, "data");
    _server->journal.noteReceived(_channel, messageClass, data);
    if (_channel == Channel::Lobby)
        _server->lobby.handle(*this, messageClass, data);
    else if (_table)
        _table->handle(*this, messageClass, data);
    else
        throw Refusal("There is no such table", "InvalidTable");
}

// The journal notes the message even if sendPacket() then discards it, as it does on a stalled
// stream.
void Connection::send(std::string_view messageClass, const Json& data) {
    _server->journal.noteSent(_channel, messageClass, data);
    sendPacket(std::string(JSON_PACKET) + wireText({{"class", messageClass}, {"data", data}}));
}

void Connection::sendError(const Refusal& refusal) {
    _server->journal.noteSent(_channel, "error", {{"message", refusal.what()}, {"code", refusal.code}});
    sendPacket(fmt::format("7:::{}+{}", refusal.what(), refusal.code));
}

void Connection::sendPacket(std::string_view packet) {
    if (_isStalled || _phase != Phase::Frames)
        return;
    // Behind what the stream still holds, as TCP would have it.
    _unsent += FRAME_START + std::string(packet) + FRAME_END;
    if (isHanging())
        return awaitAnswer();
    // Whatever was held goes out first, in the same write, so packets keep their order.
    _wire.write(std::exchange(_unsent, {}));
}

// Plain HTTP requests never hang this way, since the channel is known only after the upgrade.
bool Connection::isHanging() const {
    return _phase != Phase::Http && _phase != Phase::Closed && _server &&
           _server->house.hangingSockets.contains(_channel);
}

void Connection::awaitAnswer() {
    // One check at a time is enough for both directions.
    if (!_answerCheck.isActive())
        _answerCheck = every(ANSWER_CHECK, [this] {
            if (isHanging())
                return;
            // Cancelled before reading resumes, because readAll() may find the server hanging
            // again and must be able to start a new check. Held packets go out before it too,
            // ahead of any replies to held input.
            _answerCheck.cancel();
            if (!_unsent.empty())
                _wire.write(std::exchange(_unsent, {}));
            readAll();
        });
}

void Connection::drop() {
    if (!isOpen())
        return;
    // Marks the stream closed before the wire is told, so nothing more is written to it. A second
    // call does nothing.
    detach();
    _wire.close();
}

// Also runs when the object retires, without closing the wire. With the phase set first, anything
// the lobby or table sends while letting go is discarded. The table is cleared before it is told,
// so a nested call cannot disconnect twice.
void Connection::detach() {
    _phase = Phase::Closed;
    if (!_server)
        return;
    _server->lobby.remove(*this);
    if (Table* table = std::exchange(_table, nullptr))
        table->disconnect(*this);
}

} // namespace rummy::devserver
