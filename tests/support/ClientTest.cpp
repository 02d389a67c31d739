/*
 * Runs the whole client on an offscreen phone against scripted servers and offers shortcuts
 * through it. The constructor routes a set of default answers; as the newest route wins, a test
 * overrides one by routing again. After start has opened the module, logIn raises the login event
 * and giveTable lets the lobby server assign a table. These three run the clock before they
 * return, so undelayed exchanges are over by then.
 */
#include "support/ClientTest.h"

#include "app/RummyApp.h"
#include "core/Deployment.h"
#include "model/events/AppUIEvent.h"
#include "platform/controls/TextInput.h"

namespace rummy::test {
namespace {

using core::Json;

/// Long enough for every exchange that has no delay of its own.
constexpr auto MOMENT = 10ms;

/// Every address begins with that of the reachability site, so this route has to be the oldest.
FakeNetwork& withReachableSite(FakeNetwork& network) {
    const std::string site = core::Deployment::current().reachabilitySite;
    // A longer address that gets this far was matched by no newer route, so it fails instead of
    // passing for the site itself.
    network.route(
        site, [site](const SeenRequest& request) { return request.url == site ? Reply{} : Reply::fail(); });
    return network;
}

platform::Sprite& firstChildOf(platform::Sprite& parent) {
    return dynamic_cast<platform::Sprite&>(*parent.children().at(0));
}

} // namespace

// The site's route is added in the initializer so that it is older than any that the server or the
// body below adds.
ClientTest::ClientTest() : server(withReachableSite(network), clock) {
    answerLogin(acceptedLogin());
    locateIn("Karnataka");
    network.route("/account/players", Reply{.body = "player_count=1234"});
    network.answerCall("authentication.get_session_details",
                       {{"account_id", ACCOUNT_ID}, {"username", ALIAS}});
    network.answerCall("authentication.logout", {{"status", true}});
    network.answerCall("profile.check_profile_completeness", {{"status", true}});
    network.answerCall("wallet.get_balance", {{"wallet_balance", {{"Cash_INR", 2500}, {"Chips", 10000}}}});
    network.answerCall("lobby.set_favorite", {{"status", true}});
}

// Closing here also comes before the server member is destroyed, so the client goes down while its
// peers still exist.
ClientTest::~ClientTest() {
    // While the log is still being watched.
    phone.close();
}

void ClientTest::start(const ClientSetup& setup) {
    // The previous client goes before the state is reset, so it cannot react to the reset or write
    // into the new run's state.
    phone.close();
    resetGameState();
    if (setup.os != "ios")
        installGameFiles(setup.skin);
    _module =
        &phone.open(setup.screen).add<app::RummyApp>("1.0.0_1.0.0", setup.skin, setup.os, setup.appType);
    clock.advance(MOMENT);
}

// The folders are links, so a file written below one lands in the app directory. Those that exist
// already, as on a second start, are left alone.
void ClientTest::installGameFiles(const std::string& skin) {
    std::filesystem::create_directories(storage.storageDirectory());
    for (const std::string& folder : {skin, std::string("common")}) {
        const auto installed = storage.storageDirectory() / folder;
        if (!std::filesystem::exists(installed))
            std::filesystem::create_directory_symlink(storage.appDirectory() / folder, installed);
    }
}

void ClientTest::logIn(const std::string& user, const std::string& password) {
    router().dispatch(model::AppUIEvent::LOGIN_CLICKED, {user, password});
    clock.advance(MOMENT);
}

std::vector<platform::TextInput*> ClientTest::inputs() {
    auto found = phone.all<platform::TextInput>();
    std::ranges::sort(found, {}, &platform::TextInput::y);
    return found;
}

std::vector<std::string> ClientTest::entries() {
    std::vector<std::string> texts;
    for (const platform::TextInput* input : inputs())
        texts.push_back(input->text());
    return texts;
}

void ClientTest::fill(const std::vector<std::string>& texts) {
    const auto fields = inputs();
    ASSERT_EQ(fields.size(), texts.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setText({});
        phone.tap(*fields[i]);
        phone.type(texts[i]);
    }
}

void ClientTest::startInLobby(const ClientSetup& setup) {
    start(setup);
    // Skipped when the start-up itself has ended in a valid session.
    if (!appModel.isValidSession)
        logIn();
    // The rows come from the client's own table list, so each summary describes a table it already
    // holds.
    for (const Json& summary : core::elements(core::member(appModel.tablesObj, "data")))
        lobby().send("partial_summary", summary);
}

void ClientTest::answerLogin(const Json& reply) {
    network.route("/account/login", Reply{.body = core::writeJson(reply)});
}

Json ClientTest::acceptedLogin(const Json& changes) {
    Json reply{{"username", ALIAS}, {"account_id", ACCOUNT_ID}, {"session_id", SESSION_ID}};
    core::copyMembers(reply, changes);
    return reply;
}

void ClientTest::locateIn(const std::string& state) {
    const auto component = [](const std::string& type, const std::string& name) {
        return Json{{"long_name", name}, {"types", {type}}};
    };
    // The state stands in both the address line and its component, while the postcode stays 560001
    // whatever the state.
    const Json place{{"formatted_address", "1 Lake Road, " + state},
                     {"address_components",
                      {component("administrative_area_level_1", state), component("postal_code", "560001")}}};
    network.route("/maps/api/geocode/", Reply{.body = core::writeJson({{"results", {place}}})});
}

model::Row ClientTest::lobbyRow(std::string_view gameType, int seats, int tab) const {
    // The order decides which row wins when several sub-tabs have a match: pool, then points, then
    // deals.
    for (const int subTab : {model::POOL_SUB_TAB, model::POINTS_SUB_TAB, model::DEALS_SUB_TAB}) {
        for (const model::Row& row : appModel.getDataModel(tab, subTab)) {
            if (core::textAt(*row, "type") == gameType &&
                core::intAt(*row, "maximum_number_of_players") == seats)
                return row;
        }
    }
    throw std::runtime_error(fmt::format("the lobby has no {} table for {}", gameType, seats));
}

SocketIoPeer& ClientTest::giveTable(const model::Row& row, const std::string& tableId,
                                    const std::string& answer) {
    lobby().send(answer, {{"key", core::textAt(*row, "hashmap")}, {"server_id", "1"}, {"table_id", tableId}});
    clock.advance(MOMENT);
    return table(tableId);
}

platform::Sprite& ClientTest::controller() {
    // Relies on the order of children: the module's first is the controller, whose own first is
    // the router. Needs start to have run, as _module is null until then.
    return firstChildOf(*_module);
}

platform::Sprite& ClientTest::router() {
    return firstChildOf(controller());
}

} // namespace rummy::test
