#pragma once

#include "rules/CardId.h"
#include "ui/QVViewComp.h"

namespace rummy::table {

/// The modal question before a declare: the player's groups, which of them count, and what the hand would
/// cost.
///
/// Raises `GameUIEvent::MELD_PREVIEW_BUTTON_CLICKED`. It is hidden at first, and its owner hides it again.
class MeldPreviewComp : public ui::QVViewComp {
public:
    void showMeldCards(const rules::CardGroups& groups);
    void clearCards() { _row->removeChildren(); }

private:
    void createView() override;
    void addAnswerButtons();
    Label& addScoreLabel(const std::string& text, double y);
    void showHandScore(int score);

    double _panelWidth = 0;
    Sprite* _row = nullptr;
    Label* _question = nullptr;
    Label* _scoreTitle = nullptr;
    Label* _scoreValue = nullptr;
};

} // namespace rummy::table
