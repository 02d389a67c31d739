/*
 * Wraps a QML text item and drives it by property names, while the string, format and box are kept
 * here as the record of what it should show. Strings are cut to a limit, and markup is filtered as
 * well, before the item sees them. Changes of text, format, fit or size end in `resize()`, which
 * settles the box; a change of colour alone goes through `onFilterChanged()` and leaves the box as
 * it is.
 */
#include "platform/display/Label.h"

#include "platform/display/QmlItems.h"

#include <QFont>
#include <QQuickItem>
#include <QRegularExpression>

namespace rummy::platform {
namespace {

/// Laying out more than any screen can show would only let a server stall the app.
constexpr std::size_t LONGEST_TEXT = 2'000;
// Higher than the limit for plain text because the tags count too: the cut is made before they are
// filtered.
constexpr std::size_t LONGEST_MARKUP = 50'000;

// The comparison is false for NaN, so NaN becomes 0 just as negative lengths do; infinity becomes
// 1e6.
double usable(double length) {
    return length > 0 ? std::min(length, 1e6) : 0;
}

// The limit counts UTF-8 bytes, not characters: 2,000 bytes hold 1,000 letters of two bytes each.
QString shortened(const std::string& text, std::size_t longest) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(text.size(), longest)));
}

/// Keeps the tags that only shape text, without their attributes.
QString harmless(const QString& html) {
    // The closing bracket is optional, so a tag that the length limit cut in half is matched too.
    // Any `<` starts a match, so those in the result are only the ones written below: `<a
    // href="x">Hi</a><BR/>` becomes `Hi<br>`.
    static const QRegularExpression ANY_TAG(QStringLiteral("<(/?[A-Za-z0-9]*)[^<>]*>?"));
    static const QRegularExpression KEPT(QStringLiteral("^/?(b|i|u|p|br|ol|ul|li|strong|h[1-6])$"));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : ANY_TAG.globalMatch(html)) {
        result += html.mid(done, tag.capturedStart() - done);
        if (const QString name = tag.captured(1).toLower(); KEPT.match(name).hasMatch())
            result += u'<' + name + u'>';
        done = tag.capturedEnd();
    }
    return result + html.mid(done);
}

QVariantMap initialProperties(Size box, const std::string& text, const TextFormat& format) {
    return {{QStringLiteral("width"), box.width},
            {QStringLiteral("height"), box.height},
            {QStringLiteral("text"), shortened(text, LONGEST_TEXT)},
            {QStringLiteral("font"), format.toolkitFont()},
            {QStringLiteral("color"), QColor(format.color)},
            {QStringLiteral("horizontalAlignment"), format.toolkitAlignment()}};
}

} // namespace

// The base is built first, so the item gets its properties before `text` and `format` are moved
// into the members.
Label::Label(double width, double height, std::string text, TextFormat format)
    : DisplayObject(createQmlItem("Label", initialProperties({usable(width), usable(height)}, text, format))),
      _text(std::move(text)), _format(std::move(format)), _box{usable(width), usable(height)} {
    setTouchable(false);
}

// The same string must be shown again after markup, since its tags now count as ordinary letters.
void Label::setText(std::string text) {
    if (text != _text || _isMarkup)
        showText(_text = std::move(text), false);
}

void Label::setHtmlText(std::string html) {
    showText(_text = std::move(html), true);
}

void Label::showText(const std::string& text, bool isMarkup) {
    // The old string is cleared before the format switches. Otherwise plain text that never went
    // through `harmless()` would be read as markup for a moment.
    if (std::exchange(_isMarkup, isMarkup) != isMarkup) {
        item().setProperty("text", QString());
        item().setProperty("textFormat", isMarkup ? "StyledText" : "PlainText");
    }
    item().setProperty("text",
                       isMarkup ? harmless(shortened(text, LONGEST_MARKUP)) : shortened(text, LONGEST_TEXT));
    resize();
}

void Label::setFormat(TextFormat format) {
    if (format == _format)
        return;
    _format = std::move(format);
    item().setProperty("font", _format.toolkitFont());
    item().setProperty("horizontalAlignment", _format.toolkitAlignment());
    // Sets the colour by way of the filter, so that a new format does not undo a tint.
    onFilterChanged();
    resize();
}

void Label::setColor(Color color) {
    _format.color = color;
    onFilterChanged();
}

void Label::setFontSize(double size) {
    setFormat({_format.font, size, _format.color, _format.bold, _format.align});
}

void Label::setBold(bool bold) {
    setFormat({_format.font, _format.size, _format.color, bold, _format.align});
}

void Label::setAlign(Align align) {
    setFormat({_format.font, _format.size, _format.color, _format.bold, align});
}

void Label::setVerticalAlign(VerticalAlign align) {
    constexpr std::array NAMES{"AlignTop", "AlignVCenter", "AlignBottom"};
    item().setProperty("verticalAlignment", NAMES.at(static_cast<std::size_t>(align)));
}

void Label::setFit(Fit fit) {
    if (std::exchange(_fit, fit) == fit)
        return;
    // A long word should shrink as a whole rather than break.
    constexpr std::array WRAPPING{"Wrap", "WordWrap", "NoWrap", "Wrap"};
    // The names stand in the order of `Fit`, so a new value there needs an entry here; `at()`
    // throws for one without.
    item().setProperty("wrapMode", WRAPPING.at(static_cast<std::size_t>(fit)));
    item().setProperty("elide", fit == Fit::Box || fit == Fit::Shrink ? "ElideRight" : "ElideNone");
    item().setProperty("fontSizeMode", fit == Fit::Shrink ? "Fit" : "FixedSize");
    resize();
}

// The item may put off its layout, so it is forced here; otherwise the numbers could belong to the
// previous text or width.
Size Label::textSize() const {
    QMetaObject::invokeMethod(&item(), "forceLayout");
    return {item().property("contentWidth").toDouble(), item().property("contentHeight").toDouble()};
}

bool Label::isTruncated() const {
    QMetaObject::invokeMethod(&item(), "forceLayout");
    return item().property("truncated").toBool();
}

// The width is given as scaled: at a scale of 2, writing 300 stores 150. With `Fit::Width`,
// `resize()` replaces it by the measured one.
void Label::setWidth(double width) {
    _box.width = usable(width / scaleX());
    resize();
}

void Label::setHeight(double height) {
    _box.height = usable(height / scaleY());
    resize();
}

// Starts from the unfiltered colour in `_format`, so repeated filter changes do not add up.
void Label::onFilterChanged() {
    item().setProperty("color", QColor(effectiveFilter().apply(_format.color)));
}

// The width is settled before the height is measured, because the wrapping, and so the height,
// depends on it. Measured sizes are rounded up, 80.3 to 81, so that the box is not narrower or
// lower than its text.
void Label::resize() {
    if (_fit == Fit::Width)
        _box.width = std::ceil(textSize().width);
    item().setWidth(_box.width);
    if (_fit == Fit::Height)
        _box.height = std::ceil(textSize().height);
    item().setHeight(_box.height);
}

} // namespace rummy::platform
