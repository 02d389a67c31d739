#pragma once

#include "support/GameTest.h"
#include "support/SocketIoServer.h"

namespace rummy::platform {
class TextInput;
}

namespace rummy::test {

/// What the launcher and the phone give the game module.
struct ClientSetup {
    std::string skin = "fenwa";
    platform::Size screen{640, 960};
    std::string os = "android";
    std::string appType = "cash";
};

/// The whole game module with its packaged files, on the offscreen stage, against scripted servers.
///
/// Left alone, the servers let `ALIAS` log in from an allowed place, with a complete profile and a filled
/// wallet. A test changes that with `network.answerCall` and the calls below, before or after `start`.
class ClientTest : public GameTest {
public:
    static constexpr const char* ALIAS = "asha";
    static constexpr const char* PASSWORD = "open-sesame";
    static constexpr const char* SESSION_ID = "5e55102d1d";
    static constexpr int ACCOUNT_ID = 101;

    ClientTest();
    ~ClientTest() override;

    /// Runs the start-up until the client waits for the player. Called again, it is the next run on the same
    /// phone: only the files and the credential store are left.
    void start(const ClientSetup& setup = {});
    /// Logs in as the login screen would, without touches, and lets the lobby connect.
    void logIn(const std::string& user = ALIAS, const std::string& password = PASSWORD);
    /// Starts, logs in, and has the lobby server send the packaged tables.
    void startInLobby(const ClientSetup& setup = {});

    /// The reply to the login form from now on, as it stands.
    void answerLogin(const core::Json& reply);
    /// The reply that accepts `ALIAS`, with these members added or replaced.
    static core::Json acceptedLogin(const core::Json& changes = {});
    /// The state that the geocoder names from now on.
    void locateIn(const std::string& state);

    SocketIoPeer& lobby() { return server.lobby(); }
    SocketIoPeer& table(const std::string& tableId) { return server.table(tableId); }
    /// The first row of that game type, seat count and tab in the lobby.
    model::Row lobbyRow(std::string_view gameType, int seats, int tab = model::CASH_TAB) const;
    /// The lobby server gives the player a table of that row, as it would in answer to "join" or "watch".
    SocketIoPeer& giveTable(const model::Row& row, const std::string& tableId,
                            const std::string& answer = "join");

    /// The inputs that the player can type in, from top to bottom.
    std::vector<platform::TextInput*> inputs();
    std::vector<std::string> entries();
    /// Touches each input in turn, and types over what it holds.
    void fill(const std::vector<std::string>& texts);

    /// Where control events are raised, and where the views' requests arrive.
    platform::Sprite& controller();
    platform::Sprite& router();

    SocketIoServer server;

private:
    void installGameFiles(const std::string& skin);

    platform::Sprite* _module = nullptr;
};

} // namespace rummy::test
