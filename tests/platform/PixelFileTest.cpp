/*
 * Checks the files of unpacked pixels that spare a picture its decoding. The storage says where
 * such a file belongs, Bitmap::decode reads it or writes it anew, and PixelFile packs and checks
 * the bytes themselves. The pictures are compared by the colours shown on the phone's stage, the
 * packed bytes directly. Cache files are written in the background, so a test waits for that work
 * before it looks at one.
 */
#include "platform/display/PixelFile.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "support/PlatformTest.h"
#include "support/qt/Toolkit.h"

namespace rummy::test {
namespace {

using namespace platform;
namespace fs = std::filesystem;
using PixelCache = PlatformTest;

TEST_F(PixelCache, LiesInTheStorageDirectoryBesideThePicturesPlaceInThePackage) {
    const fs::path app = storage.appDirectory();
    const fs::path data = storage.storageDirectory();
    struct Case {
        fs::path picture;
        std::optional<fs::path> inside;
    };
    // The path is resolved before it is judged: fenwa/../orbel stays inside and loses the detour,
    // while ../sheet.png leaves the folder and gets no cache. The folder itself, relative paths
    // and web addresses get none either.
    for (const auto& [picture, inside] :
         std::vector<Case>{{data / "fenwa/1x/sheet.png", "fenwa/1x/sheet.pixels"},
                           // On iOS the game reads its files from the package itself.
                           {app / "fenwa/1x/sheet.png", "fenwa/1x/sheet.pixels"},
                           {data / "fenwa/../orbel/sheet.png", "orbel/sheet.pixels"},
                           {data / "../sheet.png", std::nullopt},
                           {data, std::nullopt},
                           {"/elsewhere/sheet.png", std::nullopt},
                           {"fenwa/1x/sheet.png", std::nullopt},
                           {"https://example.com/sheet.png", std::nullopt}}) {
        SCOPED_TRACE(picture);
        const auto caches = storage.pixelCachesOf(picture);
        ASSERT_EQ(caches.has_value(), inside.has_value());
        if (caches) {
            EXPECT_EQ(caches->cache, data / *inside);
            EXPECT_EQ(caches->shipped, app / *inside);
        }
    }
}

/// The colours that the bitmap shows at points spread over the whole of it.
std::vector<Color> shownColors(Phone& phone, const Bitmap& bitmap) {
    // Samples the middle of each cell in a 5 x 5 grid: a bitmap 100 wide is read at x = 10, 30,
    // 50, 70 and 90. Middles keep clear of the edges.
    auto& image = phone.stage().add<Image>(Texture(bitmap));
    std::vector<Color> colors;
    constexpr int STEPS = 5;
    for (int x = 0; x < STEPS; ++x)
        for (int y = 0; y < STEPS; ++y)
            colors.push_back(phone.colorAt(
                {(x + 0.5) * bitmap.size().width / STEPS, (y + 0.5) * bitmap.size().height / STEPS}));
    // The image must go before the next call, or two pictures would lie on the stage together.
    phone.stage().removeChild(image);
    return colors;
}

TEST_F(PixelCache, UnpacksToThePicturesOwnPixelsAndMendsWhatIsDamaged) {
    const std::string picture = readFile(packageDirectory() / "fenwa/1x/aboutus.png").bytes;
    const fs::path cache = storage.storageDirectory() / "aboutus.pixels";
    const auto decoded = shownColors(phone, Bitmap::decode(picture).value());

    // Without the wait, a check of the cache file could run before the file is written.
    const auto decodeWithCache = [&] {
        const auto colors = shownColors(phone, Bitmap::decode(picture, cache).value());
        waitForBackgroundWork();
        return colors;
    };
    // The first call finds no cache and leaves one behind; the second, below, has that file to
    // read and must show the same colours.
    EXPECT_EQ(decodeWithCache(), decoded);
    const std::string written = readFile(cache).bytes;
    ASSERT_TRUE(PixelFile::headerOf(written));
    EXPECT_EQ(decodeWithCache(), decoded);

    // A damaged byte anywhere in the packed pixels, or a cut file: the picture is decoded again, and the
    // cache written anew.
    for (const std::size_t at : {sizeof(PixelFile::Header) + 10, written.size() / 2, written.size() - 2}) {
        std::string damaged = written;
        // Inverting all bits guarantees that the byte changes, whatever it held.
        damaged[at] = static_cast<char>(~damaged[at]);
        // Each position is tried twice, once with the byte changed and once with the file ending
        // there.
        for (const std::string& bytes : {damaged, written.substr(0, at)}) {
            ASSERT_EQ(writeFile(cache, bytes), std::nullopt);
            EXPECT_EQ(decodeWithCache(), decoded) << "at " << at;
            // Comparing with the first file also requires that packing the same picture twice
            // gives the same bytes.
            EXPECT_EQ(readFile(cache).bytes, written) << "at " << at;
        }
    }
}

TEST_F(PixelCache, APictureOfManyBandsUnpacksWholeAndEachBandIsChecked) {
    // About 5 MB: more than one band, and pixels that do not pack to nothing.
    const PixelFile::Header header{.width = 1200, .height = 1100};
    std::string pixels(header.pixelBytes(), '\0');
    // A fixed seed gives the same pixels on each run. The shift by 27 keeps the top five of 32
    // bits, so bytes range from 0 to 31: varied, yet still packable. The unsigned arithmetic wraps
    // by rule.
    std::uint32_t seed = 7;
    for (char& byte : pixels)
        byte = static_cast<char>((seed = seed * 1664525 + 1013904223) >> 27);
    const std::string written = PixelFile::write(header, pixels, PixelFile::Effort::Quick);
    ASSERT_TRUE(PixelFile::headerOf(written));

    std::string unpacked(pixels.size(), '\0');
    ASSERT_TRUE(PixelFile::unpack(written, unpacked));
    EXPECT_TRUE(unpacked == pixels);

    for (const std::size_t at : {sizeof(PixelFile::Header) + 10, written.size() / 2, written.size() - 2}) {
        std::string damaged = written;
        damaged[at] = static_cast<char>(~damaged[at]);
        // Either step may notice the damage, but unpack is reached only if headerOf accepts the
        // file. A cut file, below, must be refused by headerOf alone.
        EXPECT_FALSE(PixelFile::headerOf(damaged) && PixelFile::unpack(damaged, unpacked)) << "at " << at;
        EXPECT_FALSE(PixelFile::headerOf(written.substr(0, at))) << "cut at " << at;
    }
    // Room for other pixels than the header names.
    std::string smaller(pixels.size() - 4, '\0');
    EXPECT_FALSE(PixelFile::unpack(written, smaller));
}

} // namespace
} // namespace rummy::test
