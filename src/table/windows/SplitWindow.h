#pragma once

#include "table/windows/TableWindow.h"

namespace rummy::table {

/// The shares of an offered split of the prize, and who has agreed. Yes raises `SPLIT_ACCEPTED`.
class SplitWindow : public TableWindow {
public:
    void update();
    void hide() override;

private:
    void createView() override;
    void showButtons(bool isShown);

    Sprite* _rows = nullptr;
    Label* _question = nullptr;
    Sprite* _buttons = nullptr;
};

} // namespace rummy::table
