#pragma once

#include "platform/display/ColorMatrix.h"
#include "platform/display/Geometry.h"

#include <QPointer>
#include <QQuickItem>

#include <array>
#include <memory>
#include <optional>

class QSGTexture;

namespace rummy::platform {

struct Pixels;
struct Region;

/// What an `Image` puts in the scene: its picture, or nothing while a `Flock` draws it.
class ImageItem : public QQuickItem {
public:
    ImageItem();

    void show(std::shared_ptr<Region> region, const ColorMatrix& filter, Size size);
    void setPrescaled(bool isPrescaled);

    /// One picture as the item would draw it, in the item's points.
    struct Drawing {
        std::shared_ptr<Pixels> pixels;
        QRect source;
        QRectF place;
        bool isFiltered = true;
    };

    /// Whether its flock draws it, which the software renderer's flock does for a picture that is neither
    /// sliced nor of one colour.
    bool isFlocked();
    /// What it shows now, where `toScene` takes its points; nothing while it is hidden or empty.
    std::optional<Drawing> drawing(const QTransform& toScene);
    /// Counts the changes of what it shows, other than where.
    int version() const { return _version; }

private:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    /// While a prescaled picture is shown smaller than its pixels, what it shows of their size.
    std::optional<double> prescaledRatio() const { return prescaledRatio(itemTransform(nullptr, nullptr)); }
    std::optional<double> prescaledRatio(const QTransform& toScene) const;
    /// The node for reduced pixels: one, and no filtering, which the renderer takes its fastest way.
    QSGNode* reduced(QSGNode* node, double ratio);
    void watchPlace();
    QSGNode* fill(QRgb color) const;
    QSGNode* picture();
    /// Where the columns and the rows of a sliced picture's cells begin and end, in the item's points.
    struct Cells {
        std::array<double, 4> xs;
        std::array<double, 4> ys;
        bool operator==(const Cells&) const = default;
    };
    /// Moved to the nearest whole pixels of the window, where it shows the picture upright or turned by
    /// quarters: the renderer rounds each cell's edges its own way, by whether the cell is filtered, so cells
    /// that met between pixels left a column unpainted or painted twice.
    Cells cells() const;
    void changed();

    std::shared_ptr<Region> _region;
    ColorMatrix _filter;
    bool _isWaitingToShow = false;
    bool _isPrescaled = false;
    /// Whether the node must be made anew, rather than given other reduced pixels.
    bool _isChanged = false;
    /// The step of the reduced pixels that the node shows, if it shows any.
    std::optional<int> _drawnStep;
    QPointer<QQuickWindow> _watched;
    /// Those of the cells that the node shows, for a sliced picture.
    std::optional<Cells> _drawnCells;
    int _version = 0;
};

} // namespace rummy::platform
