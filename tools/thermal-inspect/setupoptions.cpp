#include "setupoptions.h"

#include "applyhistory.h"
#include "calibration.h"
#include "picturestate.h"
#include "temperatureunit.h"
#include "thermalframe.h"
#include "valuedisplay.h"
#include "analysissettings.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

QString text(const QString &value)
{
    // A one-element array gives the string escaped as JSON; its brackets go.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString number(double value)
{
    return std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest) : QStringLiteral("null");
}

QString texts(const QStringList &values)
{
    QStringList out;
    for (const QString &v : values)
        out << text(v);
    return QLatin1Char('[') + out.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString field(const char *key, const QString &value)
{
    return QLatin1Char('"') + QLatin1String(key) + QLatin1String("\":") + value;
}

void printLine(const QStringList &fields)
{
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    out << '{' << fields.join(QLatin1Char(',')) << "}\n";
    out.flush();
}

void message(const QString &file, const QString &why)
{
    fflush(stdout);
    fprintf(stderr, "thermal-inspect: %s%s%s\n", qUtf8Printable(file), file.isEmpty() ? "" : ": ",
            qUtf8Printable(why));
}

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
    const QString name = arg.section(QLatin1Char('='), 0, 0);
    for (const char *each : {"--save-setup", "--setup", "--apply-setup", "--parts", "--undo-apply"}) {
        if (name == QLatin1String(each))
            return true;
    }
    return false;
}

bool SetupOptions::parseOption(const QStringList &args, int *i)
{
    const QString arg = args.at(*i);
    const int equals = arg.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? arg : arg.left(equals);
    const bool takesValue = name == QLatin1String("--apply-setup") || name == QLatin1String("--parts");
    if (!takesValue && equals >= 0) {
        message(QString(), QStringLiteral("%1 takes no value").arg(name));
        return false;
    }
    QString value;
    if (takesValue) {
        if (equals < 0 && *i + 1 >= args.size()) {
            message(QString(), QStringLiteral("%1 needs a value").arg(name));
            return false;
        }
        value = equals < 0 ? args.at(++*i) : arg.mid(equals + 1);
        if (value.isEmpty()) {
            message(QString(), QStringLiteral("%1 needs a value").arg(name));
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
        parts.clear();
        for (const QString &each : value.split(QLatin1Char(','))) {
            SetupApplier::Part part;
            if (!SetupApplier::partFromName(each.trimmed(), &part)) {
                message(QString(), QStringLiteral("--parts: unknown part \"%1\" (objectParameters, measurements, "
                                                  "scale, isotherms, palette, building, annotations)")
                                       .arg(each.trimmed()));
                return false;
            }
            if (!parts.contains(part))
                parts << part;
        }
    }
    if (int(show) + int(apply) + int(undo) + int(save) > 1) {
        message(QString(), QStringLiteral("--save-setup, --setup, --apply-setup and --undo-apply: give one of them"));
        return false;
    }
    return true;
}

bool SetupOptions::saveSetup(const QString &file, const QList<Measurement> &measurements,
                             const ObjectParameters &parameters)
{
    const QString key = PictureState::keyForFile(file);
    PictureState state;
    if (key.isEmpty() || state.load(key, FrameSize) == PictureState::Unusable) {
        message(file, key.isEmpty() ? QStringLiteral("cannot be read") : QStringLiteral("its stored set-up is damaged; left alone"));
        return false;
    }
    // The new measurements replace the old, and with them what named them.
    while (!state.measurements.isEmpty())
        state.removeMeasurement(0);
    for (Measurement m : measurements) {
        m.label = Measurement::nextLabel(m.kind, state.measurements);
        state.measurements << m;
    }
    state.parameters = parameters;
    if (!state.save(key)) {
        message(file, QStringLiteral("the set-up cannot be written to %1").arg(PictureState::storeFolder()));
        return false;
    }
    return true;
}

int SetupOptions::run(const QStringList &files) const
{
    if (show)
        return showSetups(files);
    if (apply)
        return applySetup(files);
    return undoApply(files);
}

int SetupOptions::showSetups(const QStringList &files) const
{
    int status = 0;
    const TemperatureUnit::Unit unit = AnalysisSettings::temperatureUnit();
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile()) {
            message(file, QStringLiteral("no such file"));
            status = 1;
            continue;
        }
        const ThermalFrame frame = ThermalFrame::load(file);
        if (frame.raw.isEmpty()) {
            message(file, QStringLiteral("no infrared frame in this file"));
            status = 1;
            continue;
        }
        PictureState state;
        if (state.load(PictureState::keyForFile(file), FrameSize) == PictureState::Unusable) {
            message(file, QStringLiteral("its stored set-up is damaged"));
            status = 1;
            continue;
        }
        const Calibration calibration = Calibration::load(frame.cameraType);
        const ValueDisplay display(calibration, state.objectParameters(), unit, &frame);
        const QString unitCode = calibration.isValid() ? TemperatureUnit::code(unit) : QStringLiteral("raw");
        QStringList items;
        for (const Measurement &m : state.measurements) {
            const MeasurementStatistics stats = display.statistics(frame, m);
            QStringList fields{field("label", text(m.label)), field("spec", text(m.specText())),
                               field("count", QString::number(stats.count)), field("min", number(stats.minimum)),
                               field("max", number(stats.maximum)), field("mean", number(stats.mean)),
                               field("unit", text(unitCode)),
                               field("minAt", QStringLiteral("[%1,%2]").arg(stats.minAt.x()).arg(stats.minAt.y())),
                               field("maxAt", QStringLiteral("[%1,%2]").arg(stats.maxAt.x()).arg(stats.maxAt.y()))};
            if (m.emissivity)
                fields << field("emissivity", number(*m.emissivity));
            if (m.reflected)
                fields << field("reflected", number(*m.reflected));
            if (m.distance)
                fields << field("distance", number(*m.distance));
            items << QLatin1Char('{') + fields.join(QLatin1Char(',')) + QLatin1Char('}');
        }
        const QByteArray parameters = QJsonDocument(state.objectParameters().toJson()).toJson(QJsonDocument::Compact);
        printLine({field("file", text(file)), field("objectParameters", QString::fromUtf8(parameters)),
                   field("measurements", QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']'))});
    }
    return status;
}

