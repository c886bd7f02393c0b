#include "thermalimagewidget.h"
#include "overlaypainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double MaxZoom = 32;
// A scaled copy larger than this is not kept; the painter scales instead.
constexpr qint64 MaxScaledPixels = 4 * 1024 * 1024;
constexpr qreal HitDistance = 6;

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
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(ThermalFrame::Width, ThermalFrame::Height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ThermalImageWidget::setPicture(const QImage &value, const QPoint &hot, const QPoint &cold)
{
    const bool sizeChanged = value.size() != picture.size();
    picture = value;
    hottest = hot;
    coldest = cold;
    if (sizeChanged)
        fitted = true;
    if (fitted)
        applyFit();
    rebuildScaled();
    update();
}

QSize ThermalImageWidget::sizeHint() const
{
    return QSize(2 * ThermalFrame::Width, 2 * ThermalFrame::Height);
}

QSize ThermalImageWidget::frameSize() const
{
    return picture.isNull() ? QSize(ThermalFrame::Width, ThermalFrame::Height) : picture.size();
}

QRectF ThermalImageWidget::pictureRectF() const
{
    if (picture.isNull())
        return QRectF();
    return QRectF(QPointF(offset), QSizeF(picture.size()) * scale);
}

QRect ThermalImageWidget::pictureRect() const
{
    return pictureRectF().toAlignedRect();
}

QPointF ThermalImageWidget::framePosition(const QPointF &position) const
{
    return (position - QPointF(offset)) / scale;
}

QPoint ThermalImageWidget::pixelAt(const QPoint &position) const
{
    if (picture.isNull())
        return QPoint(-1, -1);
    // The centre of the widget pixel, as the painter samples it.
    const QPointF f = framePosition(QPointF(position) + QPointF(0.5, 0.5));
    const int x = int(std::floor(f.x()));
    const int y = int(std::floor(f.y()));
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return QPoint(-1, -1);
    return QPoint(x, y);
}

void ThermalImageWidget::applyFit()
{
    if (picture.isNull())
        return;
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
    const double fitZoom = double(frame.scaled(size(), Qt::KeepAspectRatio).width()) / frame.width();
    return qMin(1.0, fitZoom) / 2;
}

void ThermalImageWidget::setView(double zoom, const QPointF &newOffset)
{
    const QSize frame = frameSize();
    zoom = qBound(minimumZoom(), zoom, MaxZoom);
    const bool zoomChangedNow = zoom != scale;
    scale = zoom;
    // Keep at least a corner of the picture on screen.
    const QSizeF shown = QSizeF(frame) * scale;
    const qreal margin = 32;
    exactOffset = QPointF(qBound(margin - shown.width(), newOffset.x(), width() - margin),
                          qBound(margin - shown.height(), newOffset.y(), height() - margin));
    offset = exactOffset.toPoint();
    fitted = false;
    if (zoomChangedNow)
        rebuildScaled();
    update();
    emit zoomChanged();
}

void ThermalImageWidget::fitToWidget()
{
    fitted = true;
    applyFit();
    rebuildScaled();
    update();
    emit zoomChanged();
}

void ThermalImageWidget::zoomOneToOne()
{
    const QSize frame = frameSize();
    setView(1, QPointF((width() - frame.width()) / 2.0, (height() - frame.height()) / 2.0));
}

void ThermalImageWidget::zoomBy(double factor, const QPointF &anchor)
{
    // The centre of the widget pixel under the mouse, on the exact offset:
    // successive steps do not add up rounding.
    const QPointF at = anchor + QPointF(0.5, 0.5);
    const QPointF f = (at - exactOffset) / scale;
    const double zoom = qBound(minimumZoom(), scale * factor, MaxZoom);
    setView(zoom, at - f * zoom);
}

void ThermalImageWidget::rebuildScaled()
{
    scaled = QImage();
    if (picture.isNull())
        return;
    const int w = int(std::ceil(picture.width() * scale));
    const int h = int(std::ceil(picture.height() * scale));
    if (qint64(w) * h > MaxScaledPixels || w <= 0 || h <= 0)
        return;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Each target pixel shows the frame pixel under its centre, the same
    // rule as pixelAt().
    QVector<int> columns(w);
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
    if (selected >= items.size())
        selected = -1;
    update();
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
    const int value = index >= 0 && index < items.size() ? index : -1;
    if (value == selected)
        return;
    selected = value;
    update();
    emit selectionChanged(selected);
}

void ThermalImageWidget::setTool(Tool tool)
{
    currentTool = tool;
    drag = Drag::None;
    previewShown = false;
    setCursor(tool == SelectTool ? Qt::ArrowCursor : Qt::CrossCursor);
    update();
}

void ThermalImageWidget::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    if (!scaled.isNull()) {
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
    OverlayPainter::paintMarkers(painter, target.toAlignedRect(), picture.size(), hottest, coldest);
    OverlayPainter::paintMeasurements(painter, target, picture.size(), items, selected,
                      showAreaExtremes ? extremes : Extremes(), labelMarks);
    if (previewShown)
        OverlayPainter::paintMeasurements(painter, target, picture.size(), {preview}, 0);
}

void ThermalImageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (fitted) {
        applyFit();
        rebuildScaled();
    }
}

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
            if (map.area(m).adjusted(-HitDistance, -HitDistance, HitDistance, HitDistance).contains(position))
                return i;
            break;
        case Measurement::Line:
            if (distanceToSegment(position, map.centre(m.start), map.centre(m.end)) <= HitDistance)
                return i;
            break;
        }
    }
    return -1;
}

