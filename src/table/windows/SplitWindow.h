#pragma once

#include "table/windows/TableWindow.h"

namespace rummy::table {

class SplitRow;

/// The shares of an offered split of the prize, and who has agreed. Yes raises `SPLIT_ACCEPTED`.
class SplitWindow : public TableWindow {
public:
    void update();
    void hide() override;

private:
    void createView() override;
    void showButtons(bool isShown);

    std::vector<SplitRow*> _rows;
    Label* _question = nullptr;
    Sprite* _buttons = nullptr;
};

} // namespace rummy::table
