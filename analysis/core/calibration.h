#ifndef CALIBRATION_H
#define CALIBRATION_H

#include "imageanalysisk52_global.h"
#include "bandradiance.h"
#include "measurementstatistics.h"
#include "temperatureunit.h"

#include <QLocale>
#include <QString>
#include <QVector>

// The user's map from a camera type's raw values to apparent temperatures
// (what the camera shows at emissivity 1 and no distance). Two models:
//   linear:   degrees Celsius = gain x raw + offset (the first one; a stored
//             one keeps giving the same values);
//   radiance: raw = gain x L(T) + offset, with L the band radiance, which
//             is what a sensor that tracks radiance encodes.
// The camera's files hold no constants, so without one the values stay
// raw. Kept in the program's settings file, one group per camera type.
class IMAGEANALYSISK52_EXPORT Calibration
{
public:
    enum Model { Linear, Radiance };
    enum Problem {
        NoProblem,
        SameRawValue,  // two points with one raw value give no slope
        NotANumber,    // gain or offset infinite, NaN, or a gain of 0
        SameTemperature, // two raw values, one temperature: every pixel alike
        TooFewPoints,  // a model needs two points at least
        OutOfRange     // a reference temperature the band table does not cover
    };

    // A picked pixel's raw value and its apparent temperature.
    struct Point
    {
        double raw = 0;
        double celsius = 0;
    };

    Calibration() = default;
    // Linear; invalid when gain is 0 or either number is not finite.
    Calibration(double gain, double offset);
    static Calibration radiance(double gain, double offset, double bandMin = 8, double bandMax = 14);
    // Linear with the band its object correction works in.
    static Calibration linear(double gain, double offset, double bandMin, double bandMax);

    bool isValid() const { return valid; }
    Model model() const { return m_model; }
    // The model's own gain and offset (of temperature, or of radiance).
    double gain() const { return m_gain; }
    double offset() const { return m_offset; }
    const BandRadiance &band() const { return m_band; }
    // Whether a larger raw value means a hotter place.
    bool increasing() const { return !valid || m_gain > 0; }

    // Through two pixels whose temperatures (in unit) the camera showed.
    static Calibration fromTwoPoints(double raw1, double temperature1, double raw2,
                                     double temperature2, TemperatureUnit::Unit unit,
                                     Problem *problem = nullptr);
    // A reference of a surface's true temperature and emissivity as the
    // apparent temperature a camera at emissivity 1 showed for it, with the
    // reflected temperature (all °C); NaN beyond the band table.
    static double apparentOfTrue(double trueCelsius, double emissivity, double reflectedCelsius,
                                 double bandMin = 8, double bandMax = 14);
    // Two points fix the model; more are fitted by least squares.
    static Calibration fit(const QVector<Point> &points, Model model, double bandMin = 8, double bandMax = 14,
                           Problem *problem = nullptr);
    // Each point's apparent temperature from the calibration less the
    // given one, as a difference in unit (NaN where it has none).
    QVector<double> residuals(const QVector<Point> &points, TemperatureUnit::Unit unit) const;
    static Problem check(double gain, double offset);
    static QString problemText(Problem problem);
    static QString modelName(Model model); // "linear", "radiance"
    static bool modelFromName(const QString &name, Model *model);

    // Apparent temperature of a raw value (NaN where the model gives none:
    // radiance at or below the offset, or beyond the band table).
    double apparentCelsius(double raw) const;
    // Apparent band radiance of a raw value, and the raw value of one.
    double apparentRadiance(double raw) const;
    double rawForRadiance(double radiance) const;
    double rawForCelsius(double celsius) const;

    // Without a calibration these give back raw values.
    double value(double raw, TemperatureUnit::Unit unit) const;
    double rawFor(double value, TemperatureUnit::Unit unit) const;
    // A difference of raw values as a difference in unit (no offset);
    // linear model only.
    double span(double rawSpan, TemperatureUnit::Unit unit) const;
    // Statistics in unit; with a negative gain the coldest raw value is the
    // hottest temperature, so minimum and maximum change places. Linear
    // model: the mean of raw values maps onto the mean temperature.
    MeasurementStatistics convert(const MeasurementStatistics &raw, TemperatureUnit::Unit unit) const;
    // The unit's symbol, or the translated word for raw values.
    QString unitText(TemperatureUnit::Unit unit) const;
    // The formula in words, for the page and the reports, its numbers in locale.
    QString formulaText(const QLocale &locale = QLocale::c()) const;

    // The settings group of a camera type.
    static QString settingsGroup(const QString &cameraType);
    // From the program's settings file; invalid when none is stored or the
    // stored one is unusable.
    static Calibration load(const QString &cameraType);
    static void save(const QString &cameraType, const Calibration &calibration);
    static void remove(const QString &cameraType);

    bool operator==(const Calibration &other) const;

private:
    bool valid = false;
    Model m_model = Linear;
    double m_gain = 1;
    double m_offset = 0;
    BandRadiance m_band;
};

#endif // CALIBRATION_H
