/*
 * Shows a grid of points with one column per seat, between a band of names and a band of totals.
 * createView() builds the fixed labels and a scrolling list; display() then stores a board, fills
 * the bands and tells the list how many rows there are. The list asks for rows as needed and draws
 * them from the stored board, so the board must be in place before the row count changes.
 */
#include "table/windows/Scoreboard.h"

#include "platform/controls/List.h"
#include "table/TableTexts.h"
#include "ui/alerts/GenericPopBg.h"

namespace rummy::table {

using platform::Rect;
using ui::GenericPopBg;
using ui::ThemeProps;

namespace {

constexpr platform::Size PANEL{620, 460};
constexpr double ROW_HEIGHT = 50;
constexpr double BAND_HEIGHT = 60;
// Leaves one band's height between the panel's title and the list, where the header goes. The
// footer starts at the list's bottom edge.
constexpr Rect LIST{GenericPopBg::PADDING, GenericPopBg::PADDING + GenericPopBg::HEADER_HEIGHT + BAND_HEIGHT,
                    600, 250};
constexpr std::size_t COLUMNS = model::CLIENT_SEAT_COUNT;
constexpr double NUMBER_WIDTH = 45;
constexpr double FIRST_COLUMN_LEFT = 68;
// Columns are 84 wide at a step of 88, which leaves a gap of 4. Six end at 68 + 5 x 88 + 84 = 592,
// within the list's 600; a seventh would not fit.
constexpr double COLUMN_WIDTH = 84;
constexpr double COLUMN_STEP = 88;

/// A player's column within a band or row, one line high.
Rect cellBox(std::size_t column, const Rect& band) {
    // Half of the 28 height is taken from the centre: in a row 50 high the cell runs from 11 to
    // 39.
    return {band.x + FIRST_COLUMN_LEFT + COLUMN_STEP * static_cast<double>(column), band.center().y - 14,
            COLUMN_WIDTH, 28};
}

/// One game of the scoreboard, or the totals after a rejoin.
class ScoreboardItemRenderer : public TableComp {
public:
    ScoreboardItemRenderer() {
        addRectangle(ROW, ThemeProps::WHITE_COLOR);
        addRectangle({0, ROW.bottom() - 1, ROW.width, 1}, ThemeProps::LIGHT_GRAY_COLOR);
        _number = &addText(infoStyle(18), {12, 0, NUMBER_WIDTH, ROW.height});
        _number->setColor(ThemeProps::POSTIVE_BUT_OVER_COLOR);
        for (std::size_t column = 0; column < COLUMNS; ++column) {
            const Rect box = cellBox(column, ROW);
            _cells[column] = {&addIcon("rejoinicon", {box.x + 6, box.center().y}),
                              &addIcon("showicon", box.center()), &addIcon("crossicon", box.center()),
                              &addText(infoStyle(20), box)};
        }
    }

    // A view may be drawn again for another row, so every text, colour and visibility is set each
    // time, even to its plain state.
    void draw(const model::ScoreboardRowVO& row) {
        // A negative id marks the totals after a rejoin: they carry no game number and are written
        // in red.
        const bool isRejoinRow = row.gameID < 0;
        _number->setText(isRejoinRow ? "" : std::to_string(row.gameID));
        for (std::size_t column = 0; column < COLUMNS; ++column) {
            const auto entry = column < row.rowInfo.size() ? row.rowInfo[column] : model::ScoreboardCellVO{};
            // The text is compared, not a number, so an empty cell does not count as zero points.
            const bool isShow = entry.gamePoints == "0";
            const Cell& cell = _cells[column];
            cell.points->setText(entry.gamePoints);
            cell.points->setColor(isRejoinRow ? ThemeProps::RED_COLOR : ThemeProps::BLACK_COLOR);
            // At most one icon shows: rejoin comes before show, and show before out of round. A
            // rejoined player with "0" points gets the rejoin icon alone.
            cell.rejoin->setVisible(entry.isPlayerRejoin);
            cell.show->setVisible(!entry.isPlayerRejoin && isShow);
            cell.outOfRound->setVisible(!entry.isPlayerRejoin && !isShow && entry.isPlayerOutOfRound);
        }
    }

private:
    static constexpr Rect ROW{0, 0, LIST.width, ROW_HEIGHT};

    // The parts share one column's box and lie over one another.
    struct Cell {
        Image* rejoin;
        Image* show;
        Image* outOfRound;
        Label* points;
    };

    Image& addIcon(std::string_view name, platform::Point centre) {
        Image& icon = addImage(name, centre);
        icon.centerPivot();
        return icon;
    }

    Label* _number;
    std::array<Cell, COLUMNS> _cells{};
};

} // namespace

void Scoreboard::createView() {
    addPanel(PANEL, "Scoreboard");
    addCloseButton("Close", {LIST.right() - 28, GenericPopBg::PADDING + GenericPopBg::HEADER_HEIGHT / 2},
                   0.7);

    const Rect header{LIST.x, LIST.y - BAND_HEIGHT, LIST.width, BAND_HEIGHT};
    const Rect footer{LIST.x, LIST.bottom(), LIST.width, BAND_HEIGHT};
    addRectangle(header, ThemeProps::LIGHT_GRAY_COLOR);
    addRectangle(footer, ThemeProps::LIGHT_GRAY_COLOR);
    addText(infoStyle(18, "center", "Total"), {footer.x + 4, footer.y, FIRST_COLUMN_LEFT - 8, footer.height});
    for (std::size_t column = 0; column < COLUMNS; ++column) {
        _titles.push_back(&addText(infoStyle(18), cellBox(column, header)));
        _totals.push_back(&addText(infoStyle(22), cellBox(column, footer)));
    }

    _list = &add<platform::List>(platform::Size{LIST.width, LIST.height});
    _list->setPosition(LIST.x, LIST.y);
    _list->setThumb(getNewAppUIImage("scrollbtn"));
    // Rows are read from _board at the time of drawing, not when the list is built.
    _list->setRowViews<ScoreboardItemRenderer>(
        ROW_HEIGHT, [] { return platform::makeOwned<ScoreboardItemRenderer>(); },
        [this](ScoreboardItemRenderer& view, std::size_t row) { view.draw(_board.scoreboard.at(row)); });
}

void Scoreboard::update() {
    display(game().scoreboardVO);
}

void Scoreboard::display(model::ScoreboardVO board) {
    _board = std::move(board);
    // A short list is padded with blanks and a long one is cut, so the loop can index every
    // column. This is also how an empty board wipes the names and totals.
    _board.playerList.resize(COLUMNS);
    _board.playerTotals.resize(COLUMNS);
    for (std::size_t column = 0; column < COLUMNS; ++column) {
        _titles[column]->setText(shortened(_board.playerList[column], 8, 5));
        _totals[column]->setText(_board.playerTotals[column]);
    }
    _list->setRowCount(_board.scoreboard.size());
}

} // namespace rummy::table
