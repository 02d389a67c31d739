#include "platform/display/Region.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <algorithm>
#include <span>

namespace rummy::platform {
namespace {

std::optional<QRgb> uniformColorOf(const QImage& image, const QRect& rect) {
    const QRgb first = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line + rect.left(), line + rect.right() + 1,
                        [first](QRgb pixel) { return pixel != first; }))
            return std::nullopt;
    }
    return qUnpremultiply(first);
}

} // namespace

Pixels::Pixels(QImage source) : image(std::move(source)) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
}

std::shared_ptr<QSGTexture> Pixels::textureFor(QQuickWindow& window) {
    auto texture = _window == &window ? _texture.lock() : nullptr;
    if (!texture) {
        texture.reset(window.createTextureFromImage(image));
        _window = &window;
        _texture = texture;
    }
    return texture;
}

Region::Region(Source source, std::string name, double density, double slice)
    : plain(std::move(source)), name(std::move(name)), density(density), slice(slice),
      uniformColor(uniformColorOf(plain.pixels->image, plain.rect)) {}

const Region::Source& Region::filtered(const ColorMatrix& filter) {
    if (filter == ColorMatrix{})
        return plain;
    for (const auto& [known, source] : _filtered)
        if (known == filter)
            return source;

    QImage copy = plain.pixels->image.copy(plain.rect).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(copy.scanLine(y)), copy.width()))
            pixel = (pixel & 0xFF000000) | filter.apply(pixel);
    const QRect whole = copy.rect();
    return _filtered.emplace_back(filter, Source{std::make_shared<Pixels>(std::move(copy)), whole}).second;
}

} // namespace rummy::platform
