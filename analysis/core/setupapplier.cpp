/*
 * Copies chosen parts of one picture's stored PictureState onto the stored states of other
 * pictures, and keeps what each changed file held before so the batch can be undone. The source
 * state, its key and the chosen parts are set by the constructor, setSourceFile or setParts;
 * applyTo and run only read them. run walks the files and calls applyTo for each. applyTo checks
 * the file, loads the target's stored state, has merged build the new one, and saves it only when
 * it differs, reading the old stored bytes first. partName and statusName give fixed identifiers,
 * and partText and statusText give translated text.
 */
#include "setupapplier.h"

#include "thermalframe.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

// This order is the default for chosen, so it is also the order merged applies parts in, and
// partFromName searches it.
QList<SetupApplier::Part> SetupApplier::allParts()
{
    return {ObjectParametersPart, MeasurementsPart, ScalePart, IsothermsPart, PalettePart, BuildingPart, AnnotationsPart};
}

QString SetupApplier::partName(Part part)
{
    switch (part) {
    case ObjectParametersPart:
        return QStringLiteral("objectParameters");
    case MeasurementsPart:
        return QStringLiteral("measurements");
    case ScalePart:
        return QStringLiteral("scale");
    case IsothermsPart:
        return QStringLiteral("isotherms");
    case PalettePart:
        return QStringLiteral("palette");
    case BuildingPart:
        return QStringLiteral("building");
    case AnnotationsPart:
        return QStringLiteral("annotations");
    }
    // Reached only for a value outside the enum.
    return QString();
}

// The match is exact and case-sensitive, and *part is left untouched when nothing matches.
bool SetupApplier::partFromName(const QString &name, Part *part)
{
    for (Part each : allParts()) {
        if (partName(each) == name) {
            *part = each;
            return true;
        }
    }
    return false;
}

QString SetupApplier::partText(Part part)
{
    switch (part) {
    case ObjectParametersPart:
        return QCoreApplication::translate("SetupApplier", "对象参数");
    case MeasurementsPart:
        return QCoreApplication::translate("SetupApplier", "测量（含各自参数、标签、温差和报警）");
    case ScalePart:
        return QCoreApplication::translate("SetupApplier", "温标");
    case IsothermsPart:
        return QCoreApplication::translate("SetupApplier", "等温线");
    case PalettePart:
        return QCoreApplication::translate("SetupApplier", "色板");
    case BuildingPart:
        return QCoreApplication::translate("SetupApplier", "建筑条件");
    case AnnotationsPart:
        return QCoreApplication::translate("SetupApplier", "文字和箭头");
    }
    return QString();
}

QString SetupApplier::statusName(Status status)
{
    switch (status) {
    case Applied:
        return QStringLiteral("ok");
    case IsSource:
        return QStringLiteral("source");
    case NotReadable:
        return QStringLiteral("not readable");
    case NotAPicture:
        return QStringLiteral("not a picture");
    case SetupNotReadable:
        return QStringLiteral("set-up not readable");
    case NotSaved:
        return QStringLiteral("not saved");
    }
    return QString();
}

QString SetupApplier::statusText(Status status)
{
    switch (status) {
    case Applied:
        return QCoreApplication::translate("SetupApplier", "已应用");
    case IsSource:
        return QCoreApplication::translate("SetupApplier", "源图片本身，未更改");
    case NotReadable:
        return QCoreApplication::translate("SetupApplier", "无法读取文件，未更改");
    case NotAPicture:
        return QCoreApplication::translate("SetupApplier", "没有红外图像，未更改");
    case SetupNotReadable:
        return QCoreApplication::translate("SetupApplier", "已保存的设置已损坏，未更改");
    case NotSaved:
        return QCoreApplication::translate("SetupApplier", "无法保存设置，未更改");
    }
    return QString();
}

SetupApplier::SetupApplier(const PictureState &source, const QString &key, const QList<Part> &parts)
    : sourceState(source), sourceKey(key), chosen(parts)
{
}

// The checks run in order: unreadable file, no infrared frame, damaged stored set-up. A picture
// with no stored state is accepted, and the source becomes an empty state. On any failure
// sourceState and sourceKey keep their values, and error is written without a null check.
bool SetupApplier::setSourceFile(const QString &file, QString *error)
{
    const ThermalFrame frame = ThermalFrame::loadInfrared(file);
    const QString key = PictureState::keyForFile(file);
    if (key.isEmpty() || !QFileInfo(file).isFile()) {
        *error = QCoreApplication::translate("SetupApplier", "无法读取 %1。").arg(file);
        return false;
    }
    if (frame.raw.isEmpty()) {
        *error = QCoreApplication::translate("SetupApplier", "%1 没有红外图像。").arg(file);
        return false;
    }
    PictureState state;
    // The state is checked against the fixed ThermalFrame size, not a size read from the file.
    if (state.load(key, QSize(ThermalFrame::Width, ThermalFrame::Height)) == PictureState::Unusable) {
        *error = QCoreApplication::translate("SetupApplier", "%1 已保存的设置已损坏。").arg(file);
        return false;
    }
    sourceState = state;
    sourceKey = key;
    return true;
}

