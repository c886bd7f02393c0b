/*
 * Collects the radiometry options of --measure in two stages and turns them into a conversion for
 * each picture. parse() checks each option as it arrives but keeps temperatures as text. finish(),
 * once the unit is known, converts those temperatures to Celsius and applies each measurement's
 * "@" overrides. For each picture, prepare() either fits a calibration from the points or wraps
 * the typed gain and offset. It then checks that the picture's raw range maps inside the radiance
 * model and builds the ValueDisplay. measurementFields(), calibrationField() and writeTiff()
 * report from that Picture.
 */
#include "radiometryoptions.h"

#include "jsonlinewriter.h"
#include "temperaturelimits.h"
#include "temperaturetiff.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

// Each name here has its own branch in parse(); a listed name without one would only set given.
const char *const Options[] = {"--calibration-points", "--calibration-model", "--band", "--emissivity",
                               "--reflected", "--distance", "--atmosphere", "--humidity", "--window",
                               "--temperature-tiff"};

// Trims surrounding spaces and rejects infinite or NaN results, so every value later compared
// against a range is finite.
bool number(const QString &text, double *out)
{
    bool ok = false;
    *out = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(*out);
}

// "12", "12m" or "40ft": metres.
bool distance(const QString &text, double *metres)
{
    // "40ft" gives 40 × MetresPerFoot, while "12m" and "12" both give 12. "ft" is tested before
    // 'm' because "ft" does not end in 'm'. A space before the suffix is allowed, as number()
    // trims.
    QString t = text.trimmed();
    double factor = 1;
    if (t.endsWith(QLatin1String("ft"))) {
        factor = ObjectParameters::MetresPerFoot;
        t.chop(2);
    } else if (t.endsWith(QLatin1Char('m'))) {
        t.chop(1);
    }
    double value = 0;
    if (!number(t, &value))
        return false;
    *metres = value * factor;
    return true;
}

// error may be null. The text is also returned for callers that want it.
QString fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return text;
}

} // namespace

bool RadiometryOptions::isOption(const QString &name)
{
    for (const char *option : Options) {
        if (name == QLatin1String(option))
            return true;
    }
    return false;
}

