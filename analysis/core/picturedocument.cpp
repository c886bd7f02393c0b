/*
 * Holds one opened picture and keeps its stored PictureState, undo history, raw statistics (stats)
 * and shown statistics (shownStats) in step; both lists are indexed like state().measurements. A
 * mutator changes pictureState and the lists, then calls commit(), which records a history step,
 * emits changed() and stores the state. The state is stored under a key taken from the file's
 * content. Changes of units, locale, calibration or default parameters only rebuild the
 * ValueDisplay and the shown statistics; they are neither steps nor stored with the picture. Undo
 * and redo replace the whole state and recompute both lists.
 */
#include "picturedocument.h"

#include "analysissettings.h"
#include "numberlocale.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QSize FrameSize(ThermalFrame::Width, ThermalFrame::Height);

} // namespace

PictureDocument::PictureDocument(const QString &path, QObject *parent)
    : QObject(parent)
    , thermalFrame(ThermalFrame::load(path))
    , numberLocale(NumberLocale::shown())
{
    // These are read before the validity check, so an unreadable file still answers the palette
    // and unit getters.
    kind = AnalysisSettings::palette();
    unitTempText = AnalysisSettings::unitTemp();
    unitDistenceText = AnalysisSettings::unitDistence();
    temperatureUnit = TemperatureUnit::fromSymbol(unitTempText);
    // An unreadable frame leaves the calibration, state, history and statistics at their defaults
    // and the key empty, so nothing is ever stored for it.
    if (!thermalFrame.isValid())
        return;
    currentCalibration = Calibration::load(thermalFrame.cameraType);
    defaults = ObjectParameters::loadDefaults();
    stateKey = PictureState::keyForFile(path);
    // Only Unusable sets the flag; a missing file (NotStored) gives an empty state without it.
    stateUnusable = pictureState.load(stateKey, FrameSize) == PictureState::Unusable;
    // A locked scale wins over the one kept with the picture: it is there
    // to compare pictures.
    if (const std::optional<ColourScale> locked = ColourScale::locked())
        pictureState.scale = *locked;
    for (const Measurement &m : pictureState.measurements)
        stats << MeasurementStatistics::compute(thermalFrame, m);
    // The history starts from the loaded state with any locked scale already applied, so undo
    // never goes back past the lock. The lock reaches the stored file only with the next commit.
    history.reset(pictureState);
    rebuildDisplay();
}

QString PictureDocument::storePath() const
{
    return stateKey.isEmpty() ? QString() : PictureState::storePath(stateKey);
}

void PictureDocument::rebuildDisplay()
{
    // Rebuilding recomputes every shown statistic, so callers rebuild before changed() is emitted
    // and listeners read fresh numbers.
    display = ValueDisplay(currentCalibration, objectParameters(), temperatureUnit, &thermalFrame);
    display.setLocale(numberLocale);
    shownStats.clear();
    for (const Measurement &m : pictureState.measurements)
        shownStats << display.statistics(thermalFrame, m);
}

void PictureDocument::store()
{
    if (stateKey.isEmpty())
        return;
    // PictureState::save removes the file when the state is empty; either way, success clears the
    // message.
    if (pictureState.save(stateKey)) {
        lastSaveProblem.clear();
        return;
    }
    lastSaveProblem = QCoreApplication::translate("AnalysisView", "无法保存此照片的测量：%1")
                          .arg(QDir::toNativeSeparators(PictureState::storePath(stateKey)));
    emit saveFailed(lastSaveProblem);
}

void PictureDocument::commit(Changes what)
{
    // The step is recorded before changed(), so its handlers already see it in canUndo(). Storing
    // comes last, so a saveFailed follows the change it belongs to.
    history.record(pictureState);
    // A file that could not be read stays until the user sets up the
    // picture anew.
    if (!stateKey.isEmpty())
        stateUnusable = false;
    emit changed(what);
    store();
}

