#pragma once

#include "ui/QVViewComp.h"
#include "ui/SortButton.h"

namespace rummy::table {

/// A check box of the action bar, whose label may wrap.
class DDNGButton : public ui::SortButton {
public:
    explicit DDNGButton(TextPropVO style) { textVO = std::move(style); }

    void untick();

private:
    void createView() override;
};

/// The action bar under the hand. It raises a `GameUIEvent` for each button and decides nothing: the card
/// area says what shows and what is enabled.
class UserButtonsComp : public ui::QVViewComp {
public:
    /// Selections and ticks stay as they are.
    void hideAllButtons();
    void updateOrientation() { onOrientationChange(); }

    void sortBtnVisible(bool isVisible);
    /// Changes nothing for a player who has no cards to sort.
    void sortBtnEnable(bool isEnabled);
    /// Offers one big Sort button in place of the small pair, until the next touch anywhere.
    void showSortButonsOnCards();
    void hideSortButonsOnCards();

    void dropBtnVisible(bool isVisible);
    void dropBtnEnabled(bool isEnabled) { _dropBtn->setEnabled(isEnabled); }
    /// Selected means that the player will drop when their turn comes.
    bool dropBtnSelected() const { return _dropBtn->isSelected(); }
    void dropBtnSelected(bool isSelected) { _dropBtn->setSelected(isSelected); }

    void showBtnVisible(bool isVisible);
    void showBtnEnable(bool isEnabled) { _showBtn->setEnabled(isEnabled); }
    /// DECLARE takes the place of SHOW, which this hides either way.
    void declareBtnVisible(bool isVisible);
    bool declareBtnVisible() const { return _declareBtn->isVisible(); }

    /// "Don't deal next game", which keeps its tick, and "Drop & Go", which loses it.
    void offerPointsOptions(bool isOffered);
    void enableDropAndGo(bool isEnabled);
    void dropAndGoDiscarded() { _dropAndGoBtn->untick(); }

private:
    void createView() override;
    void createSortButtons();
    void createCheckBoxes();
    void onOrientationChange() override;
    void withdrawBigSort();

    Button* _seqSortBtn = nullptr;
    Button* _numSortBtn = nullptr;
    Button* _bigSortBtn = nullptr;
    ToggleButton* _dropBtn = nullptr;
    Button* _showBtn = nullptr;
    Button* _declareBtn = nullptr;
    DDNGButton* _doNotDealButton = nullptr;
    DDNGButton* _dropAndGoBtn = nullptr;
    platform::Slot _touchAnywhere;
};

} // namespace rummy::table
