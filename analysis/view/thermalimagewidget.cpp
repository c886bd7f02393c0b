/*
 * Shows a thermal picture at any zoom and pan, draws measurements, annotations and markers over it
 * through OverlayPainter, and turns mouse and key input into signals that create, edit, select or
 * delete them. Widget pixels and frame pixels are linked by scale and offset, with exactOffset
 * keeping the unrounded pan. framePosition(), pixelAt() and the nearest-pixel copies in
 * rebuildScaled() and paintEvent() all sample at pixel centres, so the pixel shown under the
 * pointer is the pixel reported. fitted keeps the picture fitted on resize until setView() takes
 * over. A drag begins in mousePressEvent(), which sets drag and saves the press state, is applied
 * live in mouseMoveEvent(), and ends in mouseReleaseEvent(); edit signals carry false while a drag
 * is still going and true for a finished edit.
 */
#include "thermalimagewidget.h"
#include "overlaypainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <cmath>

namespace {

// The upper bound for setView(); the lower bound comes from minimumZoom().
constexpr double MaxZoom = 32;
// A scaled copy larger than this is not kept; the painter scales instead.
constexpr qint64 MaxScaledPixels = 4 * 1024 * 1024;
// Pick radius in widget pixels for handles, lines, edges and arrow tips; spots get three pixels
// more.
constexpr qreal HitDistance = 6;

// Shortest distance from p to segment ab. t is the projection of p onto ab, clamped to [0,1], so
// beyond either end that end point is used, and a zero-length segment uses a. Example: p=(1,1),
// a=(0,0), b=(4,0) gives t=0.25, nearest point (1,0), distance 1.
qreal distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    const qreal t = length2 > 0 ? qBound<qreal>(0, QPointF::dotProduct(p - a, ab) / length2, 1) : 0;
    const QPointF d = p - (a + t * ab);
    return std::sqrt(QPointF::dotProduct(d, d));
}

} // namespace

