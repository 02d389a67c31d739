#pragma once

#include <QImage>

#include <filesystem>

namespace rummy::assets {

/// Writes a picture as a PNG whose rows are stored unfiltered. The file is somewhat larger than one whose
/// rows are predicted, but it decodes in half the time, and the client decodes its sprite sheet at every
/// start.
void writePng(const QImage& image, const std::filesystem::path& file);

} // namespace rummy::assets
