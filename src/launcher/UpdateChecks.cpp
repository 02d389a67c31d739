#include "launcher/UpdateChecks.h"

#include "core/Json.h"
#include "core/Text.h"
#include "core/Xml.h"
#include "platform/display/Texture.h"
#include "platform/net/Encoding.h"
#include "platform/net/Origin.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <map>

namespace rummy::launcher {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

constexpr std::string_view PNG_END = "IEND\xAE\x42\x60\x82"sv;
constexpr std::string_view JPEG_END = "\xFF\xD9"sv;

/// The updater's and the shell's own files, which no list may write.
constexpr std::array<std::string_view, 7> OWN_NAMES{"version.xml", "update.xml",   "refused.xml", "reinstall",
                                                    "installing",  "skinName.xml", "userdata.xml"};

constexpr std::uintmax_t MEGABYTE = 1ULL << 20;
/// A download may be this many times the size of the file that it replaces, and at least as large as its kind
/// allows.
constexpr std::uintmax_t GROWTH = 4;
constexpr std::uintmax_t MODULE_LIMIT = 128 * MEGABYTE;

/// The slowest download that still counts as working, a margin on the sizes of the files that it replaces,
/// and time for the connections themselves.
constexpr double SLOWEST_RATE = 32 * 1024;
constexpr double SIZE_MARGIN = 1.5;
constexpr std::uintmax_t SMALLEST_EXPECTED = 64 * 1024;
constexpr std::chrono::duration<double> CONNECTING_TIME{30};
/// An update may weigh this many times the package's game files together.
constexpr std::uintmax_t UPDATE_GROWTH = 3;

/// A picture may have this many times the pixels of the one that it replaces, and never more than a sheet of
/// 4096 x 4096: its pixels are held whole once decoded.
constexpr double PIXEL_GROWTH = 2;
constexpr double MOST_PIXELS = 4096.0 * 4096.0;

/// Where a JPEG file's size stands, after what a camera writes first.
constexpr std::size_t PICTURE_HEAD = 64 * 1024;

double pixelsOf(const platform::Size& size) {
    return size.width * size.height;
}

/// Judged by the header alone: decoding a picture of a huge size would take the memory of the start itself.
std::optional<std::string> checkPictureSize(std::string_view bytes, const fs::path& replaced) {
    // Where a start will look for it.
    const auto size = platform::Bitmap::measure(bytes.substr(0, PICTURE_HEAD));
    if (!size)
        return "its header gives no size";
    if (pixelsOf(*size) > MOST_PIXELS)
        return fmt::format("its {} x {} pixels are more than any picture may have", size->width,
                           size->height);
    const platform::FileContent old = platform::readFile(replaced);
    const auto oldSize = old.error ? std::nullopt : platform::Bitmap::measure(old.bytes);
    if (oldSize && pixelsOf(*size) > PIXEL_GROWTH * pixelsOf(*oldSize))
        return fmt::format("its {} x {} pixels are far more than the {} x {} of the picture that it replaces",
                           size->width, size->height, oldSize->width, oldSize->height);
    return std::nullopt;
}

/// What a document must be like, given the package's file of its place (`packaged`) and the one to measure it
/// against: that file, or where the package has none, the installed one.
using DocumentCheck = std::optional<std::string> (*)(std::string_view bytes, std::string_view reference,
                                                     std::string_view packaged);

/// An error page in place of a document is often well-formed itself, but has another root.
std::optional<std::string> checkDocument(std::string_view bytes, std::string_view reference,
                                         std::string_view packaged) {
    const core::Xml root = core::Xml::parse(bytes);
    if (!root)
        return "it is not well-formed";
    const core::Xml old = core::Xml::parse(reference);
    if (old && old.name() != root.name())
        return fmt::format("it is a <{}> document in place of <{}>", root.name(), old.name());
    if (const auto service = redirectedService(bytes, packaged))
        return fmt::format("its setting {} leads elsewhere than the package's", *service);
    return std::nullopt;
}

std::optional<std::string> checkJson(std::string_view bytes, std::string_view reference, std::string_view) {
    // Only the kind of each is compared, so neither is built.
    const auto kind = core::jsonKind(bytes);
    if (!kind)
        return "it is not JSON";
    const auto old = core::jsonKind(reference);
    if (old && *old != *kind)
        return "its top level is of another kind than the installed one's";
    return std::nullopt;
}

/// The kinds of game file, besides the module.
struct Kind {
    std::uintmax_t smallestLimit;
    /// Either the document's check, or the end of a whole picture: one that was cut short still decodes, with
    /// the rest left grey.
    DocumentCheck check = nullptr;
    std::string_view pictureEnd;
};

const std::map<std::string, Kind, std::less<>> KINDS{
    {"xml", {.smallestLimit = 8 * MEGABYTE, .check = checkDocument}},
    {"json", {.smallestLimit = 8 * MEGABYTE, .check = checkJson}},
    {"png", {.smallestLimit = 32 * MEGABYTE, .pictureEnd = PNG_END}},
    {"jpg", {.smallestLimit = 32 * MEGABYTE, .pictureEnd = JPEG_END}},
    {"jpeg", {.smallestLimit = 32 * MEGABYTE, .pictureEnd = JPEG_END}}};

const Kind* kindOf(std::string_view name) {
    const auto kind = KINDS.find(GameFile{.address = std::string(name)}.kind());
    return kind == KINDS.end() ? nullptr : &kind->second;
}

void findRedirect(const core::Xml& setting, const core::Xml& packaged, const std::string& name,
                  std::optional<std::string>& found) {
    for (const core::Xml& child : setting.children()) {
        if (found)
            return;
        const std::string childName = name + "/" + child.name();
        const core::Xml own = packaged ? packaged.child(child.name()) : core::Xml();
        if (const std::string text = child.text();
            !text.empty() && (!own || !leadsWherePackaged(text, own.text())))
            found = childName;
        findRedirect(child, own, childName, found);
    }
}

} // namespace

