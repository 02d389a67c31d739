/*
 * Gives the lobby list its two kinds of row, table configurations and tournaments, on one shared
 * frame. The base constructor builds the columns, the icon and the action button once; after that,
 * commitData() only replaces texts and visibility as a row passes from record to record. Taps
 * leave as events that carry the record held by RecordRow, so the listeners need no row index.
 */
#include "lobby/list/ItemRenderers.h"

#include "core/Json.h"
#include "core/Log.h"
#include "lobby/Widgets.h"
#include "model/events/AppUIEvent.h"
#include "rules/RummyEnums.h"

namespace rummy::lobby {

using core::textAt;
using model::AppUIEvent;
using model::Row;

namespace {

constexpr double NAME_X = 10;
constexpr double AMOUNT_X = 200;
constexpr double COLUMN_GAP = 6;
constexpr double ICON_WIDTH = 26;
// Measured from the row's right end, hence negative: in a row 900 wide the button starts at 780.
constexpr double ACTION_X = -120;

} // namespace

void LobbyItemRenderer::Column::show(std::string figureText, std::string remarkText) const {
    figure->setText(std::move(figureText));
    remark->setText(std::move(remarkText));
}

LobbyItemRenderer::LobbyItemRenderer(double countX, double countWidth) : RecordRow(HEIGHT) {
    // The name gets 200 - 10 - 12 = 178. With a count column at 320 the amount gets 320 - 200 - 6
    // = 114, and its figure, moved 30 to the right for the icon, keeps 84.
    _name = addColumn(NAME_X, AMOUNT_X - NAME_X - 2 * COLUMN_GAP);
    _amount = addColumn(AMOUNT_X, countX - AMOUNT_X - COLUMN_GAP, ICON_WIDTH + 4);
    _count = addColumn(countX, countWidth);
    for (Label* figure : {_amount.figure, _count.figure})
        figure->setFontSize(22);
    _icon = &add<CurrencyIcon>();
    _icon->setScale(0.85);
    _icon->setPosition(AMOUNT_X + ICON_WIDTH / 2 - 2, 28);

    _action = &_rightEnd.addChild(makeJoinButton(ui::textStyle("ListComp.ActionButton")));
    _action->setPosition(ACTION_X, (HEIGHT - _action->height()) / 2);
}

LobbyItemRenderer::Column LobbyItemRenderer::addColumn(double x, double width, double figureIndent) {
    TextPropVO figure = ui::textStyle("ListComp.GameNameText");
    figure.fontColor = accentColor();
    return {&addText(*this, figure, {x + figureIndent, 12, width - figureIndent, 32}),
            &addText(*this, ui::textStyle("ListComp.InfoTxt"), {x, 44, width, 24})};
}

LobbyCGamesItemRenderer::LobbyCGamesItemRenderer() : LobbyItemRenderer(320, 90) {
    _watch = &_rightEnd.addChild(getTransparentButton(60, 70));
    // The eye's button spans -200 to -140 from the right end, which leaves a gap of 20 before the
    // action button.
    _watch->setPosition(ACTION_X - 80, 5);
    Image& eye = _watch->addChild(getNewAppUIImage("watchBtn"));
    eye.setPosition(50 - eye.width(), (70 - eye.height()) / 2);

    onTap(*_watch, [this](const Row& row) { dispatch(AppUIEvent::WATCH_BUTTON_CLICKED, row); });
    onTap(*_action, [this](const Row& row) {
        core::Log::LogMessage("Table Joing Request ======");
        dispatch(AppUIEvent::JOIN_BUTTON_CLICKED, row);
    });
}

void LobbyCGamesItemRenderer::commitData(const core::Json& record) {
    std::string name = textAt(record, "game_type");
    // Points games differ by their stake per point, so a game type "X" with 0.5 a point reads
    // "X-0.5".
    if (rules::isPointsGame(textAt(record, "type")))
        name += "-" + textAt(record, "amount_per_point");
    const std::string seats = textAt(record, "maximum_number_of_players");

    _name.show(std::move(name), textAt(record, "player_count") + " playing");
    _amount.show(textAt(record, "initial_wager_amount"), seats + " Players");
    _count.show(textAt(record, "table_player_count") + " / " + seats,
                core::numberAt(record, "table_player_count") > 0 ? "Registering" : "Open");
    _icon->showRupee(showsRupee(textAt(record, "betIconType")));
    // A record without "play" hides the button too, as its number is then NaN, which is not
    // greater than 0.
    _watch->setVisible(core::numberAt(record, "play") > 0);
}

// The base constructor has already made the button when the caption is looked up. The button must
// keep a child named "caption" that is a Label, or the cast throws.
LobbyTourneyItemRenderer::LobbyTourneyItemRenderer()
    : LobbyItemRenderer(370, 114), _caption(dynamic_cast<Label&>(*_action->getChildByName("caption"))) {
    onTap(*_action, [this](const Row& row) { dispatch(AppUIEvent::TRNY_JOIN_BUTTON_CLICKED, row); });
}

void LobbyTourneyItemRenderer::commitData(const core::Json& record) {
    const std::string state = textAt(record, "display_state");
    // These states leave nothing to join, so the caption becomes "View", as it does for a
    // registered player. The tap sends the same event under either caption.
    const bool isClosed = state == "Completed" || state == "Aborted" || state == "Running";

    _name.show("Entry - " + textAt(record, "entry"), textAt(record, "tourneyDisplayID"));
    _amount.show(textAt(record, "prize"), textAt(record, "start_date_string"));
    _count.show(textAt(record, "player_count"), state);
    _caption.setText(isClosed || core::flagAt(record, "registered") ? "View" : "Join");
}

} // namespace rummy::lobby
