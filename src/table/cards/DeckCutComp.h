#pragma once

#include "ui/QVViewComp.h"

#include <optional>

namespace rummy::platform {
class Backdrop;
}

namespace rummy::table {

/// The seconds left to cut, inside a turning ring.
class DeckCutTimer : public ui::QVViewComp {
public:
    void startTimer(int seconds);
    void stopCountDown();

private:
    void createView() override;

    Image* _ring = nullptr;
    Label* _timerTxt = nullptr;
    platform::Slot _countdown;
    platform::Slot _turning;
};

/// The whole deck as a stack, which the cut player may tap or skip and everyone then sees cut.
///
/// Raises `GameUIEvent::DECK_CUT_CLICKED` at most once for each showing.
class DeckCutComp : public ui::QVViewComp {
public:
    void showDeckCut(bool isCutter);
    /// Plays the cut at the index of the table's cut record.
    void showCutAnimation();
    void hideComp();

private:
    void createView() override;
    void buildDeck(bool isCutter);
    platform::Backdrop& addStack(Sprite& layer, int first, int end);
    std::optional<int> cardAt(platform::Point point) const;
    void bobHand();
    void stopHand();
    void requestCut(std::optional<int> cardIndex);
    void moveLayers(platform::Point upperOffset, platform::Callback then);

    /// The two parts of the stack; they exist only while the deck shows.
    Sprite* _bottomSprite = nullptr;
    Sprite* _topSprite = nullptr;
    int _deckSize = 0;
    /// The card under the cutter's finger as it came down.
    std::optional<int> _touchedCard;

    Image* _handIcon = nullptr;
    DeckCutTimer* _timer = nullptr;
    Label* _infoTxt = nullptr;
    Button* _skipBtn = nullptr;
    bool _isRequestSent = false;
};

} // namespace rummy::table
