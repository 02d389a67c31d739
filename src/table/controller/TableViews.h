#pragma once

namespace rummy::ui {
class AlertWindow;
class QVMessageWaitingComp;
class TourneyAlert;
} // namespace rummy::ui

namespace rummy::table {

class AvatarContainer;
class BuyInWindow;
class ConnectionStatusComp;
class DealerIcon;
class GameInfoBar;
class GameSummary;
class MeldPreviewComp;
class OnTableDisplayComp;
class QVRummyGame;
class ReportOnPlayer;
class ReshuffleComp;
class RummyTable;
class RummyTableBottom;
class Scoreboard;
class SplitWindow;
class TableCardsView;
class TimerComp;
class TourneyLevelComp;
class UserNameComp;
class WatchModeInfo;
class WinnerWindow;

/// A table screen's children, in the order in which they are drawn.
struct TableViews {
    /// Builds and places them.
    explicit TableViews(QVRummyGame& table);

    RummyTable& felt;
    OnTableDisplayComp& ticker;
    RummyTableBottom& bottomBar;
    GameInfoBar& infoBar;
    TimerComp& clock;
    UserNameComp& userName;
    ConnectionStatusComp& connectionIcon;
    AvatarContainer& seats;
    /// Null at a tournament table.
    DealerIcon* dealerIcon;
    TableCardsView& cards;
    WatchModeInfo& watchMode;
    /// Only at a tournament table, like the tournament alert.
    TourneyLevelComp* levelBox;
    GameSummary& summary;
    BuyInWindow& buyIn;
    SplitWindow& split;
    Scoreboard& scoreboard;
    MeldPreviewComp& meldPreview;
    WinnerWindow& winners;
    ui::TourneyAlert* tourneyAlert;
    ui::QVMessageWaitingComp& reconnecting;
    ui::AlertWindow& alert;
    ReportOnPlayer& reportOnPlayer;
    ReshuffleComp& reshuffle;

private:
    void layOut() const;
};

} // namespace rummy::table
