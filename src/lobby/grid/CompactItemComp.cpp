/*
 * Runs one block of the grid, whose state is a filtered and sorted list of tables, _tables, and an
 * index into it, _chosen. updateOnChipsChange() sets the currency and calls showSeats(), which
 * rebuilds the list and calls showAmount(), which sets the index and the label. openSelector()
 * offers the same list in a pop-up, whose choice comes back as an event and is matched in
 * updateAmt(). join() sends the table at the index. Until updateOnChipsChange() has run, the list
 * is empty and there is nothing to join.
 */
#include "lobby/grid/CompactItemComp.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "lobby/Widgets.h"
#include "lobby/grid/AmountSelector.h"
#include "lobby/grid/CompactSelectButton.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/display/Stage.h"
#include "rules/RummyEnums.h"

namespace rummy::lobby {

using model::AppUIEvent;
using model::BetEntry;
using platform::TouchEvent;
using ui::ThemeProps;

namespace {

constexpr double MARGIN = 16;
constexpr double TITLE_WIDTH = 116;
constexpr double HEADER_HEIGHT = 26;
constexpr double AMOUNT_WIDTH = 180;
constexpr double SEATS_WIDTH = 116;
constexpr double FIELD_GAP = 14;
constexpr double FIELDS_WIDTH = AMOUNT_WIDTH + FIELD_GAP + SEATS_WIDTH;

} // namespace

CompactItemComp::CompactItemComp(std::string type, model::CompactViewItemVO item, int compIndex)
    : _type(std::move(type)), _item(std::move(item)) {
    // Both rectangles are 1 by 1. layOut() scales the background to the block, and the faint
    // layer, as its child, stretches with it.
    _background = &addChild(
        getFLRectSprite(1, 1, compIndex % 2 == 1 ? ThemeProps::LIGHT_GRAY_COLOR : ThemeProps::WHITE_COLOR));
    _faintLayer = &_background->addChild(getFLRectSprite(1, 1, ThemeProps::JOIN_BUTTON_COLOR));
    _faintLayer->setAlpha(0.18);
    listen(*_faintLayer, TouchEvent::TAP, [this] { closeSelector(); });

    TextPropVO title = ui::textStyle("CompactView.titleTxt", core::toUpper(_item.itemDisplayName));
    title.fontColor = gridTextColor();
    title.bold = true;
    _title = &addText(*this, title, {MARGIN, 0, TITLE_WIDTH, title.height});

    _fields = &add<Sprite>();
    _amountField = &addField(isPoints() ? "Per Point" : "Bet Amount", 0, AMOUNT_WIDTH);
    _seatsField = &addField("Players", AMOUNT_WIDTH + FIELD_GAP, SEATS_WIDTH);
    _seatsField->face().setIconName("players_icon");
    _joinButton = &addChild(makeJoinButton(ui::textStyle("CompactView.JoinButton")));

    listen(*_amountField, TouchEvent::TAP, [this] { openSelector(); });
    listen(*_seatsField, TouchEvent::TAP, [this] { toggleSeats(); });
    listen(*_joinButton, TouchEvent::TAP, [this] { join(); });
    // The pop-up is a child of this block, so its choice is heard here.
    listen(*this, model::GameUIEvent::AMOUNT_SELECTOR,
           [this](const model::AmountChoice& choice) { updateAmt(choice); });
}

CompactSelectButton& CompactItemComp::addField(const std::string& header, double x, double width) {
    addText(*_fields, ui::textStyle("CompactView.HeaderTxt", header),
            {x + 2, -HEADER_HEIGHT, width - 2, HEADER_HEIGHT - 2});
    auto& field = _fields->add<CompactSelectButton>(width);
    field.setX(x);
    return field;
}

void CompactItemComp::layOut(platform::Size size) {
    // Centres the field together with the header above it. In a block 116 high, (116 - 56 + 26) /
    // 2 - 2 puts the field at y 41 and its header at y 15.
    const double fieldY = std::round((size.height - IconFigure::HEIGHT + HEADER_HEIGHT) / 2) - 2;
    const double joinX = size.width - MARGIN - _joinButton->width();
    _background->setScale(size.width, size.height);
    _title->setY(std::round((size.height - _title->height()) / 2));
    // Centres the fields in the room between the title and the button. With joinX at 500 they
    // start at (132 + 500 - 310) / 2 = 161, which leaves 29 on both sides.
    _fields->setPosition(std::round((MARGIN + TITLE_WIDTH + joinX - FIELDS_WIDTH) / 2), fieldY);
    _joinButton->setPosition(joinX, fieldY);
}

bool CompactItemComp::isPoints() const {
    return rules::isPointsGame(_type);
}

// A seat count other than 2 gives the list for six. showSeats(0) relies on that: it is called when
// both lists are empty, so it gets an empty one.
const std::vector<BetEntry>& CompactItemComp::tablesFor(int seats) const {
    if (_betIconType == "chip")
        return seats == 2 ? _item.pChipTwoBetArray : _item.pChipSixBetArray;
    return seats == 2 ? _item.rChipTwoBetArray : _item.rChipSixBetArray;
}

double CompactItemComp::stakeOf(const BetEntry& table) const {
    // The entry holds the whole wager, also at a points table; the amount per point is worked out
    // from it here, for the label, the pop-up and the join record alike.
    return isPoints() ? core::roundAmount(table.amt / model::QVAppModel::POINTS_PER_BET) : table.amt;
}

void CompactItemComp::updateOnChipsChange(std::string betIconType, std::size_t defaultIndex) {
    _betIconType = std::move(betIconType);
    _defaultIndex = defaultIndex;
    const bool hasTwo = !tablesFor(2).empty();
    const bool hasSix = !tablesFor(6).empty();
    _amountField->face().setIconName(_betIconType);
    _seatsField->enableArrow(hasTwo && hasSix);
    // Two seats come first, then six; 0 leaves the seat field blank.
    showSeats(hasTwo ? 2 : hasSix ? 6 : 0);
}

void CompactItemComp::toggleSeats() {
    // Stays as it is when the other seat count has no tables. Otherwise showSeats() also puts the
    // amount back to the default.
    if (const int other = _seats == 2 ? 6 : 2; !tablesFor(other).empty())
        showSeats(other);
}

void CompactItemComp::showSeats(int seats) {
    _seats = seats;
    _seatsField->face().setLabel(seats > 0 ? std::to_string(seats) : "");
    // A copy, so that filtering and sorting leave _item whole for the next change of seats or
    // currency.
    _tables = tablesFor(seats);
    // Amounts that are not numbers have to go before the sort, which needs values that can be
    // ordered. The list may end up empty, which showAmount() and join() allow for.
    std::erase_if(_tables,
                  [](const BetEntry& table) { return table.hashmap.empty() || std::isnan(table.amt); });
    std::ranges::stable_sort(_tables, {}, &BetEntry::amt);
    // A default beyond the end falls back to the lowest amount: index 6 in a list of four becomes
    // 0.
    showAmount(_defaultIndex < _tables.size() ? _defaultIndex : 0);
}

void CompactItemComp::showAmount(std::size_t index) {
    _chosen = index;
    // An empty list shows 0, and at() is not reached.
    _amountField->face().setLabel(core::numberText(_tables.empty() ? 0 : stakeOf(_tables.at(index))));
    closeSelector();
}

void CompactItemComp::openSelector() {
    // Another tap on the field replaces an open pop-up instead of adding a second one.
    closeSelector();
    std::vector<model::AmountChoice> amounts;
    amounts.reserve(_tables.size());
    // In the order of _tables, so that _chosen marks the same table in the pop-up.
    for (const BetEntry& table : _tables)
        amounts.push_back({_type, core::numberText(stakeOf(table)), table.hashmap});
    _selector = add<AmountSelector>(AMOUNT_WIDTH, _betIconType, std::move(amounts), _chosen);
    // The offset is (56 - 168) / 2 = -56, which puts the middle row of the wheel right over the
    // amount field.
    _selector->setPosition(_fields->x(), _fields->y() + (IconFigure::HEIGHT - AmountSelector::HEIGHT) / 2);
    _faintLayer->setVisible(true);
    // Listens on the stage, because a touch beside the pop-up may land outside this block. Only
    // the start of a touch counts, so a drag that begins on the wheel may leave it.
    _touchBeside = listen(*stage(), TouchEvent::TOUCH, [this](const platform::Touch& touch) {
        if (touch.phase == platform::TouchPhase::Began && _selector &&
            !_selector->localBounds().contains(_selector->globalToLocal(touch.stagePoint)))
            closeSelector();
    });
    // Sent last: CompactViewComp answers by moving the pop-up, which must be in place by then.
    dispatch(AppUIEvent::AMTSELECTOR_INIT, _type);
}

void CompactItemComp::keepSelectorWithin(const platform::Rect& area) {
    constexpr double GAP = 6;
    if (_selector)
        _selector->setY(
            std::max(area.y + GAP, std::min(_selector->y(), area.bottom() - GAP - AmountSelector::HEIGHT)));
}

// May be called with no pop-up open, as showAmount() and join() do.
void CompactItemComp::closeSelector() {
    _touchBeside.cancel();
    if (_selector)
        _selector->removeFromParent();
    _faintLayer->setVisible(false);
}

void CompactItemComp::updateAmt(const model::AmountChoice& choice) {
    // Matched by hashmap and not by position; a choice that is not in the present list changes
    // nothing.
    const auto table = std::ranges::find(_tables, choice.hashmap, &BetEntry::hashmap);
    if (table != _tables.end())
        showAmount(static_cast<std::size_t>(table - _tables.begin()));
}

void CompactItemComp::join() {
    closeSelector();
    if (_tables.empty())
        return;
    const BetEntry& table = _tables.at(_chosen);
    auto record = std::make_shared<core::Json>(core::Json{
        {"type", _type},
        {"game_type", _item.itemName},
        {"betIconType", _betIconType},
        {"maximum_number_of_players", _seats},
        {"hashmap", table.hashmap},
        {"initial_wager_amount", table.amt},
    });
    // The wager goes out for every type, and a points table adds the amount that the player saw.
    if (isPoints())
        (*record)["amount_per_point"] = stakeOf(table);
    dispatch(AppUIEvent::JOIN_BUTTON_CLICKED, record);
}

} // namespace rummy::lobby
