#pragma once

#include "table/windows/TableWindow.h"

namespace rummy::table {

/// The winners of a pool or deals table, and the question whether to play another round, which a watcher is
/// not asked.
class WinnerWindow : public TableWindow {
public:
    /// Also forgets the player's previous answer.
    void update();

private:
    void createView() override;
    void setPlayingNextRound(bool isPlaying);

    DisplayObject* _backdrop = nullptr;
    ui::GenericPopBg* _panel = nullptr;
    Sprite* _rows = nullptr;
    Label* _question = nullptr;
    Sprite* _buttons = nullptr;
    Button* _close = nullptr;
};

} // namespace rummy::table