bool RadiometryOptions::parse(const QString &name, const QString &value, QString *error)
{
    // given is set before any check, so even a rejected option marks radiometry as requested.
    given = true;
    double v = 0;
    if (name == QLatin1String("--calibration-points")) {
        pointsOptionGiven = true;
        // A repeated --calibration-points replaces the earlier list instead of adding to it.
        points.clear();
        for (const QString &item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int equals = item.indexOf(QLatin1Char('='));
            const QStringList xy = item.left(equals).split(QLatin1Char(','));
            Point p;
            bool xOk = false, yOk = false;
            // Without '=', equals is -1 and xOk and yOk stay false, so the item fails below. A
            // leading '=' (equals 0) fails the same way.
            if (equals > 0 && xy.size() == 2) {
                p.pixel = QPoint(xy.at(0).trimmed().toInt(&xOk), xy.at(1).trimmed().toInt(&yOk));
            }
            QString temperature = equals > 0 ? item.mid(equals + 1) : QString();
            // The emissivity is cut off first, so the temperature text keeps only what comes
            // before '@'.
            const int at = temperature.indexOf(QLatin1Char('@'));
            if (at >= 0) {
                double e = 0;
                if (!number(temperature.mid(at + 1), &e) || !(e > 0 && e <= 1)) {
                    fail(error, QStringLiteral("--calibration-points: \"%1\": the emissivity after @ must be in (0, 1]").arg(item));
                    return false;
                }
                p.emissivity = e;
                temperature = temperature.left(at);
            }
            // The text is stored as typed; number() below only checks that it parses, and finish()
            // converts it in the unit.
            p.temperature = temperature;
            if (!xOk || !yOk || !number(temperature, &v)) {
                fail(error, QStringLiteral("--calibration-points: \"%1\": expected X,Y=T or X,Y=T@E").arg(item));
                return false;
            }
            // The pixel must lie inside the frame, since calibrationFor() reads its raw value
            // there.
            if (p.pixel.x() < 0 || p.pixel.y() < 0 || p.pixel.x() >= ThermalFrame::Width
                || p.pixel.y() >= ThermalFrame::Height) {
                fail(error, QStringLiteral("--calibration-points: \"%1\": the pixel lies outside the 320 x 240 frame").arg(item));
                return false;
            }
            points << p;
        }
        // Counted after skipped empty items, so ";10,20=35;" is one point and fails here.
        if (points.size() < 2) {
            fail(error, QStringLiteral("--calibration-points: needs two points at least"));
            return false;
        }
    } else if (name == QLatin1String("--calibration-model")) {
        modelOptionGiven = true;
        if (!Calibration::modelFromName(value, &model)) {
            fail(error, QStringLiteral("--calibration-model must be radiance or linear"));
            return false;
        }
    } else if (name == QLatin1String("--band")) {
        // "8,14" gives the band 8 to 14 micrometres. A single value or three values fail on the
        // count.
        const QStringList parts = value.split(QLatin1Char(','));
        double low = 0, high = 0;
        if (parts.size() != 2 || !number(parts.at(0), &low) || !number(parts.at(1), &high)
            || !BandRadiance::isValidBand(low, high)) {
            fail(error, QStringLiteral("--band needs MIN,MAX in micrometres with 0 < MIN < MAX"));
            return false;
        }
        if (!TemperatureLimits::isUsableBand(low, high)) {
            fail(error, QStringLiteral("--band: %1 to %2 micrometres holds no usable radiance from 50 to 3000 K")
                            .arg(parts.at(0).trimmed(), parts.at(1).trimmed()));
            return false;
        }
        minMicrometres = low;
        maxMicrometres = high;
    } else if (name == QLatin1String("--emissivity")) {
        if (!number(value, &v) || !(v > 0 && v <= 1)) {
            fail(error, QStringLiteral("--emissivity must be a number in (0, 1]"));
            return false;
        }
        objectParameters.emissivity = v;
    } else if (name == QLatin1String("--reflected")) {
        reflectedText = value;
    } else if (name == QLatin1String("--atmosphere")) {
        atmosphereText = value;
    } else if (name == QLatin1String("--distance")) {
        if (!distance(value, &v) || v < 0) {
            fail(error, QStringLiteral("--distance must be a number not below 0 (metres, or with the suffix ft)"));
            return false;
        }
        objectParameters.distance = v;
    } else if (name == QLatin1String("--humidity")) {
        if (!number(value, &v) || !(v >= 0 && v <= 100)) {
            fail(error, QStringLiteral("--humidity must be a number in [0, 100]"));
            return false;
        }
        objectParameters.humidity = v;
    } else if (name == QLatin1String("--window")) {
        const QStringList parts = value.split(QLatin1Char(','));
        // Only TAU is checked here. The window temperature waits for finish() like the other
        // temperatures: "0.9,20" stores 0.9 and the text "20".
        if (parts.size() != 2 || !number(parts.at(0), &v) || !(v > 0 && v <= 1)) {
            fail(error, QStringLiteral("--window needs TAU,T with TAU in (0, 1]"));
            return false;
        }
        objectParameters.windowTransmission = v;
        windowTemperatureText = parts.at(1);
    } else if (name == QLatin1String("--temperature-tiff")) {
        // An empty folder would make writeTiff() create and write into the current directory.
        if (value.isEmpty()) {
            fail(error, QStringLiteral("--temperature-tiff needs a folder"));
            return false;
        }
        tiffDir = value;
    }
    return true;
}

bool RadiometryOptions::parseTemperature(const QString &text, const char *option, double *celsius,
                                         QString *error) const
{
    double v = 0;
    // Two checks: first against absolute zero in the typed unit, then against the model range in
    // Celsius.
    if (!number(text, &v) || !TemperatureLimits::isAboveAbsoluteZero(v, unit)) {
        fail(error, QStringLiteral("%1 needs a temperature above absolute zero in the --unit").arg(QLatin1String(option)));
        return false;
    }
    // The radiance model has no value beyond its table: such a temperature
    // would turn every measurement into nothing, or into nonsense.
    if (!TemperatureLimits::isWithinModel(TemperatureUnit::toCelsius(v, unit))) {
        fail(error, QStringLiteral("%1 needs a temperature from %2")
                        .arg(QLatin1String(option), TemperatureLimits::modelRangeText(unit)));
        return false;
    }
    *celsius = TemperatureUnit::toCelsius(v, unit);
    return true;
}

