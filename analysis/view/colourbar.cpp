/*
 * Implements the bar that shows a palette scale and lets the user drag its limits. The setters
 * store their value and repaint, and the geometry and painting both use ColourBarPainter's bar
 * rectangle. A left press records the pressed value and limits and chooses a drag by the pointer's
 * distance from each limit's row. Each move then converts the row back to a raw value, changes one
 * or both limits and emits scaleDragged unfinished, and the release emits it once more, finished.
 */
#include "colourbar.h"
#include "colourbarpainter.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// How many pixels above or below a limit's row a press may land and still grab that handle.
constexpr int HandleReach = 7;

} // namespace

ColourBar::ColourBar(QWidget *parent)
    : QWidget(parent)
{
    setMinimumWidth(130);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMouseTracking(true);
}

void ColourBar::setPaletteKind(ThermalPalette::Kind value)
{
    kind = value;
    update();
}

void ColourBar::setRange(qint32 minimum, qint32 maximum)
{
    setAxis(minimum, maximum);
    setScale(minimum, maximum);
}

void ColourBar::setAxis(double lowValue, double highValue)
{
    // Limits may come in either order; storing them sorted lets the drag arithmetic assume axisLow
    // <= axisHigh.
    axisLow = qMin(lowValue, highValue);
    axisHigh = qMax(lowValue, highValue);
    update();
}

void ColourBar::setScale(double lowValue, double highValue)
{
    low = qMin(lowValue, highValue);
    high = qMax(lowValue, highValue);
    update();
}

void ColourBar::setHistogram(const QVector<int> &values)
{
    bins = values;
    update();
}

void ColourBar::setLabelFormat(const std::function<QString(double)> &value)
{
    format = value;
    update();
}

QString ColourBar::label(double value) const
{
    return format ? format(value) : QString::number(qRound64(value));
}

QSize ColourBar::sizeHint() const
{
    return QSize(140, 240);
}

QRect ColourBar::barRect() const
{
    return ColourBarPainter::barRect(rect(), fontMetrics().height());
}

double ColourBar::valueAtY(double y) const
{
    const QRect bar = barRect();
    // t is 0 on the bar's bottom row and 1 on its top row; on a 201-row bar, a y 50 rows above the
    // bottom gives t = 50 / 200 = 0.25. qMax keeps a bar of one row from dividing by zero.
    const double t = (bar.bottom() - y) / qMax(1, bar.height() - 1);
    return axisLow + t * (axisHigh - axisLow);
}

double ColourBar::yOf(double value) const
{
    return ColourBarPainter::yOf(barRect(), axisLow, axisHigh, value);
}

void ColourBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ColourBarPainter::paintScale(painter, rect(), kind, axisLow, axisHigh, low, high, bins,
               [this](double value) { return label(value); });
}

void ColourBar::mousePressEvent(QMouseEvent *event)
{
    // An empty or zero-width axis gives no value per row, so no drag can start.
    if (event->button() != Qt::LeftButton || !(axisHigh > axisLow))
        return;
    const int y = event->pos().y();
    pressValue = valueAtY(y);
    pressLow = low;
    pressHigh = high;
    // High is tested first, so when both limits lie within reach, the high handle wins; a press
    // strictly between their rows (high has the smaller y) grabs the band and moves both.
    if (qAbs(y - yOf(high)) <= HandleReach)
        drag = Drag::High;
    else if (qAbs(y - yOf(low)) <= HandleReach)
        drag = Drag::Low;
    else if (y < yOf(low) && y > yOf(high))
        drag = Drag::Both;
    else
        drag = Drag::None;
}

void ColourBar::mouseMoveEvent(QMouseEvent *event)
{
    const int y = event->pos().y();
    if (drag == Drag::None) {
        const bool onHandle = qAbs(y - yOf(high)) <= HandleReach || qAbs(y - yOf(low)) <= HandleReach;
        setCursor(onHandle ? Qt::SizeVerCursor : Qt::ArrowCursor);
        return;
    }
    // The smallest span the bar can show: one of its pixel rows.
    const double step = (axisHigh - axisLow) / qMax(1, barRect().height() - 1);
    const double value = qBound(axisLow, valueAtY(y), axisHigh);
    double newLow = low, newHigh = high;
    switch (drag) {
    case Drag::High:
        // Each limit stays at least one row's worth of value from the other, so the scale never
        // collapses to zero width.
        newHigh = qMax(value, low + step);
        break;
    case Drag::Low:
        newLow = qMin(value, high - step);
        break;
    case Drag::Both: {
        // The shift is taken from the press, not the last move, and bounded so neither limit
        // leaves the axis while the pressed span is kept.
        double shift = value - pressValue;
        shift = qBound(axisLow - pressLow, shift, axisHigh - pressHigh);
        newLow = pressLow + shift;
        newHigh = pressHigh + shift;
        break;
    }
    case Drag::None:
        break;
    }
    if (newLow != low || newHigh != high) {
        setScale(newLow, newHigh);
        emit scaleDragged(low, high, false);
    }
}

void ColourBar::mouseReleaseEvent(QMouseEvent *)
{
    // The finished signal follows only a real drag, not a press outside the handles.
    if (drag != Drag::None)
        emit scaleDragged(low, high, true);
    drag = Drag::None;
}
