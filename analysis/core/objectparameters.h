#ifndef OBJECTPARAMETERS_H
#define OBJECTPARAMETERS_H

#include "imageanalysisk52_global.h"
#include "numberlocale.h"
#include "temperatureunit.h"

#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>

class Measurement;

// What lies between the surface and the camera and what the surface
// reflects: emissivity, reflected apparent temperature, distance, the air's
// temperature and humidity, and an external window or optics with its
// transmission and temperature. Temperatures in degrees Celsius, the
// distance in metres. The first values make object temperatures equal to
// apparent ones, so a user who sets nothing sees what the camera showed.
class IMAGEANALYSISK52_EXPORT ObjectParameters
{
public:
    enum Problem {
        NoProblem,
        BadEmissivity,   // outside (0, 1]
        BadHumidity,     // outside [0, 100]
        BadDistance,     // negative
        BadWindow,       // transmission outside (0, 1]
        NotANumber       // a temperature that is not a finite number above absolute zero
    };

    double emissivity = 1.0;
    double reflected = 20.0;
    double distance = 0.0;
    double atmosphere = 20.0;
    double humidity = 50.0;
    double windowTransmission = 1.0;
    double windowTemperature = 20.0;

    static constexpr double MetresPerFoot = 0.3048;

    Problem check() const;
    bool isValid() const { return check() == NoProblem; }
    static QString problemText(Problem problem);

    // Transmission of the air over the distance, from its temperature and
    // humidity (two-band model of open radiometric tools); 1 at no distance.
    double atmosphericTransmission() const;
    // Nothing between surface and camera and a black surface: the object
    // temperature is the apparent one.
    bool isNeutral() const;

    // With a measurement's own emissivity, reflected temperature and distance.
    ObjectParameters forMeasurement(const Measurement &measurement) const;

    // Distance in the settings' unit ("m" or "ft") and back.
    static double distanceIn(double metres, const QString &distanceUnit);
    static double metresFrom(double value, const QString &distanceUnit);

    // Stored in a picture's state (only what differs from defaults is
    // needed, but all is written); a missing key keeps the default's value.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject &object, const ObjectParameters &defaults, ObjectParameters *out);

    // The global defaults in the program's settings file, group
    // "objectParameters"; the first values where nothing usable is stored.
    static QString settingsGroup();
    static ObjectParameters loadDefaults();
    static void saveDefaults(const ObjectParameters &parameters);

    // Label and value of each parameter, for reports and the page.
    QList<QPair<QString, QString>> describe(TemperatureUnit::Unit unit, const QString &distanceUnit,
                                            const QLocale &locale = NumberLocale::shown()) const;

    // A measurement's own parameters in words ("Sp1: emissivity 0.900; ..."),
    // empty when it has none.
    static QString overridesText(const Measurement &measurement, TemperatureUnit::Unit unit,
                                 const QString &distanceUnit,
                                 const QLocale &locale = NumberLocale::shown());

    bool operator==(const ObjectParameters &other) const;
    bool operator!=(const ObjectParameters &other) const { return !(*this == other); }
};

#endif // OBJECTPARAMETERS_H
