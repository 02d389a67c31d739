#pragma once

#include "model/events/AppUIEvent.h"
#include "screens/ScreensTest.h"
#include "screens/views/LobbyScreen.h"
#include "support/LocalServer.h"

namespace rummy::test {

/// The demo account in the lobby of the local server, with the moves that lead into a tournament.
class TournamentTest : public ScreensTest {
public:
    void enterLobby(const ClientSetup& setup = {}) {
        start(setup);
        logIn("demo", "rummy123");
        clock.advance(2s);
    }

    devserver::Account& demo() { return *local.house.accounts.find("demo"); }
    devserver::Tournament& round(int id = devserver::FREE_TOURNAMENT) {
        return local.lobby.tournament(id, 1);
    }

    /// Touches the button of the first round's row.
    void openPanel(int id = devserver::FREE_TOURNAMENT) {
        view<screens::LobbyScreen>().dispatch(model::AppUIEvent::OPEN_TOURNEY_LOBBY,
                                              appModel.getTourneyObject(id, 1));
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

    LocalServer local{network};
};

} // namespace rummy::test
