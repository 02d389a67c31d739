/*
 * Checks what the app keeps on disk, and that failures there do no harm. Paths are confined to a
 * folder by pathInside, and writes are staged beside the target, so a reader sees the old file or
 * the new one. On top of that stand copies that report back later, key-value stores, caches of
 * decoded pixels and sealed copies of code. Most tests work in the fixture's own storage directory
 * and count a folder's entries to prove that no staged file stays behind. The last test reads a
 * sound file from memory.
 */
#include "platform/device/CodeModule.h"
#include "platform/device/Wave.h"
#include "platform/display/PixelFile.h"
#include "platform/display/Texture.h"
#include "support/PlatformTest.h"
#include "support/qt/Toolkit.h"

#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rummy::test {
namespace {

using namespace platform;
using namespace std::string_literals;
namespace fs = std::filesystem;
using StorageTest = PlatformTest;

// Counts what lies directly in the folder, not below it. A missing folder throws, which fails the
// test.
std::ptrdiff_t entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST(PathInside, RefusesWhatLeavesTheFolder) {
    // The path that leads out and back in, ../root/x, is refused as well, and so is a/.., which
    // names the folder itself. The s suffix keeps the zero byte in a\0b; a plain literal would end
    // at it.
    for (const std::string& path :
         {""s, "."s, ".."s, "../x"s, "a/../../x"s, "a/.."s, "/etc/x"s, "a\0b"s, "../root/x"s})
        EXPECT_EQ(pathInside("/root", path), std::nullopt) << path;
    EXPECT_EQ(pathInside("/root", "fenwa//tables.json"), "/root/fenwa/tables.json");
    // The name ..b only begins like a step upwards: a/.. cancels out, and ..b remains as an
    // ordinary file name.
    EXPECT_EQ(pathInside("/root", "a/../..b"), "/root/..b");
}

TEST_F(StorageTest, AnUnfinishedWriteLeavesTheOldFileAndNoLitter) {
    const fs::path file = storage.storageDirectory() / "new/folder/file";
    ASSERT_EQ(writeFile(file, "old"), std::nullopt);
    {
        // The block ends without the write being completed, so the destructor has to discard the
        // staged text. Until then, readers still get the old content.
        AtomicFile unfinished(file);
        unfinished.append("new");
        EXPECT_EQ(readFile(file).bytes, "old");
    }
    EXPECT_EQ(readFile(file).bytes, "old");
    EXPECT_EQ(entriesIn(file.parent_path()), 1);
    // A regular file stands where a folder would be needed, so the write must return an error.
    EXPECT_TRUE(writeFile(file / "below a file", "x"));
}

TEST_F(StorageTest, WhatTheWriterLeftWhenItsProcessEndedIsFoundAndNothingElse) {
    const fs::path file = storage.storageDirectory() / "stores/log";
    ASSERT_EQ(writeFile(file, "old"), std::nullopt);
    // A process that ends in the middle of a write, as a killed app does.
    const pid_t child = fork();
    if (child == 0) {
        AtomicFile unfinished(file);
        unfinished.append("half");
        // _exit ends the child without running destructors, so the staged file stays. It also
        // keeps the child from going on with the tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(entriesIn(file.parent_path()), 2) << "the writer's staged file is left";
    // Names that come close to that of a staged file: upper-case digits, seven digits in place of
    // eight, or another file's name in front. Removing any of them would destroy a file that the
    // writer did not leave.
    const std::vector<std::string> others{"log.old", "log.staged-0A1B2C3D", "log.staged-0a1b2c3",
                                          "other.staged-0a1b2c3d", "log.replaced"};
    for (const auto& name : others)
        ASSERT_EQ(writeFile(file.parent_path() / name, "mine"), std::nullopt);

    EXPECT_EQ(AtomicFile::removeUnfinished(file), std::nullopt);
    EXPECT_EQ(readFile(file).bytes, "old");
    // The log itself and the five others make six; only the staged file is gone.
    EXPECT_EQ(entriesIn(file.parent_path()), 1 + std::ssize(others));
}

TEST_F(StorageTest, ReadsOnlyRegularFiles) {
    const fs::path pipe = storage.storageDirectory() / "common/RummyApp.so";
    fs::create_directories(pipe.parent_path());
    // Opening a pipe for reading normally waits until someone writes to it. Nobody does here, so
    // code that opened it plainly would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_TRUE(readFile(pipe).error);
    EXPECT_EQ(readFileEnd(pipe, 8), "");
    EXPECT_THROW(SealedCode::copyOf(pipe), std::runtime_error);
    EXPECT_TRUE(readFile(pipe.parent_path()).error) << "nor a folder";
    EXPECT_TRUE(copyFile(pipe, pipe.parent_path() / "copy"));
    EXPECT_EQ(entriesIn(pipe.parent_path()), 1) << "neither the copy nor a staged file";
}

TEST_F(StorageTest, ACopyHoldsEveryByteAndReplacesALinkAndNotWhatItPointsAt) {
    const fs::path outside = temporary.path() / "outside";
    const fs::path link = storage.storageDirectory() / "common/RummyApp.so";
    ASSERT_EQ(writeFile(outside, "mine"), std::nullopt);
    fs::create_directories(link.parent_path());
    fs::create_symlink(outside, link);
    // Nothing, one byte, and 3145745 bytes, an odd length that fits no block size evenly, so the
    // remainder after the last full block counts too.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{3 << 20} + 17}) {
        std::string bytes(size, '\0');
        // Without i / 4096, each block of 4096 bytes would be the same, since 4096 * 7 is a
        // multiple of 256. The extra term makes neighbouring blocks differ, so a repeated or
        // swapped one shows.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 4096);
        const fs::path source = temporary.path() / "source";
        ASSERT_EQ(writeFile(source, bytes), std::nullopt);
        ASSERT_EQ(copyFile(source, link), std::nullopt) << size;
        // The link exists only in the first round; from then on, the copy replaces a regular file.
        EXPECT_FALSE(fs::is_symlink(link));
        EXPECT_EQ(readFile(link).bytes, bytes) << size;
        EXPECT_EQ(entriesIn(link.parent_path()), 1) << "nothing staged is left";
    }
    EXPECT_EQ(readFile(outside).bytes, "mine");
}

TEST_F(StorageTest, AWriteReplacesALinkAndNotWhatItPointsAt) {
    const fs::path outside = temporary.path() / "outside";
    const fs::path link = storage.storageDirectory() / "userdata.xml";
    ASSERT_EQ(writeFile(outside, "mine"), std::nullopt);
    fs::create_directories(link.parent_path());
    fs::create_symlink(outside, link);
    // Writing through the link would put the login into a file outside the storage directory, so
    // the link itself has to give way.
    ASSERT_EQ(writePrivateFile(link, "login"), std::nullopt);
    EXPECT_EQ(readFile(outside).bytes, "mine");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(readFile(link).bytes, "login");
}

TEST_F(StorageTest, CopiesCompleteLaterAndOnlyForALivingOwner) {
    const fs::path source = temporary.path() / "source";
    const fs::path target = storage.storageDirectory() / "target";
    ASSERT_EQ(writeFile(source, "a\0b"s), std::nullopt);
    EXPECT_GT(storage.freeSpace(), 0U);

    std::vector<bool> failed;
    const auto note = [&](const FileError& error) { failed.push_back(error.has_value()); };
    // The calls only start the copies: note hears nothing until the clock advances. The third
    // owner is a temporary that is gone at the end of its statement, so its copy reports to
    // nobody.
    Storage::copy(owner, source, target, note);
    Storage::copy(owner, temporary.path() / "missing", target, note);
    Storage::copy(*makeOwned<Object>(), source, target, note);
    EXPECT_TRUE(failed.empty());
    clock.advance();
    // Two reports for three calls, in the order asked: the first copy succeeded, the second found
    // no source. The failed one leaves the target as the first wrote it.
    EXPECT_EQ(failed, (std::vector{false, true}));
    EXPECT_EQ(readFile(target).bytes, "a\0b"s);
}

TEST_F(StorageTest, AStoreKeepsAnyTextsUnderAnyNameInsideItsFolder) {
    const KeyValueStore::Value lines{"two\nlines", "", "12:34"};
    // Each access asks the storage for the store anew, so the values must outlive a single store
    // object. The second set replaces the whole value, not just its first text.
    ASSERT_TRUE(storage.keyValueStore("../../x").set("logsData", {"replaced"}));
    ASSERT_TRUE(storage.keyValueStore("../../x").set("logsData", lines));
    EXPECT_EQ(storage.keyValueStore("../../x").get("logsData"), lines);
    EXPECT_EQ(storage.keyValueStore("x").get("logsData"), std::nullopt);

    const fs::path folder = storage.storageDirectory() / "stores";
    // One entry shows that the dots in the name led nowhere else. Asking for the store x, which
    // has no values, created nothing.
    ASSERT_EQ(entriesIn(folder), 1);
    // A store cut to 10 bytes must read as having no value, not as half of one.
    fs::resize_file(fs::directory_iterator(folder)->path(), 10);
    EXPECT_EQ(storage.keyValueStore("../../x").get("logsData"), std::nullopt);
}

TEST_F(StorageTest, DecodedPixelsAreKeptForTheNextStartOfThatVeryFile) {
    const fs::path cache = storage.storageDirectory() / "cache.pixels";
    const auto picture = [](const char* name) {
        return readFile(packageDirectory() / "fenwa/1x" / name).bytes;
    };
    // The size tells where the pixels came from: a planted cache says 1 x 1, the picture its real
    // size. The wait lets a new cache reach the disk before the next call.
    const auto sizeOf = [&](const std::string& bytes) {
        const Size size = Bitmap::decode(bytes, cache).value().size();
        waitForBackgroundWork();
        return std::pair(size.width, size.height);
    };
    const std::string about = picture("aboutus.png");
    const auto aboutSize = sizeOf(about);
    ASSERT_TRUE(pathExists(cache));

    // A cache of these bytes that holds one pixel: what is read is the cache.
    const auto written = PixelFile::headerOf(readFile(cache).bytes);
    ASSERT_TRUE(written);
    EXPECT_EQ(std::pair(double(written->width), double(written->height)), aboutSize);
    // The digest ties a cache to the picture's bytes. Keeping the true digest beside a false size
    // makes this cache acceptable and yet recognisable; its single pixel takes four bytes.
    const std::string onePixel = PixelFile::write({.digest = written->digest, .width = 1, .height = 1},
                                                  "rgba", PixelFile::Effort::Quick);
    ASSERT_EQ(writeFile(cache, onePixel), std::nullopt);
    EXPECT_EQ(sizeOf(about), std::pair(1.0, 1.0));

    // Pixels that a program carries are taken as they are; they need no source.
    const std::string carried = readFile(cache).bytes;
    EXPECT_EQ(Bitmap::fromPixels(carried).value().size(), Size(1, 1));
    // Without its first byte, nothing stands where the header expects it, so the pixels must be
    // refused.
    EXPECT_FALSE(Bitmap::fromPixels(carried.substr(1)));

    // Another file's cache, or a cut one, is decoded anew and written again.
    ASSERT_EQ(writeFile(cache, onePixel.substr(0, onePixel.size() - 1)), std::nullopt);
    EXPECT_EQ(sizeOf(about), aboutSize);
    // The cache now belongs to about, so its digest does not fit this picture, which is decoded
    // and takes the file over. Of the next two calls, the first has to win it back and the second
    // can read it.
    EXPECT_EQ(sizeOf(picture("NewAppUISpriteSheet.png")), std::pair(2048.0, 1752.0));
    EXPECT_EQ(sizeOf(about), aboutSize);
    EXPECT_EQ(sizeOf(about), aboutSize);

    // The package's pixels of these bytes are read where they lie, and nothing is written; of other bytes,
    // they are passed over.
    const fs::path shipped = storage.storageDirectory() / "package/cache.pixels";
    ASSERT_EQ(writeFile(shipped, onePixel), std::nullopt);
    // With the cache gone, only the shipped file can yield 1 x 1.
    ASSERT_EQ(removePath(cache), std::nullopt);
    EXPECT_EQ(Bitmap::decode(about, cache, shipped).value().size(), Size(1, 1));
    waitForBackgroundWork();
    EXPECT_FALSE(pathExists(cache));
    EXPECT_EQ(Bitmap::decode(picture("NewAppUISpriteSheet.png"), cache, shipped).value().size(),
              Size(2048, 1752));
    waitForBackgroundWork();
    EXPECT_TRUE(pathExists(cache));
    EXPECT_EQ(readFile(shipped).bytes, onePixel);
}

TEST_F(StorageTest, ASealedCopyTellsWhetherAFileHoldsItsBytes) {
    const fs::path file = storage.storageDirectory() / "code";
    ASSERT_EQ(writeFile(file, "code"), std::nullopt);
    const SealedCode copy = SealedCode::copyOf(file);
    EXPECT_TRUE(copy.matches(file));

    const fs::path other = storage.storageDirectory() / "other";
    // The word edoc has the same length and letters as code, so neither a size nor a plain sum of
    // bytes would tell them apart.
    for (const auto& [bytes, isSame] :
         {std::pair{"code", true}, {"cod", false}, {"edoc", false}, {"", false}}) {
        ASSERT_EQ(writeFile(other, bytes), std::nullopt);
        EXPECT_EQ(copy.matches(other), isSame) << bytes;
    }
    ASSERT_EQ(writeFile(file, "coda"), std::nullopt);
    EXPECT_FALSE(copy.matches(file)) << "replaced";
    // The copy holds its own bytes and does not follow the file when that is replaced.
    EXPECT_EQ(copy.bytes(), "code");
    ASSERT_EQ(removePath(file), std::nullopt);
    EXPECT_FALSE(copy.matches(file));

    // Written in place, with the same size, and perhaps within the same tick of the file system's clock.
    ASSERT_EQ(writeFile(file, "code"), std::nullopt);
    const SealedCode second = SealedCode::copyOf(file);
    // Opened for reading and writing, the file is not emptied, so four bytes are overwritten in
    // the same file. The stream closes at the end of the statement, which puts them there before
    // the check.
    std::fstream(file, std::ios::in | std::ios::out) << "mode";
    EXPECT_FALSE(second.matches(file));
}

TEST(Wave, ReadsPastOtherChunksAndSurvivesBeingCutAnywhere) {
    // The LIST chunk has an odd length of 1 and a padding byte after it; a reader that did not
    // skip the padding would miss the fmt chunk. Numbers are little-endian: 44 AC is 0xAC44, or
    // 44100. The size after RIFF is zero, and decoding must succeed all the same.
    const std::string file = "RIFF\0\0\0\0WAVE"
                             "LIST\1\0\0\0x\0"
                             "fmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\0\0\0\0\4\0\x10\0"
                             "data\4\0\0\0wxyz"s;
    const std::optional<Wave> wave = Wave::decode(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(std::tie(wave->sampleRate, wave->channels, wave->bitsPerSample, wave->samples),
              std::tuple(44100, 2, 16, "wxyz"));
    // The longest piece tried lacks the last byte of the data chunk's length, so none of them
    // reaches the samples.
    for (std::size_t size = 0; size < file.size() - 4; ++size)
        EXPECT_FALSE(Wave::decode(file.substr(0, size))) << size;
}

} // namespace
} // namespace rummy::test
