/*
 * Shows the state of one tournament: a band with its id, entry and prize, and below it a band with
 * its standing, a countdown when one applies, and the two registration buttons. The constructor
 * creates the parts, and the show methods then change their texts and visibility. `showRound`
 * decides whether the countdown is in view and `layOut` reads that to set heights, so `layOut` has
 * to follow it. The countdown runs on its own timer, which stops at zero or in `clearData`.
 */
#include "lobby/tournaments/TourneyDetails.h"

#include "core/Json.h"
#include "core/Lib.h"
#include "lobby/Widgets.h"
#include "lobby/tournaments/TourneyLayout.h"
#include "lobby/tournaments/TourneyLists.h"
#include "model/QVAppModel.h"

#include <fmt/format.h>

namespace rummy::lobby {

using namespace core;
using namespace tourney_layout;
using ui::ThemeProps;

namespace {

constexpr platform::Color CAPTION_COLOR = 0x6B6F76;
constexpr double FIELD_FONT_SIZE = 20;
constexpr double LINE_HEIGHT = 40;
constexpr double BAND_PADDING = 10;
// Two lines and the padding at both ends: 2 * 40 + 2 * 10 = 100.
constexpr double BAND_HEIGHT = 2 * LINE_HEIGHT + 2 * BAND_PADDING;
constexpr double COUNTDOWN_HEIGHT = 80;
constexpr platform::Size BUTTON_SIZE{110, 40};
constexpr double DISABLED_ALPHA = 0.5;

/// Where the second and the third field of a line begin.
constexpr double SECOND_FIELD = 215;
constexpr double THIRD_FIELD = 425;

// The states in which a round is open to new players.
bool takesPlayers(const std::string& state) {
    return state == "registration" || state == "wait_for_players";
}

model::TextPropVO styleAt(std::string_view name, double size, const std::string& text) {
    model::TextPropVO style = ui::textStyle(name, text);
    style.fontSize = size;
    return style;
}

} // namespace

TourneyDetails::TourneyDetails() {
    _termsBand = &addChild(getRoundedRect(blockWidth(), BAND_HEIGHT, SHADE));
    _displayId = &addChild(getLabel(ui::textStyle("TourneyLobby.Title")));
    _displayId->setColor(INK);
    _displayId->setHeight(LINE_HEIGHT);
    _displayId->setPosition(TEXT_INSET, BAND_PADDING);
    Sprite& termsLine = add<Sprite>();
    termsLine.setY(BAND_PADDING + LINE_HEIGHT);
    _entry = &addField(termsLine, "Entry", TEXT_INSET, SECOND_FIELD - TEXT_INSET);
    _prize = &addField(termsLine, "Prize ", SECOND_FIELD, 360);

    // The parts from here on are children of `_standing`, so their y counts from the lower band's
    // top.
    _standing = &add<Sprite>();
    _standing->setY(BAND_HEIGHT + GAP);
    _standingBand = &_standing->addChild(getRoundedRect(blockWidth(), BAND_HEIGHT, SHADE));
    createCountdown();
    _statusLine = &_standing->add<Sprite>();
    _status = &addField(*_statusLine, "Status ", TEXT_INSET, SECOND_FIELD - TEXT_INSET);
    _level = &addField(*_statusLine, "Level ", SECOND_FIELD, THIRD_FIELD - SECOND_FIELD);
    _chips = &addField(*_statusLine, "TChips ", THIRD_FIELD, 165);
    _playersLine = &_standing->add<Sprite>();
    _players = &addField(*_playersLine, "Registered Players ", TEXT_INSET, THIRD_FIELD - TEXT_INSET);
    _register = &addButton("Register");
    _unregister = &addButton("Unregister");
}

/// Adds a caption, and gives the label for the value that follows it.
platform::Label& TourneyDetails::addField(Sprite& line, const std::string& caption, double x, double width) {
    TextPropVO style = styleAt("TourneyLobby.Title", FIELD_FONT_SIZE, caption);
    style.height = FIELD_FONT_SIZE * 1.4;
    style.y = (LINE_HEIGHT - style.height) / 2;
    style.x = x;
    style.fontColor = CAPTION_COLOR;
    Label& name = line.addChild(getLabel(style));
    // Shrinks the caption to its text, as the value's start is worked out from this width.
    name.setFit(Label::Fit::Width);

    style.text.clear();
    style.x += name.width() + GAP;
    // The value takes what is left, less a gap: Level spans 215 to 425, so its value ends at 425 -
    // GAP whatever the caption's width.
    style.width = x + width - style.x - GAP;
    style.fontColor = INK;
    return line.addChild(getLabel(style));
}

platform::Button& TourneyDetails::addButton(const std::string& caption) {
    Button& button = _playersLine->addChild(makeJoinButton({.fontName = "lightFont",
                                                            .fontSize = 16,
                                                            .fontColor = ThemeProps::BLACK_COLOR,
                                                            .width = BUTTON_SIZE.width,
                                                            .height = BUTTON_SIZE.height,
                                                            .text = caption}));
    button.setTouchMargin(BAND_PADDING);
    return button;
}

void TourneyDetails::createCountdown() {
    constexpr std::array UNITS{"Days", "Hours", "Minutes", "Seconds"};
    constexpr double BOX_TOP = 24;
    constexpr double BOX_GAP = 10;

    _countdown = &_standing->add<Sprite>();
    _countdown->setY(BAND_PADDING);
    Label& lead = _countdown->addChild(getLabel(styleAt("TourneyLobby.Label", 25, "Start In ")));
    lead.setPosition(TEXT_INSET, BOX_TOP);

    double x = SECOND_FIELD;
    // The order of the boxes has to match that of the parts in `showRemainingTime`, which fills
    // them by index.
    for (std::size_t unit = 0; unit < UNITS.size(); ++unit) {
        Image& box = _countdown->addChild(getNewAppUIImage("tourneyTimerBg"));
        box.setPosition(x, BOX_TOP);
        Label& caption = _countdown->addChild(getLabel(styleAt("TourneyLobby.Info", 12, UNITS.at(unit))));
        caption.setX(x);

        Label& value = _countdown->addChild(getLabel(styleAt("TourneyLobby.Label", 25, "00")));
        value.setPosition(box.position());
        value.setSize(box.width(), box.height());
        value.setAlign(platform::Align::Center);
        value.setColor(ThemeProps::WHITE_COLOR);
        _timeBoxes.at(unit) = &value;
        x += box.width() + BOX_GAP;
    }
}

void TourneyDetails::showRound(const Json& row) {
    const std::string state = textAt(row, "state");
    const std::string prize = textAt(row, "prize");
    _displayId->setText(textAt(row, "tourneyDisplayID"));
    _entry->setText(textAt(row, "entry"));
    // "500" becomes "500 INR", while an empty prize or "TBA" stays without the currency.
    _prize->setText(prize.empty() || prize == "TBA" ? prize : prize + " INR");
    _players->setText(textAt(row, "player_count"));
    // A round that an update has filled still has the display state "Registering".
    _status->setText(state == "full" ? "Full" : textAt(row, "display_state"));

    if (takesPlayers(state) || state == "starting")
        _level->setText(" ");
    else
        showLevel(row);

    _countdown->setVisible(takesPlayers(state) || state == "announced" || state == "full");
    // With a start at 1000 and a server clock at 910 this counts from 90. Out of view it gets 0,
    // which stops the timer at once.
    startCountdown(_countdown->isVisible() ? numberAt(row, "startUtcTimer") - Global::serverTimer : 0);
}

void TourneyDetails::showLevel(const Json& row) {
    const auto level = optionalTextAt(row, "level_id");
    _level->setText(level ? fmt::format("{} (Bet {})", *level, betAt(row, *level)) : "");
}

void TourneyDetails::showChips(const Json& row) {
    const Json& ranks = member(member(row, "rankObj"), "tournament_ranks");
    // Ranks are keyed by account id. If the player has no entry, the chips shown before stay.
    if (const Json* own = findMember(ranks, std::to_string(model::QVAppModel::getInstance().accountId)))
        _chips->setText(toText(element(*own, 2)));
}

void TourneyDetails::showButtons(const std::string& state, bool isRegistered) {
    // A registered player can still leave a full round, but a player who is not registered can
    // enter only while it is open.
    const bool canWithdraw = isRegistered && (takesPlayers(state) || state == "full");
    const bool canEnter = !isRegistered && takesPlayers(state);
    // Take "full": an unregistered player keeps a Register button that was showing, now greyed,
    // while a registered player's is hidden, as this test fails and `canEnter` is false.
    const bool isOutOfReach = (state == "full" && !isRegistered) || state == "announced" ||
                              (state == "starting" && isRegistered) || state == "winners";
    _unregister->setVisible(canWithdraw);
    // Out of reach, Register is greyed if it shows, and is not brought back if it does not.
    if (!isOutOfReach)
        _register->setVisible(canEnter);
    _register->setEnabled(canEnter);
    // Its caption is faded with it: a greyed plate alone still reads as a button to press.
    _register->setAlpha(canEnter ? 1 : DISABLED_ALPHA);
}

void TourneyDetails::hideButtons() {
    _register->setVisible(false);
    _unregister->setVisible(false);
}

void TourneyDetails::clearData() {
    for (Label* value : {_displayId, _entry, _prize, _status, _level, _chips, _players})
        value->setText({});
    _countdown->setVisible(false);
    // Otherwise the ticks would go on writing to the hidden boxes.
    _timer.cancel();
}

void TourneyDetails::layOut() {
    const double countdownHeight = _countdown->isVisible() ? COUNTDOWN_HEIGHT : 0;
    _termsBand->setWidth(blockWidth());
    // With the countdown the band is 100 + 80 = 180 high and its lines start at 90 and 130;
    // without it, 100, 10 and 50.
    _standingBand->setSize(blockWidth(), BAND_HEIGHT + countdownHeight);
    _statusLine->setY(BAND_PADDING + countdownHeight);
    _playersLine->setY(_statusLine->y() + LINE_HEIGHT);
    for (Button* button : {_register, _unregister})
        button->setX(blockWidth() - BUTTON_SIZE.width - TEXT_INSET);
}

void TourneyDetails::startCountdown(double seconds) {
    // A start in the past counts as 0, so the countdown does not begin below zero.
    _remainingTime = seconds > 0 ? roundHalfUp(seconds) : 0;
    _timer = every(1s, [this] {
        --_remainingTime;
        showRemainingTime();
    });
    // Shows the first value without waiting a second. It has to follow the timer's start, because
    // for 0 it cancels that timer.
    showRemainingTime();
}

void TourneyDetails::showRemainingTime() {
    const auto [days, hours, minutes, seconds] = Lib::convertToDDHHMMSS(_remainingTime);
    for (std::size_t unit = 0; const std::string& value : {days, hours, minutes, seconds})
        _timeBoxes.at(unit++)->setText(value);
    // Runs on each tick too, so the countdown ends itself after showing zero.
    if (_remainingTime <= 0)
        _timer.cancel();
}

} // namespace rummy::lobby
