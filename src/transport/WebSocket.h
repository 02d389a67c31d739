#pragma once

#include "platform/net/TlsSocket.h"
#include "transport/Handshake.h"

#include <string>
#include <vector>

namespace rummy::transport {

/// What a `WebSocket` needs of its owner.
class IWebSocketWrapper {
public:
    virtual std::string getOrigin() const = 0;
    /// The client cannot go on: its address does not parse, or it was asked to send too early.
    virtual void fatal(const std::string& text) = 0;
    /// The connection has failed; a record follows.
    virtual void error(const std::string& text) = 0;

protected:
    ~IWebSocketWrapper() = default;
};

/// One connection in the WebSocket protocol of draft 76, over TLS. It is never reopened.
class WebSocket : public platform::EventDispatcher {
public:
    struct Record {
        /// `MessageProcessing` says that bytes are arriving, whether or not they complete a message.
        enum class Type { Open, Message, MessageProcessing, Close, Error };

        Type type;
        /// The text of a message.
        std::string data;
        /// The cause of a close or an error.
        std::string desc;
    };

    /// A record is waiting in `receiveEvents`.
    static constexpr platform::Event<> NOTICE{"event"};

    static constexpr std::size_t MAX_HEADER_SIZE = 64 * 1024;
    static constexpr std::size_t MAX_FRAME_SIZE = 16 * 1024 * 1024;

    /// Starts the connection. `main` must outlive it.
    void init(IWebSocketWrapper& main, const std::string& url, int tableID);
    void send(std::string_view text);
    /// Queues no record.
    void close();
    /// Takes the waiting records, oldest first.
    std::vector<Record> receiveEvents() { return std::exchange(_eventQueue, {}); }
    /// Whether the last bytes to arrive completed no message.
    bool isSocketBusy() const { return _isSocketBusy; }

    std::uint16_t port = 443;

private:
    enum class ReadyState { Connecting, Open, Closed };

    void onRetire() override { close(); }
    void sendOpeningRequest(const SocketAddress& address);
    void onData(std::string_view bytes);

    // Each takes its piece off the front of the unread bytes, and returns false when reading cannot go on.
    bool readHeader();
    bool readDigest();
    bool readFrame();
    void readFrames();

    std::string_view unread() const { return std::string_view(_buffer).substr(_consumed); }
    void consume(std::size_t count);

    void onSocketClose(const std::string& description);
    void onSocketError(const std::string& whileConnecting, const std::string& afterwards);
    void fail(const std::string& reason);
    void queue(Record record);
    void log(const std::string& text) const;

    IWebSocketWrapper* _main = nullptr;
    int _tableID = 0;
    std::string _url;
    std::string _origin;
    std::string _expectedDigest;
    platform::Owned<platform::TlsSocket> _socket;
    ReadyState _readyState = ReadyState::Connecting;

    std::string _buffer;
    std::size_t _consumed = 0;
    /// How many of the unread bytes have been looked at, so that a long frame is scanned only once.
    std::size_t _scanned = 0;
    /// How many bytes of the empty line that ends the reply header have been seen.
    std::size_t _headerState = 0;
    bool _isSocketBusy = false;
    std::vector<Record> _eventQueue;
};

} // namespace rummy::transport
