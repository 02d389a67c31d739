#pragma once

#include "ui/QVViewComp.h"

namespace rummy::ui {

class GenericPopBg;

/// A titled panel in the middle of the screen, over a veil that takes every other touch. It stays centred
/// however its owner places or turns it.
class ModalPanel : public QVViewComp {
protected:
    ModalPanel(platform::Size size, std::string title, Color veilColor, double veilAlpha);

    void createView() override;
    void onOrientationChange() override;
    /// Once the panel is built.
    void setTitle(std::string title);
    /// Adds a text that shrinks to fit a box on the panel.
    Label& addText(const TextPropVO& style, const platform::Rect& box);

    /// Where the content goes; its origin is the outer corner of the panel.
    Sprite* _panel = nullptr;

private:
    platform::Size _size;
    std::string _title;
    Sprite* _veil;
    GenericPopBg* _frame = nullptr;
};

} // namespace rummy::ui
