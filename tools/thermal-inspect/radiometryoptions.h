#ifndef RADIOMETRYOPTIONS_H
#define RADIOMETRYOPTIONS_H

#include "calibration.h"
#include "measurement.h"
#include "objectparameters.h"
#include "temperatureunit.h"
#include "thermalframe.h"
#include "valuedisplay.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The radiometry options of --measure: calibration points and model, band,
// object parameters, per-measurement overrides and the temperature TIFF.
// --measure reads no settings file, so what is not given takes the first
// values. Temperatures are in --unit, which may come after them, so they
// are kept as typed until finish().
class RadiometryOptions
{
public:
    static bool isOption(const QString &name);
    // One option and its value; false with a message naming the option.
    bool parse(const QString &name, const QString &value, QString *error);
    // An item of --measure with its "@key=value,..." suffix taken off.
    static QString stripOverrides(const QString &item, QString *suffix);
    // Converts what was typed in unit; applies the suffixes to measurements
    // (one suffix per measurement, empty for none).
    bool finish(TemperatureUnit::Unit unit, const QStringList &suffixes, QList<Measurement> *measurements,
                QString *error);

    // One picture's conversion: the calibration (from the points, or the
    // typed one) with the object parameters.
    struct Picture
    {
        Calibration calibration;
        QVector<double> residuals;
        ValueDisplay display;
    };
    // False with a message (exit status 2) when the points fix no calibration.
    bool prepare(const ThermalFrame &frame, const Calibration &typed, Picture *out, QString *error) const;
    // The JSON fields a measurement adds: the parameters it used, and the
    // reason where its values are null.
    QStringList measurementFields(const Picture &picture, const Measurement &measurement,
                                  const MeasurementStatistics &stats) const;
    // "calibration": {"model", "band", "residuals"}; empty without one.
    QString calibrationField(const Picture &picture) const;
    // <folder>/<name>.tiff with the picture's values; false with the reason.
    bool writeTiff(const Picture &picture, const ThermalFrame &frame, QString *written, QString *error) const;

    bool anyGiven() const { return given; }
    bool pointsGiven() const { return !points.isEmpty() || pointsOptionGiven; }
    bool modelGiven() const { return modelOptionGiven; }
    QString tiffFolder() const { return tiffDir; }
    const ObjectParameters &parameters() const { return objectParameters; }

    // The calibration of one picture from the points (their pixels' raw
    // values); invalid with a message when the points cannot fix one.
    Calibration calibrationFor(const ThermalFrame &frame, QVector<double> *residuals, QString *error) const;
    // A typed linear calibration with the band.
    Calibration linear(double gain, double offset) const;
    double bandMin() const { return minMicrometres; }
    double bandMax() const { return maxMicrometres; }

private:
    struct Point
    {
        QPoint pixel;
        QString temperature; // as typed, in the unit
        std::optional<double> emissivity;
        double celsius = 0;
    };
    bool parseTemperature(const QString &text, const char *option, double *celsius, QString *error) const;

    bool given = false;
    bool pointsOptionGiven = false;
    bool modelOptionGiven = false;
    QList<Point> points;
    Calibration::Model model = Calibration::Radiance;
    double minMicrometres = 8;
    double maxMicrometres = 14;
    ObjectParameters objectParameters;
    // Typed temperatures, converted by finish().
    QString reflectedText, atmosphereText, windowTemperatureText;
    QString tiffDir;
    TemperatureUnit::Unit unit = TemperatureUnit::Celsius;
};

#endif // RADIOMETRYOPTIONS_H
