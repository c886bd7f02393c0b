/*
 * Composes the analysis picture without widgets. palettePicture() colours the raw frame over the
 * state's scale and paints the shown isotherms. shownPicture() enlarges that picture, optionally
 * lays the photo over it, and paints markers, measurements and annotations. It then adds a colour
 * bar whose axis comes from axis() and whose histogram spans that axis. With a decreasing
 * calibration, hottest and coldest are swapped for the markers and the measurement extremes.
 */
#include "picturerenderer.h"

#include "colourbarpainter.h"
#include "findingevaluator.h"
#include "isotherm.h"
#include "numberlocale.h"
#include "overlaypainter.h"
#include "valuedisplay.h"

#include <QPainter>

QImage PictureRenderer::palettePicture(const ThermalFrame &frame, const PictureState &state,
                                       ThermalPalette::Kind kind, const ValueDisplay &display)
{
    // A palette kept in the picture's state wins over the one passed in.
    kind = state.palette.value_or(kind);
    QImage picture = ThermalPalette::renderRange(frame.raw, ThermalFrame::Width, ThermalFrame::Height,
                                                 state.scale.lowFor(frame), state.scale.highFor(frame), kind);
    Isotherm::paint(picture, frame.raw, state.shownIsotherms(display));
    return picture;
}

bool PictureRenderer::hotIsLowRaw(const Calibration &calibration)
{
    return !calibration.increasing();
}

QVector<QPair<QPoint, QPoint>> PictureRenderer::extremes(const QList<MeasurementStatistics> &stats,
                                                         const Calibration &calibration)
{
    QVector<QPair<QPoint, QPoint>> out;
    for (const MeasurementStatistics &s : stats)
        out << (hotIsLowRaw(calibration) ? qMakePair(s.maxAt, s.minAt) : qMakePair(s.minAt, s.maxAt));
    return out;
}

// Example: a frame of raw 1000 to 3000 and a scale of 1200 to 3500 give an axis of 1000 to 3500,
// so the bar shows both the whole frame and the scale's ends.
void PictureRenderer::axis(const ThermalFrame &frame, const ColourScale &scale, double *low, double *high)
{
    *low = qMin<double>(frame.minimum, scale.lowFor(frame));
    *high = qMax<double>(frame.maximum, scale.highFor(frame));
}

QImage PictureRenderer::shownPicture(const ThermalFrame &frame, const PictureState &state,
                                     const Calibration &calibration, TemperatureUnit::Unit unit,
                                     ThermalPalette::Kind kind, int scale, bool areaExtremes,
                                     QList<MeasurementStatistics> stats, const PhotoOverlay &overlay)
{
    if (!frame.isValid())
        return QImage();
    kind = state.palette.value_or(kind);
    const QSize frameSize(ThermalFrame::Width, ThermalFrame::Height);
    // Statistics of another count are recomputed from the frame, including the empty default when
    // there are measurements, so the extremes line up with state.measurements.
    if (stats.size() != state.measurements.size()) {
        stats.clear();
        for (const Measurement &m : state.measurements)
            stats << MeasurementStatistics::compute(frame, m);
    }
    // A scale below 1 is treated as 1. Example: scale 2 gives a 180 px bar (90 x 2 beats 150) and
    // an 18 px font; scale 1 keeps the 150 px bar and a 12 px font.
    scale = qMax(1, scale);
    const QSize pictureSize = frameSize * scale;
    // A report prints the twice-size picture 480 px wide on A4: labels of
    // 9 px per scale step and a bar wide enough for them stay at least 7 pt.
    const int barWidth = qMax(int(BarWidth), 90 * scale);
    QImage out(pictureSize.width() + barWidth, pictureSize.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    QFont font = painter.font();
    font.setPixelSize(qMax(12, 9 * scale));
    painter.setFont(font);
    const QRect target(QPoint(0, 0), pictureSize);
    ValueDisplay display(calibration, state.objectParameters(), unit, &frame);
    display.setLocale(NumberLocale::shown());
    QImage picture = palettePicture(frame, state, kind, display);
    // The overlay returns a picture already enlarged by scale, while the plain palette picture is
    // frame size; drawImage stretches either one onto target.
    if (overlay.isActive(frame.photo))
        picture = overlay.compose(picture, frame.photo, frame.raw, state.shownIsotherms(display), frameSize, scale);
    painter.drawImage(target, picture);
    const bool flipped = hotIsLowRaw(calibration);
    OverlayPainter::paintMarkers(painter, target, frameSize, flipped ? frame.coldest : frame.hottest,
                                     flipped ? frame.hottest : frame.coldest);
    OverlayPainter::paintMeasurements(painter, QRectF(target), frameSize, state.measurements, -1,
                                          areaExtremes ? extremes(stats, calibration)
                                                       : OverlayPainter::Extremes(),
                                      FindingEvaluator(display, state,
                                                       FindingEvaluator::shownStatistics(display, frame, state.measurements),
                                                       SeverityScheme::load()).labelMarks());
    OverlayPainter::paintAnnotations(painter, QRectF(target), frameSize, state.annotations);
    double axisLow = 0, axisHigh = 0;
    axis(frame, state.scale, &axisLow, &axisHigh);
    // The bar starts 8 px right of the picture. Its labels go through display, so they use the
    // same unit, parameters and locale as the measurements.
    ColourBarPainter::paintScale(painter, QRect(pictureSize.width() + 8, 0, barWidth - 8, pictureSize.height()), kind,
                          axisLow, axisHigh, state.scale.lowFor(frame), state.scale.highFor(frame),
                          ColourBarPainter::histogram(frame.raw, axisLow, axisHigh, HistogramBins),
                          [display](double raw) { return display.text(raw); });
    return out;
}
