#ifndef MEASUREMENT_H
#define MEASUREMENT_H

#include "imageanalysisk52_global.h"

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>

#include <QVector>

#include <algorithm>
#include <optional>

// One measurement placed on the infrared frame, in frame coordinates:
// a spot, a box or an ellipse (given by its bounding box), a line or a
// polygon (its corners on pixel edges, like a box's).
// Typed as text it reads "spot:X,Y", "box:X,Y,W,H", "ellipse:X,Y,W,H",
// "line:X1,Y1,X2,Y2" or "polygon:X1,Y1,X2,Y2,X3,Y3[,...]".
class IMAGEANALYSISK52_EXPORT Measurement
{
public:
    enum Kind { Spot, Box, Ellipse, Line, Polygon };
    enum Problem {
        NoProblem,
        BadSyntax,     // not one of the four forms
        ZeroSize,      // an area without width or height
        OutsideFrame,  // nothing of it lies on the frame
        TooLarge,      // a number beyond MaxCoordinate
        BadCorners,    // a polygon of fewer than three corners, an odd count
                       // of numbers, or more than MaxCorners corners
        NoPixel        // an area on the frame holding no pixel centre
    };

    // Frames are a few hundred pixels wide; larger numbers are typing
    // errors, and keeping them small keeps the pixel arithmetic exact.
    static constexpr int MaxCoordinate = 10000;
    // A freehand line is simplified to about 200 corners; this leaves room
    // for typed ones while keeping the pixel test cheap.
    static constexpr int MaxCorners = 1000;

    Kind kind = Spot;
    QString label;   // "Sp1", "Bx2", ...; empty until numbered
    QPoint start;    // the spot, the line's first end, an area's top left
    QPoint end;      // the line's second end
    QSize size;      // an area's width and height (a polygon's bounding box)
    QPolygon corners; // a polygon's corners, in order; start and size follow them
    // The measurement's own object parameters, where it differs from the
    // picture (a spot on tape): degrees Celsius and metres.
    std::optional<double> emissivity;
    std::optional<double> reflected;
    std::optional<double> distance;

    static Measurement spot(const QPoint &at);
    static Measurement box(const QRect &area);
    static Measurement ellipse(const QRect &area);
    static Measurement line(const QPoint &from, const QPoint &to);
    static Measurement polygon(const QPolygon &corners);

    bool isArea() const { return kind == Box || kind == Ellipse || kind == Polygon; }
    // Sets a polygon's corners and the bounding box that start and size hold.
    void setCorners(const QPolygon &points);
    // Moves the whole measurement by offset (frame pixels).
    void translate(const QPoint &offset);
    QRect area() const { return QRect(start, size); }

    // The kind's word in the text form and its label prefix.
    static QString kindName(Kind kind);
    static QString labelPrefix(Kind kind);

    // One item of the text form; out is left alone unless it parses and
    // passes check() against a frame of frameSize.
    static Problem parse(const QString &text, const QSize &frameSize, Measurement *out);
    // Items separated by ';'; on a problem, *failedItem is the item's text.
    static Problem parseList(const QString &text, const QSize &frameSize, QList<Measurement> *out,
                             QString *failedItem = nullptr);
    QString specText() const;

    // Whether it can be measured on a frame of frameSize: areas need width
    // and height, and something must remain after clipping to the frame.
    Problem check(const QSize &frameSize) const;
    // Every number within MaxCoordinate.
    bool withinLimits() const;
    // A message for the user, translated.
    static QString problemText(Problem problem);

    // Calls visit(x, y) for every pixel of the frame that the measurement
    // uses, each once: an area row by row, a line from its start to its end
    // (one pixel per step along its longer axis, the other coordinate
    // rounded), a spot at its position moved onto the frame.
    template <typename Visit>
    void forEachPixel(const QSize &frameSize, Visit visit) const;

    // The label a new measurement of this kind gets: one more than the
    // highest number its kind has in the list, so a deleted label is not
    // reused for a different place.
    static QString nextLabel(Kind kind, const QList<Measurement> &existing);

    // Whether a label can name a measurement of kind beside others: the
    // user may rename one (letters, digits, spaces inside, '_' and '#', at
    // most MaxLabelLength), but not to another one's label nor to the form
    // of another kind's numbering ("Bx3" for a spot). '.' and '-' stay out:
    // they separate the parts of a difference ("Sp1.max-Bx1.mean").
    enum LabelProblem { LabelUsable, LabelEmpty, LabelTooLong, LabelBadCharacter, LabelTaken, LabelOfAnotherKind };
    static constexpr int MaxLabelLength = 24;
    static LabelProblem labelProblem(const QString &label, Kind kind, const QList<Measurement> &others);
    static QString labelProblemText(LabelProblem problem); // translated

    bool operator==(const Measurement &other) const;
    bool operator!=(const Measurement &other) const { return !(*this == other); }

private:
    template <typename Visit>
    void forEachPolygonPixel(int width, int height, Visit visit) const;
};