std::optional<Fault> checkModule(std::string_view bytes, const ShellState& shell) {
    const auto module = verifyModule(bytes, shell.moduleKey);
    // An error page or a file cut short may come whole the next time; a module that fails its signature will
    // not.
    if (!module && !endsAsModule(bytes))
        return Fault{"it is no whole module"};
    if (!module)
        return Fault{"the module is not signed", true};
    const auto packaged = stampIn(platform::Storage::current().appDirectory());
    if (!packaged || module->stamp.shellInterface != packaged->shellInterface)
        return Fault{"the module was built for another launcher", true};
    // A version that cannot be compared would let any build in.
    if (!isNumberedVersion(module->stamp.version))
        return Fault{fmt::format("the module's version '{}' is not numbered", module->stamp.version), true};
    // Else whoever controls the list could bring back an old build and its faults.
    for (const auto& installed : {stampIn(platform::Storage::current().storageDirectory()), packaged})
        if (installed && isHigherVersion(installed->version, module->stamp.version))
            return Fault{fmt::format("the module's version {} is older than the installed {}",
                                     module->stamp.version, installed->version),
                         true};
    return std::nullopt;
}

std::optional<Fault> checkDownload(const GameFile& file, const fs::path& staged, const fs::path& packaged,
                                   const fs::path& installed, const ShellState& shell) {
    const platform::FileContent content = platform::readFile(staged);
    if (content.error)
        return Fault{"it cannot be read back: " + *content.error};
    if (file.kind() == "so")
        return checkModule(content.bytes, shell);
    const Kind* kind = kindOf(file.fileName());
    if (!kind)
        return std::nullopt;
    std::optional<std::string> problem;
    if (kind->check) {
        const platform::FileContent own = platform::readFile(packaged);
        const std::string reference = own.error ? platform::readFile(installed).bytes : own.bytes;
        problem = kind->check(content.bytes, reference, own.bytes);
    } else if (!content.bytes.ends_with(kind->pictureEnd)) {
        problem = "it is no whole picture";
    } else if (auto tooLarge =
                   checkPictureSize(content.bytes, platform::pathExists(installed) ? installed : packaged)) {
        problem = std::move(tooLarge);
    } else if (!platform::Bitmap::decode(content.bytes)) {
        problem = "it is no whole picture";
    }
    return problem ? std::optional(Fault{*problem}) : std::nullopt;
}

std::optional<std::string> checkInstalled(const fs::path& installed, const fs::path& packaged) {
    const Kind* kind = kindOf(installed.filename().string());
    if (!kind)
        return std::nullopt;
    // Decoding a picture at every start would cost more than the rest of it; its ends and its header tell
    // enough. Only a PNG's, which is read without the toolkit's readers: a JPEG's would load its reader into
    // every start, and the sheets, whose pixels a start holds whole, are PNG.
    if (!kind->check) {
        if (!platform::readFileEnd(installed, kind->pictureEnd.size()).ends_with(kind->pictureEnd))
            return "it is no whole picture";
        if (kind->pictureEnd != PNG_END)
            return std::nullopt;
        const auto size = platform::Bitmap::measure(platform::readFileStart(installed, PICTURE_HEAD));
        if (!size || pixelsOf(*size) > MOST_PIXELS)
            return "its header gives no size that a picture may have";
        return std::nullopt;
    }
    const platform::FileContent content = platform::readFile(installed);
    if (content.error)
        return *content.error;
    const std::string reference = platform::readFile(packaged).bytes;
    // The package's own copy, as every file is until the first update, is as sound as the package; reading
    // the documents through at every start would cost some milliseconds.
    if (content.bytes == reference)
        return std::nullopt;
    return kind->check(content.bytes, reference, reference);
}

