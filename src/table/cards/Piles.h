#pragma once

#include "table/cards/CardComp.h"
#include "ui/QVViewComp.h"

// The cards that lie in the middle of the table.
namespace rummy::table {

/// The face-down pile. While it is enabled, a tap raises `GameUIEvent::USER_PICKED_CLOSE_DECK`.
class ClosedDeck : public ui::QVViewComp {
public:
    void showClosedDeck(bool isShown) { _container->setVisible(isShown); }
    void enable(bool isEnabled) { _cardBtn->setVisible(isEnabled); }

private:
    void createView() override;

    Button* _cardBtn = nullptr;
};

/// The bubble that says why the joker on the open pile cannot be picked.
class JokerPickErrorComp : public ui::QVViewComp {
private:
    void createView() override;
};

/// The face-up pile. While it is enabled, a tap on its card raises `GameUIEvent::USER_PICKED_OPEN_DECK`.
class OpenDeck : public ui::QVViewComp {
public:
    void showOpenDeck(bool isShown) { setVisible(isShown); }
    void enable(bool isEnabled) { _cardBtn->setEnabled(isEnabled); }
    /// The empty id leaves the pile empty.
    void showOpenCard(const rules::CardId& card);
    void destroyCard();
    void checkForJoker();
    void showJokerPickError();

    /// The bubble does not count: this is what a card must touch to be discarded.
    platform::Rect localBounds() const override {
        return {0, 0, CardComp::SIZE.width, CardComp::SIZE.height};
    }

private:
    void createView() override;

    Button* _cardBtn = nullptr;
    CardComp* _card = nullptr;
    JokerPickErrorComp* _messageComp = nullptr;
};

/// The cut joker, lying crosswise.
class JokerCard : public ui::QVViewComp {
public:
    /// The empty id shows nothing.
    void showJokerCard(const rules::CardId& card);
    void destroy() { _container->removeChildren(); }
};

/// The face-down card of a show.
class ShowCardDeck : public ui::QVViewComp {
public:
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void createView() override;
};

} // namespace rummy::table
