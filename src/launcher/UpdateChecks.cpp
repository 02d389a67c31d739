#include "launcher/UpdateChecks.h"

#include "core/Json.h"
#include "core/Xml.h"
#include "platform/display/Texture.h"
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
constexpr std::array<std::string_view, 6> OWN_NAMES{"version.xml", "update.xml",   "refused.xml",
                                                    "reinstall",   "skinName.xml", "userdata.xml"};

constexpr std::uintmax_t MEGABYTE = 1ULL << 20;
/// A download may be this many times the size of the file that it replaces, and at least as large as its kind
/// allows.
constexpr std::uintmax_t GROWTH = 4;
const std::map<std::string, std::uintmax_t, std::less<>> SMALLEST_LIMIT{
    {"xml", 8 * MEGABYTE},  {"json", 8 * MEGABYTE},  {"png", 32 * MEGABYTE},
    {"jpg", 32 * MEGABYTE}, {"jpeg", 32 * MEGABYTE}, {"so", 128 * MEGABYTE}};

/// The slowest download that still counts as working, a margin on the sizes of the files that it replaces,
/// and time for the connections themselves.
constexpr double SLOWEST_RATE = 32 * 1024;
constexpr double SIZE_MARGIN = 1.5;
constexpr std::uintmax_t SMALLEST_EXPECTED = 64 * 1024;
constexpr std::chrono::duration<double> CONNECTING_TIME{30};

std::optional<std::string> checkPicture(std::string_view bytes, std::string_view end) {
    // A picture that was cut short still decodes, with the rest left grey.
    if (!bytes.ends_with(end) || !platform::Bitmap::decode(bytes))
        return "it is no whole picture";
    return std::nullopt;
}

/// An error page in place of a document is often well-formed itself, but has another root.
std::optional<std::string> checkDocument(std::string_view bytes, std::string_view reference) {
    const core::Xml root = core::Xml::parse(bytes);
    if (!root)
        return "it is not well-formed";
    const core::Xml old = core::Xml::parse(reference);
    if (old && old.name() != root.name())
        return fmt::format("it is a <{}> document in place of <{}>", root.name(), old.name());
    return std::nullopt;
}

std::optional<std::string> checkJson(std::string_view bytes, std::string_view reference) {
    const auto value = core::parseJson(bytes);
    if (!value)
        return "it is not JSON";
    const auto old = core::parseJson(reference);
    if (old && old->type() != value->type())
        return "its top level is of another kind than the installed one's";
    return std::nullopt;
}

std::string kindOf(const fs::path& file) {
    return GameFile{.address = file.filename().string()}.kind();
}

/// What the file must be like: the package's, or where the package has none, the installed one.
std::string referenceFor(const fs::path& packaged, const fs::path& installed) {
    platform::FileContent content = platform::readFile(packaged);
    return content.error ? platform::readFile(installed).bytes : std::move(content.bytes);
}

void findRedirect(const core::Xml& setting, const core::Xml& packaged, const std::string& name,
                  std::optional<std::string>& found) {
    for (const core::Xml& child : setting.children()) {
        if (found)
            return;
        const std::string childName = name + "/" + child.name();
        const core::Xml own = packaged ? packaged.child(child.name()) : core::Xml();
        if (const std::string text = child.text();
            !text.empty() && (!own || originOf(text) != originOf(own.text())))
            found = childName;
        findRedirect(child, own, childName, found);
    }
}

} // namespace

std::optional<Fault> checkModule(std::string_view bytes, const ShellState& shell) {
    const auto module = verifyModule(bytes, shell.moduleKey);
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
    const std::string kind = file.kind();
    const platform::FileContent content = platform::readFile(staged);
    if (content.error)
        return Fault{"it cannot be read back: " + *content.error};
    const std::string_view bytes = content.bytes;
    std::optional<std::string> problem;
    if (kind == "so")
        return checkModule(bytes, shell);
    if (kind == "xml") {
        const std::string reference = referenceFor(packaged, installed);
        problem = checkDocument(bytes, reference);
        if (const auto service =
                problem ? std::nullopt : redirectedService(bytes, platform::readFile(packaged).bytes))
            problem = fmt::format("its setting {} leads elsewhere than the package's", *service);
    } else if (kind == "json") {
        problem = checkJson(bytes, referenceFor(packaged, installed));
    } else if (kind == "png") {
        problem = checkPicture(bytes, PNG_END);
    } else if (kind == "jpg" || kind == "jpeg") {
        problem = checkPicture(bytes, JPEG_END);
    }
    return problem ? std::optional(Fault{*problem}) : std::nullopt;
}

std::optional<std::string> checkInstalled(const fs::path& installed, const fs::path& packaged) {
    const std::string kind = kindOf(installed);
    if (kind == "png" || kind == "jpg" || kind == "jpeg") {
        if (!platform::readFileEnd(installed, PNG_END.size()).ends_with(kind == "png" ? PNG_END : JPEG_END))
            return "it is no whole picture";
        return std::nullopt;
    }
    if (kind != "xml" && kind != "json")
        return std::nullopt;
    const platform::FileContent content = platform::readFile(installed);
    if (content.error)
        return *content.error;
    const std::string reference = platform::readFile(packaged).bytes;
    if (kind == "json")
        return checkJson(content.bytes, reference);
    if (auto problem = checkDocument(content.bytes, reference))
        return problem;
    if (const auto service = redirectedService(content.bytes, reference))
        return fmt::format("its setting {} leads elsewhere than the package's", *service);
    return std::nullopt;
}

std::string originOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
    return std::string(address.substr(0, address.find_first_of("/\\?#", host)));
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
    const std::string kind = file.kind();
    if (kind == "so" || !SMALLEST_LIMIT.contains(kind) ||
        std::ranges::find(OWN_NAMES, file.fileName()) != OWN_NAMES.end())
        return false;
    return std::ranges::any_of(packaged.files, [&place](const GameFile& own) {
        const auto ownPlace = own.pathIn({});
        return ownPlace && ownPlace->parent_path() == place->parent_path();
    });
}

std::uintmax_t sizeLimit(const GameFile& file, std::uintmax_t installedSize) {
    const auto smallest = SMALLEST_LIMIT.find(file.kind());
    return std::max(smallest == SMALLEST_LIMIT.end() ? 8 * MEGABYTE : smallest->second,
                    GROWTH * installedSize);
}

std::uintmax_t expectedSize(std::uintmax_t installedSize) {
    return std::max(installedSize, SMALLEST_EXPECTED);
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
