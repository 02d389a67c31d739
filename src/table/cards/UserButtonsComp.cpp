/*
 * Builds the bar's buttons, turns their taps into events, and places them in the two halves beside
 * the player's seat. Which buttons show is decided by the caller through the visibility methods.
 * Since places depend on what is visible, the methods that show or hide DROP, SHOW or the check
 * boxes lay the bar out again through `onOrientationChange`. The big Sort button has its own
 * cycle: `showSortButonsOnCards` swaps it in and listens to the whole stage, and
 * `hideSortButonsOnCards` or `withdrawBigSort` ends that listening.
 */
#include "table/cards/UserButtonsComp.h"

#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "table/TableContext.h"
#include "table/cards/ActionButton.h"
#include "table/cards/CardsLayout.h"
#include "table/cards/PlayerStanding.h"
#include "ui/Layout.h"

namespace rummy::table {
namespace {

using model::GameUIEvent;
using model::HandSort;
using platform::TouchEvent;

constexpr platform::Size BUTTON_SIZE{140, 50};
constexpr double BUTTON_GAP = 10;
/// Kept free in the middle of the bar for the player's seat, picture and name plate.
constexpr double SEAT_SLOT_WIDTH = 186;
/// How far the check boxes push the sort buttons to the right.
constexpr double CHECK_BOXES_PUSH = 100;
/// Onto the rail, where it hides neither a card's index nor its joker badge.
constexpr double BIG_SORT_LIFT = 68;

constexpr double DISABLED_SORT_ALPHA = 0.5;
constexpr double DISABLED_BOX_ALPHA = 0.6;

double rowY(const std::string& element) {
    return cardsLayoutPoint("UserButtonsComp." + element).y + TableCanvas::spare().y;
}

} // namespace

void DDNGButton::createView() {
    auto toggle = getNewUISingleStateToggleButton("toggleUnselected");
    toggle->setDefaultSkin(getNewAppUIImage("toggleSelected"));
    toggle->addChild(getLabel(textVO));
    useToggle(std::move(toggle));
}

void DDNGButton::untick() {
    setSelected(false);
    setToggled(false);
}

void UserButtonsComp::createView() {
    createSortButtons();

    _dropBtn = &addChild(getNewUISingleStateToggleButton("DropNormal"));
    _dropBtn->setDefaultSkin(getNewAppUIImage("DropSelected"));
    // A tap only raises the event. The selected look changes when the card area calls
    // `dropBtnSelected`, so it shows what was really armed.
    _dropBtn->setSwitchesOnTap(false);
    listen(*_dropBtn, TouchEvent::TAP, [this] { dispatch(GameUIEvent::CARDS_DROP_CLICKED); });
    _showBtn = &addChild(makeActionButton("SHOW", BUTTON_SIZE));
    listen(*_showBtn, TouchEvent::TAP, [this] { dispatch(GameUIEvent::CARDS_SHOW_CLICKED); });
    _declareBtn = &addChild(makeActionButton("DECLARE", BUTTON_SIZE));
    listen(*_declareBtn, TouchEvent::TAP, [this] { dispatch(GameUIEvent::DECLARE_CARD_CLICKED); });

    createCheckBoxes();
    hideAllButtons();
}

void UserButtonsComp::createSortButtons() {
    const auto addSort = [this](ui::Owned<Button> button, HandSort order) {
        listen(*button, TouchEvent::TAP,
               [this, order] { dispatch(GameUIEvent::SORT_BUTTON_CLICKED, order); });
        return &addChild(std::move(button));
    };
    _seqSortBtn =
        addSort(getNewSingleStateWithDownButton("SortSeqNormal", "SortSeqDown"), HandSort::SequencesFirst);
    _numSortBtn =
        addSort(getNewSingleStateWithDownButton("SortSetNormal", "SortSetDown"), HandSort::SetsFirst);

    // It asks for the same order as the small sequence button.
    _bigSortBtn = addSort(makeActionButton("Sort", BUTTON_SIZE), HandSort::SequencesFirst);
}

void UserButtonsComp::createCheckBoxes() {
    _doNotDealButton =
        &add<DDNGButton>(ui::textStyle("ActionBar.DontDeal", ui::langText("DontDealButtonText")));
    // The model's flag is written on a tap only, so hiding the box leaves both the tick and the
    // flag as they were.
    listen(*_doNotDealButton, model::AppUIEvent::SORT_BUTTON_CLICKED,
           [this] { msgModel->dontPlayNextGame = _doNotDealButton->isSelected(); });

    _dropAndGoBtn =
        &add<DDNGButton>(ui::textStyle("ActionBar.DropAndGo", ui::langText("DropAndGoButtonText")));
    // Ticking the box raises the event; unticking it raises nothing.
    listen(*_dropAndGoBtn, model::AppUIEvent::SORT_BUTTON_CLICKED, [this] {
        if (_dropAndGoBtn->isSelected())
            dispatch(GameUIEvent::DROP_AND_GO_BUTTON_CLICKED);
    });
    enableDropAndGo(false);
}

void UserButtonsComp::onOrientationChange() {
    const double canvasWidth = TableCanvas::size().width;
    // The width left on each side of the seat slot: a canvas 986 wide gives (986 - 186) / 2 = 400.
    // The subtractions of `x()` below turn canvas places into places within the bar.
    const double sideWidth = (canvasWidth - SEAT_SLOT_WIDTH) / 2;

    _doNotDealButton->setPosition(0, rowY("doNoDealBtn"));
    _dropAndGoBtn->setPosition(_doNotDealButton->bounds().right(), _doNotDealButton->y());

    const double sortsWidth = _seqSortBtn->width() + BUTTON_GAP + _numSortBtn->width();
    const double push = _doNotDealButton->isVisible() ? CHECK_BOXES_PUSH : 0;
    // Centres the pair in the left side, then moves it right when the check boxes occupy the edge.
    _seqSortBtn->setPosition((sideWidth - sortsWidth) / 2 + push - x(), rowY("SortSeq"));
    _numSortBtn->setPosition(_seqSortBtn->bounds().right() + BUTTON_GAP, rowY("SortSet"));
    _bigSortBtn->setPosition((canvasWidth - BUTTON_SIZE.width) / 2 - x(), _seqSortBtn->y() - BIG_SORT_LIFT);

    const double dropWidth = _dropBtn->isVisible() ? _dropBtn->width() + BUTTON_GAP : 0;
    // Centres DROP and SHOW as one group in the right side. With sides of 400 on a canvas of 986
    // and a DROP 140 wide, `dropWidth` is 150 and DROP starts at 986 - 690 / 2 = 641, SHOW at 791.
    // With DROP hidden, both get 716, which centres SHOW alone.
    _dropBtn->setPosition(canvasWidth - (sideWidth + dropWidth + BUTTON_SIZE.width) / 2 - x(),
                          rowY("ShowBtn"));
    _showBtn->setPosition(_dropBtn->x() + dropWidth, _dropBtn->y());
    _declareBtn->setPosition(_showBtn->position());
}

void UserButtonsComp::hideAllButtons() {
    // The stage listener has to go as well, or the next touch would call `hideSortButonsOnCards`
    // and could bring the small pair back.
    withdrawBigSort();
    for (const auto& button : children())
        button->setVisible(false);
}

void UserButtonsComp::sortBtnVisible(bool isVisible) {
    _seqSortBtn->setVisible(isVisible);
    _numSortBtn->setVisible(isVisible);
}

void UserButtonsComp::sortBtnEnable(bool isEnabled) {
    if (!PlayerStanding(*msgModel).isContending())
        return;
    for (Button* button : {_seqSortBtn, _numSortBtn}) {
        button->setEnabled(isEnabled);
        button->setAlpha(isEnabled ? 1 : DISABLED_SORT_ALPHA);
    }
}

void UserButtonsComp::showSortButonsOnCards() {
    onOrientationChange();
    sortBtnVisible(false);
    _bigSortBtn->setVisible(true);
    _touchAnywhere =
        listen(platform::Stage::current(), TouchEvent::TOUCH,
               [this](const platform::Touch& touch, const platform::EventRoute& route) {
                   // The button itself must stay until its tap, which follows the touch's end.
                   if (touch.phase == platform::TouchPhase::Ended && &route.target != _bigSortBtn)
                       hideSortButonsOnCards();
               });
}

void UserButtonsComp::hideSortButonsOnCards() {
    onOrientationChange();
    withdrawBigSort();
    // During a game, a player who is no longer contending matches neither branch, and the small
    // pair stays as it was, hidden if the big button had replaced it.
    if (msgModel->game().stateVO.isBetweenGames())
        sortBtnVisible(false);
    else if (PlayerStanding(*msgModel).isContending())
        sortBtnVisible(true);
}

void UserButtonsComp::withdrawBigSort() {
    _touchAnywhere.cancel();
    _bigSortBtn->setVisible(false);
}

void UserButtonsComp::dropBtnVisible(bool isVisible) {
    _dropBtn->setVisible(isVisible);
    // SHOW moves over when DROP comes or goes.
    onOrientationChange();
}

void UserButtonsComp::showBtnVisible(bool isVisible) {
    _showBtn->setVisible(isVisible);
    onOrientationChange();
}

void UserButtonsComp::declareBtnVisible(bool isVisible) {
    _declareBtn->setVisible(isVisible);
    // This call also lays out the bar, which puts DECLARE at SHOW's place.
    showBtnVisible(false);
}

void UserButtonsComp::offerPointsOptions(bool isOffered) {
    _doNotDealButton->setVisible(isOffered);
    _dropAndGoBtn->setVisible(isOffered);
    // The tick is cleared both when the options are offered and when they are withdrawn, so none
    // carries over to the next offer.
    _dropAndGoBtn->untick();
    onOrientationChange();
}

void UserButtonsComp::enableDropAndGo(bool isEnabled) {
    _dropAndGoBtn->setAlpha(isEnabled ? 1 : DISABLED_BOX_ALPHA);
    if (isEnabled)
        _dropAndGoBtn->enableButton();
    else
        _dropAndGoBtn->disableButton();
}

} // namespace rummy::table
