#pragma once

#include "platform/display/Stage.h"

namespace rummy::platform {

/// Holds a text input, a web page or their trimmings for a view, and puts it on the stage's overlay when
/// asked. There it lies above everything, in screen pixels, and is never turned with the canvas.
template <class T>
class Overlaid {
public:
    Overlaid() = default;
    Overlaid(const Overlaid&) = delete;
    Overlaid& operator=(const Overlaid&) = delete;
    ~Overlaid() { reset(); }

    /// Makes the object, detached, in place of any earlier one.
    template <class... Arguments>
    T& emplace(Arguments&&... arguments) {
        reset();
        _detached = makeOwned<T>(std::forward<Arguments>(arguments)...);
        _object = *_detached;
        return *_object;
    }

    void reset() {
        detach();
        _detached.reset();
    }

    void attach() {
        if (_detached)
            Stage::current().overlay().addChild(std::move(_detached));
    }

    void detach() {
        if (isAttached())
            _detached = _object->parent()->takeChild(*_object);
    }

    bool isAttached() const { return _object && !_detached; }
    explicit operator bool() const { return static_cast<bool>(_object); }
    T* operator->() const { return _object.get(); }
    T& operator*() const { return *_object; }

private:
    Ref<T> _object;
    Owned<T> _detached;
};

} // namespace rummy::platform