ThermalImageWidget::ThermalImageWidget(QWidget *parent)
    : QWidget(parent)
{
    // Mouse tracking lets mouseMoveEvent() report hovered pixels and follow a polygon draft with
    // no button held; strong focus lets the keyboard finish drafts and delete items.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(ThermalFrame::Width, ThermalFrame::Height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ThermalImageWidget::setPicture(const QImage &value, const QPoint &hot, const QPoint &cold)
{
    // A picture of a new size goes back to fit, because the old zoom and pan refer to another
    // frame; a picture of the same size keeps the current view unless it is already fitted.
    const bool sizeChanged = value.size() != picture.size();
    picture = value;
    hottest = hot;
    coldest = cold;
    if (sizeChanged)
        fitted = true;
    if (fitted)
        applyFit();
    // Always rebuilt, because the scaled copy holds the old picture's pixels even when the scale
    // is unchanged.
    rebuildScaled();
    update();
}

QSize ThermalImageWidget::sizeHint() const
{
    return QSize(2 * ThermalFrame::Width, 2 * ThermalFrame::Height);
}

QSize ThermalImageWidget::frameSize() const
{
    // With no picture the ThermalFrame dimensions are used, so zoom limits and snapping still have
    // a size to work with.
    return picture.isNull() ? QSize(ThermalFrame::Width, ThermalFrame::Height) : picture.size();
}

QRectF ThermalImageWidget::pictureRectF() const
{
    if (picture.isNull())
        return QRectF();
    // The picture's area in widget coordinates: its top left is the rounded offset, and its size
    // is the frame size times scale.
    return QRectF(QPointF(offset), QSizeF(picture.size()) * scale);
}

QRect ThermalImageWidget::pictureRect() const
{
    return pictureRectF().toAlignedRect();
}

QPointF ThermalImageWidget::framePosition(const QPointF &position) const
{
    // The inverse of the mapping in pictureRectF(); callers add (0.5, 0.5) to address the centre
    // of a widget pixel.
    return (position - QPointF(offset)) / scale;
}

QPoint ThermalImageWidget::pixelAt(const QPoint &position) const
{
    if (picture.isNull())
        return QPoint(-1, -1);
    // The centre of the widget pixel, as the painter samples it.
    const QPointF f = framePosition(QPointF(position) + QPointF(0.5, 0.5));
    // Flooring maps every point inside a frame pixel to that pixel. Example: scale 4 and offset
    // (10,10); widget x 13 gives (13.5 - 10)/4 = 0.875, pixel 0, and x 14 gives 1.125, pixel 1.
    const int x = int(std::floor(f.x()));
    const int y = int(std::floor(f.y()));
    // Outside the frame the result is (-1,-1), and callers test x < 0.
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return QPoint(-1, -1);
    return QPoint(x, y);
}

void ThermalImageWidget::applyFit()
{
    if (picture.isNull())
        return;
    // The largest size with the picture's aspect ratio that fits the widget. Its width divided by
    // the picture's width is the scale, floored at 1e-3 for a collapsed widget, and the leftover
    // space is split evenly to centre the picture. Example: 320x240 in 800x500 fits as 666x500,
    // scale about 2.08, offset (67,0).
    const QSize fittedSize = picture.size().scaled(size(), Qt::KeepAspectRatio);
    const double before = scale;
    scale = qMax(1e-3, double(fittedSize.width()) / picture.width());
    offset = QPoint((width() - fittedSize.width()) / 2, (height() - fittedSize.height()) / 2);
    exactOffset = offset;
    // A fitted picture changes scale with the widget's size; the read-out
    // has to follow.
    if (scale != before)
        emit zoomChanged();
}

double ThermalImageWidget::minimumZoom() const
{
    // Half the fitted size, or half of 1:1 in a widget smaller than that.
    const QSize frame = frameSize();
    // The zoom at which the frame just fits the widget. Example: a frame 320 wide fitting into 480
    // gives 1.5 and a minimum of 0.5; fitting into 160 gives 0.5 and a minimum of 0.25.
    const double fitZoom = double(frame.scaled(size(), Qt::KeepAspectRatio).width()) / frame.width();
    return qMin(1.0, fitZoom) / 2;
}

void ThermalImageWidget::setView(double zoom, const QPointF &newOffset)
{
    const QSize frame = frameSize();
    // The zoom is clamped before it is compared, so a request beyond the limits that changes
    // nothing does not rebuild the scaled copy.
    zoom = qBound(minimumZoom(), zoom, MaxZoom);
    const bool zoomChangedNow = zoom != scale;
    scale = zoom;
    // Keep at least a corner of the picture on screen.
    const QSizeF shown = QSizeF(frame) * scale;
    const qreal margin = 32;
    // Each axis keeps the picture overlapping the widget by at least the margin: its far edge
    // (offset plus shown size) cannot go before the margin, and its near edge cannot go past the
    // widget's size minus the margin.
    exactOffset = QPointF(qBound(margin - shown.width(), newOffset.x(), width() - margin),
                          qBound(margin - shown.height(), newOffset.y(), height() - margin));
    // offset is the rounded copy used for drawing; exactOffset keeps the fraction for zoom
    // anchoring and panning.
    offset = exactOffset.toPoint();
    // Any explicit view ends fit mode, so later resizes no longer refit.
    fitted = false;
    if (zoomChangedNow)
        rebuildScaled();
    update();
    emit zoomChanged();
}

void ThermalImageWidget::fitToWidget()
{
    fitted = true;
    const double before = scale;
    applyFit();
    // The scaled copy depends on the picture and the scale only, and a new
    // picture makes its own.
    if (scale != before)
        rebuildScaled();
    update();
    emit zoomChanged();
}

void ThermalImageWidget::zoomOneToOne()
{
    const QSize frame = frameSize();
    // Centres the frame at scale 1; setView() still clamps the offset.
    setView(1, QPointF((width() - frame.width()) / 2.0, (height() - frame.height()) / 2.0));
}

void ThermalImageWidget::zoomBy(double factor, const QPointF &anchor)
{
    // The centre of the widget pixel under the mouse, on the exact offset:
    // successive steps do not add up rounding.
    const QPointF at = anchor + QPointF(0.5, 0.5);
    // The frame position under the anchor before zooming; the new offset puts that same frame
    // position under the anchor at the new zoom. Example: scale 2, exactOffset (0,0) and anchor
    // centre 100.5 give f 50.25; at zoom 2.5 the offset becomes 100.5 - 125.625 = -25.125.
    const QPointF f = (at - exactOffset) / scale;
    const double zoom = qBound(minimumZoom(), scale * factor, MaxZoom);
    setView(zoom, at - f * zoom);
}

void ThermalImageWidget::rebuildScaled()
{
    // Cleared first, so a null picture or an oversized result leaves paintEvent() to build only
    // the visible part.
    scaled = QImage();
    if (picture.isNull())
        return;
    // Rounded up, so the last partly covered frame pixel still shows.
    const int w = int(std::ceil(picture.width() * scale));
    const int h = int(std::ceil(picture.height() * scale));
    if (qint64(w) * h > MaxScaledPixels || w <= 0 || h <= 0)
        return;
    // RGB32 lets the rows below be read and written as QRgb arrays.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Each target pixel shows the frame pixel under its centre, the same
    // rule as pixelAt().
    QVector<int> columns(w);
    // The source column is worked out once per target column and reused on every row; qMin guards
    // the last column, where the rounded-up width can reach past the frame. Example: scale 2.5 and
    // x 4 give 4.5/2.5 = 1.8, frame column 1.
    for (int x = 0; x < w; ++x)
        columns[x] = qMin(source.width() - 1, int((x + 0.5) / scale));
    scaled = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(
            source.constScanLine(qMin(source.height() - 1, int((y + 0.5) / scale))));
        QRgb *to = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < w; ++x)
            to[x] = from[columns[x]];
    }
}