void PictureDocument::setPaletteKind(ThermalPalette::Kind value)
{
    // This document-wide palette is not part of the state and is not a step. A palette kept in the
    // state overrides it when the picture is rendered.
    kind = value;
    if (isValid())
        emit changed(PaletteChanged);
}

void PictureDocument::reloadUnits()
{
    unitTempText = AnalysisSettings::unitTemp();
    unitDistenceText = AnalysisSettings::unitDistence();
    temperatureUnit = TemperatureUnit::fromSymbol(unitTempText);
    // Units, locale and calibration only change how raw values are shown, so the raw statistics
    // are kept and only the display is rebuilt.
    if (!isValid())
        return;
    rebuildDisplay();
    emit changed(ValuesChanged);
}

void PictureDocument::setLocale(const QLocale &locale)
{
    numberLocale = locale;
    if (!isValid())
        return;
    rebuildDisplay();
    emit changed(ValuesChanged);
}

void PictureDocument::setCalibration(const Calibration &calibration)
{
    currentCalibration = calibration;
    if (!isValid())
        return;
    rebuildDisplay();
    emit changed(ValuesChanged);
}

ObjectParameters PictureDocument::objectParameters() const
{
    return pictureState.parameters ? *pictureState.parameters : defaults;
}

bool PictureDocument::setObjectParameters(const ObjectParameters &parameters, bool picture)
{
    if (!parameters.isValid() || !isValid())
        return false;
    // Own parameters are part of the state, so setting them is a stored, undoable step. Defaults
    // are saved globally and are no step; they change this picture's numbers only when it has no
    // own parameters.
    if (picture) {
        pictureState.parameters = parameters;
        rebuildDisplay();
        commit(ValuesChanged);
    } else {
        defaults = parameters;
        ObjectParameters::saveDefaults(parameters);
        rebuildDisplay();
        emit changed(ValuesChanged);
    }
    return true;
}

void PictureDocument::useDefaultParameters()
{
    if (!pictureState.parameters)
        return;
    pictureState.parameters.reset();
    rebuildDisplay();
    commit(ValuesChanged);
}

bool PictureDocument::setMeasurementParameters(int index, std::optional<double> emissivity,
                                               std::optional<double> reflected, std::optional<double> distance)
{
    if (index < 0 || index >= pictureState.measurements.size())
        return false;
    Measurement m = pictureState.measurements.at(index);
    m.emissivity = emissivity;
    m.reflected = reflected;
    m.distance = distance;
    // The overrides are checked combined with the picture's parameters on a copy, so a refused set
    // leaves the measurement unchanged.
    if (!objectParameters().forMeasurement(m).isValid())
        return false;
    pictureState.measurements[index] = m;
    shownStats[index] = display.statistics(thermalFrame, m);
    commit(MeasurementsChanged | FindingChanged);
    return true;
}

bool PictureDocument::setMeasurementParameters(int index, const ObjectParameters &fields)
{
    const ObjectParameters picture = objectParameters();
    // Example: with a picture emissivity of 0.95, a field of 0.95 gives nullopt and the
    // measurement keeps following the picture, while 0.90 becomes its own value. The comparison is
    // exact.
    const auto own = [](double value, double pictureValue) {
        return value == pictureValue ? std::nullopt : std::optional<double>(value);
    };
    return setMeasurementParameters(index, own(fields.emissivity, picture.emissivity),
                                    own(fields.reflected, picture.reflected), own(fields.distance, picture.distance));
}

Measurement::Problem PictureDocument::addMeasurement(const Measurement &measurement)
{
    // Without a valid frame, every measurement counts as outside it.
    if (!isValid())
        return Measurement::OutsideFrame;
    const Measurement::Problem problem = measurement.check(FrameSize);
    if (problem != Measurement::NoProblem)
        return problem;
    Measurement m = measurement;
    // Any incoming label is replaced by the next free label for its kind.
    m.label = Measurement::nextLabel(m.kind, pictureState.measurements);
    pictureState.measurements << m;
    stats << MeasurementStatistics::compute(thermalFrame, m);
    shownStats << display.statistics(thermalFrame, m);
    commit(MeasurementsChanged | FindingChanged);
    return Measurement::NoProblem;
}

