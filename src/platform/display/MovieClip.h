#pragma once

#include "platform/display/Image.h"

namespace rummy::platform {

/// An image that goes round a sequence of frames while it plays. It starts stopped.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, int framesPerSecond = 12);

    void play();
    /// Goes back to the first frame.
    void stop();
    bool isPlaying() const { return _timer.isActive(); }

private:
    void showFrame(std::size_t index);

    std::vector<Texture> _frames;
    Seconds _interval;
    std::size_t _current = 0;
    Slot _timer;
};

} // namespace rummy::platform
