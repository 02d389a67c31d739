#pragma once

#include "platform/display/ColorMatrix.h"
#include "platform/display/Geometry.h"

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rummy::platform {

struct Pixels;
struct Region;

/// A decoded picture. Copies share their pixels.
class Bitmap {
public:
    /// Reads a PNG or JPEG file's bytes; none when they are not one.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// As `decode`, from the pixels that the cache file holds of these very bytes, which is several times
    /// faster and happens off this thread. When it holds none, the cache is written for the next time, off
    /// this thread too.
    static std::optional<Bitmap> decode(std::string bytes, const std::filesystem::path& cache);
    /// As the one above, taking also the pixels that `shipped` holds of these bytes. That cache is only read.
    static std::optional<Bitmap> decode(std::string bytes, const std::filesystem::path& cache,
                                        const std::filesystem::path& shipped);
    /// Laid out as a cache file holds them, pixels that come from no file, such as those built into the
    /// program; none when they are not such pixels.
    static std::optional<Bitmap> fromPixels(std::string_view pixels);
    /// The size that a PNG or JPEG file's header gives, read without decoding the pixels; none for bytes that
    /// are not one.
    static std::optional<Size> measure(std::string_view bytes);

    Size size() const;

private:
    friend class Texture;
    explicit Bitmap(std::shared_ptr<Pixels> pixels) : _pixels(std::move(pixels)) {}

    std::shared_ptr<Pixels> _pixels;
};

/// A picture file that another thread reads and decodes from the moment this is made, so that the start goes
/// on meanwhile. Its pixels are kept for the next start where `Storage::pixelCachesOf` says, as
/// `Bitmap::decode` keeps them.
class PendingBitmap {
public:
    explicit PendingBitmap(const std::filesystem::path& file);

    /// Waits for the picture if need be: none when the file cannot be read or holds no picture.
    std::optional<Bitmap> take() const { return _result.get(); }

private:
    std::shared_future<std::optional<Bitmap>> _result;
};

/// A rectangle of a bitmap that an `Image` can show. An empty one draws nothing.
class Texture {
public:
    Texture() = default;
    explicit Texture(const Bitmap& bitmap, std::string name = {});
    /// `density` is pixels per point. With a `slice`, a border that many points wide is never stretched.
    Texture(const Bitmap& bitmap, std::string name, const Rect& pixels, double density, double slice);
    explicit Texture(std::shared_ptr<Region> region) : _region(std::move(region)) {}

    explicit operator bool() const { return _region != nullptr; }
    bool operator==(const Texture&) const = default;
    std::string_view name() const;
    /// In points.
    Size size() const;
    const std::shared_ptr<Region>& region() const { return _region; }

private:
    std::shared_ptr<Region> _region;
};

/// The named regions of one sprite sheet.
class TextureAtlas {
public:
    /// An empty texture is passed over.
    void add(const Texture& texture);

    bool has(std::string_view name) const { return _textures.contains(name); }
    /// A region that is missing is reported once, and draws nothing.
    Texture getTexture(std::string_view name) const;
    /// Every region whose name begins so, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const;

private:
    std::map<std::string, Texture, std::less<>> _textures;
    mutable std::set<std::string, std::less<>> _reported;
};

} // namespace rummy::platform
