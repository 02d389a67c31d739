#pragma once

#include "model/events/Requests.h"
#include "model/lobby/Row.h"
#include "ui/QVViewComp.h"

namespace rummy::platform {
class ScrollContainer;
}

namespace rummy::lobby {

class TourneyDetails;
class TourneyPrizePanel;
class TourneyScheduleComp;

/// The panel of one tournament round, where the player registers for it and follows it. It is told of every
/// round's updates, and acts on those of the round that it shows.
class TourneyLobbyComp : public ui::QVViewComp {
public:
    /// Takes on that row's round, as the model has it now.
    void updateData(const core::Json& row);
    void show() { setVisible(true); }
    void hide();

    // Each redraws what one kind of message changes.
    void showTourneyLobby(const core::Json& row);
    void onUpdatePlayerState(const model::TourneyRound& round);
    void onLevelChange(const model::TourneyRound& round);
    void updateTourneyRanks(const model::TourneyRound& round);
    /// Catches up with a full list, which replaces every row, and with a round that has shut down.
    void followRow();

    /// "S55_3" for round 3 of tournament 55.
    std::string getTrnyKey() const { return "S" + _round.value_or(model::TourneyRound{}).key(); }

private:
    void createView() override;
    void reposition() override;
    void createHeader();

    bool hasRowFor(const model::TourneyRound& round);
    void refresh();
    void showButtonsAndTabs();
    void layOut();
    void updateScroller(double height);
    void onScrolled();

    void confirmUnregister();
    void request(model::TourneyRegistration::Action action);

    /// None while the panel is closed.
    std::optional<model::TourneyRound> _round;
    /// Null when the model has no row for the round.
    model::Row _data;

    Sprite* _backdrop = nullptr;
    Sprite* _panel = nullptr;
    Image* _shadow = nullptr;
    Sprite* _body = nullptr;
    Sprite* _headerBand = nullptr;
    Label* _title = nullptr;
    Sprite* _closeBacking = nullptr;
    Button* _closeButton = nullptr;
    platform::ScrollContainer* _scroller = nullptr;
    TourneyDetails* _details = nullptr;
    TourneyScheduleComp* _schedule = nullptr;
    TourneyPrizePanel* _prizePanel = nullptr;
};

} // namespace rummy::lobby
