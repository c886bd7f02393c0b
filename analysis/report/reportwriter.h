#ifndef REPORTWRITER_H
#define REPORTWRITER_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "isotherm.h"
#include "temperatureunit.h"
#include "thermalframe.h"
#include "thermalpalette.h"
#include "valuedisplay.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

// What leaves the analysis: the palette picture as PNG and the frame as
// CSV (reports are ReportDocument's). Also the texts that the view and the
// reports share, so all say the same.
class IMAGEANALYSISK52_EXPORT ReportWriter
{
public:
    // Palette picture enlarged `scale` times with its markers, and the
    // colour bar with the frame's minimum and maximum beside it.
    static QImage thermalPicture(const ThermalFrame &frame, ThermalPalette::Kind kind, int scale = 2);

    static bool writePng(const QString &path, const ThermalFrame &frame, ThermalPalette::Kind kind);
    // Height lines of Width raw values, comma-separated, row by row.
    static bool writeCsv(const QString &path, const ThermalFrame &frame);
    // The frame for programs: a header line of column names with the unit
    // ("x0 (℃)", or "x0 (raw)"), then Height lines of Width values, raw
    // integers or, with a calibration, temperatures in unit to 0.01; always
    // with a decimal point, whatever the interface language.
    // The same for the values a display shows: object temperatures, an
    // empty cell where a pixel has no value.
    static QByteArray csvText(const ThermalFrame &frame, const ValueDisplay &display);
    static QByteArray csvText(const ThermalFrame &frame, const Calibration &calibration,
                              TemperatureUnit::Unit unit);

    // Where the temperatures come from: the camera type's calibration and
    // the unit they are shown in.
    static QString temperatureNote(const QString &cameraType, const Calibration &calibration,
                                   TemperatureUnit::Unit unit, const QLocale &locale = QLocale::c());
    static QString captureTimeText(qint64 captureTimeMs);
    // Label and value of each detail; the remark only when asked for. The
    // range and the hottest and coldest points as the display shows them:
    // object temperatures in its unit with a calibration, else raw values
    // labelled so.
    static QList<QPair<QString, QString>> detailRows(const ThermalFrame &frame, bool withRemark,
                                                     const ValueDisplay &display);
    // Says the values are raw and shows the chosen units, which do not apply.
    static QString rawValueNote(const QString &unitTemp, const QString &unitDistence);
    // An isotherm's kind and limits as the reports' tables print them.
    static QString isothermRangeText(const Isotherm &iso, const ValueDisplay &display);
};

#endif // REPORTWRITER_H
