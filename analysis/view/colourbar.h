#ifndef COLOURBAR_H
#define COLOURBAR_H

#include "imageanalysisk52_global.h"
#include "thermalpalette.h"

#include <QVector>
#include <QWidget>

#include <functional>

class QPainter;

// The palette as a vertical bar, hot at the top, beside a histogram of the
// frame's values on the same axis. The axis spans the frame's range (and
// the scale's, when that is wider); the palette runs from the scale's low
// to its high limit, whose handles can be dragged: a handle moves its
// limit, the bar between them moves both.
class IMAGEANALYSISK52_EXPORT ColourBar : public QWidget
{
    Q_OBJECT

public:
    explicit ColourBar(QWidget *parent = nullptr);

    void setPaletteKind(ThermalPalette::Kind kind);
    // The frame's range: the axis and the scale at once (automatic scale).
    void setRange(qint32 minimum, qint32 maximum);
    // Raw values.
    void setAxis(double low, double high);
    void setScale(double low, double high);
    double scaleLow() const { return low; }
    double scaleHigh() const { return high; }
    // Pixel counts of equal bins over the axis, low to high.
    void setHistogram(const QVector<int> &bins);
    // How a raw value is written on the bar (raw or a temperature).
    void setLabelFormat(const std::function<QString(double)> &format);

    QSize sizeHint() const override;

signals:
    // A limit was dragged (finished false), and once more at the release.
    void scaleDragged(double low, double high, bool finished);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Drag { None, Low, High, Both };

    QRect barRect() const;
    double valueAtY(double y) const;
    double yOf(double value) const;
    QString label(double value) const;

    ThermalPalette::Kind kind = ThermalPalette::Iron;
    double axisLow = 0;
    double axisHigh = 0;
    double low = 0;
    double high = 0;
    QVector<int> bins;
    std::function<QString(double)> format;

    Drag drag = Drag::None;
    double pressValue = 0;
    double pressLow = 0;
    double pressHigh = 0;
};

#endif // COLOURBAR_H