void ThermalImageWidget::setMeasurements(const QList<Measurement> &list)
{
    items = list;
    // Selection indices are kept only while they are still in range of the new list; a selected
    // corner also needs the selection to be a polygon with that many corners.
    if (selected >= items.size())
        selected = -1;
    if (selected < 0 || items.at(selected).kind != Measurement::Polygon
        || selectedCorner >= items.at(selected).corners.size())
        selectedCorner = -1;
    update();
}

void ThermalImageWidget::setAnnotations(const QList<Annotation> &list)
{
    notes = list;
    if (selectedNote >= notes.size())
        selectedNote = -1;
    update();
}

void ThermalImageWidget::setSelectedAnnotation(int index)
{
    // Selecting a note clears the measurement selection, and setSelectedIndex() clears the note
    // when it selects a measurement, so these two setters clear each other.
    selectedNote = index >= 0 && index < notes.size() ? index : -1;
    if (selectedNote >= 0)
        setSelectedIndex(-1);
    update();
}

QPolygon ThermalImageWidget::simplified(const QPolygon &path, int maxCorners)
{
    // Consecutive duplicates, and a closing point equal to the first, are dropped before the
    // corners are counted.
    QPolygon points;
    for (const QPoint &p : path) {
        if (points.isEmpty() || points.last() != p)
            points << p;
    }
    if (points.size() > 1 && points.first() == points.last())
        points.removeLast();
    if (points.size() <= maxCorners)
        return points;
    // Douglas-Peucker with a growing tolerance until few enough corners
    // are left: the points far from the chord between their neighbours
    // are the shape, the rest is the hand's tremble.
    for (double tolerance = 0.5;; tolerance *= 1.5) {
        // Each pass starts again from the two end points only; the tolerance starts at half a
        // frame pixel and grows by half each pass, and once it exceeds every distance only the two
        // ends remain.
        QVector<bool> keep(points.size(), false);
        keep.first() = keep.last() = true;
        // Spans are taken from a stack. A span's point farthest from its chord is kept when it
        // lies beyond the tolerance, and it splits the span in two; a span with no inner point, or
        // none far enough, ends there.
        QVector<QPair<int, int>> spans{{0, points.size() - 1}};
        while (!spans.isEmpty()) {
            const QPair<int, int> span = spans.takeLast();
            double farthest = -1;
            int at = -1;
            for (int i = span.first + 1; i < span.second; ++i) {
                const double d = distanceToSegment(points.at(i), points.at(span.first), points.at(span.second));
                if (d > farthest) {
                    farthest = d;
                    at = i;
                }
            }
            if (at >= 0 && farthest > tolerance) {
                keep[at] = true;
                spans << qMakePair(span.first, at) << qMakePair(at, span.second);
            }
        }
        QPolygon out;
        for (int i = 0; i < points.size(); ++i) {
            if (keep.at(i))
                out << points.at(i);
        }
        if (out.size() <= maxCorners)
            return out;
    }
}

void ThermalImageWidget::setExtremes(const Extremes &value)
{
    extremes = value;
    update();
}

void ThermalImageWidget::setAreaExtremesShown(bool shown)
{
    showAreaExtremes = shown;
    update();
}

void ThermalImageWidget::setSelectedIndex(int index)
{
    // An out-of-range index means no selection; an unchanged selection returns early, so no signal
    // is sent and the selected corner survives.
    const int value = index >= 0 && index < items.size() ? index : -1;
    if (value == selected)
        return;
    selected = value;
    selectedCorner = -1;
    if (selected >= 0)
        selectedNote = -1;
    update();
    emit selectionChanged(selected);
}

void ThermalImageWidget::setTool(Tool tool)
{
    currentTool = tool;
    // Switching tools abandons any drag, polygon draft or freehand path in progress.
    drag = Drag::None;
    previewShown = false;
    drafting.clear();
    freehand.clear();
    setCursor(tool == SelectTool ? Qt::ArrowCursor : Qt::CrossCursor);
    update();
}