int SetupOptions::applySetup(const QStringList &files) const
{
    SetupApplier applier;
    QString error;
    if (!applier.setSourceFile(source, &error)) {
        message(QString(), QStringLiteral("--apply-setup: %1; nothing was changed").arg(error));
        return 2;
    }
    applier.setParts(parts);
    bool recorded = true;
    const QList<SetupApplier::Outcome> outcomes = applier.run(files, nullptr, nullptr, &recorded);
    int status = 0;
    for (const SetupApplier::Outcome &o : outcomes) {
        QStringList applied;
        for (SetupApplier::Part part : o.applied)
            applied << SetupApplier::partName(part);
        QStringList fields{field("file", text(o.file)), field("applied", texts(applied)),
                           field("status", text(SetupApplier::statusName(o.status)))};
        if (!o.dropped.isEmpty())
            fields << field("dropped", texts(o.dropped));
        printLine(fields);
        // The source among the files is left alone on purpose, not a failure.
        if (o.status != SetupApplier::Applied && o.status != SetupApplier::IsSource)
            status = 1;
    }
    if (!recorded) {
        message(ApplyHistory::folder(), QStringLiteral("the set-ups from before could not be kept: this apply cannot be undone"));
        status = 1;
    }
    return status;
}

int SetupOptions::undoApply(const QStringList &files) const
{
    int status = 0;
    for (const QString &file : files) {
        const ApplyHistory::FileUndo result = ApplyHistory::undoFile(file);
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
        printLine({field("file", text(file)), field("status", text(QLatin1String(name)))});
    }
    return status;
}
