/*
 * Parses the set-up options and carries them out on each file, with one JSON line per file through
 * JsonLineWriter and problems on standard error. parseOption fills the flags, the source and the
 * part list one argument at a time, and refuses a second action as soon as it appears. run then
 * picks showing, applying or undoing; undo is the fallback when neither show nor apply is set, so
 * run belongs after isRequested() is true. saveSetup is static and stands apart: it rewrites a
 * picture's stored state after --measure. Statuses are 0 when all went well, 1 when some file
 * failed and 2 when an apply's source cannot be used.
 */
#include "setupoptions.h"

#include "applyhistory.h"
#include "calibration.h"
#include "jsonlinewriter.h"
#include "picturestate.h"
#include "temperatureunit.h"
#include "thermalframe.h"
#include "valuedisplay.h"
#include "analysissettings.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>

namespace {

using Json = JsonLineWriter;

void message(const QString &file, const QString &why)
{
    // Flushing stdout first keeps this message after any JSON line already printed when both
    // streams reach one terminal; with an empty file the name and its colon are left out, e.g.
    // "thermal-inspect: why".
    fflush(stdout);
    fprintf(stderr, "thermal-inspect: %s%s%s\n", qUtf8Printable(file), file.isEmpty() ? "" : ": ",
            qUtf8Printable(why));
}

// Every stored state is loaded against this one size, taken from the frame constants.
const QSize FrameSize(ThermalFrame::Width, ThermalFrame::Height);

} // namespace

const char *SetupOptions::helpText()
{
    return "\nSet-ups (what the analysis page keeps for each picture):\n"
           "  --save-setup  with --measure: store the items, labelled as the page\n"
           "                numbers them (Sp1, Bx1, El1, Li1, Pg1, ...), and the\n"
           "                object parameters given (the first values otherwise)\n"
           "                as each FILE's set-up; those two parts are replaced,\n"
           "                the rest stays. Prints the usual --measure line.\n"
           "  --setup       print each FILE's set-up: {\"file\", \"objectParameters\",\n"
           "                \"measurements\": [{\"label\", \"spec\", \"count\", \"min\",\n"
           "                \"max\", \"mean\", \"unit\", \"minAt\", \"maxAt\"}]}, values as\n"
           "                the page shows them (the settings' unit and calibration)\n"
           "  --apply-setup SOURCE [--parts P,...]  copy SOURCE's set-up onto each\n"
           "                FILE; parts: objectParameters, measurements (with their\n"
           "                own parameters, labels, differences and alarms), scale,\n"
           "                isotherms, palette, building, annotations (default: all).\n"
           "                The finding's texts are never copied. One line per FILE:\n"
           "                {\"file\", \"applied\": [...], \"status\": \"ok\"}, or a\n"
           "                status saying why not (\"source\", \"not readable\", \"not a\n"
           "                picture\", \"set-up not readable\", \"not saved\"); \"dropped\"\n"
           "                names measurements with no pixel on that picture.\n"
           "  --undo-apply  give each FILE back its set-up from before the last\n"
           "                apply that changed it: {\"file\", \"status\": \"restored\"}\n"
           "                or \"nothing to undo\"\n";
}

bool SetupOptions::isOption(const QString &arg)
{
    // Only the part before any '=' is compared, so "--parts=scale" and "--setup=x" are both
    // claimed here; parseOption then refuses a value on the options that take none.
    const QString name = arg.section(QLatin1Char('='), 0, 0);
    for (const char *each : {"--save-setup", "--setup", "--apply-setup", "--parts", "--undo-apply"}) {
        if (name == QLatin1String(each))
            return true;
    }
    return false;
}

