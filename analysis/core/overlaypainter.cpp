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
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPoint(centre);
}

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
    if (m.kind == Measurement::Line)
        return {map.centre(m.start), map.centre(m.end)};
    if (m.isArea()) {
        const QRectF r = map.area(m);
        return {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    }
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
    const qreal size = qBound<qreal>(6, target.width() / 70.0, 12);
    drawMarker(painter, map.centre(cold), target, size, QColor(0, 160, 255), false);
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
    font.setPixelSize(12);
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
            const QPointF c = map.centre(QPoint(qBound(0, m.start.x(), frameSize.width() - 1),
                                                qBound(0, m.start.y(), frameSize.height() - 1)));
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
        case Measurement::Line:
            path.moveTo(map.centre(m.start));
            path.lineTo(map.centre(m.end));
            labelAt = map.centre(m.start) + QPointF(6, -6);
            break;
        }
        // A dark edge under a light line shows on every palette.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0, 200), 3.2));
        painter.drawPath(path);
        painter.setPen(QPen(colour, 1.4));
        painter.drawPath(path);

        if (i < extremes.size() && m.kind != Measurement::Spot && extremes.at(i).first.x() >= 0) {
            const QRectF clip = target;
            drawMarker(painter, map.centre(extremes.at(i).first), clip, 4.5, QColor(0, 160, 255), false);
            drawMarker(painter, map.centre(extremes.at(i).second), clip, 4.5, QColor(255, 40, 40), true);
        }

        const LabelMark mark = marks.value(i);
        const QString text = labelText(m.label, mark.alarm);
        const QRectF textBox(labelAt - QPointF(2, metrics.ascent() + 1),
                             QSizeF(metrics.horizontalAdvance(text) + 4, metrics.height() + 2));
        painter.setPen(mark.alarm ? QPen(QColor(255, 40, 40), 2) : Qt::NoPen);
        // A graded label is tinted with its class, in the class's colour.
        painter.setBrush(mark.tint.isValid() ? mark.tint : QColor(0, 0, 0, 150));
        painter.drawRoundedRect(textBox, 2, 2);
        painter.setPen(mark.tint.isValid() ? TextContrast::textOn(mark.tint) : colour);
        painter.drawText(labelAt, text);

        if (isSelected) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(colour);
            for (const QPointF &h : OverlayPainter::handles(m, map))
                painter.drawRect(QRectF(h - QPointF(OverlayPainter::HandleSize / 2, OverlayPainter::HandleSize / 2), QSizeF(OverlayPainter::HandleSize, OverlayPainter::HandleSize)));
        }
    }
    painter.restore();
}
