/*
 * Builds one player's row entirely in the constructor, from the score entry and the game it
 * belongs to. Later children lie over earlier ones, so the order of the calls is also the order of
 * the layers: plates, picture and texts, cards, the veil over the cards, and last the winner's
 * badge.
 */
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

constexpr double FRAME = 2;
constexpr platform::Point PICTURE{14, 15};
constexpr double NAME_LEFT = 88;
constexpr platform::Rect STRIP{226, 9, 496, 85};
constexpr double CARD_SCALE = 0.74;
constexpr double CARD_STEP = 23;
constexpr double GROUP_GAP = 40;
constexpr double SCORE_LEFT = 832;
/// Dark lettering must stay readable on the winner's colour.
constexpr double WINNER_TINT_ALPHA = 0.25;

} // namespace

PlayerGameSummary::PlayerGameSummary(int index, const model::PlayerScoreVO& entry,
                                     const model::RummyGameVO& game) {
    const bool hasWon = entry.isWinner();
    const platform::Color winnerColor = ThemeProps::getThemeColor(ThemeProps::GAME_SUMMARY_WINNER_ROW_COLOR);
    // Set in by 2 on every side, this area is 904 by 92, and the plate beneath shows around it as
    // a border.
    const platform::Rect inside{FRAME, FRAME, SIZE.width - 2 * FRAME, SIZE.height - 2 * FRAME};
    addPlate({0, 0, SIZE.width, SIZE.height}, hasWon ? winnerColor : ThemeProps::LIGHT_GRAY_COLOR,
             "roundedPanel");
    // The white plate is needed for the winner too: the pale tint mixes with it, whereas without
    // it the full winner's colour of the outer plate would show through.
    addPlate(inside, ThemeProps::WHITE_COLOR, "roundedPanel");
    if (hasWon)
        addPlate(inside, winnerColor, "roundedPanel").setAlpha(WINNER_TINT_ALPHA);
    add<AvatarUser>(index, 65, 62).setPosition(PICTURE);
    addText(ui::textStyle("GameSummaryScreen.PlayerDetails", entry.id)).setPosition(NAME_LEFT, 32);
    if (entry.dealBenfit)
        addText(infoStyle(12, "left", "Deal show - Half count"), {NAME_LEFT, 60, STRIP.x - NAME_LEFT, 20});

    if (entry.meldMethod == "Auto")
        addImage("ppsIcon", {SCORE_LEFT + 38, 18}, 0.6);
    addScore("Game Score :", entry.gamePoints, 13);
    addScore("Total Score :",
             game.tableConfigVO.isPointsTable() ? shortAmountText(entry.totalScore)
                                                : core::numberText(entry.totalScore),
             49);

    // These two results leave the card strip out. Any other value gets one, even if there are no
    // groups to put in it.
    if (entry.gameResult != "undying" && entry.gameResult != "dropped")
        addCardStrip(entry.meldGroup, game.scoreVO.openJoker);
    if (entry.dealBenfit) {
        // A veil fades the cards as a whole; faded one by one, they would show through each other.
        Image& veil =
            addPlate({STRIP.x - 4, STRIP.y - 4, STRIP.width + 8, STRIP.height}, ThemeProps::WHITE_COLOR);
        veil.setAlpha(0.5);
        // Touches pass through the veil, so the cards under it can still be scrolled.
        veil.setTouchable(false);
    }
    // The negative offset lets the badge stick out beyond the row's upper left corner.
    if (hasWon)
        addImage("winnericon", {-14, -14}, 0.8);
}

// The title's box starts at 832 - 110 = 722, exactly where the card strip ends (226 + 496), and
// stops 6 short of the value. Moving either constant alone would make them overlap or drift apart.
void PlayerGameSummary::addScore(const std::string& title, const std::string& value, double top) {
    addText(infoStyle(16, "right", title), {SCORE_LEFT - 110, top + 1, 104, 32});
    addText(infoStyle(24, "left", value), {SCORE_LEFT, top, 68, 34});
}

void PlayerGameSummary::addCardStrip(const rules::CardGroups& groups, const rules::CardId& openJoker) {
    auto& strip = add<platform::ScrollContainer>(platform::Size{STRIP.width, STRIP.height},
                                                 platform::Direction::Horizontal);
    strip.setPosition(STRIP.x, STRIP.y);
    strip.setThumb(getNewAppUIImage("scrollbtn_hor"));
    double x = 0;
    for (const rules::CardGroup& group : groups) {
        for (const rules::CardId& card : group) {
            auto& view = strip.content().add<CardComp>(card, CARD_SCALE);
            view.setX(x);
            view.checkForJoker(openJoker);
            x += CARD_STEP;
        }
        // The gap comes on top of the last card's step: three cards at 0, 23 and 46 put the next
        // group at 69 + 40 = 109.
        x += GROUP_GAP;
    }
    // Called once all cards are in place, because their positions determine how far the strip can
    // scroll.
    strip.contentChanged();
}

} // namespace rummy::table
