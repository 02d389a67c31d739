#pragma once

#include "support/PlayTest.h"

namespace rummy::test {

/// A player of the local server's tournaments, with the touches that lead into one.
class TournamentTest : public PlayTest {
public:
    devserver::Account& demo() { return *local.house.accounts.find(PLAYER); }
    devserver::Tournament& round(int id = devserver::FREE_TOURNAMENT) {
        return local.lobby.tournament(id, 1);
    }

    /// Goes to the list that holds the tournament's first round, and touches that row's button.
    void openPanel(int id = devserver::FREE_TOURNAMENT) {
        std::string subTab = round(id).plan().type;
        subTab[0] = static_cast<char>(std::toupper(subTab[0]));
        press("TOURNAMENTS");
        press(subTab);
        const platform::DisplayObject& name = phone.find(fmt::format("JT{}-1", id));
        for (const char* caption : {"Join", "View"})
            for (const platform::DisplayObject* button : phone.findAll(caption))
                if (std::abs(Phone::centerOf(*button).y - Phone::centerOf(name).y) <
                    35 * core::Global::SCALE_FACTOR)
                    phone.tap(*button);
        clock.advance(10ms);
    }

    void registerFor(int id = devserver::FREE_TOURNAMENT) {
        openPanel(id);
        press("Register");
        press("Ok");
    }

    /// That many texts, in drawing order, after the last one that reads `caption`.
    std::vector<std::string> textsAfter(const std::string& caption, std::size_t count) {
        const std::vector<std::string> texts = phone.texts();
        const auto first = std::find(texts.rbegin(), texts.rend(), caption).base();
        if (first == texts.begin())
            return {};
        return {first, std::ranges::next(first, static_cast<std::ptrdiff_t>(count), texts.end())};
    }
};

} // namespace rummy::test
