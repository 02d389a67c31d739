/*
 * Shows the game's facts in items that the layout describes and that are looked up by their
 * varName. createGameInfoItems() has to run first, because show() silently skips a name without an
 * item. After that, update() and updateTourneyData() write the values from the model, and
 * updateGameBetVisibility() decides which amounts are in sight.
 */
#include "table/seats/GameInfoBar.h"

#include "core/Global.h"
#include "core/Numbers.h"
#include "model/QVAppModel.h"
#include "table/TableContext.h"
#include "table/TableTexts.h"
#include "ui/Layout.h"

#include <fmt/format.h>

namespace rummy::table {

using core::Global;

namespace {

// One whole varName, not a list to be split: item() compares the full string, so it must match the
// layout's spelling exactly.
constexpr std::string_view IDS = "id~roundId~gameId";
constexpr double INDENT = 30;
constexpr double ICON_GAP = 5;

} // namespace

/// One fact of the info bar: a value, with or without an icon.
class GameInfoItem : public TableComp {
public:
    void update(const std::string& value) {
        const std::string title = posData.attribute("name");
        // A titled item gets a dash after its value, as in "Points -"; an untitled one, or the one
        // titled "Game Id:", shows the value alone.
        if (_value)
            _value->setText(title.empty() || title == "Game Id:" ? value : value + " -");
    }

    void place() { setPosition(INDENT + posData.number("lx"), posData.number("ly")); }

private:
    void createView() override {
        std::string icon = posData.attribute("iconName");
        const std::string& currency = game().tableConfigVO.betIconType;
        // An item with any icon waits for the currency to be known. Without it no label is made,
        // and update() relies on the null _value to skip the item.
        if (!icon.empty() && currency.empty())
            return;
        // The layout's "betIcon" is a placeholder: the currency's name plus "Icon" gives the
        // picture, except on iOS, which has one picture for all currencies.
        if (icon == "betIcon")
            icon = Global::isIos() ? "realChips" : currency + "Icon";

        // The hidden state is checked first, so it decides the style even for an item with an
        // icon.
        const char* style = posData.attribute("state") == "hidden" ? "GameIDText"
                            : icon.empty()                         ? "GameNameText"
                                                                   : "ValueTxt";
        _value = &addText(getTextVO(ui::layoutAt("UI.GameScreen.GameInfoBarDetails.TextProp").child(style)));
        // An icon 20 wide puts the text at 25.
        if (!icon.empty())
            _value->setX(addImage(icon).width() + ICON_GAP);
    }

    Label* _value = nullptr;
};

void GameInfoBar::createGameInfoItems() {
    // A second call would add every item again on top of the first set.
    if (!_compList.empty())
        return;
    for (const core::Xml& element : ui::layoutAt("UI.GameScreen.GameInfoBarDetails.Items").children("Item")) {
        auto added = platform::makeOwned<GameInfoItem>();
        // Filled before it joins the bar, as place() and createView() both read posData.
        added->msgModel = msgModel;
        added->posData = element;
        added->place();
        // The bar takes over ownership of the item, and the list keeps a plain pointer to it.
        _compList.push_back(&addChild(std::move(added)));
    }
    updateGameBetVisibility(Global::IS_VISIBLE_BET_DETAILS);
}

void GameInfoBar::update() {
    const model::TableConfigVO& config = game().tableConfigVO;
    const bool isPoints = config.isPointsTable();
    show("type",
         msgModel->isMultiWinnerTourney ? tourneyTitle() : model::QVAppModel::getTypeValue(config.type));
    // A points table shows the price of one point, other tables the initial wager.
    show("bet", core::numberText((isPoints ? config.amountPerPoint : config.initialWagerAmount).amount));
    show("prize", core::numberText(game().potVO.winningAmount.amount));
    show(IDS, idsText());
    updateGameBetVisibility(Global::IS_VISIBLE_BET_DETAILS);
}

void GameInfoBar::updateTourneyData() {
    show("type", tourneyTitle());
    // Writes the ids only while the tourney has no table yet; otherwise they stay as update() left
    // them.
    if (msgModel->tourneyVO && msgModel->tourneyVO->tableID == WAITING)
        show(IDS, std::string(WAITING));
}

void GameInfoBar::updateGameBetVisibility(bool isShown) {
    if (GameInfoItem* bet = item("bet"))
        bet->setVisible(isShown);
    // A points table keeps its prize hidden even when bet details are switched on.
    if (GameInfoItem* prize = item("prize"))
        prize->setVisible(isShown && !game().tableConfigVO.isPointsTable());
}

void GameInfoBar::cleanUp() {
    for (GameInfoItem* each : _compList)
        each->update({});
}

GameInfoItem* GameInfoBar::item(std::string_view varName) const {
    const auto found = std::ranges::find_if(
        _compList, [&](const GameInfoItem* each) { return each->posData.attribute("varName") == varName; });
    return found == _compList.end() ? nullptr : *found;
}

void GameInfoBar::show(std::string_view varName, const std::string& value) {
    if (GameInfoItem* target = item(varName))
        target->update(value);
}

std::string GameInfoBar::tourneyTitle() const {
    if (!msgModel->tourneyVO)
        return {};
    const core::Xml titles = ui::layoutAt("UI.GameScreen.GameComponents.TourneyLobby.tourneyTitle");
    return shortened(titles.child(msgModel->tourneyVO->type).text(), 8, 6, "..");
}

std::string GameInfoBar::idsText() const {
    const std::string tableId = msgModel->tourneyVO ? msgModel->tourneyVO->tableID : "";
    // For a multi-winner tourney, an empty id and the literal text "null" count as waiting too.
    // Otherwise table 12, round 3 and game 456 read "12 - 3 - 456".
    if (msgModel->isMultiWinnerTourney && (tableId.empty() || tableId == WAITING || tableId == "null"))
        return std::string(WAITING);
    return fmt::format("{} - {} - {}", game().tableConfigVO.id, game().roundVO.roundId,
                       game().gameIdVO.gameId);
}

} // namespace rummy::table
