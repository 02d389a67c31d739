#pragma once

#include "ui/QVViewComp.h"

namespace rummy::ui {
class FormField;
class GenericPopBg;
class Shade;
} // namespace rummy::ui

namespace rummy::lobby {

/// What the account forms share: a dark backdrop, a titled panel, boxed fields, and two buttons below them.
class FormComp : public ui::QVViewComp {
protected:
    static constexpr platform::Size BOX{530, 46};

    struct Frame {
        std::string title;
        double shadeAlpha = 0;
        /// The room that the panel has above the first box, and below the last.
        double above = 0;
        double below = 0;
    };
    struct Field {
        /// Where its box stands.
        core::Xml place;
        int maxChars = 0;
        int fontSize = 30;
        std::string hint;
    };

    /// Builds the form with its fields, which are given from top to bottom.
    void createForm(const Frame& frame, const std::vector<Field>& fields);
    void createButtons(const std::string& submitCaption, platform::Callback onSubmit,
                       platform::Callback onClose);
    void onOrientationChange() override;

    /// Holds the panel; its origin is the top left corner of the first box.
    Sprite* _form = nullptr;
    /// In `_form`, the lower edge of the buttons.
    double _buttonsBottom = 0;
    std::vector<ui::FormField*> _fields;

private:
    ui::Shade* _shade = nullptr;
    std::vector<core::Xml> _places;
};

} // namespace rummy::lobby
