#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace rummy::platform {

/// Plain text in a box: it wraps, is centred vertically and lets touches through. Writing a size resizes the
/// box.
class Label : public DisplayObject {
public:
    enum class Fit {
        /// What does not fit the box ends in an ellipsis.
        Box,
        /// The glyphs shrink until the text fits the box.
        Shrink,
        /// One line; the box is as wide as the text.
        Width,
        /// The box is as high as the wrapped text.
        Height,
    };

    Label(double width, double height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// Shows simple markup: headings, paragraphs, lists and emphasis. Every other tag is dropped, so that
    /// nothing is ever loaded.
    void setHtmlText(std::string html);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    Color color() const { return _format.color; }
    void setColor(Color color);
    void setFontSize(double size);
    void setBold(bool bold);
    void setAlign(Align align);
    void setVerticalAlign(VerticalAlign align);
    void setFit(Fit fit);

    /// The size of the text as it is drawn, which is known at once.
    Size textSize() const;
    /// Whether some of the text is cut off.
    bool isTruncated() const;

    Rect localBounds() const override { return {0, 0, _box.width, _box.height}; }
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void onFilterChanged() override;
    void showText(const std::string& text, bool isMarkup);
    void resize();

    std::string _text;
    bool _isMarkup = false;
    TextFormat _format;
    Size _box;
    Fit _fit = Fit::Box;
};

} // namespace rummy::platform
