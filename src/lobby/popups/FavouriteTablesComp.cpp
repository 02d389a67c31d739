/*
 * Lists the player's favourite tables in a pop-up, one row each, with a message in place of the
 * rows when there are none. `createContent` ties the list to `_rows` once, and each `updateData`
 * takes the model's favourites into `_rows`, sorts them and then tells the list how many there
 * are. The rows raise events for a join or a removal and leave the list itself as it is.
 */
#include "lobby/popups/FavouriteTablesComp.h"

#include "core/Global.h"
#include "lobby/Widgets.h"
#include "lobby/list/RecordRow.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "rules/RummyEnums.h"
#include "ui/alerts/AlertButton.h"

#include <fmt/format.h>

namespace rummy::lobby {

using core::textAt;
using model::AppUIEvent;

namespace {

constexpr platform::Size SIZE{600, 590};
constexpr double LIST_HEIGHT = 440;

// A stake of 100 with the icon type "rs" gives "100     Cash", or "100     Real Chips" on iOS;
// every other icon type reads "Promo".
std::string stakeLine(const core::Json& row) {
    const char* cash = core::Global::isIos() ? "Real Chips" : "Cash";
    return textAt(row, "initial_wager_amount") + "     " +
           (textAt(row, "betIconType") == "rs" ? cash : "Promo");
}

std::string detailsLine(const core::Json& row) {
    std::string game = textAt(row, "game_type");
    if (rules::isPointsGame(textAt(row, "type")))
        game += " - " + textAt(row, "amount_per_point");
    // With 3 waiting players a points game reads like "Points - 0.5,  6 Seats,  3 Waiting"; a
    // count of zero turns the last part into "Open".
    const bool hasWaiting = core::numberAt(row, "table_player_count") > 0;
    return fmt::format("{},  {} Seats,  {}", game, textAt(row, "maximum_number_of_players"),
                       hasWaiting ? textAt(row, "table_player_count") + " Waiting" : "Open");
}

/// One favourite table.
class FavTablesItemRenderer : public RecordRow {
public:
    static constexpr double HEIGHT = 88;

    FavTablesItemRenderer()
        : RecordRow(HEIGHT), _icon(add<CurrencyIcon>()),
          _stake(addText(*this, ui::textStyle("FavTables.TableType"), {56, 12, 340, 34})),
          _details(addText(*this, ui::textStyle("FavTables.DetailsText"), {20, 48, 372, 26})) {
        _icon.setPosition(32, 29);

        Button& join = _rightEnd.addChild(makeJoinButton(ui::textStyle("FavTables.JoinButton")));
        // Offsets run left from the origin of `_rightEnd`: the button's right edge stays at -80
        // whatever its width, which leaves room for the removal icon at -40.
        join.setPosition(-80 - join.width(), (HEIGHT - join.height()) / 2);
        onTap(join, [this](const model::Row& row) {
            // On this row's copy only, so that a join from the lobby list still asks.
            (*row)["isFromFavorite"] = true;
            dispatch(AppUIEvent::SEND_JOIN_REQUEST_CLICKED, row);
        });
        onTap(addIconButton(_rightEnd, "tabClose", {-40, HEIGHT / 2}, 1.5), [this](const model::Row& row) {
            // A row without a key raises nothing, since the removal event names the table by that
            // key alone.
            if (const std::string key = textAt(*row, "hashmap"); !key.empty())
                dispatch(AppUIEvent::FAV_DELETE_CLICKED, key);
        });
    }

private:
    void commitData(const core::Json& record) override {
        _icon.showRupee(showsRupee(textAt(record, "betIconType")));
        _stake.setText(stakeLine(record));
        _details.setText(detailsLine(record));
    }

    CurrencyIcon& _icon;
    Label& _stake;
    Label& _details;
};

} // namespace

FavouriteTablesComp::FavouriteTablesComp()
    : LobbyPopup(SIZE, ui::langText("FavTableTitle"), ui::ThemeProps::BLACK_COLOR, 0.6) {}

void FavouriteTablesComp::createContent() {
    // The box spans y 60 to 500, so the line falls at 500 and the Close button at 520, within the
    // panel's 590.
    const platform::Rect area{INSET, CONTENT_TOP, SIZE.width - 2 * INSET, LIST_HEIGHT};
    _message = &addText(ui::textStyle("General.Info", "Currently you do not have any Favorite Tables"), area);
    _list = &_panel->addChild(makeList({area.width, area.height}));
    _list->setPosition(area.x, area.y);
    RecordRow::use<FavTablesItemRenderer>(*_list, _rows);
    _panel->addChild(getFLRectSprite(area.width, 1, ui::ThemeProps::LIGHT_GRAY_COLOR))
        .setPosition(area.x, area.bottom());

    Button& close = _panel->addChild(ui::AlertButton::makeButton("Close"));
    close.setPosition((SIZE.width - close.width()) / 2, area.bottom() + 20);
    close.setTouchMargin(10);
    listen(close, platform::TouchEvent::TAP, [this] { hide(); });
}

void FavouriteTablesComp::updateData() {
    // A missing favourites list counts as an empty one and brings up the message too.
    _rows = model::QVAppModel::getInstance().favoriteTables.value_or(model::RowList{});
    sortRows(_rows, "orderIndex");
    _list->setRowCount(_rows.size());
    _message->setVisible(_rows.empty());
}

} // namespace rummy::lobby
