/*
 * Drives the client's services against the local server and keeps a record of what they report.
 * Listeners pass web replies, lobby messages and table messages to one place, which records them
 * and tracks the player's cards. Requests go through a wrapper that waits until their effects have
 * arrived, so a test can read the latest message right afterwards. Without TLS, moving the
 * simulated clock is enough; with TLS, real network events must be awaited as well.
 */
#include "ServerTest.h"

#include "model/events/AppHandlerEvent.h"

namespace rummy::test {

using model::AppHandlerEvent;

ServerTest::ServerTest() : lobby(platform::makeOwned<services::QVCommunicationService>()) {
    // Web replies carry their name inside and are kept whole, while socket messages separate name
    // and data.
    owner.listen(*lobby, AppHandlerEvent::HANDLE_SERVER_MESSAGES,
                 [this](const Json& reply) { hear(Channel::Web, reply["messageName"], reply); });
    owner.listen(*lobby, AppHandlerEvent::HANDLE_LOBBY_SOCKETSERVER_MESSAGE,
                 [this](const Json& message) { hear(Channel::Lobby, message["class"], message["data"]); });
    owner.listen(*lobby, AppHandlerEvent::HANDLE_LOBBY_SOCKET_ERROR,
                 [this](const std::string& text) { hear(Channel::Lobby, "error", text); });

    core::GameProps::ASSET_PATH = (packageDirectory() / "fenwa/").string();
    core::GameProps::LANGUAGE_PATH = core::GameProps::ASSET_PATH + "lang/eng/";
    lobby->loadConfig();
    clock.advance();
}

void ServerTest::useTls() {
    useRealNetwork(server.listenOnLoopback());
    _usesTls = true;
}

void ServerTest::hear(Channel channel, const std::string& name, const Json& data) {
    heard.push_back({channel, name, data});
    // Socket messages alone are counted, because settle() compares this number with the server's
    // journal of sent messages.
    _socketMessages += channel != Channel::Web ? 1 : 0;
    // A dealt hand replaces the cards outright and is handled before the player check below.
    if (name == "hand")
        heldCards = rules::flatten(devserver::toCardGroups(Json::array({data["hand"]})));
    if (core::textAt(data, "player_id") != server.demo.alias)
        return;
    if (name == "pick")
        heldCards.emplace_back(core::textAt(data, "card"));
    if (name == "discard" || name == "show") {
        // For a show the card comes from _shownCard, so whoever sends the request must set that
        // first.
        const auto card =
            std::ranges::find(heldCards, name == "show" ? _shownCard : core::textAt(data, "card"));
        ASSERT_NE(card, heldCards.end());
        heldCards.erase(card);
    }
}

void ServerTest::settle() {
    clock.advance();
    // At least one round of real events, so that echoes get through while nothing else is said.
    bool hasWaited = false;
    // The exchange makes the first check fail whatever the counts say, which forces one round.
    // After that, the wait ends when as many socket messages were heard as the server sent.
    if (_usesTls && !waitForRealEvents([&] {
            clock.advance();
            return std::exchange(hasWaited, true) && _socketMessages == server.journal.sent.size();
        }))
        throw std::runtime_error("a message of the server did not arrive");
}

void ServerTest::ask(const std::function<void()>& request) {
    // Taken before the request, so that an answer arriving during the call counts too. Over TLS a
    // request that brings no message at all ends in an exception.
    const std::size_t before = heard.size();
    request();
    if (_usesTls && !waitForRealEvents([&] {
            clock.advance();
            return heard.size() > before;
        }))
        throw std::runtime_error("the server did not answer");
    settle();
}

void ServerTest::runUntil(const std::function<bool()>& condition) {
    // The condition is tested before any time passes and again after each settled second. Four
    // hours of simulated time without success throw, so a test cannot hang here.
    for (const auto end = clock.elapsed() + 4h; !condition(); settle()) {
        if (clock.elapsed() > end)
            throw std::runtime_error("what the test waits for does not happen");
        clock.advance(1s);
    }
}

void ServerTest::runUntilState(std::string_view state) {
    runUntil([&] { return server.state() == state; });
}

void ServerTest::runUntilTurn() {
    runUntil([&] { return server.isPlayersTurn(); });
}

void ServerTest::enterLobby() {
    ask([&] { lobby->requestLogin("demo", "rummy123"); });
    // Both copies of the session id are filled in before the lobby socket is opened.
    appModel.sessionId = session.loginVO.sessionId = last("Login").at("session_id");
    appModel.isValidSession = true;
    ask([&] { lobby->createLobbySocket(); });
    runUntil([&] { return !last("active_tables").is_null(); });
}

void ServerTest::openTable(const Json& place) {
    appModel.currentTableKey = core::textAt(place, "key");
    // The service is given just the key, so the server and table ids are stored under that key
    // before it is created.
    appModel.joinedTableData[appModel.currentTableKey] = {core::textAt(place, "server_id"),
                                                          core::textAt(place, "table_id")};
    table = platform::makeOwned<services::QVGameCommunicationService>(appModel.currentTableKey);
    owner.listen(*table, AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_MESSAGE, [this](const Json& message) {
        // The notice of the connection is not recorded, so over TLS the wait below lasts until a
        // real message or an error comes.
        if (message["class"] != "connected")
            hear(Channel::Table, message["class"], message["data"]);
    });
    owner.listen(*table, AppHandlerEvent::HANDLE_GAME_SOCKETSERVER_ERROR,
                 [this](const std::string& text) { hear(Channel::Table, "error", text); });
    ask([&] { table->createTable(); });
}

void ServerTest::join(const devserver::Stakes& game) {
    const Json config{{"type", game.type},
                      {"maximum_number_of_players", game.seats},
                      {game.isPoints() ? "amount_per_point" : "initial_wager_amount", game.amount(game.bet)}};
    ask([&] { lobby->sendJoinRequest(config); });
    ASSERT_EQ(last("join")["key"], game.key);
    openTable(last("join"));
}

void ServerTest::sitAt(const devserver::Stakes& game) {
    join(game);
    const Json amount = game.isPoints() ? game.amount(game.maximumBuyIn()) : Json();
    // The seat is the one the server already holds for the player after joining. Games not played
    // for points send null as the amount.
    ask([&] { table->sendSitRequest(server.player()->seat, {game.currency}, amount); });
}

void ServerTest::playSoundly() {
    if (server.isPlayersTurn()) {
        ask([&] {
            table->sendPickRequest(server.soundPile() == "open" ? model::Pile::Open : model::Pile::Closed);
        });
        // Advice is sought after the pick, so that it takes the drawn card into account.
        const devserver::Advice advice = server.soundDiscard();
        _shownCard = advice.discard;
        ask([&] {
            advice.canShow ? table->sendShowRequest(advice.discard)
                           : table->sendDiscardRequest(advice.discard);
        });
        if (advice.canShow)
            ask([&] { table->sendMeldRequest(advice.groups); });
    } else if (server.state() == "meld" && server.player() && !server.player()->result)
        ask([&] {
            table->sendMeldRequest(devserver::arrange(heldCards, server.table()->deal()->piles().jokers()));
        });
}

void ServerTest::showAndDeclare(std::string_view groups) {
    runUntilTurn();
    ask([&] { table->sendPickRequest(model::Pile::Closed); });
    // A picked card is appended, so the last one is the card just drawn.
    _shownCard = heldCards.back();
    ask([&] { table->sendShowRequest(_shownCard); });
    ask([&] { table->sendMeldRequest(rules::fromHandText(groups)); });
}

Json ServerTest::last(std::string_view name) const {
    // Searches from the newest entry backwards, across all channels.
    const auto found =
        std::ranges::find(heard.rbegin(), heard.rend(), name, &devserver::Journal::Entry::name);
    return found == heard.rend() ? Json() : found->data;
}

std::vector<std::string> ServerTest::tableMessages() const {
    std::vector<std::string> names;
    for (const auto& [channel, name, data] : heard)
        if (channel == Channel::Table)
            names.push_back(name == "state" ? "state " + core::textAt(data, "state") : name);
    return names;
}

std::string ServerTest::errorOf(const std::function<void()>& request) {
    // Forgets earlier messages so that an old error cannot be taken for this one; last() no longer
    // finds them afterwards.
    heard.clear();
    ask(request);
    const std::string text = core::toText(last("error"));
    // Keeps what follows the first plus sign. Without one, find() gives npos, and npos + 1 wraps
    // to 0, which returns the whole text.
    return text.substr(text.find('+') + 1);
}

} // namespace rummy::test