void ThermalImageWidget::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    if (!scaled.isNull()) {
        // The cached copy is already at screen scale, so it is drawn unscaled at the rounded
        // offset.
        painter.drawImage(offset, scaled);
    } else {
        // Too large to keep scaled whole: the visible part, by the same
        // rule. A scaling painter rounds otherwise at pixel edges and would
        // show another pixel than the one pixelAt() reports.
        const QRect visible = rect() & pictureRect();
        if (!visible.isEmpty()) {
            const QImage source = picture.convertToFormat(QImage::Format_RGB32);
            QVector<int> columns(visible.width());
            for (int x = 0; x < visible.width(); ++x)
                columns[x] = qMin(source.width() - 1, int((visible.left() + x - offset.x() + 0.5) / scale));
            QImage part(visible.size(), QImage::Format_RGB32);
            for (int y = 0; y < part.height(); ++y) {
                const int row = qMin(source.height() - 1, int((visible.top() + y - offset.y() + 0.5) / scale));
                const QRgb *from = reinterpret_cast<const QRgb *>(source.constScanLine(row));
                QRgb *to = reinterpret_cast<QRgb *>(part.scanLine(y));
                for (int x = 0; x < part.width(); ++x)
                    to[x] = from[columns[x]];
            }
            painter.drawImage(visible.topLeft(), part);
        }
    }
    const QRectF target = pictureRectF();
    // Overlays are painted after the picture in the order markers, measurements, annotations,
    // preview and then freehand path, so later ones lie on top.
    OverlayPainter::paintMarkers(painter, target.toAlignedRect(), picture.size(), hottest, coldest);
    // Area extremes are passed only while they are shown; otherwise an empty Extremes is passed.
    OverlayPainter::paintMeasurements(painter, target, picture.size(), items, selected,
                      showAreaExtremes ? extremes : Extremes(), labelMarks);
    OverlayPainter::paintAnnotations(painter, target, picture.size(), notes, selectedNote);
    if (previewShown)
        OverlayPainter::paintMeasurements(painter, target, picture.size(), {preview}, 0);
    // The freehand path, or for the arrow tool the straight line from the press to the pointer, is
    // mapped from frame to widget coordinates and drawn as a polyline.
    if (!freehand.isEmpty() || (drag == Drag::Create && currentTool == ArrowTool)) {
        const OverlayMapping map{target, QSizeF(picture.size())};
        QPolygonF path;
        for (const QPoint &p : freehand)
            path << map(QPointF(p));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 216, 0), 1.4));
        painter.drawPolyline(path);
    }
}

void ThermalImageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only fit mode follows the widget's size; a manual view keeps its scale and offset.
    if (fitted) {
        const double before = scale;
        applyFit();
        if (scale != before)
            rebuildScaled();
    }
}

// Handles belong only to the selected measurement; the first whose square, reaching HitDistance on
// each side, contains the position wins.
int ThermalImageWidget::handleAt(const QPointF &position) const
{
    if (selected < 0)
        return -1;
    const OverlayMapping map{pictureRectF(), QSizeF(frameSize())};
    const QVector<QPointF> handles = OverlayPainter::handles(items.at(selected), map);
    for (int i = 0; i < handles.size(); ++i) {
        if (qAbs(handles.at(i).x() - position.x()) <= HitDistance
            && qAbs(handles.at(i).y() - position.y()) <= HitDistance)
            return i;
    }
    return -1;
}

int ThermalImageWidget::measurementAt(const QPointF &position) const
{
    const OverlayMapping map{pictureRectF(), QSizeF(frameSize())};
    // Searched from last to first, so the measurement painted on top is the one picked.
    for (int i = items.size() - 1; i >= 0; --i) {
        const Measurement &m = items.at(i);
        switch (m.kind) {
        case Measurement::Spot: {
            const QPointF d = position - map.centre(m.start);
            if (std::sqrt(QPointF::dotProduct(d, d)) <= HitDistance + 3)
                return i;
            break;
        }
        case Measurement::Box:
        case Measurement::Ellipse:
            // Boxes and ellipses both hit on their bounding rectangle grown by HitDistance, so a
            // point outside an ellipse's curve but near a corner of its rectangle still picks it.
            if (map.area(m).adjusted(-HitDistance, -HitDistance, HitDistance, HitDistance).contains(position))
                return i;
            break;
        case Measurement::Line:
            if (distanceToSegment(position, map.centre(m.start), map.centre(m.end)) <= HitDistance)
                return i;
            break;
        case Measurement::Polygon: {
            QPolygonF shape;
            for (const QPoint &p : m.corners)
                shape << map(QPointF(p));
            // A polygon is hit inside it (odd-even rule) or near any of its edges, including the
            // closing edge.
            if (shape.containsPoint(position, Qt::OddEvenFill) || edgeAt(m, position) >= 0)
                return i;
            break;
        }
        }
    }
    return -1;
}

int ThermalImageWidget::edgeAt(const Measurement &m, const QPointF &position) const
{
    const OverlayMapping map{pictureRectF(), QSizeF(frameSize())};
    for (int i = 0; i < m.corners.size(); ++i) {
        const QPointF a = map(QPointF(m.corners.at(i)));
        // The modulo closes the ring: the last corner's edge runs back to corner 0. The index
        // returned is the edge's first corner.
        const QPointF b = map(QPointF(m.corners.at((i + 1) % m.corners.size())));
        if (distanceToSegment(position, a, b) <= HitDistance)
            return i;
    }
    return -1;
}

