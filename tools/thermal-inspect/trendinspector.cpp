/*
 * Parses --trend and, with the --measure items, prints per asset the chosen statistic at each of
 * its pictures. run labels the items as the page would, checks the label, leaves out unreadable
 * files, groups the rest through AssetHistory and loads each frame again to compute its point.
 * parseOption must come first, as it sets the label and statistic run uses.
 */
#include "trendinspector.h"

#include "jsonlinewriter.h"
#include "thermalframe.h"

#include <cstdio>

namespace {

using Json = JsonLineWriter;

} // namespace

const char *TrendInspector::helpText()
{
    return "  --trend LABEL.STAT  with --measure: instead of one line per file,\n"
           "                one line per QR text (the asset tag), in the order of\n"
           "                the texts: {\"qrText\":...,\"points\":[{\"file\":...,\n"
           "                \"captureTimeMs\":...,\"value\":...}]}, the points by\n"
           "                capture time (then file name). LABEL names a --measure\n"
           "                item as the analysis page would (Sp1, Bx1, El1, Li1,\n"
           "                numbered per kind in the order given); STAT is min, max\n"
           "                or mean. Pictures without a QR text are grouped under\n"
           "                \"\". --calibration and --unit apply.\n";
}

bool TrendInspector::isOption(const QString &arg)
{
    return arg == QLatin1String("--trend") || arg.startsWith(QLatin1String("--trend="));
}

bool TrendInspector::parseOption(const QStringList &args, int *i, QString *error)
{
    const QString &arg = args.at(*i);
    QString value;
    if (arg.startsWith(QLatin1String("--trend="))) {
        // mid(8) drops the eight characters of "--trend=".
        value = arg.mid(8);
    } else if (*i + 1 < args.size()) {
        value = args.at(++*i);
    }
    // A trailing "--trend" leaves the value empty for parseQuantity to judge.
    if (!AssetHistory::parseQuantity(value, &label, &statistic)) {
        *error = QStringLiteral("--trend needs LABEL.STAT, STAT one of min, max, mean (e.g. Bx1.max)");
        return false;
    }
    requested = true;
    return true;
}

int TrendInspector::run(const QStringList &files, QList<Measurement> measurements, const Calibration &calibration,
                        TemperatureUnit::Unit unit, JsonLineWriter &out) const
{
    // Labelled as the page labels them.
    for (int i = 0; i < measurements.size(); ++i)
        measurements[i].label = Measurement::nextLabel(measurements[i].kind, measurements.mid(0, i));
    bool known = false;
    // The label must name one of the labelled items, or nothing is printed and the status is 2.
    for (const Measurement &m : measurements)
        known = known || m.label == label;
    if (!known) {
        fprintf(stderr, "thermal-inspect: --trend: no measurement labelled %s in --measure\n", qUtf8Printable(label));
        return 2;
    }
    int status = 0;
    QStringList readable;
    for (const QString &path : files) {
        const ThermalFrame frame = ThermalFrame::load(path);
        // A frame must hold exactly Width × Height raw values to be used; a shorter one is left
        // out with status 1.
        if (frame.raw.size() != ThermalFrame::Width * ThermalFrame::Height) {
            fprintf(stderr, "thermal-inspect: %s: no infrared frame in this file\n", qUtf8Printable(path));
            status = 1;
            continue;
        }
        readable << path;
    }
    // QMap keeps its keys sorted, so the lines follow the QR texts in order and the "" group of
    // untagged pictures comes first.
    const QMap<QString, QList<AssetHistory::Visit>> groups = AssetHistory::group(readable);
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        QStringList points;
        for (const AssetHistory::Visit &visit : group.value()) {
            // Each frame is loaded again here; a point with no value is printed as null rather
            // than left out.
            const AssetHistory::Point point = AssetHistory::value(ThermalFrame::load(visit.path), measurements, label,
                                                                  statistic, calibration, unit);
            const QString value = point.hasValue ? Json::number(point.value) : QStringLiteral("null");
            points << Json::object({Json::field("file", Json::string(visit.path)),
                                    Json::field("captureTimeMs", QString::number(visit.captureTimeMs)),
                                    Json::field("value", value)});
        }
        out.writeObject({Json::field("qrText", Json::string(group.key())), Json::field("points", Json::array(points))});
    }
    return status;
}
