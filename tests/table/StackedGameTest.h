#pragma once

#include "support/PlayTest.h"

namespace rummy::test {

/// A game at the local server whose cards are known, against opponents who never show.
class StackedGameTest : public PlayTest {
public:
    /// In the order dealt. With "h5" in place of "sq" it wins.
    static constexpr const char* DEALT = "h2,c6,d9,sk,h3,c7,s9,dk,h4,c8,h9,ck,sq";
    static constexpr const char* OPEN_CARD = "h5";

    StackedGameTest() { local.house.computerStyle = devserver::ComputerStyle::Passive; }

    /// The aces are wild, and the closed pile begins with "d4".
    static devserver::StackedDeal knownDeal(bool personStarts = true) {
        return {.hands = {cards(DEALT)},
                .joker = "sa",
                .open = OPEN_CARD,
                .closed = cards("d4,d5,d6"),
                .personStarts = personStarts};
    }

    void startKnownGame(std::string_view gameType = "101", int seats = 6, bool personStarts = true) {
        local.stack(knownDeal(personStarts));
        startGame(gameType, seats);
        local.clearJournal();
    }

    /// The data of the client's messages of that class, as they were on the wire, a blank between two.
    std::string onWire(std::string_view messageClass) const {
        std::string text;
        for (const core::Json& data : local.received(messageClass))
            text += (text.empty() ? "" : " ") + core::writeJson(data);
        return text;
    }

    void pickFromMenu(std::string_view entry) {
        press("menu");
        press(entry);
    }
};

} // namespace rummy::test
