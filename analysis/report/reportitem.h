#ifndef REPORTITEM_H
#define REPORTITEM_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "findingevaluator.h"
#include "measurementstatistics.h"
#include "photooverlay.h"
#include "picturestate.h"
#include "temperatureunit.h"
#include "thermalframe.h"
#include "thermalpalette.h"
#include "numberlocale.h"
#include "valuedisplay.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

// One picture as the exports see it: the frame, what the user set up on it
// (kept per picture), the camera type's calibration and the unit of the
// settings. A file that cannot be read is an item too: the exports say so.
class IMAGEANALYSISK52_EXPORT ReportItem
{
public:
    QString path;
    ThermalFrame frame;
    PictureState state;
    Calibration calibration;
    ObjectParameters parameters; // the picture's own, or the defaults
    TemperatureUnit::Unit unit = TemperatureUnit::Celsius;
    ThermalPalette::Kind kind = ThermalPalette::Iron;
    QList<MeasurementStatistics> stats; // raw, one per measurement
    QByteArray photoJpeg;               // the photo's bytes as stored
    QString notes;
    PhotoOverlay overlay;               // the photo over the infrared, as chosen on the page
    QLocale locale = NumberLocale::shown(); // numbers people read: the report's language

    // Reads the file, its stored set-up and the calibration of its camera
    // type (from the settings file). Safe off the GUI thread.
    static ReportItem load(const QString &path, TemperatureUnit::Unit unit, ThermalPalette::Kind kind);
    // What the analysis page shows now (the overlay as kept in the settings).
    static ReportItem fromAnalysis(const ThermalFrame &frame, const PictureState &state,
                                   const Calibration &calibration, TemperatureUnit::Unit unit,
                                   ThermalPalette::Kind kind);

    bool isReadable() const { return frame.isValid(); }
    // Why it cannot be read, naming the file; empty when it can.
    QString problemText() const;
    ValueDisplay display() const
    {
        ValueDisplay shown(calibration, parameters, unit, &frame);
        shown.setLocale(locale);
        return shown;
    }
    // Value of a raw number in the item's unit (raw without calibration).
    double shown(double raw) const { return ValueDisplay(calibration, parameters, unit).shown(raw); }
    MeasurementStatistics shownStatistics(int index) const;
    // The picture's finding evaluated with the settings' severity scheme.
    FindingEvaluator evaluator() const;
    // The picture with overlays and bar, as the page shows it.
    QImage shownPicture(int scale = 2) const;
    // Photo as JPEG bytes (the stored ones, or the decoded photo encoded);
    // empty when there is no photo.
    QByteArray photoBytes() const;
    // "Sp1" etc. with the kind's word.
    static QString kindText(Measurement::Kind kind);
};

#endif // REPORTITEM_H
