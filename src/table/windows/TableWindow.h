#pragma once

#include "table/TableComp.h"

namespace rummy::ui {
class GenericPopBg;
}

namespace rummy::table {

/// A window of a table: built once, hidden, and filled anew before each showing.
class TableWindow : public TableComp {
public:
    TableWindow() { setVisible(false); }

    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }

protected:
    /// A button's caption, and what a tap on it does.
    struct Choice {
        std::string caption;
        platform::Callback action;
    };

    /// Adds the titled panel, at the window's origin.
    ui::GenericPopBg& addPanel(platform::Size size, std::string title);
    /// Adds two buttons side by side, centred below the point.
    Sprite& addChoices(platform::Point topCentre, const Choice& left, const Choice& right);
    /// Adds a picture, centred on the point, that hides the window.
    Button& addCloseButton(std::string_view picture, platform::Point centre, double scale = 1);
};

} // namespace rummy::table
