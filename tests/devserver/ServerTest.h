#pragma once

#include "services/QVCommunicationService.h"
#include "services/QVGameCommunicationService.h"
#include "support/GameTest.h"
#include "support/LocalServer.h"

namespace rummy::test {

using core::Json;
using devserver::CASH;
using devserver::Channel;
using devserver::CHIPS;
using devserver::ComputerStyle;

/// Wins with any card to show, whatever the joker.
inline constexpr std::string_view WINNING_HAND = "h2,h3,h4,h5&c6,c7,c8&s9,st,sj&dq,dk,da";
/// Holds no meld, and costs the full 80 unless the jokers are many.
inline constexpr std::string_view LOSING_HAND = "ck,ck,hk,hk,sq,sq,ct,ct,ht,ht,d9,d9,d5";

/// The client's own services, without any views, against the local server.
class ServerTest : public GameTest {
public:
    ServerTest();

    void useTls();
    /// Logs the demo account in, and connects to the lobby.
    void enterLobby();
    /// Opens the table that a lobby message names, in place of the one before.
    void openTable(const Json& place);
    void join(const devserver::Stakes& game);
    /// Joins, and sits down with the largest buy-in.
    void sitAt(const devserver::Stakes& game);

    /// Sends a request and waits for what it brings about.
    void ask(const std::function<void()>& request);
    /// Lets time pass, a second at a time, until the condition holds.
    void runUntil(const std::function<bool()>& condition);
    void runUntilState(std::string_view state);
    void runUntilTurn();
    /// Makes the move that is the player's to make, if there is one, as a sound player would.
    void playSoundly();
    /// Takes the turn that is to come, and shows with the card drawn.
    void showAndDeclare(std::string_view groups);

    /// The data of the last message, or the last reply, of that name; null if none came.
    Json last(std::string_view name) const;
    std::vector<std::string> tableMessages() const;
    /// The code of the error that a request brings; empty if it brings none.
    std::string errorOf(const std::function<void()>& request);

    LocalServer server{network};
    platform::Owned<services::QVCommunicationService> lobby;
    platform::Owned<services::QVGameCommunicationService> table;
    std::vector<devserver::Journal::Entry> heard;
    /// The player's cards, as the messages alone tell them.
    rules::CardGroup heldCards;

private:
    void settle();
    void hear(Channel channel, const std::string& name, const Json& data);

    bool _usesTls = false;
    std::size_t _socketMessages = 0;
    rules::CardId _shownCard;
};

} // namespace rummy::test
