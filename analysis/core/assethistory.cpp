/*
 * Finds a camera's pictures in an album, groups them by the QR text stored in each file, and turns
 * one measurement's statistic into one value per visit. group() reads only file metadata. trend()
 * then loads each frame and its stored set-up, builds a ValueDisplay from the camera type's
 * calibration and the set-up's object parameters, and calls value(), which finds measurements by
 * label. csv() writes the resulting points, one row per visit.
 */
#include "assethistory.h"

#include "calibration.h"
#include "camerafilereader.h"
#include "picturestate.h"
#include "thermalframe.h"
#include "valuedisplay.h"
#include "velkconstants.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QSize FrameSize(ThermalFrame::Width, ThermalFrame::Height);

// A picture whose key is empty gets a default-constructed state without any load.
PictureState storedState(const QString &path)
{
    PictureState state;
    const QString key = PictureState::keyForFile(path);
    if (!key.isEmpty())
        state.load(key, FrameSize);
    return state;
}

QList<Measurement> storedMeasurements(const QString &path)
{
    return storedState(path).measurements;
}

QByteArray csvField(const QString &text)
{
    QString out = text;
    // Quotes a field only when it holds a comma, quote or newline, doubling inner quotes: a"b,c
    // becomes "a""b,c".
    if (out.contains(QLatin1Char(',')) || out.contains(QLatin1Char('"')) || out.contains(QLatin1Char('\n'))) {
        out.replace(QLatin1Char('"'), QLatin1String("\"\""));
        out = QLatin1Char('"') + out + QLatin1Char('"');
    }
    return out.toUtf8();
}

} // namespace

QString AssetHistory::statisticKey(Statistic stat)
{
    switch (stat) {
    case Minimum: return QStringLiteral("min");
    case Maximum: return QStringLiteral("max");
    // Mean falls through to the shared return after the switch, so any value not matched also
    // gives "mean".
    case Mean: break;
    }
    return QStringLiteral("mean");
}

bool AssetHistory::statisticFromKey(const QString &key, Statistic *stat)
{
    for (Statistic each : {Minimum, Maximum, Mean}) {
        if (statisticKey(each) == key) {
            *stat = each;
            return true;
        }
    }
    return false;
}

bool AssetHistory::parseQuantity(const QString &text, QString *label, Statistic *stat)
{
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    // lastIndexOf lets the label contain dots: "L2.a.max" gives label "L2.a" and Maximum. A
    // leading dot or no dot is rejected, and *label is set even when the suffix then fails to
    // parse.
    if (dot <= 0)
        return false;
    *label = text.left(dot);
    return statisticFromKey(text.mid(dot + 1), stat);
}

double AssetHistory::pick(const MeasurementStatistics &stats, Statistic stat)
{
    switch (stat) {
    case Minimum: return stats.minimum;
    case Maximum: return stats.maximum;
    case Mean: break;
    }
    return stats.mean;
}

