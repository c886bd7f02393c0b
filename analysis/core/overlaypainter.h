#ifndef OVERLAYPAINTER_H
#define OVERLAYPAINTER_H

#include "imageanalysisk52_global.h"
#include "annotation.h"
#include "measurement.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

class QPainter;

// Frame coordinates (pixel edges at whole numbers) to the coordinates of a
// picture of the frame drawn into target.
struct OverlayMapping
{
    QRectF target;
    QSizeF frame;
    QPointF operator()(const QPointF &f) const
    {
        return QPointF(target.left() + f.x() * target.width() / frame.width(),
                       target.top() + f.y() * target.height() / frame.height());
    }
    QPointF centre(const QPoint &pixel) const { return (*this)(QPointF(pixel) + QPointF(0.5, 0.5)); }
    QRectF area(const Measurement &m) const
    {
        return QRectF((*this)(QPointF(m.start)), (*this)(QPointF(m.start + QPoint(m.size.width(), m.size.height()))));
    }
};

// Draws what lies over the palette picture: the frame's hottest and coldest
// markers and the measurements with their labels. The page's picture, the
// PNG export and the reports all draw through here.
class IMAGEANALYSISK52_EXPORT OverlayPainter
{
public:
    // Per measurement, its coldest and hottest pixel.
    using Extremes = QVector<QPair<QPoint, QPoint>>;
    static constexpr qreal HandleSize = 7;

    static void paintMarkers(QPainter &painter, const QRect &target, const QSize &frameSize,
                             const QPoint &hottest, const QPoint &coldest);
    // selected gets handles; extremes, when given, are marked for areas and
    // lines.
    // What a finding adds to a measurement's label: the colour of its
    // class (invalid: none) and an alarm breached (MeasurementAlarm flags).
    struct LabelMark
    {
        QColor tint;
        int alarm = 0;
    };
    using LabelMarks = QVector<LabelMark>;
    static void paintMeasurements(QPainter &painter, const QRectF &target, const QSize &frameSize,
                                  const QList<Measurement> &measurements, int selected = -1,
                                  const Extremes &extremes = Extremes(), const LabelMarks &marks = LabelMarks());
    // The label as drawn: an arrow after it for a breached alarm.
    static QString labelText(const QString &label, int alarm);
    // A marker triangle, kept wholly inside target.
    static void drawMarker(QPainter &painter, QPointF centre, const QRectF &target, qreal size,
                           const QColor &colour, bool pointUp);
    // Where a measurement's resize handles are drawn.
    static QVector<QPointF> handles(const Measurement &m, const OverlayMapping &map);

    // The annotations, each text with a halo of the opposite lightness so
    // it reads on every palette; selected gets a dashed frame.
    static void paintAnnotations(QPainter &painter, const QRectF &target, const QSize &frameSize,
                                 const QList<Annotation> &annotations, int selected = -1);
    // Where an annotation's text lies in the picture drawn into map.target.
    static QRectF annotationTextBox(const Annotation &a, const OverlayMapping &map);
    static QFont annotationFont(const Annotation &a, const OverlayMapping &map);
};

#endif // OVERLAYPAINTER_H
