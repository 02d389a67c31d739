#pragma once

#include <pugixml.hpp>

namespace rummy::assets {

/// Synthesises the table's sounds: one <Sound> element each, holding a WAV file in base64.
pugi::xml_document composeSoundLibrary();

} // namespace rummy::assets
