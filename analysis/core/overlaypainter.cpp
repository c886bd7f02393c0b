/*
 * Draws the overlay that sits over a palette picture drawn into a target rectangle: the frame's
 * hottest and coldest markers, the measurements with their labels and handles, and the
 * text-and-arrow annotations. Each paint method first checks for an empty target or frame, then
 * builds an OverlayMapping from frame pixels to target coordinates, and draws between
 * painter.save() and painter.restore() so the caller's pen, brush and font come back unchanged.
 * paintMeasurements reuses drawMarker for each area's extremes, labelText for the label and
 * handles for the selected shape. paintAnnotations gets its font and text box from annotationFont
 * and annotationTextBox, so hit-testing through those two matches what is drawn.
 */
#include "overlaypainter.h"

#include "textcontrast.h"

#include <QPainter>
#include <QPainterPath>

void OverlayPainter::drawMarker(QPainter &painter, QPointF centre, const QRectF &target, qreal size,
                                const QColor &colour, bool pointUp)
{
    // Kept wholly inside the picture, so a corner pixel's marker is seen.
    centre.setX(qBound(target.left() + size, centre.x(), target.right() - size));
    centre.setY(qBound(target.top() + size, centre.y(), target.bottom() - size));
    // A triangle with a dark outline stays visible on every palette.
    QPolygonF triangle;
    // The factors 0.87 and 0.5 put the vertices at equal angles on a circle of radius size, so the
    // triangle is equilateral; up points the apex up, down flips every y.
    if (pointUp)
        triangle << QPointF(0, -size) << QPointF(size * 0.87, size * 0.5)
                 << QPointF(-size * 0.87, size * 0.5);
    else
        triangle << QPointF(0, size) << QPointF(size * 0.87, -size * 0.5)
                 << QPointF(-size * 0.87, -size * 0.5);
    triangle.translate(centre);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
    // The white point marks the exact pixel under the triangle.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPoint(centre);
}

// Bit 1 of alarm adds an up-pointing triangle and bit 2 a down-pointing one; with both set, both
// follow the label in that order.
QString OverlayPainter::labelText(const QString &label, int alarm)
{
    QString text = label;
    if (alarm & 1)
        text += QChar(0x25B2);
    if (alarm & 2)
        text += QChar(0x25BC);
    return text;
}