void PictureDocument::removeMeasurement(int index)
{
    if (index < 0 || index >= pictureState.measurements.size())
        return;
    // The state also drops the differences and alarms that named this label; both statistics lists
    // lose the same index so they stay aligned.
    pictureState.removeMeasurement(index);
    stats.removeAt(index);
    shownStats.removeAt(index);
    commit(MeasurementsChanged | FindingChanged);
}

void PictureDocument::editMeasurement(int index, const Measurement &measurement, bool finished)
{
    if (index < 0 || index >= pictureState.measurements.size())
        return;
    pictureState.measurements[index] = measurement;
    stats[index] = MeasurementStatistics::compute(thermalFrame, measurement);
    shownStats[index] = display.statistics(thermalFrame, measurement);
    // During a drag, only measurementEdited is emitted; nothing is stored or recorded. The
    // finished edit commits with FindingChanged and not MeasurementsChanged.
    emit measurementEdited(index);
    if (finished)
        commit(FindingChanged);
}

bool PictureDocument::renameMeasurement(int index, const QString &label, QString *why)
{
    // Cleared first, so *why is empty after every success and after a bad index.
    if (why)
        why->clear();
    if (index < 0 || index >= pictureState.measurements.size())
        return false;
    const Measurement &renamed = pictureState.measurements.at(index);
    QList<Measurement> others = pictureState.measurements;
    others.removeAt(index);
    const Measurement::LabelProblem problem = Measurement::labelProblem(label, renamed.kind, others);
    // Keeping the current label skips the check, and pictureState.renameMeasurement then succeeds
    // at once.
    if (label != renamed.label && problem != Measurement::LabelUsable) {
        if (why)
            *why = QCoreApplication::translate("AnalysisView", "无法将 %1 重命名为“%2”：%3")
                       .arg(renamed.label, label, Measurement::labelProblemText(problem));
        return false;
    }
    if (!pictureState.renameMeasurement(index, label))
        return false;
    commit(MeasurementsChanged | FindingChanged);
    return true;
}

void PictureDocument::setScale(const ColourScale &scale, bool finished)
{
    pictureState.scale = scale;
    if (finished)
        commit(ScaleChanged);
    else
        emit changed(ScaleDragged);
}

void PictureDocument::setIsotherms(const QList<Isotherm> &isotherms)
{
    pictureState.isotherms = isotherms;
    commit(IsothermsChanged);
}

void PictureDocument::setDifferences(const QList<TemperatureDifference> &differences)
{
    pictureState.differences = differences;
    commit(FindingChanged);
}

void PictureDocument::setAlarm(const MeasurementAlarm &alarm)
{
    pictureState.setAlarm(alarm);
    commit(FindingChanged);
}

void PictureDocument::setBuilding(const BuildingCheck &building)
{
    pictureState.building = building;
    // The building-check isotherms follow the conditions.
    commit(IsothermsChanged | FindingChanged);
}

void PictureDocument::setFinding(const Finding &finding)
{
    pictureState.finding = finding;
    commit(FindingChanged);
}

FindingEvaluator PictureDocument::evaluator() const
{
    // The severity scheme is loaded again on every call.
    return FindingEvaluator(display, pictureState, shownStats, SeverityScheme::load());
}

void PictureDocument::undo()
{
    if (history.canUndo())
        restore(history.undo());
}

void PictureDocument::redo()
{
    if (history.canRedo())
        restore(history.redo());
}

void PictureDocument::restore(const PictureState &restored)
{
    // The restored state may differ anywhere, so both statistics lists are rebuilt in full rather
    // than patched by index. Everything covers every change except ScaleDragged.
    pictureState = restored;
    stats.clear();
    for (const Measurement &m : pictureState.measurements)
        stats << MeasurementStatistics::compute(thermalFrame, m);
    rebuildDisplay();
    emit changed(Everything);
    // What is stored follows the history; it is no new step.
    store();
}