namespace MeasurementDetail {
// floor((2 * a + n) / (2 * n)) for n > 0: a / n rounded, halves up.
inline qint64 roundedQuotient(qint64 a, qint64 n)
{
    const qint64 num = 2 * a + n;
    const qint64 den = 2 * n;
    return num >= 0 ? num / den : -((-num + den - 1) / den);
}
} // namespace MeasurementDetail

template <typename Visit>
void Measurement::forEachPixel(const QSize &frameSize, Visit visit) const
{
    const int width = frameSize.width();
    const int height = frameSize.height();
    if (width <= 0 || height <= 0 || !withinLimits())
        return;
    switch (kind) {
    case Spot:
        visit(qBound(0, start.x(), width - 1), qBound(0, start.y(), height - 1));
        return;
    case Box:
    case Ellipse: {
        if (size.width() <= 0 || size.height() <= 0)
            return;
        const int x0 = qMax(0, start.x());
        const int y0 = qMax(0, start.y());
        const int x1 = qMin(width, start.x() + size.width());
        const int y1 = qMin(height, start.y() + size.height());
        // (both sums are small: withinLimits() holds)
        if (kind == Box) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    visit(x, y);
            return;
        }
        // Pixel centres inside the ellipse (its edge included), in doubled
        // coordinates so that everything stays an exact integer.
        const qint64 w = size.width(), h = size.height();
        const qint64 cx = 2 * qint64(start.x()) + w, cy = 2 * qint64(start.y()) + h;
        const qint64 limit = w * w * h * h;
        for (int y = y0; y < y1; ++y) {
            const qint64 dy = 2 * qint64(y) + 1 - cy;
            const qint64 rowPart = dy * dy * w * w;
            for (int x = x0; x < x1; ++x) {
                const qint64 dx = 2 * qint64(x) + 1 - cx;
                if (dx * dx * h * h + rowPart <= limit)
                    visit(x, y);
            }
        }
        return;
    }
    case Polygon:
        forEachPolygonPixel(width, height, visit);
        return;
    case Line: {
        const qint64 dx = qint64(end.x()) - start.x();
        const qint64 dy = qint64(end.y()) - start.y();
        const qint64 steps = qMax(qAbs(dx), qAbs(dy));
        if (steps == 0) {
            if (start.x() >= 0 && start.y() >= 0 && start.x() < width && start.y() < height)
                visit(start.x(), start.y());
            return;
        }
        // Along the longer axis each step moves one pixel, so the steps on
        // the frame form one range: walk only that.
        const bool alongX = qAbs(dx) >= qAbs(dy);
        const qint64 origin = alongX ? start.x() : start.y();
        const qint64 direction = (alongX ? dx : dy) > 0 ? 1 : -1;
        const qint64 extent = alongX ? width : height;
        qint64 first = direction > 0 ? -origin : origin - (extent - 1);
        qint64 last = direction > 0 ? extent - 1 - origin : origin;
        first = qMax<qint64>(0, first);
        last = qMin(steps, last);
        for (qint64 i = first; i <= last; ++i) {
            const qint64 x = start.x() + MeasurementDetail::roundedQuotient(i * dx, steps);
            const qint64 y = start.y() + MeasurementDetail::roundedQuotient(i * dy, steps);
            if (x >= 0 && y >= 0 && x < width && y < height)
                visit(int(x), int(y));
        }
        return;
    }
    }
}

template <typename Visit>
void Measurement::forEachPolygonPixel(int width, int height, Visit visit) const
{
    const int n = corners.size();
    if (n < 3)
        return;
    const int x0 = qMax(0, start.x());
    const int y0 = qMax(0, start.y());
    const int x1 = qMin(width, start.x() + size.width());
    const int y1 = qMin(height, start.y() + size.height());
    // A scan line through each row's pixel centres. The crossings are
    // those QPolygonF::containsPoint counts (an edge holds its lower end,
    // not its upper one; level edges none; a crossing at or left of a centre
    // counts), with the same arithmetic, so the odd-even rule picks the same
    // pixels without testing each one against every edge.
    QVector<qreal> crossings;
    crossings.reserve(n);
    for (int y = y0; y < y1; ++y) {
        const qreal py = y + 0.5;
        crossings.clear();
        for (int i = 0; i < n; ++i) {
            const QPoint &a = corners.at(i);
            const QPoint &b = corners.at((i + 1) % n);
            if (a.y() == b.y())
                continue;
            qreal ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
            if (by < ay) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            if (py >= ay && py < by)
                crossings << ax + ((bx - ax) / (by - ay)) * (py - ay);
        }
        if (crossings.isEmpty())
            continue;
        std::sort(crossings.begin(), crossings.end());
        int passed = 0;
        for (int x = x0; x < x1; ++x) {
            const qreal px = x + 0.5;
            while (passed < crossings.size() && crossings.at(passed) <= px)
                ++passed;
            if (passed % 2 == 1)
                visit(x, y);
        }
    }
}

#endif // MEASUREMENT_H