int ThermalImageWidget::annotationAt(const QPointF &position) const
{
    const OverlayMapping map{pictureRectF(), QSizeF(frameSize())};
    for (int i = notes.size() - 1; i >= 0; --i) {
        const Annotation &a = notes.at(i);
        // An annotation is hit on its text box with three pixels of slack or, for an arrow, near
        // its tip.
        if (OverlayPainter::annotationTextBox(a, map).adjusted(-3, -3, 3, 3).contains(position))
            return i;
        if (a.kind == Annotation::Arrow && QLineF(map(QPointF(a.tip)), position).length() <= HitDistance)
            return i;
    }
    return -1;
}

QPoint ThermalImageWidget::snapped(const QPointF &f) const
{
    const QSize frame = frameSize();
    // Snaps to the nearest pixel corner, so the range includes the frame's width and height
    // themselves, unlike the pixel indices from pixelAt().
    return QPoint(qBound(0, qRound(f.x()), frame.width()), qBound(0, qRound(f.y()), frame.height()));
}

void ThermalImageWidget::dropDraft()
{
    drafting.clear();
    freehand.clear();
    previewShown = false;
    drag = Drag::None;
    update();
}

void ThermalImageWidget::finishPolygon()
{
    // The draft is reduced to at most MaxCorners before the check, and it is dropped whether the
    // polygon is accepted or refused.
    QPolygon corners = simplified(drafting, Measurement::MaxCorners);
    dropDraft();
    const Measurement m = Measurement::polygon(corners);
    const Measurement::Problem problem = m.check(frameSize());
    if (problem == Measurement::NoProblem)
        emit measurementCreated(m);
    else
        emit creationRefused(problem);
}

Measurement ThermalImageWidget::draft(const QPointF &to) const
{
    const QSize frame = frameSize();
    // Points for spots and line ends are pixel indices, clamped to 0 through size - 1.
    const auto pixel = [&frame](const QPointF &f) {
        return QPoint(qBound(0, int(std::floor(f.x())), frame.width() - 1),
                      qBound(0, int(std::floor(f.y())), frame.height() - 1));
    };
    switch (currentTool) {
    case LineTool:
        return Measurement::line(pixel(pressFrame), pixel(to));
    case BoxTool:
    case EllipseTool: {
        // Corners snap to pixel edges, so a drag shorter than half a pixel
        // gives no width.
        const int x1 = qBound(0, qRound(pressFrame.x()), frame.width());
        const int y1 = qBound(0, qRound(pressFrame.y()), frame.height());
        const int x2 = qBound(0, qRound(to.x()), frame.width());
        const int y2 = qBound(0, qRound(to.y()), frame.height());
        // The area is normalised, so its size is non-negative whichever way the drag went.
        // Example: a press at 10.4 and a pointer at 3.6 round to 10 and 4, giving an area from x 4
        // with width 6.
        const QRect area(QPoint(qMin(x1, x2), qMin(y1, y2)), QSize(qAbs(x2 - x1), qAbs(y2 - y1)));
        return currentTool == BoxTool ? Measurement::box(area) : Measurement::ellipse(area);
    }
    default:
        // Any other tool drafts a spot at the pointer.
        return Measurement::spot(pixel(to));
    }
}

Measurement ThermalImageWidget::moved(const Measurement &from, const QPointF &to) const
{
    const QSize frame = frameSize();
    // The shift is in whole frame pixels, measured from the press and applied to the original
    // measurement rather than to the last position, so rounding does not build up.
    QPoint delta(qRound(to.x() - pressFrame.x()), qRound(to.y() - pressFrame.y()));
    // The whole measurement stays on the frame (an area larger than the
    // frame keeps covering it).
    const auto bound = [](int value, int low, int high) { return qBound(qMin(low, high), value, qMax(low, high)); };
    Measurement m = from;
    switch (from.kind) {
    case Measurement::Spot:
        m.start = QPoint(bound(from.start.x() + delta.x(), 0, frame.width() - 1),
                         bound(from.start.y() + delta.y(), 0, frame.height() - 1));
        break;
    case Measurement::Box:
    case Measurement::Ellipse:
        // Example: in a frame 320 wide, a box 50 wide at x 280 moved by +20 would reach 300, and
        // is clamped to 270.
        m.start = QPoint(bound(from.start.x() + delta.x(), 0, frame.width() - from.size.width()),
                         bound(from.start.y() + delta.y(), 0, frame.height() - from.size.height()));
        break;
    case Measurement::Polygon:
        // Its bounding box stays on the frame, as a box's does.
        m.translate(QPoint(bound(delta.x(), -from.start.x(), frame.width() - from.start.x() - from.size.width()),
                           bound(delta.y(), -from.start.y(), frame.height() - from.start.y() - from.size.height())));
        break;
    case Measurement::Line: {
        // Both ends of a line move by the same delta, limited by whichever end is nearer each
        // edge, so the line keeps its shape.
        const int dx = bound(delta.x(), -qMin(from.start.x(), from.end.x()),
                             frame.width() - 1 - qMax(from.start.x(), from.end.x()));
        const int dy = bound(delta.y(), -qMin(from.start.y(), from.end.y()),
                             frame.height() - 1 - qMax(from.start.y(), from.end.y()));
        m.start = from.start + QPoint(dx, dy);
        m.end = from.end + QPoint(dx, dy);
        break;
    }
    }
    return m;
}

