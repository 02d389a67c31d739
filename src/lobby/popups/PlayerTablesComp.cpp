/*
 * Lists the tables the player has open and, on a tap, raises the event that asks to go back to
 * one. `createContent` builds the header, the list and the message once. `updateData` refills
 * `_rows` from the model's active tables, matched by key to the lobby's configuration, before it
 * gives the list its count.
 */
#include "lobby/popups/PlayerTablesComp.h"

#include "lobby/Widgets.h"
#include "lobby/list/ListHeaderBar.h"
#include "lobby/list/RecordRow.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"

namespace rummy::lobby {

using core::textAt;
using model::QVAppModel;
using ui::ThemeProps;

namespace {

constexpr platform::Size SIZE{580, 392};
// Four rows of 64 fit without scrolling; a fifth has to be scrolled to.
constexpr double LIST_HEIGHT = 256;

/// One running table.
class PlayerGamesItemRenderer : public RecordRow {
public:
    static constexpr double HEIGHT = 64;

    PlayerGamesItemRenderer() : RecordRow(HEIGHT), _tableId(addCell(20, 300)), _seats(addCell(340, 180)) {
        onTap(_background, [this](const model::Row& row) {
            dispatch(model::AppUIEvent::OPEN_PLAYER_TABLE,
                     {textAt(*row, "key"), textAt(*row, "table_id"), textAt(*row, "server")});
        });
    }

private:
    Label& addCell(double x, double width) {
        TextPropVO style = ui::textStyle("ListComp.InfoTxt");
        style.fontSize = 20;
        style.fontColor = ThemeProps::BLACK_COLOR;
        return addText(*this, style, {x, 0, width, HEIGHT});
    }

    void commitData(const core::Json& record) override {
        _tableId.setText(textAt(record, "table_id"));
        _seats.setText(textAt(record, "seats"));
    }

    Label& _tableId;
    Label& _seats;
};

} // namespace

PlayerTablesComp::PlayerTablesComp()
    : LobbyPopup(SIZE, "My Running Tables", ThemeProps::getThemeColor(ThemeProps::BG_COLOR), 0.3) {}

void PlayerTablesComp::createContent() {
    const double width = SIZE.width - 2 * INSET;
    addCloseImage();
    _message = &addText(ui::textStyle("General.Info", "Currently you don't have any running tables"),
                        {INSET, CONTENT_TOP, width, SIZE.height - CONTENT_TOP - INSET});

    _header = &_panel->add<Sprite>();
    _header->setPosition(INSET, CONTENT_TOP);
    _header->addChild(getFLRectSprite(width, ListHeaderBar::HEIGHT, ThemeProps::LIGHT_GREY));
    _header->add<ListHeaderBar>(ListHeaderBar::readColumns(
        QVAppModel::getInstance().appConfig.at("Game.RummyConfig.PlayerTablesHeader.ListHeader")));

    _list = &_panel->addChild(makeList({width, LIST_HEIGHT}));
    _list->setPosition(INSET, CONTENT_TOP + ListHeaderBar::HEIGHT);
    RecordRow::use<PlayerGamesItemRenderer>(*_list, _rows);
}

void PlayerTablesComp::updateData() {
    const QVAppModel& model = QVAppModel::getInstance();
    _rows.clear();
    for (const model::Row& table : model.activeTablesData) {
        // A table whose key finds no lobby row is left out, as its seat count comes from there.
        // The count is written into the record that the model holds, so that the row renderer can
        // read it like the table's own fields.
        if (const model::Row config = model.getLobbyRow(textAt(*table, "key"))) {
            (*table)["seats"] = core::member(*config, "maximum_number_of_players");
            _rows.push_back(table);
        }
    }
    _list->setRowCount(_rows.size());
    // These two follow the model's list rather than the filtered `_rows`, and just one of them
    // shows at a time.
    _header->setVisible(!model.activeTablesData.empty());
    _message->setVisible(model.activeTablesData.empty());
}

} // namespace rummy::lobby