// The result starts as a copy of target, so parts that are not chosen and the finding stay the
// target's. A part listed twice is just assigned twice.
PictureState SetupApplier::merged(const PictureState &target, const QSize &frameSize, QStringList *dropped) const
{
    PictureState out = target;
    for (Part part : chosen) {
        switch (part) {
        case ObjectParametersPart:
            out.parameters = sourceState.parameters;
            break;
        case MeasurementsPart: {
            // The differences and alarms name the measurements: they go
            // with them, and the target's own go with its measurements.
            PictureState copied;
            copied.measurements = sourceState.measurements;
            copied.differences = sourceState.differences;
            copied.alarms = sourceState.alarms;
            // Removal runs on a copy, so sourceState is untouched, and runs backwards so removal
            // never shifts an unvisited index. Prepending keeps the dropped names in source order:
            // with A, B and C where A and C fail, i=2 gives [C] and i=0 gives [A, C].
            // removeMeasurement also removes the differences and alarm that name the measurement.
            for (int i = copied.measurements.size() - 1; i >= 0; --i) {
                if (copied.measurements.at(i).check(frameSize) != Measurement::NoProblem) {
                    if (dropped)
                        dropped->prepend(copied.measurements.at(i).label);
                    copied.removeMeasurement(i);
                }
            }
            out.measurements = copied.measurements;
            out.differences = copied.differences;
            out.alarms = copied.alarms;
            break;
        }
        case ScalePart:
            out.scale = sourceState.scale;
            break;
        case IsothermsPart:
            out.isotherms = sourceState.isotherms;
            break;
        case PalettePart:
            out.palette = sourceState.palette;
            break;
        case BuildingPart:
            out.building = sourceState.building;
            break;
        case AnnotationsPart:
            out.annotations = sourceState.annotations;
            break;
        }
    }
    return out;
}

SetupApplier::Outcome SetupApplier::applyTo(const QString &file, ApplyHistory::Entry *before, bool *changed) const
{
    *changed = false;
    Outcome outcome;
    outcome.file = file;
    const QFileInfo info(file);
    // A path that is not a file gets an empty key and is reported the same way as an unreadable
    // one.
    const QString key = info.isFile() ? PictureState::keyForFile(file) : QString();
    if (key.isEmpty()) {
        outcome.status = NotReadable;
        return outcome;
    }
    // Keys hash the content, so a copy of the source elsewhere is skipped too.
    if (key == sourceKey) {
        outcome.status = IsSource;
        return outcome;
    }
    const ThermalFrame frame = ThermalFrame::loadInfrared(file);
    if (frame.raw.isEmpty()) {
        outcome.status = NotAPicture;
        return outcome;
    }
    const QSize frameSize(ThermalFrame::Width, ThermalFrame::Height);
    PictureState target;
    if (target.load(key, frameSize) == PictureState::Unusable) {
        outcome.status = SetupNotReadable;
        return outcome;
    }
    const PictureState result = merged(target, frameSize, &outcome.dropped);
    outcome.applied = chosen;
    // Nothing differs: the status stays Applied and applied lists the parts, but nothing is saved
    // and no undo entry is made.
    if (result == target)
        return outcome;
    ApplyHistory::Entry entry;
    entry.file = file;
    entry.key = key;
    // The stored bytes are kept before saving so the undo can restore them, or remove the file
    // when there was none. A stored file that exists but cannot be opened stops the apply, so no
    // change is made that could not be undone.
    QFile stored(PictureState::storePath(key));
    entry.existed = stored.exists();
    if (entry.existed) {
        if (!stored.open(QIODevice::ReadOnly)) {
            outcome.status = SetupNotReadable;
            outcome.applied.clear();
            return outcome;
        }
        entry.bytes = stored.readAll();
    }
    // A failed save leaves the earlier file, so the outcome lists no applied parts.
    if (!result.save(key)) {
        outcome.status = NotSaved;
        outcome.applied.clear();
        return outcome;
    }
    *before = entry;
    *changed = true;
    return outcome;
}

QList<SetupApplier::Outcome> SetupApplier::run(const QStringList &files, const std::atomic_bool *cancel,
                                               const std::function<void(int)> &progress, bool *recorded) const
{
    QList<Outcome> outcomes;
    QList<ApplyHistory::Entry> entries;
    for (int i = 0; i < files.size(); ++i) {
        // Cancel is checked only before each file, so a file already started is finished.
        if (cancel && cancel->load())
            break;
        ApplyHistory::Entry before;
        bool changed = false;
        outcomes << applyTo(files.at(i), &before, &changed);
        if (changed)
            entries << before;
        if (progress)
            progress(i + 1);
    }
    // All changed files go to ApplyHistory::record as one entry list. When nothing changed,
    // nothing is recorded and *recorded is true.
    const bool kept = entries.isEmpty() || ApplyHistory::record(entries);
    if (recorded)
        *recorded = kept;
    return outcomes;
}
