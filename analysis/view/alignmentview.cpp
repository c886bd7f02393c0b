/*
 * Shows the palette picture and the photo blended half and half in a frame that keeps the
 * palette's aspect ratio and is centred in the widget, and lets the user shift, scale or
 * point-match the photo's alignment. Every picture or alignment change goes through rebuild(),
 * which only marks the blend stale; paintEvent composes it again on the next paint. A left press
 * either advances the two-step pick or starts a drag measured from the press. Drag and wheel
 * results pass through bounded() before alignmentChanged is emitted.
 */
#include "alignmentview.h"

#include "photooverlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

AlignmentView::AlignmentView(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(160, 120);
    // With tracking off, mouseMoveEvent arrives only while a button is held, which is the only
    // time a drag can be under way.
    setMouseTracking(false);
    setCursor(Qt::SizeAllCursor);
}

QSize AlignmentView::sizeHint() const
{
    return QSize(320, 240);
}

void AlignmentView::setPictures(const QImage &paletteImage, const QImage &photoImage)
{
    palette = paletteImage;
    photo = photoImage;
    rebuild();
}

void AlignmentView::setAlignment(const PhotoAlignment &alignment)
{
    // Stores the alignment without emitting alignmentChanged, so a caller that sets it gets no
    // echo back.
    current = alignment.bounded();
    rebuild();
}

void AlignmentView::rebuild()
{
    // Blended when painted: the view sits on a side tab that is mostly
    // hidden, and every picture or palette change would blend it anew.
    blendedStale = true;
    update();
}

QRectF AlignmentView::frameRect() const
{
    if (palette.isNull())
        return QRectF();
    // Example: a 320×240 palette in a 400×400 widget scales to 400×300, so the frame starts at y =
    // 50. With no palette the rect is empty.
    const QSizeF shown = QSizeF(palette.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QPointF AlignmentView::toFrame(const QPointF &position) const
{
    const QRectF rect = frameRect();
    if (rect.isEmpty())
        return QPointF();
    // Widget to palette pixels. Continuing that example, widget y = 200 maps to (200 − 50) × 240 /
    // 300 = 120.
    return QPointF((position.x() - rect.left()) * palette.width() / rect.width(),
                   (position.y() - rect.top()) * palette.height() / rect.height());
}

QPointF AlignmentView::fromFrame(const QPointF &framePoint) const
{
    const QRectF rect = frameRect();
    if (palette.isNull())
        return QPointF();
    return QPointF(rect.left() + framePoint.x() * rect.width() / palette.width(),
                   rect.top() + framePoint.y() * rect.height() / palette.height());
}

void AlignmentView::startPicking()
{
    // Step 1 waits for the click on the photo. No pickingStep signal is sent here; the first one
    // comes after that click.
    pickStep = 1;
    setCursor(Qt::CrossCursor);
    update();
}

void AlignmentView::cancelPicking()
{
    // When no pick is under way it returns early, so no extra pickingStep(0) is sent.
    if (pickStep == 0)
        return;
    pickStep = 0;
    setCursor(Qt::SizeAllCursor);
    update();
    emit pickingStep(0);
}

void AlignmentView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x33, 0x33, 0x33));
    // The blend is composed at the palette's own size, not the widget's, so a resize does not
    // compose it again; drawImage scales it into frameRect().
    if (blendedStale) {
        PhotoOverlay overlay;
        overlay.mode = PhotoOverlay::Blend;
        overlay.alpha = 0.5;
        overlay.alignment = current;
        blended = overlay.compose(palette, photo, {}, {}, palette.size(), 1);
        blendedStale = false;
    }
    if (blended.isNull())
        return;
    painter.drawImage(frameRect(), blended);
    if (pickStep == 2) {
        // The photo's point where it lies now.
        const QPointF at = fromFrame(current.toFrame(photoPoint, photo.size(), palette.size()));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(at - QPointF(6, 0), at + QPointF(6, 0));
        painter.drawLine(at - QPointF(0, 6), at + QPointF(0, 6));
    }
}

void AlignmentView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || palette.isNull() || photo.isNull())
        return;
    const QPointF frame = toFrame(event->localPos());
    if (pickStep == 1) {
        // First click: the frame point is turned into photo pixels with the alignment in force
        // now, so it names a fixed spot in the photo.
        photoPoint = current.toPhoto(frame, photo.size(), palette.size());
        pickStep = 2;
        update();
        emit pickingStep(1);
        return;
    }
    if (pickStep == 2) {
        // Second click: matching() gives an alignment that puts photoPoint on this frame point.
        // The result is emitted once as finished, with no drag steps.
        current = current.matching(photoPoint, photo.size(), frame, palette.size());
        pickStep = 0;
        setCursor(Qt::SizeAllCursor);
        rebuild();
        emit pickingStep(0);
        emit alignmentChanged(current, true);
        return;
    }
    // A press outside picking starts a drag. It records the press point and alignment, and every
    // move is measured against them.
    dragging = true;
    pressFrame = frame;
    pressAlignment = current;
}

void AlignmentView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    // The offset is taken from the press alignment, not added to current, so clamping by bounded()
    // on one move does not build up over later moves. Example: a press at frame (100, 80) and a
    // move to (110, 75) give dx + 10 and dy − 5.
    const QPointF moved = toFrame(event->localPos()) - pressFrame;
    PhotoAlignment next = pressAlignment;
    next.dx += moved.x();
    next.dy += moved.y();
    current = next.bounded();
    rebuild();
    emit alignmentChanged(current, false);
}

void AlignmentView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging || event->button() != Qt::LeftButton)
        return;
    dragging = false;
    emit alignmentChanged(current, true);
}

void AlignmentView::wheelEvent(QWheelEvent *event)
{
    if (photo.isNull() || palette.isNull() || event->angleDelta().y() == 0)
        return;
    // 1 % a notch, as fine as lining up by eye needs.
    PhotoAlignment next = current;
    // A notch is usually ±120. One notch back gives 1.01^−1 ≈ 0.990; half a notch on a
    // fine-grained wheel gives 1.01^0.5 ≈ 1.005. Each wheel event is emitted as finished.
    next.scale *= std::pow(1.01, event->angleDelta().y() / 120.0);
    current = next.bounded();
    rebuild();
    emit alignmentChanged(current, true);
    event->accept();
}
