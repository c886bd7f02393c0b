#ifndef MEASUREREQUEST_H
#define MEASUREREQUEST_H

#include "calibration.h"
#include "findingoptions.h"
#include "measurement.h"
#include "radiometryoptions.h"
#include "temperatureunit.h"

#include <QList>
#include <QStringList>

// What --measure, --calibration, --unit and their companions ask for.
struct MeasureRequest
{
    QStringList specs; // each item as typed, for its line
    QList<Measurement> measurements;
    Calibration calibration;
    TemperatureUnit::Unit unit = TemperatureUnit::Celsius;
    RadiometryOptions radiometry;
    QStringList overrides; // each measurement's "@..." suffix
    FindingOptions findings;
};

#endif // MEASUREREQUEST_H
