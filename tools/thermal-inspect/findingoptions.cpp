/*
 * Collects the --delta and --building options, checks them against the --measure list, and turns
 * their results into extra JSON fields on a measurement line. take stores each option's text in
 * order. prepare must then run once all options are taken and before evaluator: it labels the
 * measurements, parses and checks each delta and the building values, and fills the shared state.
 * evaluator copies that state with the display's parameters, and measurementFields and
 * pictureFields read results from the evaluator it returns. Each of these returns empty text or
 * text starting with a comma, so callers append it inside an object.
 */
#include "findingoptions.h"

#include "jsonlinewriter.h"
#include "temperaturelimits.h"

#include <cmath>

namespace {

using Json = JsonLineWriter;

} // namespace

bool FindingOptions::isOption(const QString &name)
{
    // Only these two names are handled; take treats any name that is not --delta as --building.
    return name == QLatin1String("--delta") || name == QLatin1String("--building");
}

const char *FindingOptions::helpText()
{
    return "  --delta EXPR  with --measure: a temperature difference, \"A.stat-B.stat\"\n"
           "                or \"A.stat-ref:T\" (ref:atm: the atmosphere, 20 C).\n"
           "                A and B are labels of the --measure items in order,\n"
           "                numbered per kind (Sp1, Bx1, El1, Li1, Sp2, ...); stat\n"
           "                is max, min or mean; T is in the --unit. Repeatable.\n"
           "                The line gains \"deltas\": [{expr, value (K for C and K,\n"
           "                degrees F for F, raw without --calibration), scheme\n"
           "                (\"similar\" or \"reference\"), severity (\"none\",\n"
           "                \"possible\", \"probable\", \"monitor\" or \"major\", graded\n"
           "                by the settings' scheme; \"none\" for raw values)}]\n"
           "  --building TI,TE,RH  with --measure: inside and outside temperature\n"
           "                (in the --unit) and inside relative humidity in %\n"
           "                (0 < RH <= 100, TI not TE). The line gains \"dewPoint\"\n"
           "                (in the --unit) and each measurement \"fRsi\" =\n"
           "                (min - TE) / (TI - TE) (null without --calibration)\n";
}

// Deltas accumulate in order, while a repeated --building keeps only its last value.
void FindingOptions::take(const QString &name, const QString &value)
{
    if (name == QLatin1String("--delta")) {
        deltaTexts << value;
    } else {
        buildingText = value;
        buildingGiven = true;
    }
}

