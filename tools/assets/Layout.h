#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <vector>

namespace rummy::assets {

/// Merges layout files, element by element, into one document. Throws when two of them disagree on a value.
pugi::xml_document mergeLayout(const std::vector<std::filesystem::path>& files);

} // namespace rummy::assets
