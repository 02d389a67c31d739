#pragma once

#include "platform/Clock.h"
#include "platform/display/Stage.h"

#include <string>
#include <vector>

namespace rummy::test {

/// The screen as a player meets it: what can be read on it, and touches and keys that take the real input
/// path. Views are found by a label's text, a picture's region name or an object's name, among those that are
/// showing.
class Phone {
public:
    explicit Phone(platform::ManualClock& clock) : _clock(clock) {}

    /// Starts with an empty stage of this size. Otherwise one of 640 x 960 is made when it is first needed.
    platform::Stage& open(platform::Size screen);
    /// Ends the stage and everything on it.
    void close() { _stage.reset(); }
    platform::Stage& stage();

    /// In drawing order, whether covered or not, except what has been moved or scrolled out of sight.
    std::vector<platform::DisplayObject*> findAll(std::string_view name);
    /// The topmost; throws, listing what is there, when there is none.
    platform::DisplayObject& find(std::string_view name);
    bool shows(std::string_view name) { return !findAll(name).empty(); }
    bool showsTextWith(std::string_view part);
    std::vector<std::string> texts();
    /// The texts that do not fit their labels.
    std::vector<std::string> truncatedTexts();

    /// Every object of a class that is showing, in drawing order.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        for (platform::DisplayObject* object : showing())
            if (auto* wanted = dynamic_cast<T*>(object))
                found.push_back(wanted);
        return found;
    }

    /// Points are in screen pixels, on the upright screen.
    static platform::Point centerOf(const platform::DisplayObject& object);
    void press(platform::Point point);
    /// Without a press, this is a mouse that hovers.
    void moveTo(platform::Point point);
    void release();

    void tap(platform::Point point);
    void tap(const platform::DisplayObject& object) { tap(centerOf(object)); }
    void tap(std::string_view name) { tap(find(name)); }
    /// Moves at an even pace while the clock advances, and lifts at once.
    void drag(platform::Point from, platform::Point to, platform::Seconds duration = 300ms);

    /// Into the text input that has the focus.
    void type(std::string_view text);
    void pressEnter();

    /// Saves the window as <name>.png in the build's screenshots folder.
    void screenshot(const std::string& name);
    platform::Color colorAt(platform::Point point);
    /// As `colorAt`, for many points of one frame.
    std::vector<platform::Color> colorsAt(const std::vector<platform::Point>& points);
    /// Makes the window draw what has changed.
    void letWindowDraw();
    /// The colours of an area of the window's pixels, row by row, as the frames drawn so far left them:
    /// unlike the calls above, which draw the whole scene afresh, this shows what a frame failed to paint
    /// over.
    std::vector<platform::Color> paintedPixels(const platform::Rect& window);

private:
    std::vector<platform::DisplayObject*> showing();
    void sendMouse(int type, platform::Point point);
    void sendKey(int key, std::string_view text);

    platform::ManualClock& _clock;
    std::unique_ptr<platform::Stage> _stage;
    platform::Point _finger;
    bool _isDown = false;
};

} // namespace rummy::test
