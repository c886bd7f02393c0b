#ifndef BANDRADIANCE_H
#define BANDRADIANCE_H

#include "imageanalysisk52_global.h"

#include <QSharedPointer>
#include <QVector>

// Planck's spectral radiance integrated over a camera's wavelength band,
// L(T) in W/(m²·sr), and its inverse. Both go through one table per band
// (a fine kelvin grid, linear between nodes), built once and shared, so a
// pixel costs a lookup and never an integral.
class IMAGEANALYSISK52_EXPORT BandRadiance
{
public:
    static constexpr double C1 = 1.191042972e-16; // W·m²/sr
    static constexpr double C2 = 1.438776877e-2;  // m·K
    // What the table covers; outside it there is no value.
    static constexpr double MinKelvin = 50;
    static constexpr double MaxKelvin = 3000;

    // The band in micrometres; an unusable band (see isValidBand) falls
    // back to 8-14.
    explicit BandRadiance(double minMicrometres = 8, double maxMicrometres = 14);

    static bool isValidBand(double minMicrometres, double maxMicrometres);
    double bandMin() const { return m_min; }
    double bandMax() const { return m_max; }

    // NaN outside MinKelvin..MaxKelvin.
    double radiance(double kelvin) const;
    // The temperature of a radiance; NaN when it lies outside the table.
    double kelvin(double radiance) const;
    double radianceOfCelsius(double celsius) const { return radiance(celsius + 273.15); }
    double celsius(double radiance) const { return kelvin(radiance) - 273.15; }

    // The integral itself (Simpson's rule), for building the table.
    static double integrate(double kelvin, double minMicrometres, double maxMicrometres);

private:
    struct Table;
    static QSharedPointer<const Table> tableFor(double minMicrometres, double maxMicrometres);

    double m_min = 8;
    double m_max = 14;
    QSharedPointer<const Table> table;
};

#endif // BANDRADIANCE_H