bool SetupOptions::parseOption(const QStringList &args, int *i, QString *error)
{
    const QString arg = args.at(*i);
    const int equals = arg.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? arg : arg.left(equals);
    // Only --apply-setup and --parts take a value; "--setup=x" is an error rather than being
    // silently ignored.
    const bool takesValue = name == QLatin1String("--apply-setup") || name == QLatin1String("--parts");
    if (!takesValue && equals >= 0) {
        *error = QStringLiteral("%1 takes no value").arg(name);
        return false;
    }
    QString value;
    if (takesValue) {
        // A value given as the next argument must exist, so a trailing "--apply-setup" fails here
        // instead of reading past the list.
        if (equals < 0 && *i + 1 >= args.size()) {
            *error = QStringLiteral("%1 needs a value").arg(name);
            return false;
        }
        // Moves *i onto a separate value, so the caller's loop goes on after it.
        value = equals < 0 ? args.at(++*i) : arg.mid(equals + 1);
        // "--parts=" or an empty next argument is refused like a missing one.
        if (value.isEmpty()) {
            *error = QStringLiteral("%1 needs a value").arg(name);
            return false;
        }
    }
    if (name == QLatin1String("--save-setup")) {
        save = true;
    } else if (name == QLatin1String("--setup")) {
        show = true;
    } else if (name == QLatin1String("--undo-apply")) {
        undo = true;
    } else if (name == QLatin1String("--apply-setup")) {
        apply = true;
        source = value;
    } else {
        partsOption = true;
        // A second --parts replaces the first list and the default allParts; within one list a
        // repeated part is kept once in first order, e.g. "scale, palette,scale" gives scale,
        // palette.
        parts.clear();
        for (const QString &each : value.split(QLatin1Char(','))) {
            SetupApplier::Part part;
            // Names are trimmed, so spaces after the commas are allowed.
            if (!SetupApplier::partFromName(each.trimmed(), &part)) {
                *error = QStringLiteral("--parts: unknown part \"%1\" (objectParameters, measurements, "
                                        "scale, isotherms, palette, building, annotations)")
                             .arg(each.trimmed());
                return false;
            }
            if (!parts.contains(part))
                parts << part;
        }
    }
    // Checked after each option, so the second action fails whichever order they come in; --parts
    // sets no action flag and passes.
    if (int(show) + int(apply) + int(undo) + int(save) > 1) {
        *error = QStringLiteral("--save-setup, --setup, --apply-setup and --undo-apply: give one of them");
        return false;
    }
    return true;
}

bool SetupOptions::saveSetup(const QString &file, const QList<Measurement> &measurements,
                             const ObjectParameters &parameters)
{
    const QString key = PictureState::keyForFile(file);
    PictureState state;
    // An empty key means the file cannot be read; an Unusable load returns before save, so a
    // damaged stored set-up is never overwritten. Any other load result goes on.
    if (key.isEmpty() || state.load(key, FrameSize) == PictureState::Unusable) {
        message(file, key.isEmpty() ? QStringLiteral("cannot be read") : QStringLiteral("its stored set-up is damaged; left alone"));
        return false;
    }
    // The new measurements replace the old, and with them what named them.
    while (!state.measurements.isEmpty())
        state.removeMeasurement(0);
    // Each measurement is a copy so it can be relabelled; labels are numbered against the list
    // built so far, so whatever labels the items carried, they come out in the order given (Sp1,
    // Bx1, Bx2, ...).
    for (Measurement m : measurements) {
        m.label = Measurement::nextLabel(m.kind, state.measurements);
        state.measurements << m;
    }
    // Only the measurements and the parameters change; the rest of the loaded state is written
    // back as it was.
    state.parameters = parameters;
    if (!state.save(key)) {
        message(file, QStringLiteral("the set-up cannot be written to %1").arg(PictureState::storeFolder()));
        return false;
    }
    return true;
}

int SetupOptions::run(const QStringList &files, JsonLineWriter &out) const
{
    // Undo is what remains, so a call with no action set would undo.
    if (show)
        return showSetups(files, out);
    if (apply)
        return applySetup(files, out);
    return undoApply(files, out);
}

