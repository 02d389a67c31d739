// The software renderer draws each node with one call of QPainter from the scene graph's library. Defining
// those calls here, in the executable, puts them in front of the toolkit's own: each one is counted and then
// passed on to the real one. The names are the calls' linker names.

#include "PaintCount.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRegion>

#include <dlfcn.h>

namespace rummy::bench {
namespace {

// Shared by every wrapper below without a lock, so start(), stop() and the painting must not
// overlap on different threads.
bool isCounting = false;
PaintCount counted;

// Adds one draw and the device pixels it may touch. A draw clipped away entirely still counts as a
// draw, with 0 pixels, and pixels painted over twice count twice.
void count(QPainter* painter, const QRectF& target) {
    if (!isCounting)
        return;
    ++counted.draws;
    const QTransform& transform = painter->transform();
    // Rounds outwards: a target from 0.5 to 2.5 across covers 0 to 3, so 3 pixels. A rotated
    // target counts as its bounding box.
    QRegion covered(transform.mapRect(target).toAlignedRect());
    // The painter gives its clip in logical coordinates, so it needs the same transform as the
    // target before the two can be intersected.
    if (painter->hasClipping())
        covered &= transform.map(painter->clipRegion());
    for (const QRect& part : covered)
        counted.pixels += static_cast<std::int64_t>(part.width()) * part.height();
}

template <class Function>
Function real(const char* name) {
    // RTLD_NEXT skips this executable's own definition; a default lookup would find the wrapper
    // again and recurse without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The static makes each wrapper look its target up once, at its first call. The member function is
// called as a plain one, with the painter passed as `this`.
#define RUMMY_PASS_ON(name, ...) static const auto call = real<void (*)(QPainter*, __VA_ARGS__)>(name)

} // namespace

void PaintCount::start() {
    counted = {};
    isCounting = true;
}

PaintCount PaintCount::stop() {
    isCounting = false;
    return counted;
}

} // namespace rummy::bench

using rummy::bench::count;
using rummy::bench::real;

extern "C" {

// The asm label gives the function the linker name of the QPainter member; it stands on a separate
// declaration because a definition cannot carry one.
void countedPixmap(QPainter* painter, const QRectF& target, const QPixmap& pixmap,
                   const QRectF& source) asm("_ZN8QPainter10drawPixmapERK6QRectFRK7QPixmapS2_");
void countedPixmap(QPainter* painter, const QRectF& target, const QPixmap& pixmap, const QRectF& source) {
    RUMMY_PASS_ON("_ZN8QPainter10drawPixmapERK6QRectFRK7QPixmapS2_", const QRectF&, const QPixmap&,
                  const QRectF&);
    count(painter, target);
    call(painter, target, pixmap, source);
}

void countedImage(
    QPainter* painter, const QRectF& target, const QImage& image, const QRectF& source,
    Qt::ImageConversionFlags
        flags) asm("_ZN8QPainter9drawImageERK6QRectFRK6QImageS2_6QFlagsIN2Qt19ImageConversionFlagEE");
void countedImage(QPainter* painter, const QRectF& target, const QImage& image, const QRectF& source,
                  Qt::ImageConversionFlags flags) {
    RUMMY_PASS_ON("_ZN8QPainter9drawImageERK6QRectFRK6QImageS2_6QFlagsIN2Qt19ImageConversionFlagEE",
                  const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags);
    count(painter, target);
    call(painter, target, image, source, flags);
}

void countedFill(QPainter* painter, const QRectF& target,
                 const QColor& color) asm("_ZN8QPainter8fillRectERK6QRectFRK6QColor");
void countedFill(QPainter* painter, const QRectF& target, const QColor& color) {
    RUMMY_PASS_ON("_ZN8QPainter8fillRectERK6QRectFRK6QColor", const QRectF&, const QColor&);
    count(painter, target);
    call(painter, target, color);
}

void countedGlyphs(QPainter* painter, const QPointF& at,
                   const QGlyphRun& glyphs) asm("_ZN8QPainter12drawGlyphRunERK7QPointFRK9QGlyphRun");
void countedGlyphs(QPainter* painter, const QPointF& at, const QGlyphRun& glyphs) {
    RUMMY_PASS_ON("_ZN8QPainter12drawGlyphRunERK7QPointFRK9QGlyphRun", const QPointF&, const QGlyphRun&);
    // The run's bounds are relative to its origin, hence the shift by `at`; blank space within
    // them counts too.
    count(painter, glyphs.boundingRect().translated(at));
    call(painter, at, glyphs);
}
}