QString RadiometryOptions::stripOverrides(const QString &item, QString *suffix)
{
    // Splits at the first '@': "X@emissivity=0.9" gives "X" and the suffix "emissivity=0.9". An
    // item without '@' gets an empty suffix.
    const int at = item.indexOf(QLatin1Char('@'));
    *suffix = at < 0 ? QString() : item.mid(at + 1);
    return at < 0 ? item : item.left(at);
}

bool RadiometryOptions::finish(TemperatureUnit::Unit chosen, const QStringList &suffixes,
                               QList<Measurement> *measurements, QString *error)
{
    unit = chosen;
    // Only temperatures that were given are converted; the others keep the defaults in
    // objectParameters.
    if (!reflectedText.isNull() && !parseTemperature(reflectedText, "--reflected", &objectParameters.reflected, error))
        return false;
    if (!atmosphereText.isNull() && !parseTemperature(atmosphereText, "--atmosphere", &objectParameters.atmosphere, error))
        return false;
    if (!windowTemperatureText.isNull()
        && !parseTemperature(windowTemperatureText, "--window", &objectParameters.windowTemperature, error))
        return false;
    // Converts each point in place into celsius, which calibrationFor() reads for every picture.
    for (Point &p : points) {
        if (!parseTemperature(p.temperature, "--calibration-points", &p.celsius, error))
            return false;
    }
    // Suffixes pair with measurements by index, and extra entries on either side are ignored.
    for (int i = 0; i < measurements->size() && i < suffixes.size(); ++i) {
        if (suffixes.at(i).isEmpty())
            continue;
        // An override on its own also counts as a radiometry request.
        given = true;
        Measurement &m = (*measurements)[i];
        // "emissivity=0.9,distance=40ft" sets this measurement's emissivity to 0.9 and its
        // distance to 40 feet in metres.
        for (const QString &pair : suffixes.at(i).split(QLatin1Char(','))) {
            const QString key = pair.section(QLatin1Char('='), 0, 0).trimmed();
            // section(…, 1) keeps everything after the first '='. A pair without '=' gets an empty
            // text, which fails number(), and an unknown key fails on the else branch.
            const QString text = pair.section(QLatin1Char('='), 1);
            double v = 0;
            bool ok = true;
            if (key == QLatin1String("emissivity")) {
                ok = number(text, &v) && v > 0 && v <= 1;
                m.emissivity = v;
            } else if (key == QLatin1String("reflected")) {
                // The detailed message is dropped; the general --measure message below names the
                // failing pair instead.
                QString ignored;
                ok = parseTemperature(text, "--measure", &v, &ignored);
                m.reflected = v;
            } else if (key == QLatin1String("distance")) {
                ok = distance(text, &v) && v >= 0;
                m.distance = v;
            } else {
                ok = false;
            }
            if (!ok) {
                fail(error, QStringLiteral("--measure: \"%1\": expected emissivity=E (0 < E <= 1), reflected=T or distance=D (D >= 0)")
                                .arg(pair));
                return false;
            }
        }
    }
    return true;
}

Calibration RadiometryOptions::calibrationFor(const ThermalFrame &frame, QVector<double> *residuals,
                                              QString *error) const
{
    QVector<Calibration::Point> fitted;
    for (const Point &p : points) {
        Calibration::Point point;
        // Raw values are read from each picture, so the same points give a separate fit for every
        // picture.
        point.raw = frame.valueAt(p.pixel);
        point.celsius = p.celsius;
        // A true temperature of a surface of emissivity E: what a camera at
        // emissivity 1 would have shown, with the reflected temperature.
        if (p.emissivity)
            point.celsius = Calibration::apparentOfTrue(p.celsius, *p.emissivity, objectParameters.reflected,
                                                        minMicrometres, maxMicrometres);
        fitted << point;
    }
    Calibration::Problem problem = Calibration::NoProblem;
    const Calibration calibration = Calibration::fit(fitted, model, minMicrometres, maxMicrometres, &problem);
    if (problem != Calibration::NoProblem) {
        // Each fit problem gets its own sentence; any problem not named here falls to the last
        // text.
        const char *why = problem == Calibration::SameRawValue ? "all points have one raw value"
            : problem == Calibration::SameTemperature         ? "all points have one temperature"
            : problem == Calibration::OutOfRange              ? "a temperature lies beyond what the band model covers"
                                                              : "the points give no usable calibration";
        fail(error, QStringLiteral("--calibration-points: %1: %2").arg(frame.path, QLatin1String(why)));
        return Calibration();
    }
    // The residuals are computed against the converted points, in --unit.
    if (residuals)
        *residuals = calibration.residuals(fitted, unit);
    return calibration;
}

