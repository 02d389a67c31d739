#include "platform/display/Texture.h"

#include "platform/EventScope.h"
#include "platform/display/Region.h"

namespace rummy::platform {

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // Naming the format keeps downloaded bytes away from every other decoder.
    QImage image = QImage::fromData(QByteArrayView(bytes), bytes.starts_with("\x89PNG") ? "PNG" : "JPEG");
    if (image.isNull())
        return std::nullopt;
    return Bitmap(std::make_shared<Pixels>(std::move(image)));
}

Size Bitmap::size() const {
    return {static_cast<double>(_pixels->image.width()), static_cast<double>(_pixels->image.height())};
}

Texture::Texture(const Bitmap& bitmap, std::string name)
    : Texture(bitmap, std::move(name), {0, 0, bitmap.size().width, bitmap.size().height}, 1, 0) {}

Texture::Texture(const Bitmap& bitmap, std::string name, const Rect& pixels, double density, double slice) {
    const Size sheet = bitmap.size();
    const bool liesInside = pixels.x >= 0 && pixels.y >= 0 && pixels.width >= 1 && pixels.height >= 1 &&
                            pixels.right() <= sheet.width && pixels.bottom() <= sheet.height;
    if (!liesInside || !(density > 0))
        return;
    const QRect rect =
        QRectF(pixels.x, pixels.y, pixels.width, pixels.height).toRect() & bitmap._pixels->image.rect();
    _region = std::make_shared<Region>(Region::Source{bitmap._pixels, rect}, std::move(name), density, slice);
}

std::string_view Texture::name() const {
    return _region ? std::string_view(_region->name) : std::string_view();
}

Size Texture::size() const {
    if (!_region)
        return {};
    return {_region->plain.rect.width() / _region->density, _region->plain.rect.height() / _region->density};
}

void TextureAtlas::add(const Texture& texture) {
    if (texture)
        _textures.emplace(texture.name(), texture);
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end())
        return found->second;
    if (_reported.emplace(name).second)
        reportFailure("getTexture", "the atlas has no region \"" + std::string(name) + '"');
    return {};
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> textures;
    for (auto entry = _textures.lower_bound(prefix);
         entry != _textures.end() && entry->first.starts_with(prefix); ++entry)
        textures.push_back(entry->second);
    return textures;
}

} // namespace rummy::platform