bool leadsWherePackaged(std::string_view setting, std::string_view packaged) {
    const auto reached = [](std::string_view text) {
        text = core::trim(text);
        return platform::Origin::of(platform::isWebAddress(text) ? std::string(text)
                                                                 : "https://" + std::string(text));
    };
    const auto own = reached(packaged);
    return own ? reached(setting) == own : core::trim(setting) == core::trim(packaged);
}

bool isEntryAddress(std::string_view address) {
    const auto origin = platform::Origin::of(address);
    return origin && origin->scheme == "https";
}

std::string downloadLink(std::string_view offered, const std::string& packaged) {
    const auto own = platform::Origin::of(packaged);
    return own && platform::Origin::of(offered) == own ? std::string(offered) : packaged;
}

std::optional<std::string> redirectedService(std::string_view document, std::string_view packaged) {
    const core::Xml own = core::Xml::parse(packaged).child("Services");
    if (!own)
        return std::nullopt;
    // The game reads the first, but none may lead elsewhere.
    std::optional<std::string> found;
    for (const core::Xml& services : core::Xml::parse(document).children("Services"))
        findRedirect(services, own, "Services", found);
    return found;
}

bool isGameFile(const GameFile& file, const UpdateList& packaged) {
    const auto place = file.pathIn({});
    if (!place)
        return false;
    if (*place == MODULE_FILE)
        return true;
    if (!kindOf(file.fileName()) || std::ranges::find(OWN_NAMES, file.fileName()) != OWN_NAMES.end())
        return false;
    return std::ranges::any_of(packaged.files, [&place](const GameFile& own) {
        const auto ownPlace = own.pathIn({});
        return ownPlace && ownPlace->parent_path() == place->parent_path();
    });
}

std::uintmax_t sizeLimit(const GameFile& file, std::uintmax_t installedSize) {
    const Kind* kind = kindOf(file.fileName());
    const std::uintmax_t smallest = file.kind() == "so" ? MODULE_LIMIT
                                    : kind              ? kind->smallestLimit
                                                        : 8 * MEGABYTE;
    return std::max(smallest, GROWTH * installedSize);
}

std::uintmax_t expectedSize(std::uintmax_t installedSize) {
    return std::max(installedSize, SMALLEST_EXPECTED);
}

std::uintmax_t updateLimit(const UpdateList& packaged) {
    std::uintmax_t packageBytes = 0;
    for (const GameFile& file : packaged.files)
        if (const auto path = file.pathIn(platform::Storage::current().appDirectory())) {
            std::error_code error;
            const std::uintmax_t size = fs::file_size(*path, error);
            packageBytes += error ? 0 : size;
        }
    return UPDATE_GROWTH * packageBytes;
}

std::chrono::duration<double> timeAllowed(std::uintmax_t expectedBytes) {
    return CONNECTING_TIME +
           std::chrono::duration<double>(SIZE_MARGIN * static_cast<double>(expectedBytes) / SLOWEST_RATE);
}

std::optional<ModuleStamp> stampIn(const fs::path& directory) {
    return claimedStamp(platform::readFileEnd(directory / MODULE_FILE, STAMP_SIZE));
}

struct Digest::State {
    crypto_generichash_state hash{};
};

Digest::Digest() : _state(std::make_unique<State>()) {
    if (sodium_init() < 0)
        throw std::runtime_error("the digest library cannot start");
    crypto_generichash_init(&_state->hash, nullptr, 0, crypto_generichash_BYTES);
}

Digest::Digest(Digest&&) noexcept = default;
Digest::~Digest() = default;

void Digest::add(std::string_view bytes) {
    crypto_generichash_update(&_state->hash, reinterpret_cast<const unsigned char*>(bytes.data()),
                              bytes.size());
}

std::string Digest::text() {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash_final(&_state->hash, digest.data(), digest.size());
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

} // namespace rummy::launcher
