/*
 * Loads and saves XML documents, turning pugixml's result values into exceptions that name the
 * file.
 */
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace rummy::assets {

inline pugi::xml_document readXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    // pugixml reports a missing file and a syntax error alike through this result, and does not
    // throw by itself.
    if (const auto result = document.load_file(file.c_str()); !result)
        throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    return document;
}

inline void writeXml(const pugi::xml_document& document, const std::filesystem::path& file) {
    if (!document.save_file(file.c_str(), "  "))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace rummy::assets
