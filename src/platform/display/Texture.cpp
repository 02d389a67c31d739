#include "platform/display/Texture.h"

#include "platform/EventScope.h"
#include "platform/display/Region.h"
#include "platform/storage/Files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QThreadPool>

#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rummy::platform {
namespace {

/// A cache of decoded pixels: this mark, the digest of the file that they come from, the width and the
/// height, and the premultiplied pixels, row by row.
struct CacheHeader {
    std::array<char, 8> mark{'r', 'u', 'm', 'm', 'y', 'p', 'x', '1'};
    std::array<char, 32> digest{};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::array<char, 32> digestOf(std::string_view bytes) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Blake2b_256);
    std::array<char, 32> result{};
    std::memcpy(result.data(), digest.constData(), result.size());
    return result;
}

/// The file's bytes, mapped rather than read: the pages of a large cache are read only where they are drawn.
class MappedFile {
public:
    static std::unique_ptr<MappedFile> open(const std::filesystem::path& file) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return nullptr;
        struct stat status {};
        void* start = MAP_FAILED;
        if (fstat(descriptor, &status) == 0 && status.st_size > 0)
            start = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                         descriptor, 0);
        ::close(descriptor);
        if (start == MAP_FAILED)
            return nullptr;
        return std::unique_ptr<MappedFile>(
            new MappedFile({static_cast<const char*>(start), static_cast<std::size_t>(status.st_size)}));
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { munmap(const_cast<char*>(bytes.data()), bytes.size()); }

    const std::string_view bytes;

private:
    explicit MappedFile(std::string_view mapped) : bytes(mapped) {}
};

/// The pixels that a cache's bytes hold, or none when they are not a cache, or one of other bytes than
/// `source`.
std::optional<QImage> imageIn(std::string_view cache, std::optional<std::string_view> source,
                              QImageCleanupFunction release = nullptr, void* owner = nullptr) {
    CacheHeader found;
    if (cache.size() < sizeof found)
        return std::nullopt;
    std::memcpy(&found, cache.data(), sizeof found);
    constexpr std::uint32_t LONGEST_SIDE = 1 << 15;
    const auto pixels = std::uint64_t{found.width} * found.height * 4;
    if (found.mark != CacheHeader{}.mark || (source && found.digest != digestOf(*source)) ||
        found.width == 0 || found.width > LONGEST_SIDE || found.height > LONGEST_SIDE ||
        cache.size() != sizeof found + pixels)
        return std::nullopt;
    const auto* const first = reinterpret_cast<const uchar*>(cache.data() + sizeof found);
    return QImage(first, static_cast<int>(found.width), static_cast<int>(found.height),
                  static_cast<qsizetype>(found.width) * 4, QImage::Format_ARGB32_Premultiplied, release,
                  owner);
}

std::optional<QImage> readCache(const std::filesystem::path& cache, std::string_view bytes) {
    auto file = MappedFile::open(cache);
    if (!file)
        return std::nullopt;
    // The cache is only ever replaced whole, never written in place, so the mapped pixels stay as checked.
    auto image = imageIn(
        file->bytes, bytes, [](void* owner) { delete static_cast<MappedFile*>(owner); }, file.get());
    if (image)
        (void)file.release();
    return image;
}

void writeCache(const std::filesystem::path& cache, std::string_view bytes, const QImage& image) {
    const CacheHeader header{.digest = digestOf(bytes),
                             .width = static_cast<std::uint32_t>(image.width()),
                             .height = static_cast<std::uint32_t>(image.height())};
    QThreadPool::globalInstance()->start([cache, header, image] {
        // A start that was ended while it wrote the cache may have left its pieces.
        (void)AtomicFile::removeUnfinished(cache);
        AtomicFile file(cache);
        file.append({reinterpret_cast<const char*>(&header), sizeof header});
        for (int y = 0; y < image.height(); ++y)
            file.append({reinterpret_cast<const char*>(image.constScanLine(y)),
                         static_cast<std::size_t>(image.width()) * 4});
        // A cache that cannot be written is only slower.
        (void)file.commit();
    });
}

} // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // Naming the format keeps downloaded bytes away from every other decoder, and spares loading them all.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, bytes.starts_with("\x89PNG") ? "PNG" : "JPEG");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return Bitmap(std::make_shared<Pixels>(std::move(image)));
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, const std::filesystem::path& cache,
                                     const std::filesystem::path& shipped) {
    if (auto cached = readCache(shipped, bytes))
        return Bitmap(std::make_shared<Pixels>(std::move(*cached)));
    return decode(bytes, cache);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, const std::filesystem::path& cache) {
    if (auto cached = readCache(cache, bytes))
        return Bitmap(std::make_shared<Pixels>(std::move(*cached)));
    auto decoded = decode(bytes);
    if (decoded)
        writeCache(cache, bytes, decoded->_pixels->image);
    return decoded;
}

std::optional<Bitmap> Bitmap::fromPixels(std::string_view pixels) {
    auto image = imageIn(pixels, std::nullopt);
    if (!image)
        return std::nullopt;
    return Bitmap(std::make_shared<Pixels>(std::move(*image)));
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
