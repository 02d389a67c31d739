/*
 * Reads the XML list of an update's files, writes changed copies of it, and keeps a list of
 * refused files in the same layout. `UpdateList::parse` reads through `core::Xml` and keeps the
 * text that it was given; the `textWith` methods edit that text with pugixml and leave the object
 * as it is. An entry is matched by its address where versions are compared or carried over, and by
 * address and version together where one exact file is meant, as in a refusal.
 */
#include "launcher/UpdateList.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Xml.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace rummy::launcher {
namespace {

// An empty part counts as 0, so "1..2" reads as 1, 0, 2. One part that is no number spoils the
// whole version, since NaN has no place in an order.
std::optional<std::vector<double>> partsOf(std::string_view version) {
    std::vector<double> parts;
    for (const std::string& part : core::split(version, '.')) {
        parts.push_back(part.empty() ? 0 : core::parseNumber(part));
        if (std::isnan(parts.back()))
            return std::nullopt;
    }
    return parts;
}

} // namespace

// Compares numbers and not text, so 1.10 is higher than 1.9. The shorter version is filled up with
// zeros: 1.2 and 1.2.0 are equal, and neither is higher. False also when either cannot be read, so
// it does not prove that `other` is at least as high.
bool isHigherVersion(std::string_view version, std::string_view other) {
    auto parts = partsOf(version);
    auto otherParts = partsOf(other);
    if (!parts || !otherParts)
        return false;
    const std::size_t count = std::max(parts->size(), otherParts->size());
    parts->resize(count);
    otherParts->resize(count);
    return *parts > *otherParts;
}

// Without a slash `rfind` gives npos, which wraps to 0 when 1 is added, so the whole address is
// the name. An address that ends in a slash gives an empty name, which `pathIn` refuses.
std::string GameFile::fileName() const {
    return address.substr(address.rfind('/') + 1);
}

// Takes what follows the last dot: "Cards.v2.PNG" gives "png", and a name without a dot gives an
// empty kind.
std::string GameFile::kind() const {
    const std::string name = fileName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : core::toLower(name.substr(dot + 1));
}

// The address gives just the name, while the folder is the entry's own. Entries for x/a.png and
// y/a.png with the same folder therefore share one place.
std::optional<std::filesystem::path> GameFile::pathIn(const std::filesystem::path& directory) const {
    const std::string name = fileName();
    // A name that stands for a folder would put the file in the place of one.
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    return platform::pathInside(directory, folder.empty() ? name : folder + "/" + name);
}

std::optional<UpdateList> UpdateList::parse(std::string text) {
    const core::Xml root = core::Xml::parse(text);
    if (root.name() != "data")
        return std::nullopt;

    UpdateList list{.text = std::move(text),
                    .apkPath = std::string(core::trim(root.child("apkPath").text()))};
    // A list without this element is still accepted, and both members keep their defaults.
    if (const core::Xml version = root.child("Version")) {
        list.appVersion = version.attribute("id");
        list.isMandatory = version.flag("isMandatory");
    }
    // The braces fill address, folder and version by position, so they must follow the order of
    // the members of `GameFile`.
    for (const core::Xml& file : root.child("AppFiles").children("file"))
        list.files.push_back(
            {std::string(core::trim(file.text())), file.attribute("path"), file.attribute("version")});
    return list;
}

// This list is the known one, and the candidate comes from elsewhere. A file that this list does
// not name gives false, so a wholly new file is not reported as newer. Of two entries with one
// address, the first counts.
bool UpdateList::getIsNewerVersion(const GameFile& candidate) const {
    const auto known = std::ranges::find(files, candidate.address, &GameFile::address);
    return known != files.end() && isHigherVersion(candidate.version, known->version);
}

// The versions must be the same text: 1.0 and 1.0.0 differ here, though `isHigherVersion` finds
// neither higher.
bool UpdateList::holds(const GameFile& file) const {
    return std::ranges::any_of(files, [&file](const GameFile& own) {
        return own.address == file.address && own.version == file.version;
    });
}