Measurement ThermalImageWidget::draft(const QPointF &to) const
{
    const QSize frame = frameSize();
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
        const QRect area(QPoint(qMin(x1, x2), qMin(y1, y2)), QSize(qAbs(x2 - x1), qAbs(y2 - y1)));
        return currentTool == BoxTool ? Measurement::box(area) : Measurement::ellipse(area);
    }
    default:
        return Measurement::spot(pixel(to));
    }
}

Measurement ThermalImageWidget::moved(const Measurement &from, const QPointF &to) const
{
    const QSize frame = frameSize();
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
        m.start = QPoint(bound(from.start.x() + delta.x(), 0, frame.width() - from.size.width()),
                         bound(from.start.y() + delta.y(), 0, frame.height() - from.size.height()));
        break;
    case Measurement::Line: {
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
    if (from.kind == Measurement::Line) {
        const QPoint p(qBound(0, int(std::floor(to.x())), frame.width() - 1),
                       qBound(0, int(std::floor(to.y())), frame.height() - 1));
        (handle == 0 ? m.start : m.end) = p;
        return m;
    }
    // The corner opposite the handle stays.
    int left = from.start.x(), top = from.start.y();
    int right = left + from.size.width(), bottom = top + from.size.height();
    const int x = qBound(0, qRound(to.x()), frame.width());
    const int y = qBound(0, qRound(to.y()), frame.height());
    (handle == 0 || handle == 2 ? left : right) = x;
    (handle == 0 || handle == 1 ? top : bottom) = y;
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
    setFocus(Qt::MouseFocusReason);
    if (picture.isNull())
        return;
    pressWidget = event->pos();
    pressOffset = exactOffset;
    pressFrame = framePosition(QPointF(event->pos()) + QPointF(0.5, 0.5));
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
        if (pixelAt(event->pos()).x() < 0)
            return;
        drag = Drag::Create;
        preview = draft(pressFrame);
        previewShown = true;
        update();
        return;
    case SelectTool:
        break;
    }
    dragHandle = handleAt(event->pos());
    if (dragHandle >= 0) {
        drag = Drag::Resize;
        original = items.at(selected);
        return;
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
        if (event->pos() != pressWidget)
            setView(scale, pressOffset + QPointF(event->pos() - pressWidget));
        break;
    case Drag::Create:
        preview = draft(at);
        update();
        break;
    case Drag::Move:
    case Drag::Resize: {
        const Measurement m = drag == Drag::Move ? moved(original, at) : resized(original, dragHandle, at);
        if (selected >= 0 && m != items.at(selected)) {
            items[selected] = m;
            update();
            emit measurementEdited(selected, m, false);
        }
        break;
    }
    }
    QWidget::mouseMoveEvent(event);
}

void ThermalImageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const Drag was = drag;
    drag = Drag::None;
    if (was == Drag::Create) {
        previewShown = false;
        update();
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
        emit measurementEdited(selected, items.at(selected), true);
    }
    QWidget::mouseReleaseEvent(event);
}

void ThermalImageWidget::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y();
    if (steps == 0 || picture.isNull())
        return;
    zoomBy(std::pow(1.25, steps / 120.0), event->position());
    event->accept();
}

void ThermalImageWidget::keyPressEvent(QKeyEvent *event)
{
    if ((event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace) && selected >= 0) {
        emit deleteRequested(selected);
        return;
    }
    if (event->key() == Qt::Key_Escape && drag == Drag::Create) {
        drag = Drag::None;
        previewShown = false;
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ThermalImageWidget::leaveEvent(QEvent *event)
{
    emit pointerLeft();
    QWidget::leaveEvent(event);
}
