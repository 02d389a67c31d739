#pragma once

#include <QImage>

#include <filesystem>

namespace rummy::assets {

/// Writes a picture as a PNG whose rows are stored unfiltered. The file is somewhat larger than one whose
/// rows are predicted, but it decodes in half the time, and the client decodes its sprite sheet at every
/// start.
void writePng(const QImage& image, const std::filesystem::path& file);

/// Writes a picture's pixels as the client keeps them decoded, packed as small as it can, for it to draw with
/// no decoding of the picture: `digest` is that of the file that they come from, if any.
void writePixels(const QImage& image, const std::filesystem::path& file, const QByteArray& digest = {});

} // namespace rummy::assets
