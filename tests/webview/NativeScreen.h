#pragma once

#include "platform/display/Stage.h"

#include <QPoint>

namespace rummy::test {

/// The stage's window as the X server shows it and takes input: a point reaches whatever native window lies
/// there, whichever process owns it, and its colour is what shows on the screen.
class NativeScreen {
public:
    explicit NativeScreen(platform::Stage& stage) : _stage(stage) {}

    /// Moves the pointer there, presses its first button and lifts it, as a player's mouse would; points are
    /// the stage's, as `Phone` takes them.
    void tap(platform::Point point);
    /// As a keyboard would, into whichever window takes the keys.
    void type(const std::string& text);
    platform::Color colorAt(platform::Point point);

private:
    void run(const QStringList& arguments);
    QPoint onScreen(platform::Point point) const;

    platform::Stage& _stage;
};

} // namespace rummy::test
