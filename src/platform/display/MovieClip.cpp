#include "platform/display/MovieClip.h"

namespace rummy::platform {

MovieClip::MovieClip(std::vector<Texture> frames, int framesPerSecond)
    : _frames(std::move(frames)), _interval(1.0 / framesPerSecond) {
    showFrame(0);
}

void MovieClip::play() {
    if (isPlaying())
        return;
    _timer = every(_interval, [this] {
        // Changing a hidden picture would still make the window draw a frame.
        if (isShowing())
            showFrame(_current + 1);
    });
}

void MovieClip::stop() {
    _timer.cancel();
    showFrame(0);
}

void MovieClip::showFrame(std::size_t index) {
    if (_frames.empty())
        return;
    _current = index % _frames.size();
    setTexture(_frames[_current]);
}

} // namespace rummy::platform