Measurement ThermalImageWidget::resized(const Measurement &from, int handle, const QPointF &to) const
{
    const QSize frame = frameSize();
    Measurement m = from;
    // A polygon handle is a corner index; an out-of-range handle leaves the corners as they are,
    // but they still pass through setCorners().
    if (from.kind == Measurement::Polygon) {
        QPolygon corners = from.corners;
        if (handle >= 0 && handle < corners.size())
            corners[handle] = snapped(to);
        m.setCorners(corners);
        return m;
    }
    if (from.kind == Measurement::Line) {
        // For a line, handle 0 moves the start and any other handle moves the end; ends are pixel
        // indices clamped into the frame.
        const QPoint p(qBound(0, int(std::floor(to.x())), frame.width() - 1),
                       qBound(0, int(std::floor(to.y())), frame.height() - 1));
        (handle == 0 ? m.start : m.end) = p;
        return m;
    }
    // The corner opposite the handle stays.
    int left = from.start.x(), top = from.start.y();
    int right = left + from.size.width(), bottom = top + from.size.height();
    // For a box or ellipse, handle 0 is the top left, 1 the top right, 2 the bottom left, and any
    // other the bottom right, as the two assignments below pick the edges.
    const int x = qBound(0, qRound(to.x()), frame.width());
    const int y = qBound(0, qRound(to.y()), frame.height());
    (handle == 0 || handle == 2 ? left : right) = x;
    (handle == 0 || handle == 1 ? top : bottom) = y;
    // Dragging a corner past the opposite one swaps the edges, so the area flips instead of
    // getting a negative size.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // Resizing never makes an area vanish.
    right = qMax(right, left + 1);
    bottom = qMax(bottom, top + 1);
    m.start = QPoint(left, top);
    m.size = QSize(right - left, bottom - top);
    return m;
}

