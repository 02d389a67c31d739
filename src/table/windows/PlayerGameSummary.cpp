#include "table/windows/PlayerGameSummary.h"

#include "core/Numbers.h"
#include "platform/controls/ScrollContainer.h"
#include "table/TableTexts.h"
#include "table/cards/CardComp.h"
#include "table/seats/AvatarUser.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

using ui::ThemeProps;

namespace {

constexpr double FRAME = 3;
constexpr platform::Rect STRIP{15, 84, 865, 115};
constexpr double NAME_LEFT = 92;
constexpr double GAME_SCORE_LEFT = 545;
constexpr double TOTAL_SCORE_LEFT = 785;
constexpr double CARD_STEP = 28;
constexpr double GROUP_GAP = 48;

bool isWinner(const model::PlayerScoreVO& entry) {
    return entry.gameResult == "winner" || entry.gameResult == "undying" ||
           (entry.gameResult == "melded" && entry.gamePoints == "0");
}

} // namespace

PlayerGameSummary::PlayerGameSummary(int index, const model::PlayerScoreVO& entry,
                                     const model::RummyGameVO& game) {
    addPlate({0, 0, SIZE.width, SIZE.height}, ThemeProps::LIGHT_GRAY_COLOR, "roundedPanel");
    const platform::Color color = isWinner(entry)
                                      ? ThemeProps::getThemeColor(ThemeProps::GAME_SUMMARY_WINNER_ROW_COLOR)
                                      : ThemeProps::WHITE_COLOR;
    addPlate({FRAME, FRAME, SIZE.width - 2 * FRAME, SIZE.height - 2 * FRAME}, color, "roundedPanel");
    add<AvatarUser>(index, 65, 62).setPosition(STRIP.x, 11);
    addText(ui::textStyle("GameSummaryScreen.PlayerDetails", entry.id)).setPosition(NAME_LEFT, 28);
    if (entry.dealBenfit)
        addText(infoStyle(12, "left", "Deal show - Half count"), {NAME_LEFT, 55, 200, 20});

    if (entry.meldMethod == "Auto")
        addImage("ppsIcon", {GAME_SCORE_LEFT - 12, 8}, 0.6);
    addScore("Game Score :", entry.gamePoints, GAME_SCORE_LEFT);
    addScore("Total Score :",
             game.tableConfigVO.isPointsTable() ? shortAmountText(entry.totalScore)
                                                : core::numberText(entry.totalScore),
             TOTAL_SCORE_LEFT);

    if (entry.gameResult != "undying" && entry.gameResult != "dropped")
        addCardStrip(entry.meldGroup, game.scoreVO.openJoker);
    if (entry.dealBenfit) {
        // A veil fades the cards as a whole; faded one by one, they would show through each other.
        Image& veil = addPlate({STRIP.x - 4, STRIP.y - 4, STRIP.width + 8, STRIP.height - 8}, color);
        veil.setAlpha(0.5);
        veil.setTouchable(false);
    }
    if (isWinner(entry))
        addImage("winnericon", {-14, -18}, 0.8);
}

void PlayerGameSummary::addScore(const std::string& title, const std::string& value, double valueLeft) {
    addText(infoStyle(18, "right", title), {valueLeft - 140, 27, 130, 32});
    addText(infoStyle(26, "left", value), {valueLeft, 26, 98, 34});
}

void PlayerGameSummary::addCardStrip(const rules::CardGroups& groups, const rules::CardId& openJoker) {
    auto& strip = add<platform::ScrollContainer>(platform::Size{STRIP.width, STRIP.height},
                                                 platform::Direction::Horizontal);
    strip.setPosition(STRIP.x, STRIP.y);
    strip.setThumb(getNewAppUIImage("scrollbtn_hor"));
    double x = 0;
    for (const rules::CardGroup& group : groups) {
        for (const rules::CardId& card : group) {
            strip.content().add<CardComp>(card, 0.9).setX(x);
            if (card.isWildUnder(openJoker))
                strip.content().addChild(addImage("jokersmall", {x, 60}, 0.8));
            x += CARD_STEP;
        }
        x += GROUP_GAP;
    }
    strip.contentChanged();
}

} // namespace rummy::table
