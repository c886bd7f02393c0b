/*
 * Grades a picture's finding from copies of its state, its value display and its severity scheme,
 * plus the statistics shown for each measurement, all fixed at construction. Each difference finds
 * its measurements by label through indexOf and reads their shown statistics. The two sides are
 * subtracted in the shown unit and, only when temperatures are shown, turned into kelvin and
 * graded by the scheme. worstClass, labelClass and labelMarks all build on difference, and alarm
 * and fRsi turn shown values back into Celsius before testing them. An index into the state's
 * measurements is also used as an index into the shown statistics, so both lists must be in the
 * same order.
 */
#include "findingevaluator.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// NaN marks a number that cannot be worked out, and difference rejects any side that is not
// finite.
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

FindingEvaluator::FindingEvaluator(const ValueDisplay &valueDisplay, const PictureState &pictureState,
                                   const QList<MeasurementStatistics> &shownStatistics,
                                   const SeverityScheme &severityScheme)
    : display(valueDisplay)
    , state(pictureState)
    , scheme(severityScheme)
    , shown(shownStatistics)
{
}

// Gives one entry per measurement in list order, so an index into the result matches an index into
// the measurements passed in.
QList<MeasurementStatistics> FindingEvaluator::shownStatistics(const ValueDisplay &display, const ThermalFrame &frame,
                                                               const QList<Measurement> &measurements)
{
    QList<MeasurementStatistics> out;
    for (const Measurement &m : measurements)
        out << display.statistics(frame, m);
    return out;
}

// Empty statistics give NaN rather than zero, so difference reports a measurement with no value
// instead of grading a false difference; the last return covers values outside the three cases.
double FindingEvaluator::statistic(const MeasurementStatistics &s, TemperatureDifference::Statistic which)
{
    if (s.isEmpty())
        return NaN;
    switch (which) {
    case TemperatureDifference::Max:
        return s.maximum;
    case TemperatureDifference::Min:
        return s.minimum;
    case TemperatureDifference::Mean:
        return s.mean;
    }
    return NaN;
}

double FindingEvaluator::atmosphereCelsius(const PictureState &state)
{
    return state.objectParameters().atmosphere;
}

// Celsius and kelvin steps are the same size, so both show as K; Fahrenheit keeps its own sign;
// raw values keep the display's unit text.
QString FindingEvaluator::differenceUnitText(const ValueDisplay &display)
{
    if (!display.isTemperature())
        return display.unitText();
    return display.unit() == TemperatureUnit::Fahrenheit ? TemperatureUnit::symbol(TemperatureUnit::Fahrenheit)
                                                         : QStringLiteral("K");
}

// A linear search where the first match wins if labels repeat; -1 means no measurement has that
// label, and difference turns this into a translated problem.
int FindingEvaluator::indexOf(const QString &label) const
{
    for (int i = 0; i < state.measurements.size(); ++i) {
        if (state.measurements.at(i).label == label)
            return i;
    }
    return -1;
}

double FindingEvaluator::celsius(double value) const
{
    return display.storedCelsius(value);
}

