/*
 * Builds a dialog over a dimmed table and fills it with the player's groups, their validation bars
 * and a score. The fixed parts are made once in createView and start hidden; showMeldCards then
 * replaces the row of cards, has the shared validator judge the groups, and makes the dialog
 * visible. The panel width and the row set up in createView are used by each later showing. A tap
 * on Yes or No leaves as one event with a boolean, and does not hide the dialog here.
 */
#include "table/cards/MeldPreviewComp.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "model/GameMessageModel.h"
#include "model/QVAppModel.h"
#include "model/events/GameUIEvent.h"
#include "platform/display/Touch.h"
#include "table/TableContext.h"
#include "table/cards/CardComp.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"
#include "ui/alerts/GenericPopBg.h"

namespace rummy::table {
namespace {

using core::Global;
using ui::ThemeProps;

constexpr double BACKDROP_ALPHA = 0.8;
constexpr platform::Size PANEL{940, 480};
constexpr double BUTTONS_Y = 380;

constexpr double QUESTION_Y = 106;
constexpr platform::Point SCORE_POSITION{30, QUESTION_Y - 10};
constexpr double SCORE_LINE_HEIGHT = 30;
constexpr double SCORE_TO_QUESTION = 70;
/// What a valid hand costs a player who did not place the winning show.
constexpr int LEAST_SCORE = 2;

// The x doubles as the least side margin when showMeldCards fits the row. A panel of 940 leaves
// 940 - 100 = 840, so a row 1050 wide is scaled to 0.8, while a row of 600 keeps its size.
constexpr platform::Point ROW_POSITION{50, 200};
constexpr double CARD_SCALE = 0.9;
constexpr double CARD_STEP = 35;
// Measured from the last card of a group to the first of the next. The loop has already moved on
// by one card step, so it adds only the difference: cards at 0 and 35 put the next group at 70 +
// 70 = 140.
constexpr double GROUP_STEP = 105;
constexpr double CROWDED_GROUP_STEP = 70;
constexpr std::size_t CROWDED_GROUP_COUNT = 6;
constexpr double BAR_Y = 115;
constexpr double BAR_HEIGHT = 6;
/// The same in every skin, since a skin's own colour may be red.
constexpr platform::Color VALID_COLOR = 0x34B355;

/// The bar under a group: green when the group counts, else red with the group's points on it.
class MeldValidateBar : public ui::QVSprite {
public:
    MeldValidateBar(double width, bool isMelded, int points) {
        auto& bar = addChild(getNewAppUIImage("line"));
        bar.setSize(width, BAR_HEIGHT);
        setTint(bar, isMelded ? VALID_COLOR : ThemeProps::RED_COLOR);
        // A group that counts needs no points box, so its bar is complete here.
        if (isMelded)
            return;
        const auto style = ui::textStyle("MeldPreview.PointsTxt", std::to_string(points));
        auto& box = add<Sprite>();
        box.addChild(getRoundedRect(style.width, style.height, ThemeProps::RED_COLOR));
        box.addChild(getLabel(style));
        box.setPosition((width - style.width) / 2, (bar.height() - style.height) / 2);
    }
};

} // namespace

void MeldPreviewComp::createView() {
    const auto canvas = TableCanvas::size();
    // Index 0 puts the backdrop beneath everything else in this component, the panel included.
    addChildAt(getFLRectSprite(canvas.width, canvas.height, ThemeProps::BLACK_COLOR), 0)
        .setAlpha(BACKDROP_ALPHA);

    // Set before the children are made, because the background and the answer buttons are placed
    // by it. The panel takes half of the canvas's spare width and leaves the rest at its sides.
    _panelWidth = PANEL.width + TableCanvas::spare().x / 2;
    // Taking off the bar's height as well lifts the panel by half that height above the middle of
    // the canvas.
    _container->setPosition((canvas.width - _panelWidth) / 2,
                            (canvas.height - PANEL.height - core::GameProps::TOPBAR_HEIGHT) / 2);
    _container->add<ui::GenericPopBg>(_panelWidth, PANEL.height, "Meld Confirmation");

    _question = &_container->addChild(getLabel(ui::textStyle("MeldPreview.TableTxt")));
    _question->setY(QUESTION_Y);
    _scoreTitle = &addScoreLabel("Hand Score", SCORE_POSITION.y);
    _scoreValue = &addScoreLabel("0", SCORE_POSITION.y + SCORE_LINE_HEIGHT);
    _scoreValue->setBold(true);

    _row = &_container->add<Sprite>();
    _row->setPosition(ROW_POSITION);
    addAnswerButtons();
    setVisible(false);
}

platform::Label& MeldPreviewComp::addScoreLabel(const std::string& text, double y) {
    auto& label = _container->addChild(getLabel(ui::textStyle("MeldPreview.TableTxt", text)));
    label.setFit(Label::Fit::Width);
    label.setPosition(SCORE_POSITION.x, y);
    return label;
}

void MeldPreviewComp::addAnswerButtons() {
    // Both buttons and the gap between them are centred as one block, with Yes on the left.
    double x = (_panelWidth - Global::BUTTON_GAP) / 2 - Global::BUTTON_WIDTH;
    for (const bool isYes : {true, false}) {
        auto& button = _container->addChild(getFlTextRectButton(
            Global::BUTTON_WIDTH, Global::BUTTON_HEIGHT, ThemeProps::POSTIVE_BUT_UP_COLOR,
            ThemeProps::POSTIVE_BUT_OVER_COLOR, ui::textStyle("General.AlertButton", isYes ? "Yes" : "No")));
        button.setPosition(x, BUTTONS_Y);
        // The answer is captured by value, since the loop variable is gone by the time of the tap.
        listen(button, platform::TouchEvent::TAP,
               [this, isYes] { dispatch(model::GameUIEvent::MELD_PREVIEW_BUTTON_CLICKED, isYes); });
        x += Global::BUTTON_WIDTH + Global::BUTTON_GAP;
    }
}

// Clears the old row even when there is nothing to show. That early return also covers a list
// without any groups, and leaves the visibility as it was.
void MeldPreviewComp::showMeldCards(const rules::CardGroups& groups) {
    clearCards();
    // No hand, no score: what is declared is the server's hand, which the table has not shown yet.
    if (std::ranges::all_of(groups, [](const auto& group) { return group.empty(); })) {
        logTable("Meld preview asked for without cards");
        return;
    }
    const auto& jokers = msgModel->game().jokerVO;
    auto& validator = model::QVAppModel::getInstance().cardGroupValidator;
    const auto results = validator.inititiateMeldValidation(groups, jokers.jokers);

    const double groupStep = groups.size() < CROWDED_GROUP_COUNT ? GROUP_STEP : CROWDED_GROUP_STEP;
    double x = 0;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const double barWidth =
            static_cast<double>(groups[index].size()) * CARD_STEP + CardComp::SIZE.width * CARD_SCALE / 2;
        // The results are matched to the groups by index. The bar goes in before its group's
        // cards, so those are drawn over it where they meet.
        _row->add<MeldValidateBar>(barWidth, validator.isMelded(results[index]), results[index].points)
            .setPosition(x, BAR_Y);
        for (const auto& card : groups[index]) {
            auto& view = _row->add<CardComp>(card, CARD_SCALE);
            view.checkForJoker(jokers.jokerCard);
            view.setX(x);
            x += CARD_STEP;
        }
        x += groupStep - CARD_STEP;
    }
    // A hand that is nearly all single cards is wider than the panel.
    if (const double width = _row->localBounds().width; width > 0)
        _row->setScale(std::min((_panelWidth - 2 * ROW_POSITION.x) / width, 1.0));

    // Comes after the scaling, so that the row is centred by its final width; the x from
    // ROW_POSITION no longer counts.
    _row->setX((_panelWidth - _row->width()) / 2);
    showHandScore(validator.finalScore());
    setVisible(true);
}

// The player who placed the show sees no score, so the question stands alone in the middle. For
// the others it follows the score title at a fixed distance. A score of 0 is displayed as 2, and
// any other score as it is.
void MeldPreviewComp::showHandScore(int score) {
    const auto& game = msgModel->game();
    const bool isOwnShow = isOwn(game.showVO.playerId) && game.stateVO.state == rules::RummyEnums::STATE_SHOW;
    _scoreTitle->setVisible(!isOwnShow);
    _scoreValue->setVisible(!isOwnShow);
    _scoreValue->setText(std::to_string(score == 0 ? LEAST_SCORE : score));
    _question->setX(isOwnShow ? (_panelWidth - _question->width()) / 2
                              : _scoreTitle->bounds().right() + SCORE_TO_QUESTION);
}

} // namespace rummy::table