namespace {

std::string written(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

/// The document after `edit`, or as it came when it cannot be read as `parse` reads it: a declaration read
/// otherwise can take in what follows it, and the list written would then read back without its files.
template <typename Edit>
std::string edited(const std::string& text, Edit edit) {
    // pugixml's default parsing drops comments and the declaration, so a rewritten list loses its
    // comments and gets a new declaration and indentation. When `edit` returns false, the text
    // comes back byte for byte.
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default) ||
        document.document_element().name() != std::string_view("data"))
        return text;
    return edit(document.document_element()) ? written(document) : text;
}

} // namespace

std::string UpdateList::textWithAppVersion(std::string_view version) const {
    return edited(text, [version](pugi::xml_node root) {
        // A missing element or attribute gives an empty handle and no error, so a list without
        // this `id` comes back unchanged.
        pugi::xml_attribute id = root.child("Version").attribute("id");
        return id && id.set_value(std::string(version).c_str());
    });
}

// An entry whose address is in `kept` gets the version given there, and the others stay. With an
// empty `kept` the text is untouched; otherwise it is written anew even if no address matches.
std::string UpdateList::textWithVersionsOf(const std::vector<GameFile>& kept) const {
    if (kept.empty())
        return text;
    return edited(text, [&kept](pugi::xml_node root) {
        for (pugi::xml_node file : root.child("AppFiles").children("file")) {
            // Read as `core::Xml` reads it, comments and all.
            std::string address;
            // An address with a comment in its middle is two pieces of text, and the first alone
            // would be the wrong address.
            for (const pugi::xml_node piece : file)
                if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
                    address += piece.value();
            address = std::string(core::trim(address));
            const auto own = std::ranges::find(kept, address, &GameFile::address);
            if (own == kept.end())
                continue;
            pugi::xml_attribute version = file.attribute("version");
            (version ? version : file.append_attribute("version")).set_value(own->version.c_str());
        }
        return true;
    });
}

// Unlike `UpdateList::parse`, this neither checks the root's name nor reports a failure: a text
// without such entries gives an empty list.
RefusalList RefusalList::parse(std::string_view text) {
    RefusalList list;
    const core::Xml root = core::Xml::parse(text);
    for (const core::Xml& file : root.child("AppFiles").children("file"))
        list.refusals.push_back({.file = {std::string(core::trim(file.text())), file.attribute("path"),
                                          file.attribute("version")},
                                 .isFinal = file.flag("final"),
                                 .digest = file.attribute("digest")});
    return list;
}

// Writes the layout that `parse` reads. pugixml escapes the values when it saves, so an address
// with an ampersand is set as it is.
std::string RefusalList::text() const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("data").append_child("AppFiles");
    for (const Refusal& refusal : refusals) {
        pugi::xml_node entry = list.append_child("file");
        entry.append_attribute("version").set_value(refusal.file.version.c_str());
        entry.append_attribute("path").set_value(refusal.file.folder.c_str());
        if (refusal.isFinal)
            entry.append_attribute("final").set_value("true");
        if (!refusal.digest.empty())
            entry.append_attribute("digest").set_value(refusal.digest.c_str());
        entry.append_child(pugi::node_pcdata).set_value(refusal.file.address.c_str());
    }
    return written(document);
}

// The folder is not compared. The pointer leads into `refusals`, so it must not be kept across
// `add` or `keepOnly`.
const Refusal* RefusalList::find(const GameFile& file) const {
    const auto found = std::ranges::find_if(refusals, [&file](const Refusal& refusal) {
        return refusal.file.address == file.address && refusal.file.version == file.version;
    });
    return found == refusals.end() ? nullptr : &*found;
}

// A new refusal of the same address and version replaces the earlier one and goes to the end. It
// is taken by value, so erasing the old entry cannot touch it even if it was copied from there.
void RefusalList::add(Refusal refusal) {
    std::erase_if(refusals, [&refusal](const Refusal& other) {
        return other.file.address == refusal.file.address && other.file.version == refusal.file.version;
    });
    refusals.push_back(std::move(refusal));
}

// A refusal of version 1.2 goes once `offered` names that address with 1.3 alone. True means that
// something was dropped, so the text has changed.
bool RefusalList::keepOnly(const UpdateList& offered) {
    return std::erase_if(refusals,
                         [&offered](const Refusal& refusal) { return !offered.holds(refusal.file); }) > 0;
}

} // namespace rummy::launcher
