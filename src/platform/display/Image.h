#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace rummy::platform {

/// Shows a texture at its natural size. Writing a size stretches it; a sliced texture keeps its corners.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {});

    const Texture& texture() const { return _texture; }
    /// Keeps the scale, and takes the new texture's size.
    void setTexture(Texture texture);

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// For a picture that flies and shrinks: while it is shown smaller than its pixels, it is drawn
    /// unfiltered from a copy of them made smaller in advance, near that size, which costs a fraction of
    /// stretching them filtered in every frame. It then stands up to half a pixel off, which only a picture
    /// at rest would show. A sliced picture is always filtered.
    void setPrescaled(bool isPrescaled);

private:
    bool isSliced() const;
    void onFilterChanged() override { redraw(); }
    void redraw();

    Texture _texture;
    Size _size;
};

} // namespace rummy::platform
