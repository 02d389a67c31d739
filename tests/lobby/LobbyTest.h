/*
 * Gives the lobby tests their vocabulary: touches aimed by name and height, rows read from the
 * labels in sight, messages sent as the server would, and requests read back as text. Places in a
 * list count from 0 at the top of what is visible, whatever the scroll position. The press helpers
 * here let 10 ms pass on the test clock, so that the lobby can react before the next step.
 */
#pragma once

#include "model/events/AppUIEvent.h"
#include "platform/controls/List.h"
#include "platform/display/Label.h"
#include "screens/ScreensTest.h"

namespace rummy::test {

using core::Json;
using testing::ElementsAre;
using testing::IsEmpty;

/// The whole client, with the moves that a player makes in the lobby.
class LobbyTest : public ScreensTest {
public:
    using Texts = std::vector<std::string>;

    /// The thing of that name that is nearest to the height of another.
    platform::DisplayObject& beside(const platform::DisplayObject& anchor, std::string_view name) {
        phone.find(name);
        // std::ranges::min needs a non-empty range, so the name must be on the stage. Of two
        // equally near objects the first one wins.
        return *std::ranges::min(phone.findAll(name), {}, [&](const platform::DisplayObject* object) {
            return std::abs(Phone::centerOf(*object).y - Phone::centerOf(anchor).y);
        });
    }

    void pressBeside(std::string_view anchor, std::string_view name) {
        phone.tap(beside(phone.find(anchor), name));
        clock.advance(10ms);
    }

    /// The texts of the topmost list's row at that place among those in sight.
    Texts rowTexts(int place) {
        const platform::List& rows = list();
        // With rows 80 high, place 1 gives 1.5 x 80 = 120 below the top of the list. A label
        // belongs to the row if its centre is less than half a row from there.
        const platform::Point middle = rows.localToGlobal({0, (place + 0.5) * rows.rowHeight()});
        Texts texts;
        for (const platform::Label* label : phone.all<platform::Label>())
            if (rows.contains(*label) &&
                std::abs(Phone::centerOf(*label).y - middle.y) < rows.rowHeight() / 2)
                texts.push_back(label->text());
        return texts;
    }

    void pressInRow(int place, std::string_view name) {
        phone.tap(pointInRow(place, name));
        clock.advance(10ms);
    }

    // Takes the column from an object of that name and the height from the row, so it relies on
    // such buttons standing in one column.
    platform::Point pointInRow(int place, std::string_view name) {
        return {Phone::centerOf(phone.find(name)).x,
                list().localToGlobal({0, (place + 0.5) * list().rowHeight()}).y};
    }

    platform::List& list() {
        const auto lists = phone.all<platform::List>();
        return *lists.at(lists.size() - 1);
    }

    void pickEntry(std::string_view entry) {
        press("menu");
        press(entry);
    }

    std::string keyOf(std::string_view gameType, int seats, int tab = model::CASH_TAB) const {
        return core::textAt(*lobbyRow(gameType, seats, tab), "hashmap");
    }

    void sendDelta(const std::string& key, const Json& change) {
        lobby().send("delta_summary", {{"delta_summary", {{key, change}}}});
    }

    void sendFavourites(const Texts& keys) {
        // An explicit array, so that having no keys is sent as an empty list and not as null.
        Json entries = Json::array();
        for (const std::string& key : keys)
            entries.push_back("table_config_key:" + key);
        lobby().send("favorites", {{"favorites", entries}});
    }

    /// The `table_config` of each request since the last call, as on the wire; the lobby is then free again.
    Texts takeRequests(const std::string& messageClass = "join") {
        Texts configs;
        for (const Json& data : lobby().received(messageClass))
            configs.push_back(core::writeJson(core::member(data, "table_config")));
        lobby().clearReceived();
        router().dispatch(model::AppUIEvent::HIDE_WAITING_SCREEN);
        return configs;
    }

    static std::string pool(std::string_view type, int seats, std::string_view currency,
                            std::string_view bet) {
        // Requests are compared as text, so the order of the fields and the spelling of the amount
        // both count: 1.5 is not 1.50.
        return fmt::format(
            R"({{"type":"{}","maximum_number_of_players":{},"initial_wager_amount":{{"{}":{}}}}})", type,
            seats, currency, bet);
    }

    static std::string points(int seats, std::string_view currency, std::string_view perPoint) {
        return fmt::format(
            R"({{"type":"strikes","maximum_number_of_players":{},"amount_per_point":{{"{}":{}}}}})", seats,
            currency, perPoint);
    }
};

} // namespace rummy::test
