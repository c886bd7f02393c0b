#ifndef PICTURERENDERER_H
#define PICTURERENDERER_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "measurementstatistics.h"
#include "photooverlay.h"
#include "picturestate.h"
#include "temperatureunit.h"
#include "thermalframe.h"
#include "thermalpalette.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QVector>

class ValueDisplay;

// The picture as the analysis page shows it (palette over the scale,
// isotherms, markers, measurements) with its colour bar and histogram.
// Uses no widget, so exports may run it off the GUI thread.
class IMAGEANALYSISK52_EXPORT PictureRenderer
{
public:
    static constexpr int HistogramBins = 64;
    static constexpr int BarWidth = 150;

    // Palette over the state's scale with the isotherms, frame size (the
    // building checks need the conversion to surface temperatures).
    static QImage palettePicture(const ThermalFrame &frame, const PictureState &state,
                                 ThermalPalette::Kind kind, const ValueDisplay &display);
    // With a negative gain the largest raw value is the coldest place.
    static bool hotIsLowRaw(const Calibration &calibration);
    // Coldest and hottest place of each measurement, in that order.
    static QVector<QPair<QPoint, QPoint>> extremes(const QList<MeasurementStatistics> &stats,
                                                   const Calibration &calibration);
    // The colour bar's axis: the whole frame, and the scale where it goes beyond.
    static void axis(const ThermalFrame &frame, const ColourScale &scale, double *low, double *high);

    // Frame enlarged scale times, the bar beside it. stats are the raw
    // statistics of state's measurements (computed when empty). With an
    // overlay, the frame's photo is laid over the palette picture.
    static QImage shownPicture(const ThermalFrame &frame, const PictureState &state,
                               const Calibration &calibration, TemperatureUnit::Unit unit,
                               ThermalPalette::Kind kind, int scale = 2, bool areaExtremes = true,
                               QList<MeasurementStatistics> stats = QList<MeasurementStatistics>(),
                               const PhotoOverlay &overlay = PhotoOverlay());
};

#endif // PICTURERENDERER_H