QStringList AssetHistory::albumPictures(const QString &albumFolder)
{
    QStringList folders{albumFolder};
    // Only one level of subfolders is searched, after the album folder itself and in name order.
    for (const QFileInfo &sub : QDir(albumFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders << sub.absoluteFilePath();
    QStringList out;
    for (const QString &folder : folders) {
        for (const QFileInfo &info : QDir(folder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            QFile file(info.absoluteFilePath());
            // Files that cannot be opened, or whose camera type differs from
            // VelkConstants::cameraType(), are left out.
            if (file.open(QIODevice::ReadOnly)
                && CameraFileReader::readCameraType(file, CameraPicture) == VelkConstants::cameraType())
                out << info.absoluteFilePath();
        }
    }
    return out;
}

QMap<QString, QList<AssetHistory::Visit>> AssetHistory::group(const QStringList &files)
{
    QMap<QString, QList<Visit>> groups;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Visit visit;
        visit.path = path;
        visit.qrText = CameraFileReader::readQrText(file, CameraPicture);
        visit.captureTimeMs = CameraFileReader::readCaptureTime(file, CameraPicture);
        visit.cameraType = CameraFileReader::readCameraType(file, CameraPicture);
        groups[visit.qrText] << visit;
    }
    for (QList<Visit> &visits : groups) {
        // Equal capture times fall back to the path, so the order of a group is the same on every
        // run.
        std::stable_sort(visits.begin(), visits.end(), [](const Visit &a, const Visit &b) {
            return a.captureTimeMs != b.captureTimeMs ? a.captureTimeMs < b.captureTimeMs : a.path < b.path;
        });
    }
    return groups;
}

AssetHistory::Point AssetHistory::value(const ThermalFrame &frame, const QList<Measurement> &measurements,
                                        const QString &label, Statistic stat, const Calibration &calibration,
                                        TemperatureUnit::Unit unit, const QString &minusLabel)
{
    return value(frame, measurements, label, stat, ValueDisplay(calibration, unit), minusLabel);
}

AssetHistory::Point AssetHistory::value(const ThermalFrame &frame, const QList<Measurement> &measurements,
                                        const QString &label, Statistic stat, const ValueDisplay &display,
                                        const QString &minusLabel)
{
    Point point;
    point.path = frame.path;
    point.captureTimeMs = frame.captureTimeMs;
    // A frame of the wrong pixel count returns the point with hasValue false and value 0.
    if (frame.raw.size() != ThermalFrame::Width * ThermalFrame::Height)
        return point;
    // When several measurements share a label, the first in the list is used.
    const auto find = [&measurements](const QString &wanted) -> const Measurement * {
        for (const Measurement &m : measurements) {
            if (m.label == wanted)
                return &m;
        }
        return nullptr;
    };
    const Measurement *first = find(label);
    const Measurement *second = minusLabel.isEmpty() ? nullptr : find(minusLabel);
    // A missing first label, or a missing second one when minusLabel is given, leaves hasValue
    // false.
    if (!first || (!minusLabel.isEmpty() && !second))
        return point;
    point.value = pick(display.statistics(frame, *first), stat);
    if (second)
        point.value -= pick(display.statistics(frame, *second), stat);
    // A NaN or infinite statistic or difference also counts as no value, though the number stays
    // in value.
    point.hasValue = std::isfinite(point.value);
    return point;
}

QList<AssetHistory::Point> AssetHistory::trend(const QList<Visit> &visits, const QString &label, Statistic stat,
                                               TemperatureUnit::Unit unit, const QString &minusLabel)
{
    QList<Point> points;
    for (const Visit &visit : visits) {
        const ThermalFrame frame = ThermalFrame::load(visit.path);
        const PictureState state = storedState(visit.path);
        const ValueDisplay display(Calibration::load(frame.cameraType), state.objectParameters(), unit, &frame);
        Point point = value(frame, state.measurements, label, stat, display, minusLabel);
        // The visit's path and capture time replace the ones value() copied from the frame.
        point.path = visit.path;
        point.captureTimeMs = visit.captureTimeMs;
        points << point;
    }
    return points;
}

QStringList AssetHistory::labels(const QList<Visit> &visits)
{
    QStringList out;
    for (const Visit &visit : visits) {
        for (const Measurement &m : storedMeasurements(visit.path)) {
            if (!out.contains(m.label))
                out << m.label;
        }
    }
    return out;
}

QByteArray AssetHistory::csv(const QList<Point> &points, const QString &valueTitle)
{
    QByteArray out = "file,captureTimeUtc,captureTimeMs," + csvField(valueTitle) + '\n';
    for (const Point &p : points) {
        out += csvField(QDir::toNativeSeparators(p.path)) + ','
            + QDateTime::fromMSecsSinceEpoch(p.captureTimeMs, Qt::UTC).toString(Qt::ISODate).toUtf8() + ','
            + QByteArray::number(p.captureTimeMs) + ','
            + (p.hasValue ? QString::number(p.value, 'g', QLocale::FloatingPointShortest).toUtf8() : QByteArray())
            + '\n';
    }
    return out;
}
