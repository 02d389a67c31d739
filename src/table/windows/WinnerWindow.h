#pragma once

#include "table/windows/TableWindow.h"

namespace rummy::table {

class WinnerRow;

/// The winners of a pool or deals table, and the question whether to play another round.
class WinnerWindow : public TableWindow {
public:
    /// Also forgets the player's previous answer.
    void update();

private:
    void createView() override;
    void setPlayingNextRound(bool isPlaying);

    ui::GenericPopBg* _panel = nullptr;
    std::vector<WinnerRow*> _rows;
    Label* _question = nullptr;
    Sprite* _buttons = nullptr;
};

} // namespace rummy::table
