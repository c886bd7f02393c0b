#include "bandradiance.h"

#include <QMap>
#include <QMutex>
#include <QPair>

#include <algorithm>
#include <cmath>

namespace {

// Linear interpolation on a 0.5 K grid errs by about h²/8 · L''/L', a few
// thousandths of a kelvin at room temperature and below 0.02 K at 50 K.
constexpr double Step = 0.5;
// The integrand is smooth over the band; 128 Simpson intervals agree with
// 1024 to better than a part in 1e9.
constexpr int SimpsonIntervals = 128;

} // namespace

struct BandRadiance::Table
{
    QVector<double> values; // L at MinKelvin + i * Step
};

BandRadiance::BandRadiance(double minMicrometres, double maxMicrometres)
{
    if (isValidBand(minMicrometres, maxMicrometres)) {
        m_min = minMicrometres;
        m_max = maxMicrometres;
    }
    table = tableFor(m_min, m_max);
}

bool BandRadiance::isValidBand(double minMicrometres, double maxMicrometres)
{
    // Beyond 1000 µm the table's temperatures carry no meaning for a camera.
    return std::isfinite(minMicrometres) && std::isfinite(maxMicrometres) && minMicrometres > 0
        && minMicrometres < maxMicrometres && maxMicrometres <= 1000;
}

double BandRadiance::integrate(double kelvin, double minMicrometres, double maxMicrometres)
{
    const double a = minMicrometres * 1e-6, b = maxMicrometres * 1e-6;
    const double h = (b - a) / SimpsonIntervals;
    const auto planck = [kelvin](double lambda) {
        const double l2 = lambda * lambda;
        return C1 / (l2 * l2 * lambda * std::expm1(C2 / (lambda * kelvin)));
    };
    double sum = planck(a) + planck(b);
    for (int i = 1; i < SimpsonIntervals; ++i)
        sum += (i % 2 ? 4 : 2) * planck(a + i * h);
    return sum * h / 3;
}

QSharedPointer<const BandRadiance::Table> BandRadiance::tableFor(double minMicrometres, double maxMicrometres)
{
    static QMutex mutex;
    static QMap<QPair<double, double>, QSharedPointer<const Table>> tables;
    const QMutexLocker locker(&mutex);
    const QPair<double, double> key(minMicrometres, maxMicrometres);
    auto found = tables.constFind(key);
    if (found != tables.constEnd())
        return *found;
    auto built = QSharedPointer<Table>::create();
    const int count = int(std::lround((MaxKelvin - MinKelvin) / Step)) + 1;
    built->values.resize(count);
    for (int i = 0; i < count; ++i)
        built->values[i] = integrate(MinKelvin + i * Step, minMicrometres, maxMicrometres);
    tables.insert(key, built);
    return built;
}

double BandRadiance::radiance(double kelvin) const
{
    if (!(kelvin >= MinKelvin && kelvin <= MaxKelvin))
        return std::nan("");
    const QVector<double> &values = table->values;
    const double position = (kelvin - MinKelvin) / Step;
    const int i = qMin(int(position), values.size() - 2);
    const double fraction = position - i;
    return values[i] + fraction * (values[i + 1] - values[i]);
}

double BandRadiance::kelvin(double radiance) const
{
    const QVector<double> &values = table->values;
    if (!(radiance >= values.first() && radiance <= values.last()))
        return std::nan("");
    // The exact inverse of radiance(): the same nodes, the same straight pieces.
    const auto upper = std::upper_bound(values.begin(), values.end(), radiance);
    const int i = qBound(0, int(upper - values.begin()) - 1, values.size() - 2);
    const double fraction = (radiance - values[i]) / (values[i + 1] - values[i]);
    return MinKelvin + (i + fraction) * Step;
}
