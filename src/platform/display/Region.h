#pragma once

#include "platform/display/ColorMatrix.h"

#include <QImage>
#include <QPointer>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQuickWindow;
class QSGTexture;

namespace rummy::platform {

/// An image in memory, and its upload for as long as something draws it.
struct Pixels {
    explicit Pixels(QImage source);
    /// Pixels of that size that another thread is still unpacking: they are waited for when first looked at.
    Pixels(QSize size, std::shared_future<QImage> pending);

    QSize size() const { return _size; }
    const QImage& image();
    std::shared_ptr<QSGTexture> textureFor(QQuickWindow& window);

private:
    QSize _size;
    std::optional<QImage> _image;
    std::shared_future<QImage> _pending;
    QPointer<QObject> _window;
    std::weak_ptr<QSGTexture> _texture;
};

/// What stands behind a `Texture`.
struct Region {
    /// Where the pixels to draw lie.
    struct Source {
        std::shared_ptr<Pixels> pixels;
        QRect rect;
    };

    Region(Source source, std::string name, double density, double slice);

    /// The pixels to draw. The software renderer runs no shaders, so a filter is applied to the pixels, once.
    const Source& filtered(const ColorMatrix& filter);

    /// Set for a swatch, which is drawn as a fill: that is faster, and cannot bleed.
    std::optional<QRgb> uniformColor();
    /// Whether every pixel of a part of a source has one colour.
    static bool isUniform(const Source& source, const QRect& part);

    /// For a picture shown at `ratio` of its pixels' size, below 1: its filtered pixels made smaller once, to
    /// the smallest of a series of sizes a quarter octave apart that is not below that. Drawn unfiltered they
    /// look as smooth as the whole pixels drawn filtered, at a fraction of the cost.
    const Source& reduced(const ColorMatrix& filter, double ratio);
    /// The step of that series that a ratio falls on; the sizes of one step share their pixels.
    static int reductionStep(double ratio);

    Source plain;
    std::string name;
    double density;
    double slice;

private:
    /// Looks at the pixels once, when they are first drawn, so that those of what never shows are never read.
    void examine();

    bool _isExamined = false;
    std::optional<QRgb> _uniformColor;
    /// Every pixel covers what lies beneath: such a picture is drawn from pixels without an alpha channel.
    bool _isOpaque = false;
    std::vector<std::pair<ColorMatrix, Source>> _filtered;
    struct Reduced {
        ColorMatrix filter;
        int step;
        Source source;
    };
    std::vector<Reduced> _reduced;
};

} // namespace rummy::platform
