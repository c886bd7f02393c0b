#include "parameterhelpers.h"

#include "measurementstatistics.h"
#include "thermalframe.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The mean of f(raw) over the measurement's pixels; NaN if any is NaN.
template <typename F>
double meanOver(const ThermalFrame &frame, const Measurement &m, F f, int *count)
{
    double sum = 0;
    *count = 0;
    m.forEachPixel(QSize(ThermalFrame::Width, ThermalFrame::Height), [&](int x, int y) {
        sum += f(frame.raw.at(y * ThermalFrame::Width + x));
        ++*count;
    });
    return *count ? sum / *count : std::nan("");
}

void say(QString *problem, const char *text)
{
    if (problem)
        *problem = QCoreApplication::translate("ParameterHelpers", text);
}

} // namespace

double ParameterHelpers::reflectedFromArea(const ThermalFrame &frame, const Measurement &area,
                                           const Calibration &calibration, QString *problem)
{
    if (problem)
        problem->clear();
    if (!calibration.isValid()) {
        say(problem, "没有校准：原始值不是温度。");
        return std::nan("");
    }
    int count = 0;
    const double mean = meanOver(frame, area, [&](qint32 raw) { return calibration.apparentCelsius(raw); }, &count);
    if (!std::isfinite(mean))
        say(problem, "区域中有像素没有表观温度。");
    return mean;
}

double ParameterHelpers::emissivityFor(const ThermalFrame &frame, const Measurement &measurement,
                                       const Calibration &calibration, const ObjectParameters &parameters,
                                       double trueCelsius, QString *problem)
{
    if (problem)
        problem->clear();
    if (!calibration.isValid()) {
        say(problem, "没有校准：原始值不是温度。");
        return std::nan("");
    }
    // The equation is linear in radiance, so the measured side is the mean
    // apparent radiance of the pixels.
    const BandRadiance &band = calibration.band();
    int count = 0;
    const double apparent = meanOver(frame, measurement, [&](qint32 raw) { return calibration.apparentRadiance(raw); }, &count);
    const ObjectParameters p = parameters.forMeasurement(measurement);
    const double tw = p.windowTransmission, tau = p.atmosphericTransmission();
    // e L(true) + (1 - e) L(refl), what reached the air and the window.
    const double surface = ((apparent - (1 - tw) * band.radianceOfCelsius(p.windowTemperature)) / tw
                            - (1 - tau) * band.radianceOfCelsius(p.atmosphere))
        / tau;
    const double lTrue = band.radianceOfCelsius(trueCelsius);
    const double lRefl = band.radianceOfCelsius(p.reflected);
    const double e = (surface - lRefl) / (lTrue - lRefl);
    if (!std::isfinite(e) || lTrue == lRefl) {
        say(problem, "真实温度必须与反射温度不同，且在可计算的范围内。");
        return std::nan("");
    }
    // A surface as black as can be may come out a rounding above 1.
    const double emissivity = e > 1 && e < 1 + 1e-9 ? 1.0 : e;
    if (!(emissivity > 0 && emissivity <= 1)) {
        say(problem, "没有 0 到 1 之间的发射率能使该测量显示此温度。");
        return std::nan("");
    }
    return emissivity;
}
