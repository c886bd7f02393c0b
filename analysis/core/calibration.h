#ifndef CALIBRATION_H
#define CALIBRATION_H

#include "imageanalysisk52_global.h"
#include "measurementstatistics.h"
#include "temperatureunit.h"

#include <QString>

// The user's linear map from a camera type's raw values to temperatures:
// degrees Celsius = gain x raw + offset. The camera's files hold no
// constants, so without one the values stay raw. Kept in the program's
// settings file, one group per camera type, apart from "setting".
class IMAGEANALYSISK52_EXPORT Calibration
{
public:
    enum Problem {
        NoProblem,
        SameRawValue,  // two points with one raw value give no slope
        NotANumber,    // gain or offset infinite, NaN, or a gain of 0
        SameTemperature // two raw values, one temperature: every pixel alike
    };

    Calibration() = default;
    // Invalid when gain is 0 or either number is not finite.
    Calibration(double gain, double offset);

    bool isValid() const { return valid; }
    double gain() const { return m_gain; }
    double offset() const { return m_offset; }

    // Through two pixels whose temperatures (in unit) the camera showed.
    static Calibration fromTwoPoints(double raw1, double temperature1, double raw2,
                                     double temperature2, TemperatureUnit::Unit unit,
                                     Problem *problem = nullptr);
    static Problem check(double gain, double offset);
    static QString problemText(Problem problem);

    // Without a calibration these give back raw values.
    double value(double raw, TemperatureUnit::Unit unit) const;
    double rawFor(double value, TemperatureUnit::Unit unit) const;
    // A difference of raw values as a difference in unit (no offset).
    double span(double rawSpan, TemperatureUnit::Unit unit) const;
    // Statistics in unit; with a negative gain the coldest raw value is the
    // hottest temperature, so minimum and maximum change places.
    MeasurementStatistics convert(const MeasurementStatistics &raw, TemperatureUnit::Unit unit) const;
    // The unit's symbol, or the translated word for raw values.
    QString unitText(TemperatureUnit::Unit unit) const;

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
    double m_gain = 1;
    double m_offset = 0;
};

#endif // CALIBRATION_H
