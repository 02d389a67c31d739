#pragma once

#include "ui/QVViewComp.h"

namespace rummy::table {

/// The notice that the closed pile is being reshuffled; hidden at first.
class ReshuffleComp : public ui::QVViewComp {
public:
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void createView() override;
};

} // namespace rummy::table
