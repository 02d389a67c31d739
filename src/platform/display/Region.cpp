/*
 * Derives the pixels that a picture is drawn from, on the CPU, each variant on first demand and
 * then kept in its region. A reduced copy is made from the filtered source, which may be the plain
 * one itself, and that choice rests on a single look at the plain pixels. `Pixels` holds the
 * images beneath, waits for those still being unpacked, and remembers a texture only weakly.
 */
#include "platform/display/Region.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <span>

namespace rummy::platform {
namespace {

// The rectangle must be non-empty and lie inside a 32-bit image, because its lines are read
// without a bounds check.
std::optional<QRgb> uniformColorOf(const QImage& image, const QRect& rect) {
    const QRgb first = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // `right()` is the last column inside, so 1 is added for the end: left 10 and width 4 give
        // right 13 and the range from 10 up to, not including, 14.
        if (std::any_of(line + rect.left(), line + rect.right() + 1,
                        [first](QRgb pixel) { return pixel != first; }))
            return std::nullopt;
    }
    return qUnpremultiply(first);
}

/// Steps of the series of reduced sizes in one octave, and the last step: a sixteenth of the size.
constexpr int STEPS_PER_OCTAVE = 4;
constexpr int LAST_STEP = 4 * STEPS_PER_OCTAVE;

bool isOpaque(const QImage& image, const QRect& rect) {
    if (!image.hasAlphaChannel())
        return true;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line + rect.left(), line + rect.right() + 1,
                        [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

} // namespace

// Both formats take 32 bits a pixel, which lets the scans above read lines as `QRgb`. `_size` is
// declared before `_image`, so it is read before the source is moved from.
Pixels::Pixels(QImage source) : _size(source.size()), _image(std::move(source)) {
    _image->convertTo(_image->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

Pixels::Pixels(QSize size, std::shared_future<QImage> pending) : _size(size), _pending(std::move(pending)) {}

const QImage& Pixels::image() {
    if (!_image)
        _image = _pending.get();
    return *_image;
}

// The caller's pointer keeps the texture alive; once the last one goes, the next call uploads
// again. `_window` turns null when its window ends, so a later window at the same address is not
// taken for it.
std::shared_ptr<QSGTexture> Pixels::textureFor(QQuickWindow& window) {
    auto texture = _window == &window ? _texture.lock() : nullptr;
    if (!texture) {
        texture.reset(window.createTextureFromImage(image()));
        _window = &window;
        _texture = texture;
    }
    return texture;
}

Region::Region(Source source, std::string name, double density, double slice)
    : plain(std::move(source)), name(std::move(name)), density(density), slice(slice) {}

void Region::examine() {
    if (std::exchange(_isExamined, true))
        return;
    _uniformColor = uniformColorOf(plain.pixels->image(), plain.rect);
    // A region of one colour is left marked as not opaque, so that `filtered` makes no copy merely
    // to drop its alpha channel.
    _isOpaque = !_uniformColor && isOpaque(plain.pixels->image(), plain.rect);
}

std::optional<QRgb> Region::uniformColor() {
    examine();
    return _uniformColor;
}

bool Region::isUniform(const Source& source, const QRect& part) {
    const QRect within = part.intersected(source.rect);
    return !within.isEmpty() && uniformColorOf(source.pixels->image(), within);
}

// The reference points into `_filtered` unless it is `plain`, so it holds only until another
// filter adds an entry.
const Region::Source& Region::filtered(const ColorMatrix& filter) {
    examine();
    const bool isPlain = filter == ColorMatrix{};
    if (isPlain && !(_isOpaque && plain.pixels->image().hasAlphaChannel()))
        return plain;
    for (const auto& [known, source] : _filtered)
        if (known == filter)
            return source;

    // A copy without an alpha channel is drawn opaque: nothing is blended, and what it covers is not drawn.
    QImage copy = plain.pixels->image().copy(plain.rect).convertToFormat(QImage::Format_ARGB32);
    // The copy is not premultiplied, so the filter sees colours that alpha has not darkened; the
    // mask carries each pixel's alpha over.
    if (!isPlain)
        for (int y = 0; y < copy.height(); ++y)
            for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(copy.scanLine(y)), copy.width()))
                pixel = (pixel & 0xFF000000) | filter.apply(pixel);
    if (_isOpaque)
        copy.convertTo(QImage::Format_RGB32);
    // The copy starts at 0,0 wherever `plain.rect` lay, and its rectangle must be read before the
    // image is moved away.
    const QRect whole = copy.rect();
    return _filtered.emplace_back(filter, Source{std::make_shared<Pixels>(std::move(copy)), whole}).second;
}

// Rounding down picks the larger size: 0.6 gives 2.95, so step 2, which is 0.71 of the size.
// Ratios of 1 and above give step 0; zero, negative and NaN ratios give the last step.
int Region::reductionStep(double ratio) {
    if (!(ratio > 0))
        return LAST_STEP;
    return std::clamp(static_cast<int>(std::floor(-STEPS_PER_OCTAVE * std::log2(ratio))), 0, LAST_STEP);
}

const Region::Source& Region::reduced(const ColorMatrix& filter, double ratio) {
    const int step = reductionStep(ratio);
    const Source& whole = filtered(filter);
    if (step == 0)
        return whole;
    for (const auto& known : _reduced)
        if (known.step == step && known.filter == filter)
            return known.source;

    // Scaled smoothly, each pixel of the copy is the mean of those that it covers.
    const double scale = std::exp2(-static_cast<double>(step) / STEPS_PER_OCTAVE);
    // A strip 3 pixels high at step 16 would come to 0.19 and round to 0, so each side is kept at
    // 1 or more.
    const QSize size(std::max(1, static_cast<int>(std::lround(whole.rect.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(whole.rect.height() * scale))));
    // The rectangle is cut out before scaling, so that neighbouring pixels of the image do not
    // blend into its edges.
    QImage copy =
        whole.pixels->image().copy(whole.rect).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect rect = copy.rect();
    return _reduced.emplace_back(filter, step, Source{std::make_shared<Pixels>(std::move(copy)), rect})
        .source;
}

} // namespace rummy::platform
