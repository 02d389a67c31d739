/*
 * Creates the children of a table screen and sets them at the places given by the layout. The
 * constructor adds them one after another to the table, which takes ownership, while the struct
 * keeps references and, for views that depend on the kind of table, pointers that may be null.
 * Once all exist, layOut() positions those that need it.
 */
#include "table/controller/TableViews.h"

#include "table/TableContext.h"
#include "table/cards/MeldPreviewComp.h"
#include "table/cards/ReshuffleComp.h"
#include "table/cards/TableCardsView.h"
#include "table/controller/QVRummyGame.h"
#include "table/seats/AvatarContainer.h"
#include "table/seats/DealerIcon.h"
#include "table/seats/GameInfoBar.h"
#include "table/seats/OnTableDisplayComp.h"
#include "table/seats/RummyTable.h"
#include "table/seats/TableChrome.h"
#include "table/seats/TourneyLevelComp.h"
#include "table/windows/BuyInWindow.h"
#include "table/windows/GameSummary.h"
#include "table/windows/ReportOnPlayer.h"
#include "table/windows/Scoreboard.h"
#include "table/windows/SplitWindow.h"
#include "table/windows/WinnerWindow.h"
#include "ui/alerts/AlertWindow.h"
#include "ui/alerts/WaitingOverlays.h"

namespace rummy::table {
namespace {

using platform::DisplayObject;
using platform::Point;

// Subtracted from the canvas width to bring the view to the right edge: on a canvas 1280 wide it
// starts at x = 1080.
constexpr double WATCH_MODE_WIDTH = 200;
// The lifts are subtracted from y. With a layout y of 170, for instance, the split window ends up
// at 100.
constexpr double WINNERS_LIFT = 80;
constexpr double SPLIT_LIFT = 70;
constexpr double RECONNECTING_LIFT = 20;

// The model is handed over before addChild(), so a view that builds itself on being displayed
// already finds it. The reference stays good as long as the table keeps the child.
template <class View>
View& add(QVRummyGame& table) {
    auto view = platform::makeOwned<View>();
    view->msgModel = &table.gameMessageModel();
    return table.addChild(std::move(view));
}

template <class View>
View& addHidden(QVRummyGame& table) {
    View& view = add<View>(table);
    view.setVisible(false);
    return view;
}

bool isTournament(QVRummyGame& table) {
    return table.gameMessageModel().isMultiWinnerTourney;
}

Point placeOf(std::string_view element) {
    const core::Xml place = ui::layoutAt("UI.GameScreen.GameComponents").child(element);
    return {place.number("lx"), place.number("ly")};
}

} // namespace

// Initialisers run in the order in which the struct declares its members, whatever the order
// written here. Since each one adds a child, moving a declaration in the header changes what
// covers what. The reconnecting notice is added directly because it takes an argument, and so does
// not get its model from add().
TableViews::TableViews(QVRummyGame& table)
    : felt(add<RummyTable>(table)), ticker(add<OnTableDisplayComp>(table)),
      bottomBar(add<RummyTableBottom>(table)), infoBar(add<GameInfoBar>(table)), clock(add<TimerComp>(table)),
      userName(add<UserNameComp>(table)), connectionIcon(add<ConnectionStatusComp>(table)),
      seats(add<AvatarContainer>(table)), dealerIcon(isTournament(table) ? nullptr : &add<DealerIcon>(table)),
      cards(add<TableCardsView>(table)), watchMode(addHidden<WatchModeInfo>(table)),
      levelBox(isTournament(table) ? &add<TourneyLevelComp>(table) : nullptr),
      summary(add<GameSummary>(table)), buyIn(add<BuyInWindow>(table)), split(add<SplitWindow>(table)),
      scoreboard(add<Scoreboard>(table)), meldPreview(add<MeldPreviewComp>(table)),
      winners(add<WinnerWindow>(table)),
      tourneyAlert(isTournament(table) ? &addHidden<ui::TourneyAlert>(table) : nullptr),
      reconnecting(table.add<ui::QVMessageWaitingComp>(ui::QVMessageWaitingComp::Place::AboveCentre)),
      alert(addHidden<ui::AlertWindow>(table)), reportOnPlayer(add<ReportOnPlayer>(table)),
      reshuffle(add<ReshuffleComp>(table)) {
    if (dealerIcon)
        dealerIcon->showDealerIcon(-1);
    layOut();
}

void TableViews::layOut() const {
    // Views that are not listed, such as the felt, the seats and the meld preview, stay where
    // their own code puts them. Places passed through centred() are adjusted to the canvas; the
    // others are used as the layout gives them, apart from the offsets written here.
    const std::pair<DisplayObject*, Point> places[] = {
        {&infoBar, placeOf("GameInfoBarComp")},
        {&clock, placeOf("TimerComp")},
        {&userName, placeOf("UsernameComp")},
        {&connectionIcon, placeOf("ConnectionComp")},
        {levelBox, placeOf("LevelComp")},
        {&cards, placeOf("TableCards")},
        {&ticker, TableCanvas::centred(placeOf("OnTableDisplayComp"))},
        {&watchMode,
         {TableCanvas::size().width - WATCH_MODE_WIDTH, placeOf("WatchModeComp").y + TableCanvas::spare().y}},
        {&summary, placeOf("GameSummaryComp")},
        {&buyIn, TableCanvas::centred(placeOf("BuyInWindowComp"))},
        {&split, placeOf("SplitWindowComp") - Point{0, SPLIT_LIFT}},
        {&scoreboard, TableCanvas::centred(placeOf("ScoreboardComp"))},
        {&winners, TableCanvas::centred(placeOf("WinnerWindowComp")) - Point{0, WINNERS_LIFT}},
        {&reconnecting, {0, -RECONNECTING_LIFT}},
        {&alert, placeOf("AlertComp")},
    };
    // The level box is null at an ordinary table, although its place has been looked up all the
    // same.
    for (const auto& [view, place] : places)
        if (view)
            view->setPosition(place);
}

} // namespace rummy::table
