/*
 * Turns each file given to inspect into one JSON line on the shared writer, with problems reported
 * on stderr. inspect checks the path, opens it and picks a kind from the name. When measurements
 * were requested, it hands over to measure, which loads the infrared frame, computes statistics
 * per measurement and appends finding fields; otherwise it gathers what the camera stored, by
 * kind. Either path calls exportPicture when an export folder is set, writing the infrared image,
 * the visible photo and a CSV of raw values under the file's base name. fail prints one message
 * and returns false, so callers can return or assign it directly.
 */
#include "fileinspector.h"

#include "atomicfilewriter.h"
#include "camerafilereader.h"
#include "jsonlinewriter.h"
#include "measurementstatistics.h"
#include "mediainspector.h"
#include "thermalframe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <limits>

namespace {

using Json = JsonLineWriter;

// Returns ready-quoted JSON text, or the bare literal null when the time falls outside years 1 to
// 9999; whole seconds print without milliseconds, so 1700000000000 gets no fraction while
// 1700000000123 keeps .123.
QString isoUtc(qint64 ms)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    if (!time.isValid() || time.date().year() < 1 || time.date().year() > 9999)
        return QStringLiteral("null");
    return Json::string(time.toString(ms % 1000 == 0 ? Qt::ISODate : Qt::ISODateWithMs));
}

// Any kind other than the three listed is reported as other.
const char *kindName(FileKind kind)
{
    switch (kind) {
    case CameraPicture: return "picture";
    case VideoFile: return "video";
    case BitmapFile: return "bitmap";
    default: return "other";
    }
}

// Chosen as unsigned numbers, like the grey mapping; shown as stored.
void rawRange(const QVector<qint32> &raw, qint32 *lo, qint32 *hi)
{
    // Comparing as quint32 puts negative values above all positive ones: for raw {5, -1} the
    // result is lo 5, hi -1, since -1 compares as 4294967295. On empty raw, lo comes back as -1
    // (the unsigned maximum cast back) and hi as 0.
    quint32 min = std::numeric_limits<quint32>::max(), max = 0;
    for (qint32 v : raw) {
        min = qMin(min, quint32(v));
        max = qMax(max, quint32(v));
    }
    *lo = qint32(min);
    *hi = qint32(max);
}

} // namespace

// The writer and the request are held by reference, so both must outlive the inspector; media may
// be null.
FileInspector::FileInspector(JsonLineWriter &out, const QString &exportDir, const MeasureRequest &measure,
                             MediaInspector *media)
    : out(out), exportDir(exportDir), request(measure), media(media), err(stderr)
{
    // Messages may carry non-ASCII paths, so stderr output is encoded as UTF-8.
    err.setCodec("UTF-8");
}

