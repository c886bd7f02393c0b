#ifndef ASSETHISTORY_H
#define ASSETHISTORY_H

#include "imageanalysisk52_global.h"
#include "measurement.h"
#include "measurementstatistics.h"
#include "temperatureunit.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class Calibration;
class ThermalFrame;
class ValueDisplay;

// Inspectors tag a machine with a QR code and picture it at every visit:
// the QR text is the asset. This gathers the pictures of each asset,
// ordered by capture time, and follows one measurement over the visits.
class IMAGEANALYSISK52_EXPORT AssetHistory
{
public:
    enum Statistic { Minimum, Maximum, Mean };

    struct Visit
    {
        QString path;
        qint64 captureTimeMs = 0;
        QString qrText;
        QString cameraType;
    };

    struct Point
    {
        QString path;
        qint64 captureTimeMs = 0;
        bool hasValue = false; // false: the picture lacks the label
        double value = 0;      // in the unit, or raw without a calibration
    };

    static QString statisticKey(Statistic stat); // "min", "max", "mean"
    static bool statisticFromKey(const QString &key, Statistic *stat);
    // "Bx1.max" into its label and statistic.
    static bool parseQuantity(const QString &text, QString *label, Statistic *stat);
    static double pick(const MeasurementStatistics &stats, Statistic stat);

    // The camera's pictures in the album folder and its subfolders (the
    // archive's PC folders), by camera type, without reading any frame.
    static QStringList albumPictures(const QString &albumFolder);
    // Reads QR text, capture time and camera type of each file (files that
    // cannot be opened are left out) and groups them by QR text; pictures
    // without one come under "". Each group runs by capture time, then path.
    static QMap<QString, QList<Visit>> group(const QStringList &files);

    // The statistic of the measurement labelled `label` in one frame, in
    // unit with the calibration (raw without one); minus that of minusLabel
    // when one is given. No value when a label is missing.
    static Point value(const ThermalFrame &frame, const QList<Measurement> &measurements,
                       const QString &label, Statistic stat, const Calibration &calibration,
                       TemperatureUnit::Unit unit, const QString &minusLabel = QString());
    // The same as the page shows it: object temperatures of the display's
    // calibration and parameters, pixel by pixel, each measurement with its
    // own parameters.
    static Point value(const ThermalFrame &frame, const QList<Measurement> &measurements,
                       const QString &label, Statistic stat, const ValueDisplay &display,
                       const QString &minusLabel = QString());
    // value() over the visits, each picture as the page shows it: its
    // stored set-up and object parameters (the defaults where it has none)
    // and its camera type's calibration.
    static QList<Point> trend(const QList<Visit> &visits, const QString &label, Statistic stat,
                              TemperatureUnit::Unit unit, const QString &minusLabel = QString());
    // The labels kept for any of the visits, in order of first appearance.
    static QStringList labels(const QList<Visit> &visits);

    // The trend as CSV: file, capture time (UTC), milliseconds, value.
    static QByteArray csv(const QList<Point> &points, const QString &valueTitle);
};

#endif // ASSETHISTORY_H