// The result's value is a minus b in the shown unit, and kelvin is value divided by the unit's
// scale from Celsius; for example, a shown difference of 9 with a scale of 1.8 becomes 5 K before
// grading.
FindingEvaluator::DifferenceResult FindingEvaluator::difference(const TemperatureDifference &d) const
{
    DifferenceResult result;
    // The kind is set before any early return, so even an invalid result tells which kind would
    // grade it: Similar between two measurements, Reference against a typed or atmospheric
    // temperature.
    result.scheme = d.reference == TemperatureDifference::OtherMeasurement ? SeverityScheme::Similar
                                                                            : SeverityScheme::Reference;
    const int left = indexOf(d.label);
    if (left < 0) {
        result.problem = QCoreApplication::translate("FindingEvaluator", "没有标签为 %1 的测量").arg(d.label);
        return result;
    }
    // QList::value gives a default entry, not a failure, for an index past the end of the shown
    // list.
    const double a = statistic(shown.value(left), d.statistic);
    double b = NaN;
    switch (d.reference) {
    case TemperatureDifference::OtherMeasurement: {
        const int right = indexOf(d.otherLabel);
        if (right < 0) {
            result.problem = QCoreApplication::translate("FindingEvaluator", "没有标签为 %1 的测量").arg(d.otherLabel);
            return result;
        }
        b = statistic(shown.value(right), d.otherStatistic);
        break;
    }
    case TemperatureDifference::TypedTemperature:
    case TemperatureDifference::Atmosphere: {
        // Both references are held in Celsius, so they are turned into the shown unit first; then
        // both sides subtract in the same unit.
        const double reference = d.reference == TemperatureDifference::Atmosphere ? atmosphereCelsius(state)
                                                                                  : d.typedCelsius;
        // Without temperatures the typed number is taken as a raw value.
        b = display.shownFromCelsius(reference);
        break;
    }
    }
    // A failure here leaves valid false and severity None, so worstClass and labelClass skip this
    // result.
    if (!std::isfinite(a) || !std::isfinite(b)) {
        result.problem = QCoreApplication::translate("FindingEvaluator", "测量没有数值");
        return result;
    }
    result.valid = true;
    result.value = a - b;
    // Only temperature displays get a severity; with raw values the severity stays None.
    if (display.isTemperature()) {
        result.kelvin = result.value / TemperatureUnit::scaleFromCelsius(display.unit());
        result.severity = scheme.grade(result.scheme, result.kelvin);
    } else {
        // Raw numbers have no kelvin to grade.
        result.kelvin = NaN;
    }
    return result;
}

// Invalid differences are skipped, so the grade rests on those that can be evaluated; with none
// the result is None.
SeverityScheme::Class FindingEvaluator::worstClass() const
{
    SeverityScheme::Class worst = SeverityScheme::None;
    for (const TemperatureDifference &d : state.differences) {
        const DifferenceResult r = difference(d);
        if (r.valid && r.severity > worst)
            worst = r.severity;
    }
    return worst;
}

// Indexes out of range and empty statistics give NoBreach; otherwise only the first alarm with the
// measurement's label is tested, against its shown maximum and minimum turned back into Celsius.
int FindingEvaluator::alarm(int measurement) const
{
    if (measurement < 0 || measurement >= state.measurements.size() || shown.value(measurement).isEmpty())
        return MeasurementAlarm::NoBreach;
    const QString &label = state.measurements.at(measurement).label;
    for (const MeasurementAlarm &a : state.alarms) {
        if (a.label == label) {
            const MeasurementStatistics &s = shown.at(measurement);
            return a.breaches(celsius(s.maximum), celsius(s.minimum));
        }
    }
    return MeasurementAlarm::NoBreach;
}

// The minimum is taken as the surface tested, and it is turned back into Celsius for the building
// check.
double FindingEvaluator::fRsi(int measurement) const
{
    if (!state.building.isSet || state.building.problem() != BuildingCheck::NoProblem || !display.isTemperature()
        || shown.value(measurement).isEmpty())
        return NaN;
    return state.building.fRsi(celsius(shown.at(measurement).minimum));
}

double FindingEvaluator::dewPoint() const
{
    if (!state.building.isSet || state.building.problem() != BuildingCheck::NoProblem)
        return NaN;
    return state.building.dewPoint();
}

// Only differences whose first label is this measurement count, so the reference side of a
// difference is never tinted by it.
SeverityScheme::Class FindingEvaluator::labelClass(int measurement) const
{
    SeverityScheme::Class worst = SeverityScheme::None;
    if (measurement < 0 || measurement >= state.measurements.size())
        return worst;
    for (const TemperatureDifference &d : state.differences) {
        if (d.label != state.measurements.at(measurement).label)
            continue;
        const DifferenceResult r = difference(d);
        if (r.valid && r.severity > worst)
            worst = r.severity;
    }
    return worst;
}

// One mark per measurement in state order; the tint stays unset for class None, and the alarm
// flags come from alarm.
OverlayPainter::LabelMarks FindingEvaluator::labelMarks() const
{
    OverlayPainter::LabelMarks marks;
    for (int i = 0; i < state.measurements.size(); ++i) {
        const SeverityScheme::Class cls = labelClass(i);
        OverlayPainter::LabelMark mark;
        if (cls != SeverityScheme::None)
            mark.tint = scheme.colour(cls);
        mark.alarm = alarm(i);
        marks << mark;
    }
    return marks;
}
