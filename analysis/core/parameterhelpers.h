#ifndef PARAMETERHELPERS_H
#define PARAMETERHELPERS_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "measurement.h"
#include "objectparameters.h"

#include <QString>

class ThermalFrame;

// The two ways thermographers find parameters on the picture itself.
class IMAGEANALYSISK52_EXPORT ParameterHelpers
{
public:
    // The reflected temperature: the mean apparent temperature (°C) of an
    // area drawn over crumpled foil. NaN, with *problem, when a pixel has none.
    static double reflectedFromArea(const ThermalFrame &frame, const Measurement &area,
                                    const Calibration &calibration, QString *problem = nullptr);
    // The emissivity that makes a measurement read trueCelsius (a contact
    // thermometer or tape), with the parameters' reflected temperature,
    // air and window. NaN, with *problem, when none in (0, 1] does.
    static double emissivityFor(const ThermalFrame &frame, const Measurement &measurement,
                                const Calibration &calibration, const ObjectParameters &parameters,
                                double trueCelsius, QString *problem = nullptr);
};

#endif // PARAMETERHELPERS_H
