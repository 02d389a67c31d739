#include "platform/display/Texture.h"

#include "platform/EventScope.h"
#include "platform/display/PixelFile.h"
#include "platform/display/Region.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>

namespace rummy::platform {
namespace {

using Digest = decltype(PixelFile::Header::digest);

Digest digestOf(std::string_view bytes) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Blake2b_256);
    Digest result{};
    std::memcpy(result.data(), digest.constData(), result.size());
    return result;
}

/// Reads a picture's file from its bytes, which it does not copy.
struct PictureReader {
    explicit PictureReader(std::string_view bytes)
        : data(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))), buffer(&data),
          // Naming the format keeps downloaded bytes away from every other decoder, and spares loading them
          // all.
          reader(&buffer, bytes.starts_with("\x89PNG") ? "PNG" : "JPEG") {
        reader.setAutoDetectImageFormat(false);
    }

    QByteArray data;
    QBuffer buffer;
    QImageReader reader;
};

/// The picture in its file's bytes; none when they are not a PNG or JPEG file.
std::optional<QImage> decodePicture(std::string_view bytes) {
    PictureReader picture(bytes);
    QImage image = picture.reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

/// Packs the pixels off this thread, and replaces the cache with them. A cache that cannot be written is
/// only slower.
void writeCache(const std::filesystem::path& cache, const Digest& digest, const QImage& image) {
    QThreadPool::globalInstance()->start([cache, digest, image] {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const PixelFile::Header header{.digest = digest,
                                       .width = static_cast<std::uint32_t>(pixels.width()),
                                       .height = static_cast<std::uint32_t>(pixels.height())};
        const std::string file =
            PixelFile::write(header, {reinterpret_cast<const char*>(pixels.constBits()), header.pixelBytes()},
                             PixelFile::Effort::Quick);
        if (file.empty())
            return;
        // A start that was ended while it wrote the cache may have left its pieces.
        (void)AtomicFile::removeUnfinished(cache);
        // Damaged pixels fail their checksum and are made again, so the cache waits for no disk.
        AtomicFile out(cache, Flush::Skip);
        out.append(file);
        (void)out.commit();
    });
}

/// Pixels whose file is unpacked on another thread, so that the start goes on meanwhile. Should the packed
/// bytes turn out damaged, `fallback` makes the pixels instead; it runs on that thread.
std::shared_ptr<Pixels> unpackLater(std::string file, const PixelFile::Header& header,
                                    std::function<std::optional<QImage>()> fallback) {
    const QSize size(static_cast<int>(header.width), static_cast<int>(header.height));
    auto promise = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> pending = promise->get_future().share();
    QThreadPool::globalInstance()->start([promise, size, file = std::move(file), fallback] {
        // Its pages are made as the bands are unpacked into them, by all their threads at once.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || !PixelFile::unpack(file, {reinterpret_cast<char*>(image.bits()),
                                                        static_cast<std::size_t>(image.sizeInBytes())})) {
            std::optional<QImage> made = fallback ? fallback() : std::nullopt;
            if (made && made->size() == size)
                image = made->convertToFormat(QImage::Format_ARGB32_Premultiplied);
            else
                image.fill(Qt::transparent);
        }
        promise->set_value(std::move(image));
    });
    return std::make_shared<Pixels>(size, std::move(pending));
}

/// The header of the pixels that a cache holds of the bytes with this digest, and the cache's bytes.
std::optional<std::pair<PixelFile::Header, std::string>> readCache(const std::filesystem::path& cache,
                                                                   const Digest& digest) {
    FileContent content = readFile(cache);
    if (content.error)
        return std::nullopt;
    const auto header = PixelFile::headerOf(content.bytes);
    if (!header || header->digest != digest)
        return std::nullopt;
    return std::pair(*header, std::move(content.bytes));
}

} // namespace