int SetupOptions::showSetups(const QStringList &files, JsonLineWriter &out) const
{
    // Each failing file sets status 1 and is skipped; the other files still get their lines.
    int status = 0;
    // The unit is read once from the settings and used for every file.
    const TemperatureUnit::Unit unit = AnalysisSettings::temperatureUnit();
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile()) {
            message(file, QStringLiteral("no such file"));
            status = 1;
            continue;
        }
        const ThermalFrame frame = ThermalFrame::load(file);
        // A frame with no raw pixels counts as no infrared frame.
        if (frame.raw.isEmpty()) {
            message(file, QStringLiteral("no infrared frame in this file"));
            status = 1;
            continue;
        }
        PictureState state;
        // Only an Unusable state is refused; any other load result is shown as load left it.
        if (state.load(PictureState::keyForFile(file), FrameSize) == PictureState::Unusable) {
            message(file, QStringLiteral("its stored set-up is damaged"));
            status = 1;
            continue;
        }
        // Calibration is looked up per camera type of each frame; when it is not valid the values
        // carry the unit "raw" instead of the settings' unit.
        const Calibration calibration = Calibration::load(frame.cameraType);
        // Statistics use the picture's own object parameters with the settings' unit, so they
        // match what the page shows.
        const ValueDisplay display(calibration, state.objectParameters(), unit, &frame);
        const QString unitCode = calibration.isValid() ? TemperatureUnit::code(unit) : QStringLiteral("raw");
        QStringList items;
        for (const Measurement &m : state.measurements) {
            const MeasurementStatistics stats = display.statistics(frame, m);
            QStringList fields{Json::field("label", Json::string(m.label)),
                               Json::field("spec", Json::string(m.specText())),
                               Json::field("count", QString::number(stats.count)),
                               Json::field("min", Json::number(stats.minimum)),
                               Json::field("max", Json::number(stats.maximum)),
                               Json::field("mean", Json::number(stats.mean)),
                               Json::field("unit", Json::string(unitCode)),
                               Json::field("minAt", Json::point(stats.minAt)),
                               Json::field("maxAt", Json::point(stats.maxAt))};
            // The per-measurement emissivity, reflected and distance keys appear only when set, so
            // readers must treat them as optional.
            if (m.emissivity)
                fields << Json::field("emissivity", Json::number(*m.emissivity));
            if (m.reflected)
                fields << Json::field("reflected", Json::number(*m.reflected));
            if (m.distance)
                fields << Json::field("distance", Json::number(*m.distance));
            items << Json::object(fields);
        }
        // Compact keeps the embedded parameters on one line, as each output record is one line.
        const QByteArray parameters = QJsonDocument(state.objectParameters().toJson()).toJson(QJsonDocument::Compact);
        out.writeObject(QStringList{Json::field("file", Json::string(file)),
                                    Json::field("objectParameters", QString::fromUtf8(parameters)),
                                    Json::field("measurements", Json::array(items))});
    }
    return status;
}

int SetupOptions::applySetup(const QStringList &files, JsonLineWriter &out) const
{
    SetupApplier applier;
    QString error;
    // A source that cannot be used stops before any file is touched, with status 2.
    if (!applier.setSourceFile(source, &error)) {
        message(QString(), QStringLiteral("--apply-setup: %1; nothing was changed").arg(error));
        return 2;
    }
    // parts holds allParts unless --parts replaced it.
    applier.setParts(parts);
    bool recorded = true;
    const QList<SetupApplier::Outcome> outcomes = applier.run(files, nullptr, nullptr, &recorded);
    int status = 0;
    for (const SetupApplier::Outcome &o : outcomes) {
        QStringList applied;
        for (SetupApplier::Part part : o.applied)
            applied << SetupApplier::partName(part);
        QStringList fields{Json::field("file", Json::string(o.file)), Json::field("applied", Json::strings(applied)),
                           Json::field("status", Json::string(SetupApplier::statusName(o.status)))};
        // The "dropped" key appears only when some measurement had no pixel on that picture.
        if (!o.dropped.isEmpty())
            fields << Json::field("dropped", Json::strings(o.dropped));
        out.writeObject(fields);
        // The source among the files is left alone on purpose, not a failure.
        if (o.status != SetupApplier::Applied && o.status != SetupApplier::IsSource)
            status = 1;
    }
    // Even when every file was applied, failing to keep the history makes the status 1, since this
    // apply cannot be undone.
    if (!recorded) {
        message(ApplyHistory::folder(), QStringLiteral("the set-ups from before could not be kept: this apply cannot be undone"));
        status = 1;
    }
    return status;
}

int SetupOptions::undoApply(const QStringList &files, JsonLineWriter &out) const
{
    int status = 0;
    // Every file gets a line, failed ones included; "nothing to undo" is not an error.
    for (const QString &file : files) {
        const ApplyHistory::FileUndo result = ApplyHistory::undoFile(file);
        // Defaults to "restored", so the Restored case needs no assignment.
        const char *name = "restored";
        switch (result) {
        case ApplyHistory::Restored:
            break;
        case ApplyHistory::NothingToUndo:
            name = "nothing to undo";
            break;
        case ApplyHistory::NotReadable:
            name = "not readable";
            status = 1;
            break;
        case ApplyHistory::NotWritten:
            name = "not written";
            status = 1;
            break;
        }
        out.writeObject(
            QStringList{Json::field("file", Json::string(file)), Json::field("status", Json::string(QLatin1String(name)))});
    }
    return status;
}