bool FileInspector::inspect(const QString &path)
{
    // Existence, regular-file and readability checks each give their own message before anything
    // is read.
    const QFileInfo info(path);
    if (!info.exists())
        return fail(path, QStringLiteral("no such file"));
    if (!info.isFile())
        return fail(path, QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(path, file.errorString());

    // The kind is decided from the path's name, not from the contents.
    const FileKind kind = CameraFileReader::fileKindForName(path);
    // Any requested measurement switches the whole output to the measurement form; none of the
    // metadata fields below are written then.
    if (!request.measurements.isEmpty())
        return measure(path, file, info);
    QStringList fields;
    fields << Json::field("file", Json::string(path))
           << Json::field("kind", Json::string(QLatin1String(kindName(kind))));
    bool ok = true;
    QStringList problems;
    if (kind == CameraPicture) {
        const qint64 time = CameraFileReader::readCaptureTime(file, kind);
        const QImage photo = CameraFileReader::readVisiblePhoto(file);
        // The raw values are read once and feed both the irMin/irMax range and any export.
        const QVector<qint32> raw = CameraFileReader::readInfraredRawValues(file);
        qint32 lo = 0, hi = 0;
        rawRange(raw, &lo, &hi);
        fields << Json::field("cameraType", Json::string(CameraFileReader::readCameraType(file, kind)))
               << Json::field("captureTimeMs", QString::number(time))
               << Json::field("captureTimeUtc", isoUtc(time))
               << Json::field("resolution", Json::string(CameraFileReader::readResolutionText(file)))
               << Json::field("remark", Json::string(CameraFileReader::readRemarkText(file)))
               << Json::field("hasQrText", Json::boolean(CameraFileReader::hasQrText(file, kind)))
               << Json::field("hasSoundNote", Json::boolean(CameraFileReader::hasSoundNote(file)))
               << Json::field("photoWidth", QString::number(photo.isNull() ? 0 : photo.width()))
               << Json::field("photoHeight", QString::number(photo.isNull() ? 0 : photo.height()))
               << Json::field("irMin", QString::number(lo))
               << Json::field("irMax", QString::number(hi));
        // An export failure only clears ok; the JSON line is still written.
        if (!exportDir.isEmpty())
            ok = exportPicture(file, info, raw);
        // The media inspector appends its own fields and collects problems; those are printed
        // after writeObject, so the JSON line comes before their messages.
        if (media && !media->pictureFields(file, path, &fields, &problems))
            ok = false;
    } else if (kind == VideoFile) {
        fields << Json::field("hasQrText", Json::boolean(CameraFileReader::hasQrText(file, kind)));
        if (media && !media->videoFields(file, path, &fields, &problems))
            ok = false;
    } else if (kind == BitmapFile) {
        const qint64 time = CameraFileReader::readCaptureTime(file, kind);
        fields << Json::field("captureTimeMs", QString::number(time)) << Json::field("captureTimeUtc", isoUtc(time));
    }
    out.writeObject(fields);
    for (const QString &problem : qAsConst(problems))
        fail(path, problem);
    return ok;
}

// Returns false in every case, which lets callers write return fail(...) or ok = fail(...); the
// flush puts each message out at once.
bool FileInspector::fail(const QString &path, const QString &why)
{
    err << "thermal-inspect: " << path << ": " << why << '\n';
    err.flush();
    return false;
}

bool FileInspector::measure(const QString &path, QFile &file, const QFileInfo &info)
{
    // The frame is loaded again from the path, so this handle is closed here and a fresh one is
    // opened only if an export follows.
    file.close();
    const ThermalFrame frame = ThermalFrame::load(path);
    // An all-zero frame is still a frame: its measurements are zeros.
    if (frame.raw.size() != ThermalFrame::Width * ThermalFrame::Height)
        return fail(path, QStringLiteral("no infrared frame in this file"));
    RadiometryOptions::Picture picture;
    QString error;
    // prepare turns the frame and the requested calibration into a picture with its display; its
    // error text is passed through unchanged.
    if (!request.radiometry.prepare(frame, request.calibration, &picture, &error))
        return fail(path, error);
    // Values are labelled raw whenever the prepared picture has no valid calibration, whatever
    // --unit asked for.
    const QString unit = picture.calibration.isValid() ? TemperatureUnit::code(request.unit) : QStringLiteral("raw");
    QStringList items;
    // One evaluator per picture; its measurement index i matches request.measurements, which
    // measurementFields relies on.
    const FindingEvaluator findings = request.findings.evaluator(picture.display, frame);
    for (int i = 0; i < request.measurements.size(); ++i) {
        const Measurement &measurement = request.measurements.at(i);
        const MeasurementStatistics stats = picture.display.statistics(frame, measurement);
        QStringList fields;
        // specs.at(i) is the text of measurement i, so specs must be at least as long as
        // measurements.
        fields << Json::field("spec", Json::string(request.specs.at(i)))
               << Json::field("count", QString::number(stats.count))
               << Json::field("min", Json::number(stats.minimum))
               << Json::field("max", Json::number(stats.maximum))
               << Json::field("mean", Json::number(stats.mean))
               << Json::field("minAt", Json::point(stats.minAt))
               << Json::field("maxAt", Json::point(stats.maxAt))
               << Json::field("unit", Json::string(unit))
               << request.radiometry.measurementFields(picture, measurement, stats);
        // measurementFields returns either nothing or text that starts with its own comma, so it
        // is appended after the join instead of joining the list.
        items << QLatin1Char('{') + fields.join(QLatin1Char(',')) + request.findings.measurementFields(findings, i)
                + QLatin1Char('}');
    }
    QString line = Json::field("file", Json::string(path)) + QLatin1Char(',')
        + Json::field("measurements", Json::array(items)) + request.findings.pictureFields(findings);
    if (picture.calibration.isValid())
        line += QLatin1Char(',') + request.radiometry.calibrationField(picture);
    out.writeObject(line);
    QString tiff;
    // The TIFF is written only after the JSON line; on failure the message names the TIFF path,
    // not the source file.
    if (!request.radiometry.tiffFolder().isEmpty() && !request.radiometry.writeTiff(picture, frame, &tiff, &error))
        return fail(tiff, error);
    if (exportDir.isEmpty())
        return true;
    QFile again(path);
    if (!again.open(QIODevice::ReadOnly))
        return fail(path, again.errorString());
    // The raw values come from the loaded frame, while the photo bytes still need the reopened
    // file.
    return exportPicture(again, info, frame.raw);
}

bool FileInspector::exportPicture(QFile &file, const QFileInfo &info, const QVector<qint32> &raw)
{
    QDir dir(exportDir);
    // mkpath on "." creates the export folder itself, with any missing parents.
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(exportDir, QStringLiteral("cannot create export folder"));
    // completeBaseName drops only the last suffix, so a.b.jpg exports as a.b.ir.png, a.b.photo.jpg
    // and a.b.ir.csv.
    const QString base = dir.filePath(info.completeBaseName());

    // All three writes are tried even after one fails; ok only records that some write failed.
    bool ok = true;
    QString why;
    const QImage ir = CameraFileReader::infraredImageFromRaw(raw);
    if (!AtomicFileWriter::writeImage(base + QLatin1String(".ir.png"), ir, "PNG", &why))
        ok = fail(base + QLatin1String(".ir.png"), QStringLiteral("cannot write: ") + why);

    const QByteArray photo = CameraFileReader::readVisiblePhotoBytes(file);
    // A picture without photo bytes simply gets no .photo.jpg, and that is not an error.
    if (!photo.isEmpty() && !AtomicFileWriter::writeFile(base + QLatin1String(".photo.jpg"), photo, &why))
        ok = fail(base + QLatin1String(".photo.jpg"), QStringLiteral("cannot write: ") + why);

    QByteArray csv;
    // About six bytes per value is reserved as a size estimate for digits and separator.
    csv.reserve(raw.size() * 6);
    // Value (x, y) sits at index y * FrameWidth + x, so the loop assumes raw holds a full
    // FrameWidth by FrameHeight frame, one CSV row per frame row.
    for (int y = 0; y < CameraFileReader::FrameHeight; ++y) {
        for (int x = 0; x < CameraFileReader::FrameWidth; ++x) {
            if (x > 0)
                csv += ',';
            csv += QByteArray::number(raw[y * CameraFileReader::FrameWidth + x]);
        }
        csv += '\n';
    }
    if (!AtomicFileWriter::writeFile(base + QLatin1String(".ir.csv"), csv, &why))
        ok = fail(base + QLatin1String(".ir.csv"), QStringLiteral("cannot write: ") + why);
    return ok;
}