std::optional<Size> Bitmap::measure(std::string_view bytes) {
    // A PNG's size stands in the first chunk. Reading it so spares a start the toolkit's readers, which it
    // otherwise never needs while the pixels come from their cache.
    constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    if (bytes.starts_with(PNG_START) && bytes.size() >= PNG_START.size() + 8) {
        const auto number = [&bytes](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t byte = 0; byte < 4; ++byte)
                value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
            return static_cast<double>(value);
        };
        if (number(PNG_START.size()) == 0 || number(PNG_START.size() + 4) == 0)
            return std::nullopt;
        return Size{number(PNG_START.size()), number(PNG_START.size() + 4)};
    }
    PictureReader picture(bytes);
    const QSize size = picture.reader.size();
    if (!size.isValid())
        return std::nullopt;
    return Size{static_cast<double>(size.width()), static_cast<double>(size.height())};
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    auto image = decodePicture(bytes);
    if (!image)
        return std::nullopt;
    return Bitmap(std::make_shared<Pixels>(std::move(*image)));
}

std::optional<Bitmap> Bitmap::decode(std::string bytes, const std::filesystem::path& cache) {
    return decode(std::move(bytes), cache, {});
}

std::optional<Bitmap> Bitmap::decode(std::string bytes, const std::filesystem::path& cache,
                                     const std::filesystem::path& shipped) {
    const Digest digest = digestOf(bytes);
    for (const auto& file : {shipped, cache}) {
        if (file.empty())
            continue;
        auto found = readCache(file, digest);
        if (!found)
            continue;
        // Damaged pixels of sound bytes are decoded from them again, and the cache is mended.
        return Bitmap(unpackLater(std::move(found->second), found->first,
                                  [picture = std::move(bytes), cache, digest]() -> std::optional<QImage> {
                                      auto image = decodePicture(picture);
                                      if (image)
                                          writeCache(cache, digest, *image);
                                      return image;
                                  }));
    }
    auto decoded = decodePicture(bytes);
    if (!decoded)
        return std::nullopt;
    writeCache(cache, digest, *decoded);
    return Bitmap(std::make_shared<Pixels>(std::move(*decoded)));
}

PendingBitmap::PendingBitmap(const std::filesystem::path& file) {
    auto decodeFile = [file, caches = Storage::current().pixelCachesOf(file)]() -> std::optional<Bitmap> {
        FileContent content = readFile(file);
        if (content.error)
            return std::nullopt;
        if (!caches)
            return Bitmap::decode(content.bytes);
        return Bitmap::decode(std::move(content.bytes), caches->cache, caches->shipped);
    };
    // Where no thread can be started, the picture is read when it is taken.
    _result = std::async(std::launch::async | std::launch::deferred, std::move(decodeFile)).share();
}

std::optional<Bitmap> Bitmap::fromPixels(std::string_view pixels) {
    const auto header = PixelFile::headerOf(pixels);
    if (!header)
        return std::nullopt;
    return Bitmap(unpackLater(std::string(pixels), *header, nullptr));
}

Size Bitmap::size() const {
    return {static_cast<double>(_pixels->size().width()), static_cast<double>(_pixels->size().height())};
}

Texture::Texture(const Bitmap& bitmap, std::string name)
    : Texture(bitmap, std::move(name), {0, 0, bitmap.size().width, bitmap.size().height}, 1, 0) {}

Texture::Texture(const Bitmap& bitmap, std::string name, const Rect& pixels, double density, double slice) {
    const Size sheet = bitmap.size();
    const bool liesInside = pixels.x >= 0 && pixels.y >= 0 && pixels.width >= 1 && pixels.height >= 1 &&
                            pixels.right() <= sheet.width && pixels.bottom() <= sheet.height;
    if (!liesInside || !(density > 0))
        return;
    const QRect rect = QRectF(pixels.x, pixels.y, pixels.width, pixels.height).toRect() &
                       QRect(QPoint(), bitmap._pixels->size());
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
