#pragma once

#include "devserver/Audience.h"
#include "devserver/Journal.h"
#include "devserver/web/Http.h"
#include "platform/Object.h"

namespace rummy::devserver {

class Server;
class Table;

/// The way back to a client. Neither function may call into the server.
struct Wire {
    std::function<void(std::string_view)> write;
    platform::Callback close;
    /// How many written bytes have not yet gone out. A wire that cannot tell never holds any.
    std::function<std::size_t()> unsent = [] { return std::size_t{0}; };
};

/// One client's byte stream: HTTP requests, or a draft-76 WebSocket that carries socket.io 0.9.
/// Its owner feeds it, and lets go of it when the stream has ended.
class Connection final : public platform::Object, public Peer {
public:
    Connection(Server& server, Wire wire);

    void receive(std::string_view bytes);
    void send(std::string_view messageClass, const Json& data) override;
    void sendError(const Refusal& refusal);

    Channel channel() const { return _channel; }
    bool isOpen() const { return _phase != Phase::Closed; }
    /// Closes the stream without a word.
    void drop();
    /// From now on nothing gets through in either direction, though the stream stays open.
    void stall() { _isStalled = true; }
    bool isStalled() const { return _isStalled; }
    /// Neither stalled nor held up by a hanging server, nor holding what it heard or said while it hung.
    bool isAnswering() const { return !_isStalled && !isHanging() && !_answerCheck.isActive(); }

private:
    enum class Phase { Http, Challenge, Frames, Closed };

    void onRetire() override { detach(); }
    void detach();

    bool isHanging() const;
    /// Lets what was held go through as soon as the server answers again.
    void awaitAnswer();

    void readAll();
    /// Each is true when it has used up a whole piece, and there may be another.
    bool readNext();
    bool readRequest();
    void answer(const Response& response);
    void sendEndlessly();
    void trickle(std::string bytes, std::size_t piece, platform::Seconds every);
    bool readChallenge();
    bool readFrame();

    void attach();
    void handlePacket(std::string_view packet);
    void sendPacket(std::string_view packet);

    platform::Ref<Server> _server;
    Wire _wire;
    Phase _phase = Phase::Http;
    bool _isStalled = false;
    std::string _unread;
    std::string _unsent;
    platform::Slot _answerCheck;
    platform::Slot _trickle;
    platform::Slot _endless;
    RequestReader _reader;
    Request _upgrade;
    Channel _channel = Channel::Web;
    Table* _table = nullptr;
};

} // namespace rummy::devserver