QVector<QPointF> OverlayPainter::handles(const Measurement &m, const OverlayMapping &map)
{
    // Line ends sit on pixel centres, matching how the line is drawn.
    if (m.kind == Measurement::Line)
        return {map.centre(m.start), map.centre(m.end)};
    if (m.kind == Measurement::Polygon) {
        QVector<QPointF> corners;
        // Polygon corners map as pixel edges, not centres, matching the path drawn in
        // paintMeasurements.
        for (const QPoint &p : m.corners)
            corners << map(QPointF(p));
        return corners;
    }
    if (m.isArea()) {
        const QRectF r = map.area(m);
        return {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    }
    // Any other kind, a spot included, gets no handles.
    return {};
}

void OverlayPainter::paintMarkers(QPainter &painter, const QRect &target, const QSize &frameSize,
                                      const QPoint &hot, const QPoint &cold)
{
    if (target.isEmpty() || frameSize.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const OverlayMapping map{QRectF(target), QSizeF(frameSize)};
    // The marker grows with the picture: 640 wide gives 640 / 70 ≈ 9.1; 280 wide gives 4, raised
    // to the minimum 6; very wide pictures stop at 12.
    const qreal size = qBound<qreal>(6, target.width() / 70.0, 12);
    drawMarker(painter, map.centre(cold), target, size, QColor(0, 160, 255), false);
    // The hot marker is drawn second, so when hot and cold share a pixel the red one lies on top.
    drawMarker(painter, map.centre(hot), target, size, QColor(255, 40, 40), true);
    painter.restore();
}

void OverlayPainter::paintMeasurements(QPainter &painter, const QRectF &target, const QSize &frameSize,
                                           const QList<Measurement> &measurements, int selectedIndex,
                                           const Extremes &extremes, const LabelMarks &marks)
{
    if (target.isEmpty() || frameSize.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const OverlayMapping map{target, QSizeF(frameSize)};
    QFont font = painter.font();
    // 12 px on screen; a larger font chosen by the caller (a picture drawn
    // larger for print) is kept.
    font.setPixelSize(qMax(12, font.pixelSize()));
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    for (int i = 0; i < measurements.size(); ++i) {
        const Measurement &m = measurements.at(i);
        const bool isSelected = i == selectedIndex;
        const QColor colour = isSelected ? QColor(255, 216, 0) : QColor(Qt::white);
        QPainterPath path;
        QPointF labelAt;
        switch (m.kind) {
        case Measurement::Spot: {
            // The spot is clamped into the frame, so a stored position past an edge still draws on
            // the edge pixel.
            const QPointF c = map.centre(QPoint(qBound(0, m.start.x(), frameSize.width() - 1),
                                                qBound(0, m.start.y(), frameSize.height() - 1)));
            // The cross arms run 2 to 8 screen pixels from the centre, leaving a gap so the
            // measured pixel stays visible; these sizes do not follow the zoom.
            path.moveTo(c - QPointF(8, 0));
            path.lineTo(c - QPointF(2, 0));
            path.moveTo(c + QPointF(2, 0));
            path.lineTo(c + QPointF(8, 0));
            path.moveTo(c - QPointF(0, 8));
            path.lineTo(c - QPointF(0, 2));
            path.moveTo(c + QPointF(0, 2));
            path.lineTo(c + QPointF(0, 8));
            path.addEllipse(c, 5, 5);
            labelAt = c + QPointF(9, -6);
            break;
        }
        case Measurement::Box:
            path.addRect(map.area(m));
            labelAt = map.area(m).topLeft() + QPointF(3, 14);
            break;
        case Measurement::Ellipse:
            path.addEllipse(map.area(m));
            labelAt = map.area(m).topLeft() + QPointF(3, 14);
            break;
        case Measurement::Polygon: {
            QPolygonF shape;
            for (const QPoint &p : m.corners)
                shape << map(QPointF(p));
            path.addPolygon(shape);
            path.closeSubpath();
            // The label is placed from map.area(m), as for box and ellipse.
            labelAt = map.area(m).topLeft() + QPointF(3, 14);
            break;
        }
        case Measurement::Line:
            path.moveTo(map.centre(m.start));
            path.lineTo(map.centre(m.end));
            labelAt = map.centre(m.start) + QPointF(6, -6);
            break;
        }
        // A dark edge under a light line shows on every palette.
        painter.setBrush(Qt::NoBrush);
        // Both strokes use the same path: the wider, nearly opaque black one first, then the 1.4
        // wide colour over its middle.
        painter.setPen(QPen(QColor(0, 0, 0, 200), 3.2));
        painter.drawPath(path);
        painter.setPen(QPen(colour, 1.4));
        painter.drawPath(path);

        // A negative x in the first extreme means the measurement has no extremes; spots are
        // skipped because the spot is itself the point.
        if (i < extremes.size() && m.kind != Measurement::Spot && extremes.at(i).first.x() >= 0) {
            const QRectF clip = target;
            // Cold is drawn before hot, at the smaller size 4.5 so markers fit inside small areas.
            drawMarker(painter, map.centre(extremes.at(i).first), clip, 4.5, QColor(0, 160, 255), false);
            drawMarker(painter, map.centre(extremes.at(i).second), clip, 4.5, QColor(255, 40, 40), true);
        }

        // QVector::value gives a default LabelMark for an index past the end: no tint, no alarm.
        const LabelMark mark = marks.value(i);
        const QString text = labelText(m.label, mark.alarm);
        // The box starts at the text's ascent above the baseline and adds 2 pixels of margin on
        // each side.
        const QRectF textBox(labelAt - QPointF(2, metrics.ascent() + 1),
                             QSizeF(metrics.horizontalAdvance(text) + 4, metrics.height() + 2));
        // A breached alarm outlines the label box in red; otherwise the box has no edge.
        painter.setPen(mark.alarm ? QPen(QColor(255, 40, 40), 2) : Qt::NoPen);
        // A graded label is tinted with its class, in the class's colour.
        painter.setBrush(mark.tint.isValid() ? mark.tint : QColor(0, 0, 0, 150));
        painter.drawRoundedRect(textBox, 2, 2);
        // With a tint, the text colour comes from TextContrast for that tint; otherwise it uses
        // the shape's white or selected yellow.
        painter.setPen(mark.tint.isValid() ? TextContrast::textOn(mark.tint) : colour);
        painter.drawText(labelAt, text);

        if (isSelected) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(colour);
            // Each handle is a square HandleSize wide centred on the point from handles().
            for (const QPointF &h : OverlayPainter::handles(m, map))
                painter.drawRect(QRectF(h - QPointF(OverlayPainter::HandleSize / 2, OverlayPainter::HandleSize / 2), QSizeF(OverlayPainter::HandleSize, OverlayPainter::HandleSize)));
        }
    }
    painter.restore();
}

QFont OverlayPainter::annotationFont(const Annotation &a, const OverlayMapping &map)
{
    QFont font;
    font.setBold(true);
    // Sized in frame pixels, so the word keeps its place on the picture at
    // every zoom and in every export.
    font.setPixelSize(qMax(1, qRound(a.size * map.target.height() / map.frame.height())));
    return font;
}

QRectF OverlayPainter::annotationTextBox(const Annotation &a, const OverlayMapping &map)
{
    const QFontMetricsF metrics(annotationFont(a, map));
    // The mapped anchor is the text's left baseline, so the box reaches ascent above it and height
    // in total.
    const QPointF base = map(QPointF(a.at));
    return QRectF(base.x(), base.y() - metrics.ascent(), metrics.horizontalAdvance(a.text), metrics.height());
}

void OverlayPainter::paintAnnotations(QPainter &painter, const QRectF &target, const QSize &frameSize,
                                      const QList<Annotation> &annotations, int selected)
{
    if (target.isEmpty() || frameSize.isEmpty() || annotations.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const OverlayMapping map{target, QSizeF(frameSize)};
    for (int i = 0; i < annotations.size(); ++i) {
        const Annotation &a = annotations.at(i);
        const QColor colour = a.shownColour();
        // The halo takes the opposite lightness to the colour: dark behind light text, light
        // behind dark.
        const QColor halo = colour.lightness() > 128 ? QColor(0, 0, 0, 220) : QColor(255, 255, 255, 220);
        const QFont font = annotationFont(a, map);
        const qreal haloWidth = qMax<qreal>(2.5, font.pixelSize() / 4.0);
        const QRectF box = annotationTextBox(a, map);
        if (a.kind == Annotation::Arrow) {
            const QPointF tip = map(QPointF(a.tip));
            // From the side of the text nearest the tip.
            const QPointF from(qBound(box.left(), tip.x(), box.right()), qBound(box.top(), tip.y(), box.bottom()));
            const QLineF shaft(from, tip);
            QPainterPath path;
            path.moveTo(from);
            path.lineTo(tip);
            // The head is skipped for a shaft of 1 pixel or less, where its direction is
            // undefined.
            if (shaft.length() > 1) {
                const qreal head = qMax<qreal>(6, font.pixelSize() * 0.6);
                QLineF side(tip, from);
                side.setLength(head);
                // The side line runs from the tip back along the shaft; turned +25° and then -50°,
                // it gives two barbs 25° either side of the shaft.
                side.setAngle(side.angle() + 25);
                path.moveTo(side.p2());
                path.lineTo(tip);
                side.setAngle(side.angle() - 50);
                path.lineTo(side.p2());
            }
            painter.setBrush(Qt::NoBrush);
            // The halo pen is 2.5 wider than the arrow pen, so a rim shows on both sides.
            painter.setPen(QPen(halo, qMax<qreal>(2, font.pixelSize() / 8.0) + 2.5, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            painter.drawPath(path);
            painter.setPen(QPen(colour, qMax<qreal>(2, font.pixelSize() / 8.0), Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            painter.drawPath(path);
        }
        QPainterPath text;
        text.addText(map(QPointF(a.at)), font, a.text);
        // The halo is a wide stroke of the text outline; filling the text afterwards covers its
        // inner half, so only the outer rim shows.
        painter.setPen(QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(text);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(text);
        if (i == selected) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 216, 0), 1, Qt::DashLine));
            // The dashed frame sits 3 pixels outside the text box that annotationTextBox reports.
            painter.drawRect(box.adjusted(-3, -3, 3, 3));
        }
    }
    painter.restore();
}