bool FindingOptions::prepare(const QList<Measurement> &measurements, bool temperatures,
                             TemperatureUnit::Unit unit, QString *error)
{
    // Resetting the state first keeps differences and labels from an earlier prepare call from
    // piling up.
    state = PictureState();
    for (Measurement m : measurements) {
        // Each label is chosen from the measurements already labelled, so labels follow the
        // --measure order that the help text's Sp1, Bx1 numbering describes.
        m.label = Measurement::nextLabel(m.kind, state.measurements);
        state.measurements << m;
    }
    // Typed temperatures are in the unit; without a calibration they are
    // raw numbers and stay as given.
    const TemperatureUnit::Unit typedUnit = temperatures ? unit : TemperatureUnit::Celsius;
    // This evaluator has no statistics or scheme; it is used only to resolve labels.
    const FindingEvaluator labels(ValueDisplay(), state, {});
    for (const QString &text : deltaTexts) {
        TemperatureDifference d;
        QString why;
        if (!TemperatureDifference::parse(text, typedUnit, &d, &why)) {
            *error = QStringLiteral("--delta: \"%1\": %2").arg(text, why);
            return false;
        }
        // The second label is looked up only when the reference is another measurement; ref:atm
        // and typed temperatures have none to check.
        for (const QString &label : {d.label, d.otherLabel}) {
            if (label == d.otherLabel && d.reference != TemperatureDifference::OtherMeasurement)
                continue;
            if (labels.indexOf(label) < 0) {
                *error = QStringLiteral("--delta: \"%1\": unknown label \"%2\"").arg(text, label);
                return false;
            }
        }
        // The absolute-zero check on a typed reference applies only with a calibration; raw
        // references may be any number.
        if (temperatures && d.reference == TemperatureDifference::TypedTemperature
            && !TemperatureLimits::isAboveAbsoluteZero(d.typedCelsius, TemperatureUnit::Celsius)) {
            *error = QStringLiteral("--delta: \"%1\": the reference temperature lies below absolute zero").arg(text);
            return false;
        }
        state.differences << d;
    }
    if (buildingGiven) {
        const QStringList parts = buildingText.split(QLatin1Char(','));
        bool ok[3] = {false, false, false};
        double values[3] = {0, 0, 0};
        // Exactly three comma-separated parts are needed: with any other count the loop never runs
        // and every ok flag stays false, so 20,5 fails just like 20,x,50.
        for (int i = 0; i < 3 && parts.size() == 3; ++i)
            values[i] = parts.at(i).trimmed().toDouble(&ok[i]);
        if (!ok[0] || !ok[1] || !ok[2]) {
            *error = QStringLiteral("--building: \"%1\": expected TI,TE,RH, three numbers").arg(buildingText);
            return false;
        }
        // Air temperatures are typed as temperatures even where the
        // picture's values are raw.
        for (int i = 0; i < 2; ++i) {
            if (!TemperatureLimits::isAboveAbsoluteZero(values[i], typedUnit)) {
                *error = QStringLiteral("--building: \"%1\": %2 lies below absolute zero in the --unit")
                             .arg(buildingText, QLatin1String(i == 0 ? "TI" : "TE"));
                return false;
            }
        }
        BuildingCheck &b = state.building;
        b.isSet = true;
        // The air temperatures are stored in Celsius, while the humidity is stored as given in
        // percent.
        b.insideCelsius = TemperatureUnit::toCelsius(values[0], typedUnit);
        b.outsideCelsius = TemperatureUnit::toCelsius(values[1], typedUnit);
        b.humidity = values[2];
        // The check sees the values as typed, so 20,20,50 fails as SameTemperatures and 20,5,0 as
        // HumidityOutOfRange.
        switch (BuildingCheck::check(values[0], values[1], values[2])) {
        case BuildingCheck::NoProblem:
            break;
        case BuildingCheck::SameTemperatures:
            *error = QStringLiteral("--building: the inside temperature TI equals the outside temperature TE");
            return false;
        case BuildingCheck::HumidityOutOfRange:
            *error = QStringLiteral("--building: RH must be above 0 and at most 100");
            return false;
        case BuildingCheck::NotANumber:
            *error = QStringLiteral("--building: TI, TE and RH must be finite numbers");
            return false;
        }
    }
    return true;
}

FindingEvaluator FindingOptions::evaluator(const ValueDisplay &display, const ThermalFrame &frame) const
{
    // The command line's own object parameters, never the settings file's.
    PictureState picture = state;
    // The copy leaves state untouched, so evaluator can be called for each picture with its own
    // display.
    picture.parameters = display.parameters();
    return FindingEvaluator(display, picture, FindingEvaluator::shownStatistics(display, frame, state.measurements),
                            SeverityScheme::load());
}

QString FindingOptions::measurementFields(const FindingEvaluator &evaluator, int index) const
{
    // Without --building, measurement objects get no fRsi key at all.
    if (!state.building.isSet)
        return QString();
    return QStringLiteral(",\"fRsi\":") + Json::number(evaluator.fRsi(index));
}

QString FindingOptions::pictureFields(const FindingEvaluator &evaluator) const
{
    QString out;
    if (state.building.isSet) {
        const double dew = evaluator.dewPoint();
        // The dew point comes back in Celsius and is converted to the display's shown unit before
        // printing.
        out += QStringLiteral(",\"dewPoint\":") + Json::number(evaluator.valueDisplay().shownFromCelsius(dew));
    }
    // After a successful prepare, deltaTexts and differences have the same length and order, so
    // deltaTexts.at(i) is the expression behind difference i.
    if (!deltaTexts.isEmpty()) {
        QStringList items;
        for (int i = 0; i < state.differences.size(); ++i) {
            const FindingEvaluator::DifferenceResult r = evaluator.difference(i);
            items << QStringLiteral("{\"expr\":%1,\"value\":%2,\"scheme\":%3,\"severity\":%4}")
                         .arg(Json::string(deltaTexts.at(i)), Json::number(r.valid ? r.value : NAN),
                              Json::string(SeverityScheme::kindName(r.scheme)),
                              Json::string(SeverityScheme::className(r.severity)));
        }
        out += QStringLiteral(",\"deltas\":[") + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return out;
}
