#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace rummy::platform {

enum class ButtonState { Up, Hover, Down, Disabled };

/// Raises `TouchEvent::TAP` when a touch ends inside it, unless it is disabled. It shows one skin at a time,
/// beneath any other children, and takes touches as a whole.
class Button : public Sprite {
public:
    Button();

    /// Shows in every state that has no skin of its own.
    void setDefaultSkin(Owned<DisplayObject> skin);
    void setSkin(ButtonState state, Owned<DisplayObject> skin);
    DisplayObject* currentSkin() const;

    ButtonState state() const;
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled);

    /// Lets touches this far outside count too, for a picture smaller than a finger.
    void setTouchMargin(double margin) { _touchMargin = margin; }
    Rect localBounds() const override { return visibleChildrenBounds(); }

protected:
    virtual bool usesStateSkins() const { return true; }
    virtual void onTapped() {}
    void showSkin();

private:
    bool covers(Point point) const override;
    DisplayObject* hitTestInside(Point point) override { return covers(point) ? this : nullptr; }
    bool handleTap() override;
    void setHovered(bool hovered) override;
    void replaceSkin(DisplayObject*& place, Owned<DisplayObject> skin);

    std::array<DisplayObject*, 4> _skins{};
    DisplayObject* _defaultSkin = nullptr;
    double _touchMargin = 0;
    bool _isEnabled = true;
    bool _isDown = false;
    bool _isHovered = false;
};

/// A button that is on or off. While it is on, it shows its default skin.
class ToggleButton : public Button {
public:
    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);
    /// Whether a tap switches it, before the tap is announced. At first it does.
    void setSwitchesOnTap(bool switches) { _switchesOnTap = switches; }

private:
    bool usesStateSkins() const override { return !_isSelected; }
    void onTapped() override;

    bool _isSelected = false;
    bool _switchesOnTap = true;
};

} // namespace rummy::platform
