#pragma once

#include "ui/QVViewComp.h"

namespace rummy::ui {

/// The panel behind nearly every window: a white body with a coloured header band and a centred title.
class GenericPopBg : public QVViewComp {
public:
    /// The body stands this far in from each edge of the outer size.
    static constexpr double PADDING = 10;
    static constexpr double HEADER_HEIGHT = 50;

    explicit GenericPopBg(double width = 640, double height = 478, std::string title = {});

    const std::string& titleLabel() const { return _titleLabel; }
    void setTitleLabel(std::string title);

    /// From the panel's origin to the far corner of its body.
    platform::Size extent() const { return {PADDING + _body.width, PADDING + _body.height}; }
    /// Gives the panel another outer height without stretching its header.
    void setHeight(double height) override;

    /// Both are read at the build.
    Color headerColor = ThemeProps::JOIN_BUTTON_COLOR;
    Color titleColor = ThemeProps::BLACK_COLOR;

private:
    void createView() override;

    platform::Size _body;
    std::string _titleLabel;
    Label* _title = nullptr;
};

} // namespace rummy::ui