Calibration RadiometryOptions::linear(double gain, double offset) const
{
    return Calibration::linear(gain, offset, minMicrometres, maxMicrometres);
}

bool RadiometryOptions::prepare(const ThermalFrame &frame, const Calibration &typed, Picture *out,
                                QString *error) const
{
    Picture picture;
    // Points take precedence over a typed calibration. With neither, the default-constructed
    // calibration goes on to the range check and the display.
    if (!points.isEmpty()) {
        picture.calibration = calibrationFor(frame, &picture.residuals, error);
        if (!picture.calibration.isValid())
            return false;
    } else if (typed.isValid()) {
        // Only the typed gain and offset are kept; the band always comes from minMicrometres and
        // maxMicrometres.
        picture.calibration = linear(typed.gain(), typed.offset());
    }
    const qint32 low = frame.minimum, high = frame.maximum;
    // A frame without raw values skips the range check.
    if (!frame.raw.isEmpty() && !TemperatureLimits::mapsWithinModel(picture.calibration, low, high)) {
        fail(error, QStringLiteral("%1: %2: maps the picture's raw values %3 to %4 beyond %5")
                        .arg(points.isEmpty() ? QStringLiteral("--calibration") : QStringLiteral("--calibration-points"),
                             frame.path)
                        .arg(low)
                        .arg(high)
                        .arg(TemperatureLimits::modelRangeText(unit)));
        return false;
    }
    // The display is built from the unit and parameters as finish() left them, so finish() must
    // have run before prepare().
    picture.display = ValueDisplay(picture.calibration, objectParameters, unit, &frame);
    *out = picture;
    return true;
}

QStringList RadiometryOptions::measurementFields(const Picture &picture, const Measurement &measurement,
                                                 const MeasurementStatistics &stats) const
{
    QStringList fields;
    // Without a valid calibration no radiometry fields are added, not even the parameters.
    if (!picture.calibration.isValid())
        return fields;
    const ObjectParameters used = objectParameters.forMeasurement(measurement);
    fields << QStringLiteral("\"emissivity\":") + JsonLineWriter::number(used.emissivity)
           << QStringLiteral("\"reflected\":") + JsonLineWriter::number(TemperatureUnit::fromCelsius(used.reflected, unit))
           << QStringLiteral("\"distance\":") + JsonLineWriter::number(used.distance);
    if (!stats.problem.isEmpty())
        fields << QStringLiteral("\"problem\":")
                + JsonLineWriter::string(stats.problem == ObjectTemperature::noValueText(ObjectTemperature::SurroundingsExceed)
                               ? QStringLiteral("no value: the reflected, atmospheric or window radiance exceeds what was measured")
                               : QStringLiteral("no value: beyond the calibration and the radiance model"));
    return fields;
}

QString RadiometryOptions::calibrationField(const Picture &picture) const
{
    if (!picture.calibration.isValid())
        return QString();
    QStringList residuals;
    // Residuals exist only for a fit from points, so a typed calibration gives "residuals":[].
    for (double r : picture.residuals)
        residuals << JsonLineWriter::number(r);
    return QStringLiteral("\"calibration\":{\"model\":\"%1\",\"band\":[%2,%3],\"residuals\":[%4]}")
        .arg(Calibration::modelName(picture.calibration.model()), JsonLineWriter::number(picture.calibration.band().bandMin()),
             JsonLineWriter::number(picture.calibration.band().bandMax()), residuals.join(QLatin1Char(',')));
}

bool RadiometryOptions::writeTiff(const Picture &picture, const ThermalFrame &frame, QString *written,
                                  QString *error) const
{
    QDir dir(tiffDir);
    // mkpath(".") on the folder creates it with any missing parents and succeeds when it already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        fail(error, QStringLiteral("cannot create the folder %1").arg(tiffDir));
        return false;
    }
    *written = dir.filePath(QFileInfo(frame.path).completeBaseName() + QStringLiteral(".tiff"));
    // Writes the values the display shows, not the raw frame values.
    return TemperatureTiff::write(*written, picture.display.shownFrame(frame), ThermalFrame::Width,
                                  ThermalFrame::Height, error);
}
