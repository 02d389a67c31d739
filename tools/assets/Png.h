#pragma once

#include <QImage>

#include <filesystem>

namespace rummy::assets {

/// Writes a picture as a PNG whose rows are stored unfiltered. The file is somewhat larger than one whose
/// rows are predicted, but it decodes in half the time, and the client decodes its sprite sheet at every
/// start.
void writePng(const QImage& image, const std::filesystem::path& file);

/// Writes a picture's pixels as the client keeps them decoded, for it to draw with no decoding at all: the
/// mark "rummypx1", the Blake2b-256 digest of the file that they come from (zero when they come from none),
/// the width and the height as 32-bit numbers in this machine's order, then the premultiplied pixels row by
/// row.
void writePixels(const QImage& image, const std::filesystem::path& file, const QByteArray& digest = {});

} // namespace rummy::assets