void ThermalImageWidget::mousePressEvent(QMouseEvent *event)
{
    // Focus is taken even with no picture, so keys reach the widget after any click.
    setFocus(Qt::MouseFocusReason);
    if (picture.isNull())
        return;
    // The press state is saved for every button: panning uses pressWidget and pressOffset, while
    // creation and moves measure from pressFrame.
    pressWidget = event->pos();
    pressOffset = exactOffset;
    pressFrame = framePosition(QPointF(event->pos()) + QPointF(0.5, 0.5));
    // The middle button pans whatever the tool.
    if (event->button() == Qt::MiddleButton) {
        drag = Drag::Pan;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    switch (currentTool) {
    case PickTool: {
        const QPoint pixel = pixelAt(event->pos());
        if (pixel.x() >= 0)
            emit pixelPicked(pixel);
        return;
    }
    case SpotTool: {
        const QPoint pixel = pixelAt(event->pos());
        if (pixel.x() >= 0)
            emit measurementCreated(Measurement::spot(pixel));
        return;
    }
    case BoxTool:
    case EllipseTool:
    case LineTool:
        // Shapes can only start on the picture, and the first preview is a zero-size draft at the
        // press.
        if (pixelAt(event->pos()).x() < 0)
            return;
        drag = Drag::Create;
        preview = draft(pressFrame);
        previewShown = true;
        update();
        return;
    case PolygonTool:
        if (pixelAt(event->pos()).x() < 0)
            return;
        // A click on the last corner's snapped point adds no duplicate; the preview appears only
        // once there are two corners.
        if (drafting.isEmpty() || drafting.last() != snapped(pressFrame))
            drafting << snapped(pressFrame);
        preview = Measurement::polygon(drafting);
        previewShown = drafting.size() >= 2;
        update();
        return;
    case FreehandTool:
    case ArrowTool:
        if (pixelAt(event->pos()).x() < 0)
            return;
        drag = Drag::Create;
        // The path starts at the press point; for the arrow tool, mouseMoveEvent() later replaces
        // it with just the press point and the pointer.
        freehand = QPolygon() << snapped(pressFrame);
        update();
        return;
    case TextTool:
        // A text label is placed at once at the snapped press point, with empty text.
        if (pixelAt(event->pos()).x() >= 0)
            emit annotationPlaced(Annotation::label(snapped(pressFrame), QString()));
        return;
    case SelectTool:
        break;
    }
    // With the select tool, hits are tried in this order: the selected arrow's tip, a handle of
    // the selected measurement, any annotation, any measurement, and otherwise the press starts a
    // pan on empty space.
    if (selectedNote >= 0 && notes.at(selectedNote).kind == Annotation::Arrow
        && QLineF(OverlayMapping{pictureRectF(), QSizeF(frameSize())}(QPointF(notes.at(selectedNote).tip)),
                  QPointF(event->pos())).length() <= HitDistance) {
        drag = Drag::MoveTip;
        originalNote = notes.at(selectedNote);
        return;
    }
    dragHandle = handleAt(event->pos());
    if (dragHandle >= 0) {
        drag = Drag::Resize;
        // original is the state the drag is measured from, and the state compared with on release.
        original = items.at(selected);
        if (original.kind == Measurement::Polygon) {
            selectedCorner = dragHandle;
            update();
        }
        return;
    }
    const int note = annotationAt(event->pos());
    if (note >= 0) {
        setSelectedAnnotation(note);
        drag = Drag::MoveNote;
        originalNote = notes.at(note);
        return;
    }
    // A click away from the notes drops the note selection before the measurement hit test.
    if (selectedNote >= 0) {
        selectedNote = -1;
        update();
    }
    const int hit = measurementAt(event->pos());
    setSelectedIndex(hit);
    if (hit >= 0) {
        drag = Drag::Move;
        original = items.at(hit);
    } else {
        drag = Drag::Pan;
    }
}

void ThermalImageWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click with a draft in progress finishes the polygon; the press of the double
    // click's first click has already added the clicked corner.
    if (currentTool == PolygonTool && event->button() == Qt::LeftButton && !drafting.isEmpty()) {
        finishPolygon();
        return;
    }
    if (currentTool == SelectTool && event->button() == Qt::LeftButton) {
        const int note = annotationAt(event->pos());
        if (note >= 0) {
            emit annotationEditRequested(note);
            return;
        }
        // A double click on an edge of the selected polygon adds a corner there.
        if (selected >= 0 && items.at(selected).kind == Measurement::Polygon
            && items.at(selected).corners.size() < Measurement::MaxCorners) {
            const int edge = edgeAt(items.at(selected), event->pos());
            if (edge >= 0) {
                Measurement m = items.at(selected);
                QPolygon corners = m.corners;
                // The new corner is inserted after the edge's first corner, at the snapped
                // pointer, and becomes the selected corner.
                corners.insert(edge + 1, snapped(framePosition(QPointF(event->pos()) + QPointF(0.5, 0.5))));
                m.setCorners(corners);
                items[selected] = m;
                selectedCorner = edge + 1;
                update();
                emit measurementEdited(selected, m, true);
                return;
            }
        }
    }
    // Otherwise, a left double click on a measurement in select mode asks for a rename; anywhere
    // else the default QWidget handling runs.
    const int hit = currentTool == SelectTool && event->button() == Qt::LeftButton ? measurementAt(event->pos()) : -1;
    if (hit < 0) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    emit renameRequested(hit);
}

void ThermalImageWidget::setLabelMarks(const OverlayPainter::LabelMarks &marks)
{
    labelMarks = marks;
    update();
}

void ThermalImageWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The hover read-out updates on every move, whether or not a drag is in progress.
    const QPoint pixel = pixelAt(event->pos());
    if (pixel.x() < 0)
        emit pointerLeft();
    else
        emit pixelHovered(pixel);
    const QPointF at = framePosition(QPointF(event->pos()) + QPointF(0.5, 0.5));
    switch (drag) {
    case Drag::None:
        break;
    case Drag::Pan:
        // The pan is measured from the press, as the offset at the press plus the total pointer
        // movement, and setView() clamps it.
        if (event->pos() != pressWidget)
            setView(scale, pressOffset + QPointF(event->pos() - pressWidget));
        break;
    case Drag::Create:
        if (currentTool == FreehandTool) {
            // Freehand adds a point only when the pointer reaches a new pixel corner.
            if (freehand.last() != snapped(at))
                freehand << snapped(at);
        } else if (currentTool == ArrowTool) {
            freehand = QPolygon() << freehand.first() << snapped(at);
        } else {
            preview = draft(at);
        }
        update();
        break;
    case Drag::MoveNote:
    case Drag::MoveTip: {
        if (selectedNote < 0)
            break;
        Annotation a = originalNote;
        const QPoint delta(qRound(at.x() - pressFrame.x()), qRound(at.y() - pressFrame.y()));
        if (drag == Drag::MoveNote)
            a.translate(delta);
        else
            a.tip = snapped(at);
        // A note is updated only when it changes and stays usable, so an unusable position keeps
        // the last usable one; these edits send false.
        if (a != notes.at(selectedNote) && a.isUsable()) {
            notes[selectedNote] = a;
            update();
            emit annotationEdited(selectedNote, a, false);
        }
        break;
    }
    case Drag::Move:
    case Drag::Resize: {
        // Move and resize are computed from original each time, not from the previous step.
        const Measurement m = drag == Drag::Move ? moved(original, at) : resized(original, dragHandle, at);
        if (selected >= 0 && m != items.at(selected)) {
            items[selected] = m;
            update();
            emit measurementEdited(selected, m, false);
        }
        break;
    }
    }
    // Between the clicks of a polygon draft, the preview runs on to the pointer.
    if (drag == Drag::None && currentTool == PolygonTool && !drafting.isEmpty()) {
        // The next corner follows the pointer until it is clicked.
        preview = Measurement::polygon(QPolygon(drafting) << snapped(at));
        previewShown = true;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void ThermalImageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const Drag was = drag;
    // drag is reset before any signal goes out, so a receiver never sees a drag in progress.
    drag = Drag::None;
    if (was == Drag::Create && currentTool == FreehandTool) {
        const QPolygon path = freehand;
        dropDraft();
        const Measurement m = Measurement::polygon(simplified(path, MaxFreehandCorners));
        // A path with fewer than three corners after simplifying is refused before the
        // measurement's own check.
        const Measurement::Problem problem = m.corners.size() < 3 ? Measurement::BadCorners : m.check(frameSize());
        if (problem == Measurement::NoProblem)
            emit measurementCreated(m);
        else
            emit creationRefused(problem);
    } else if (was == Drag::Create && currentTool == ArrowTool) {
        // An arrow needs two distinct points, so a click without movement places nothing and sends
        // no refusal.
        const QPolygon path = freehand;
        dropDraft();
        // The press is the point, the release the text's place.
        if (path.size() == 2 && path.first() != path.last())
            emit annotationPlaced(Annotation::arrow(path.first(), path.last(), QString()));
    } else if ((was == Drag::MoveNote || was == Drag::MoveTip) && selectedNote >= 0
               && notes.at(selectedNote) != originalNote) {
        // A note drag that changed something is sent once more with true.
        emit annotationEdited(selectedNote, notes.at(selectedNote), true);
    } else if (was == Drag::Create) {
        previewShown = false;
        update();
        // Creation drafts again at the release position rather than using the last preview.
        const Measurement m = draft(framePosition(QPointF(event->pos()) + QPointF(0.5, 0.5)));
        if (m.kind == Measurement::Line) {
            // A click without a drag is no line.
            if (m.start != m.end)
                emit measurementCreated(m);
        } else if (m.check(frameSize()) != Measurement::NoProblem) {
            emit creationRefused(m.check(frameSize()));
        } else {
            emit measurementCreated(m);
        }
    } else if ((was == Drag::Move || was == Drag::Resize) && selected >= 0 && items.at(selected) != original) {
        // A move or resize that changed something is sent once more with true.
        emit measurementEdited(selected, items.at(selected), true);
    }
    QWidget::mouseReleaseEvent(event);
}

void ThermalImageWidget::wheelEvent(QWheelEvent *event)
{
    // angleDelta is in eighths of a degree, and 120 is one standard wheel notch, so each notch
    // zooms by 1.25 and finer deltas zoom by a fraction of that. Example: -240 gives 1.25^-2 =
    // 0.64.
    const int steps = event->angleDelta().y();
    if (steps == 0 || picture.isNull())
        return;
    zoomBy(std::pow(1.25, steps / 120.0), event->position());
    event->accept();
}

void ThermalImageWidget::keyPressEvent(QKeyEvent *event)
{
    const bool deleteKey = event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace;
    // Return, Enter and Escape act on a polygon draft first, and Escape drops the draft.
    if (currentTool == PolygonTool && !drafting.isEmpty()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            finishPolygon();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            dropDraft();
            return;
        }
    }
    // Delete goes first to a selected note, then to a selected polygon corner, then to the
    // selected measurement.
    if (deleteKey && selectedNote >= 0) {
        emit annotationDeleteRequested(selectedNote);
        return;
    }
    // Delete on a selected corner takes the corner; a polygon keeps three.
    if (deleteKey && selected >= 0 && selectedCorner >= 0 && items.at(selected).kind == Measurement::Polygon) {
        Measurement m = items.at(selected);
        // Deleting a corner of a three-corner polygon changes nothing, and the key does not go on
        // to delete the whole measurement either.
        if (m.corners.size() > 3 && selectedCorner < m.corners.size()) {
            QPolygon corners = m.corners;
            corners.remove(selectedCorner);
            m.setCorners(corners);
            items[selected] = m;
            selectedCorner = -1;
            update();
            emit measurementEdited(selected, m, true);
        }
        return;
    }
    if (deleteKey && selected >= 0) {
        emit deleteRequested(selected);
        return;
    }
    // Escape also cancels a shape or freehand drag without creating anything.
    if (event->key() == Qt::Key_Escape && drag == Drag::Create) {
        freehand.clear();
        drag = Drag::None;
        previewShown = false;
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ThermalImageWidget::leaveEvent(QEvent *event)
{
    // Leaving the widget clears the hover read-out, just as pointing outside the frame does.
    emit pointerLeft();
    QWidget::leaveEvent(event);
}
