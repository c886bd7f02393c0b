// thermal-inspect: prints the data a thermal camera stores in its files as
// JSON lines, and optionally exports the infrared frame and the photo.

#include "atomicfilewriter.h"
#include "calibration.h"
#include "exportengine.h"
#include "findingoptions.h"
#include "leftoversweep.h"
#include "camerafilereader.h"
#include "measurement.h"
#include "measurementstatistics.h"
#include "mediainspector.h"
#include "trendinspector.h"
#include "radiometryoptions.h"
#include "templateoptions.h"
#include "reportlanguage.h"
#include "setupoptions.h"
#include "temperatureunit.h"
#include "thermalframe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <limits>

namespace {

const char *const HelpText =
    "Usage: thermal-inspect [--export DIR] FILE...\n"
    "       thermal-inspect --measure SPEC [--calibration GAIN,OFFSET [--unit C|F|K]] FILE...\n"
    "       thermal-inspect [--report OUT.pdf] [--odt OUT.odt] [--xlsx OUT.xlsx] FILE...\n"
    "\n"
    "Prints what a thermal camera stored in each FILE as one JSON object per\n"
    "line, in the order the files are given.\n"
    "\n"
    "The kind follows the file name (case-sensitive): a name containing\n"
    "\".avi\" is a \"video\", else \".jpg\" a \"picture\", else \".bmp\" a\n"
    "\"bitmap\", else \"other\". Keys that do not apply to a kind are left out:\n"
    "  file          the path as given (all kinds)\n"
    "  kind          \"picture\", \"video\", \"bitmap\" or \"other\" (all kinds)\n"
    "  cameraType    camera type text, \"Q4815\" for the camera's pictures\n"
    "  captureTimeMs capture time, milliseconds since 1970-01-01 UTC (picture,\n"
    "                bitmap)\n"
    "  captureTimeUtc the same in ISO 8601 with \"Z\"; null when out of range\n"
    "  resolution    infrared resolution text\n"
    "  remark        remark text\n"
    "  hasQrText     whether a QR-code text is stored (picture, video)\n"
    "  hasSoundNote  whether a sound note is attached\n"
    "  photoWidth, photoHeight  size of the visible photo, 0 when it does not\n"
    "                decode\n"
    "  irMin, irMax  smallest and largest raw value of the 320 x 240 infrared\n"
    "                frame (compared as unsigned 32-bit numbers)\n"
    "A readable file that is not a camera file is still reported: its fields\n"
    "hold whatever its bytes give, usually empty texts and zeros.\n"
    "\n"
    "Options:\n"
    "  --export DIR  also write, for each picture named <name>.jpg, into DIR\n"
    "                (created when missing):\n"
    "                <name>.ir.png    the infrared frame as a grey picture\n"
    "                <name>.photo.jpg the photo's bytes exactly as stored\n"
    "                                 (not written when none are stored)\n"
    "                <name>.ir.csv    240 lines of 320 comma-separated raw values\n"
    "  --measure SPEC  instead of the fields above, print for each picture\n"
    "                {\"file\":...,\"measurements\":[...]} with one object per\n"
    "                SPEC item, in the order given. Items, separated by \";\",\n"
    "                in frame pixels (0..319, 0..239; outside is clipped):\n"
    "                  spot:X,Y  box:X,Y,W,H  ellipse:X,Y,W,H  line:X1,Y1,X2,Y2\n"
    "                  polygon:X1,Y1,X2,Y2,X3,Y3[,...]  (3 to 1000 corners)\n"
    "                A box covers X..X+W-1 and Y..Y+H-1; an ellipse and a\n"
    "                polygon the pixels whose centres lie inside (a polygon by\n"
    "                the odd-even rule); a line each pixel along it\n"
    "                once. Keys: spec, count (pixels used), min, max, mean,\n"
    "                minAt and maxAt ([x, y], the first such pixel row by\n"
    "                row), unit. The option may be repeated.\n"
    "  --calibration GAIN,OFFSET  give temperatures: degrees Celsius =\n"
    "                GAIN x raw + OFFSET (GAIN not 0); without it values are\n"
    "                raw and unit is \"raw\"\n"
    "  --unit C|F|K  unit of the temperatures (default C)\n"
    "  --calibration-points \"X,Y=T;X,Y=T[;...]\"  pixels and their apparent\n"
    "                temperatures in the unit (X,Y=T@E: a true temperature of\n"
    "                a surface of emissivity E); two or more, fitted per picture\n"
    "  --calibration-model radiance|linear  for the points (default radiance:\n"
    "                raw = G x L(T) + O, L the band radiance)\n"
    "  --band MIN,MAX  the camera's band in micrometres (default 8,14)\n"
    "  --emissivity E, --reflected T, --distance D (metres, or Dft),\n"
    "  --atmosphere T, --humidity RH, --window TAU,T  object parameters\n"
    "                (defaults 1, 20, 0, 20, 50, 1,20); an item may override\n"
    "                some: box:10,10,20,20@emissivity=0.9,reflected=35,distance=2\n"
    "  --temperature-tiff DIR  write each picture's object temperatures as\n"
    "                DIR/<name>.tiff (32-bit float, NaN where no value)\n"
    "                (--measure, --calibration and --unit also take their value\n"
    "                after \"=\")\n"
    "  --report OUT.pdf  write one PDF report of all FILEs, in their order:\n"
    "                the header (title, company, inspector, customer, site of\n"
    "                the program's settings file), then per picture its\n"
    "                infrared picture with the measurements, isotherms and\n"
    "                colour bar kept for it, the photo, the details, the\n"
    "                measurement and isotherm tables and a notes field. A\n"
    "                file that cannot be read gets a page that says so.\n"
    "                Unit, palette and calibrations are the program's\n"
    "                settings; without a calibration values are raw.\n"
    "  --odt OUT.odt the same report as an OpenDocument text\n"
    "  --xlsx OUT.xlsx  an Excel workbook: the sheet of details,\n"
    "                measurements and isotherms (numbers, with both pictures),\n"
    "                then a sheet per picture with its 240 x 320 values from\n"
    "                row 4, column A (unit in B2)\n"
    "                These three print the path written, one per line. An\n"
    "                existing file is never replaced: OUT_1.pdf, OUT_2.pdf, ...\n"
    "                is written instead. They go with no other option than\n"
    "                --language (see below).\n"
    "  -h, --help    show this text\n"
    "  --            end of options\n"
    "\n"
    "Exit status: 0 when every file was read (and exported); 1 when a file\n"
    "does not exist or cannot be read, or an export failed (a message naming\n"
    "it goes to stderr, the other files are still processed); 2 on a usage\n"
    "error.\n";

QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString jsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString isoUtc(qint64 ms)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    if (!time.isValid() || time.date().year() < 1 || time.date().year() > 9999)
        return QStringLiteral("null");
    return jsonString(time.toString(ms % 1000 == 0 ? Qt::ISODate : Qt::ISODateWithMs));
}

const char *kindName(FileKind kind)
{
    switch (kind) {
    case CameraPicture: return "picture";
    case VideoFile: return "video";
    case BitmapFile: return "bitmap";
    default: return "other";
    }
}

QString jsonNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString jsonPoint(const QPoint &point)
{
    return QStringLiteral("[%1,%2]").arg(point.x()).arg(point.y());
}

// What --measure, --calibration and --unit ask for.
struct MeasureRequest
{
    QStringList specs;
    QList<Measurement> measurements;
    Calibration calibration;
    TemperatureUnit::Unit unit = TemperatureUnit::Celsius;
    RadiometryOptions radiometry;
    QStringList overrides; // each measurement's "@..." suffix
    FindingOptions findings;
};

class Inspector
{
public:
    explicit Inspector(const QString &exportDir, const MeasureRequest &measure = MeasureRequest())
        : m_exportDir(exportDir), m_measure(measure), m_out(stdout), m_err(stderr)
    {
        m_out.setCodec("UTF-8");
        m_err.setCodec("UTF-8");
    }

    // Returns false when the file could not be read or exported.
    bool inspect(const QString &path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return fail(path, QStringLiteral("no such file"));
        if (!info.isFile())
            return fail(path, QStringLiteral("not a regular file"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(path, file.errorString());

        const FileKind kind = CameraFileReader::fileKindForName(path);
        if (!m_measure.measurements.isEmpty())
            return measure(path, file, info);
        QStringList fields;
        fields << field("file", jsonString(path)) << field("kind", jsonString(QLatin1String(kindName(kind))));
        bool ok = true;
        QStringList problems;
        if (kind == CameraPicture) {
            const qint64 time = CameraFileReader::readCaptureTime(file, kind);
            const QImage photo = CameraFileReader::readVisiblePhoto(file);
            const QVector<qint32> raw = CameraFileReader::readInfraredRawValues(file);
            qint32 lo = 0, hi = 0;
            rawRange(raw, &lo, &hi);
            fields << field("cameraType", jsonString(CameraFileReader::readCameraType(file, kind)))
                   << field("captureTimeMs", QString::number(time))
                   << field("captureTimeUtc", isoUtc(time))
                   << field("resolution", jsonString(CameraFileReader::readResolutionText(file)))
                   << field("remark", jsonString(CameraFileReader::readRemarkText(file)))
                   << field("hasQrText", jsonBool(CameraFileReader::hasQrText(file, kind)))
                   << field("hasSoundNote", jsonBool(CameraFileReader::hasSoundNote(file)))
                   << field("photoWidth", QString::number(photo.isNull() ? 0 : photo.width()))
                   << field("photoHeight", QString::number(photo.isNull() ? 0 : photo.height()))
                   << field("irMin", QString::number(lo))
                   << field("irMax", QString::number(hi));
            if (!m_exportDir.isEmpty())
                ok = exportPicture(file, info, raw);
            if (media && !media->pictureFields(file, path, &fields, &problems))
                ok = false;
        } else if (kind == VideoFile) {
            fields << field("hasQrText", jsonBool(CameraFileReader::hasQrText(file, kind)));
            if (media && !media->videoFields(file, path, &fields, &problems))
                ok = false;
        } else if (kind == BitmapFile) {
            const qint64 time = CameraFileReader::readCaptureTime(file, kind);
            fields << field("captureTimeMs", QString::number(time))
                   << field("captureTimeUtc", isoUtc(time));
        }
        m_out << '{' << fields.join(QLatin1Char(',')) << "}\n";
        m_out.flush();
        for (const QString &problem : qAsConst(problems))
            fail(path, problem);
        return ok;
    }

    // Voice notes, QR texts and videos; null leaves their keys out.
    MediaInspector *media = nullptr;

    bool fail(const QString &path, const QString &why)
    {
        m_out.flush();
        m_err << "thermal-inspect: " << path << ": " << why << '\n';
        m_err.flush();
        return false;
    }

private:
    bool measure(const QString &path, QFile &file, const QFileInfo &info)
    {
        file.close();
        const ThermalFrame frame = ThermalFrame::load(path);
        // An all-zero frame is still a frame: its measurements are zeros.
        if (frame.raw.size() != ThermalFrame::Width * ThermalFrame::Height)
            return fail(path, QStringLiteral("no infrared frame in this file"));
        RadiometryOptions::Picture picture;
        QString error;
        if (!m_measure.radiometry.prepare(frame, m_measure.calibration, &picture, &error))
            return fail(path, error);
        const QString unit = picture.calibration.isValid() ? TemperatureUnit::code(m_measure.unit)
                                                           : QStringLiteral("raw");
        QStringList items;
        const FindingEvaluator findings = m_measure.findings.evaluator(picture.display, frame);
        for (int i = 0; i < m_measure.measurements.size(); ++i) {
            const MeasurementStatistics stats = picture.display.statistics(frame, m_measure.measurements.at(i));
            QStringList fields;
            fields << field("spec", jsonString(m_measure.specs.at(i)))
                   << field("count", QString::number(stats.count))
                   << field("min", jsonNumber(stats.minimum))
                   << field("max", jsonNumber(stats.maximum))
                   << field("mean", jsonNumber(stats.mean))
                   << field("minAt", jsonPoint(stats.minAt))
                   << field("maxAt", jsonPoint(stats.maxAt))
                   << field("unit", jsonString(unit))
                   << m_measure.radiometry.measurementFields(picture, m_measure.measurements.at(i), stats);
            items << QLatin1Char('{') + fields.join(QLatin1Char(',')) + m_measure.findings.measurementFields(findings, i)
                    + QLatin1Char('}');
        }
        m_out << '{' << field("file", jsonString(path)) << ','
              << field("measurements", QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']'))
              << m_measure.findings.pictureFields(findings);
        if (picture.calibration.isValid())
            m_out << ',' << m_measure.radiometry.calibrationField(picture);
        m_out << "}\n";
        m_out.flush();
        QString tiff;
        if (!m_measure.radiometry.tiffFolder().isEmpty() && !m_measure.radiometry.writeTiff(picture, frame, &tiff, &error))
            return fail(tiff, error);
        if (m_exportDir.isEmpty())
            return true;
        QFile again(path);
        if (!again.open(QIODevice::ReadOnly))
            return fail(path, again.errorString());
        return exportPicture(again, info, frame.raw);
    }

    static QString field(const char *key, const QString &value)
    {
        return QLatin1Char('"') + QLatin1String(key) + QLatin1String("\":") + value;
    }

    // Chosen as unsigned numbers, like the grey mapping; shown as stored.
    static void rawRange(const QVector<qint32> &raw, qint32 *lo, qint32 *hi)
    {
        quint32 min = std::numeric_limits<quint32>::max(), max = 0;
        for (qint32 v : raw) {
            min = qMin(min, quint32(v));
            max = qMax(max, quint32(v));
        }
        *lo = qint32(min);
        *hi = qint32(max);
    }

    bool exportPicture(QFile &file, const QFileInfo &info, const QVector<qint32> &raw)
    {
        QDir dir(m_exportDir);
        if (!dir.mkpath(QStringLiteral(".")))
            return fail(m_exportDir, QStringLiteral("cannot create export folder"));
        const QString base = dir.filePath(info.completeBaseName());

        bool ok = true;
        QString why;
        const QImage ir = CameraFileReader::infraredImageFromRaw(raw);
        if (!AtomicFileWriter::writeImage(base + QLatin1String(".ir.png"), ir, "PNG", &why))
            ok = fail(base + QLatin1String(".ir.png"), QStringLiteral("cannot write: ") + why);

        const QByteArray photo = CameraFileReader::readVisiblePhotoBytes(file);
        if (!photo.isEmpty() && !AtomicFileWriter::writeFile(base + QLatin1String(".photo.jpg"), photo, &why))
            ok = fail(base + QLatin1String(".photo.jpg"), QStringLiteral("cannot write: ") + why);

        QByteArray csv;
        csv.reserve(raw.size() * 6);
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

    QString m_exportDir;
    MeasureRequest m_measure;
    QTextStream m_out;
    QTextStream m_err;
};

// Image decoders warn about every damaged photo; stderr is kept for the
// tool's own messages about files it could not read.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qUtf8Printable(message));
}

bool isMeasureOption(const QString &arg)
{
    for (const char *name : {"--measure", "--calibration", "--unit", "--delta", "--building"}) {
        if (arg == QLatin1String(name) || arg.startsWith(QLatin1String(name) + QLatin1Char('=')))
            return true;
    }
    return RadiometryOptions::isOption(arg.section(QLatin1Char('='), 0, 0));
}

const char *measureProblem(Measurement::Problem problem)
{
    switch (problem) {
    case Measurement::ZeroSize:
        return "an area needs a width and a height of at least 1";
    case Measurement::OutsideFrame:
        return "lies wholly outside the 320 x 240 frame";
    case Measurement::TooLarge:
        return "a number is beyond 10000";
    case Measurement::BadCorners:
        return "a polygon needs 3 to 1000 corners, each an X,Y pair of numbers";
    case Measurement::NoPixel:
        return "the area holds no pixel centre";
    default:
        return "expected spot:X,Y, box:X,Y,W,H, ellipse:X,Y,W,H, line:X1,Y1,X2,Y2 or polygon:X1,Y1,X2,Y2,X3,Y3[,...]";
    }
}

// The radiometry options' rules; 0, or exit status 2 after a message.
// Nothing is printed before every file's calibration is known to work.
int checkRadiometry(MeasureRequest &measure, bool typedCalibration, const QStringList &files, bool savingSetup)
{
    RadiometryOptions &radiometry = measure.radiometry;
    const auto refuse = [](const char *text) {
        fprintf(stderr, "thermal-inspect: %s\n", text);
        return 2;
    };
    const bool overrides = !measure.overrides.join(QString()).isEmpty();
    if (radiometry.anyGiven() || overrides) {
        if (measure.measurements.isEmpty())
            return refuse("--calibration-points and the object parameters apply to --measure");
        if (typedCalibration && radiometry.pointsGiven())
            return refuse("--calibration and --calibration-points: give one of them");
        if (typedCalibration && radiometry.modelGiven())
            return refuse("--calibration-model applies to --calibration-points (--calibration is linear)");
        // Stored with a set-up, the parameters need no calibration yet.
        if (!typedCalibration && !radiometry.pointsGiven() && !savingSetup)
            return refuse("the object parameters need --calibration or --calibration-points (without one, values are raw)");
    }
    QString error;
    if (!radiometry.finish(measure.unit, measure.overrides, &measure.measurements, &error)) {
        fprintf(stderr, "thermal-inspect: %s\n", qUtf8Printable(error));
        return 2;
    }
    if (!radiometry.pointsGiven() && !(typedCalibration && !measure.measurements.isEmpty()))
        return 0;
    // The points are pixels of each picture, and a calibration must keep
    // each picture's raw values within what the model covers: every picture
    // must give a usable calibration before anything is printed.
    for (const QString &file : files) {
        const ThermalFrame frame = ThermalFrame::load(file);
        RadiometryOptions::Picture picture;
        if (frame.raw.size() == ThermalFrame::Width * ThermalFrame::Height
            && !radiometry.prepare(frame, radiometry.pointsGiven() ? Calibration() : measure.calibration, &picture,
                                   &error)) {
            fprintf(stderr, "thermal-inspect: %s\n", qUtf8Printable(error));
            return 2;
        }
    }
    return 0;
}

bool isReportOption(const char *arg)
{
    for (const char *name : {"--report", "--odt", "--xlsx"}) {
        const size_t n = strlen(name);
        if (strncmp(arg, name, n) == 0 && (arg[n] == 0 || arg[n] == '='))
            return true;
    }
    return false;
}

// --report, --odt and --xlsx: the archive page's export engine, one output
// at a time.
int writeReports(const QList<QPair<QString, QString>> &outputs, const QStringList &files)
{
    int status = 0;
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (!info.isFile() || !ThermalFrame::load(file).isValid()) {
            fprintf(stderr, "thermal-inspect: %s: %s\n", qUtf8Printable(file),
                    info.exists() ? "not a readable camera picture (its report page says so)"
                                  : "no such file (its report page says so)");
            status = 1;
        }
    }
    for (const auto &output : outputs) {
        ExportOptions options = ExportOptions::fromSettings();
        options.mode = ExportOptions::OneReport;
        options.pdf = output.first == QLatin1String("--report");
        options.odt = output.first == QLatin1String("--odt");
        options.xlsx = output.first == QLatin1String("--xlsx");
        const QFileInfo target(output.second);
        options.folder = target.absolutePath();
        options.reportName = target.completeBaseName();
        ExportEngine engine(files, options);
        const ExportResult result = engine.run();
        for (const QString &path : result.written)
            fprintf(stdout, "%s\n", qUtf8Printable(QDir::toNativeSeparators(path)));
        for (const auto &failure : result.failed) {
            fprintf(stderr, "thermal-inspect: %s: %s\n", qUtf8Printable(failure.first), qUtf8Printable(failure.second));
            status = 1;
        }
    }
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    bool reportWanted = false;
    for (int i = 1; i < argc && strcmp(argv[i], "--") != 0; ++i)
        reportWanted = reportWanted || isReportOption(argv[i]) || TemplateOptions::isOption(argv[i]);
    // Reports lay out text and pictures, which needs the GUI library (but
    // no screen).
    std::unique_ptr<QCoreApplication> application;
    if (reportWanted) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (TemplateOptions::isRequested(args))
        return TemplateOptions::run(args);
    QList<QPair<QString, QString>> reportOutputs;

    QString exportDir;
    MediaInspector media(jsonString);
    TrendInspector trend(jsonString);
    MeasureRequest measure;
    ReportLanguage reportLanguage;
    SetupOptions setup;
    bool calibrationGiven = false, unitGiven = false;
    QStringList files;
    bool optionsDone = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!optionsDone && (arg == QLatin1String("-h") || arg == QLatin1String("--help"))) {
            fputs(HelpText, stdout);
            fputs(MediaInspector::helpText(), stdout);
            fputs(TrendInspector::helpText(), stdout);
            fputs("\nFindings (with --measure):\n", stdout);
            fputs(FindingOptions::helpText(), stdout);
            fputs(TemplateOptions::helpText(), stdout);
            fputs("\nReports:\n", stdout);
            fputs(ReportLanguage::helpText(), stdout);
            fputs(SetupOptions::helpText(), stdout);
            return 0;
        }
        if (!optionsDone && arg == QLatin1String("--")) {
            optionsDone = true;
        } else if (!optionsDone && arg == QLatin1String("--export")) {
            if (i + 1 >= args.size() || args.at(i + 1).isEmpty()) {
                fputs("thermal-inspect: --export needs a folder\n", stderr);
                return 2;
            }
            exportDir = args.at(++i);
        } else if (!optionsDone && arg.startsWith(QLatin1String("--export="))) {
            exportDir = arg.mid(9);
            if (exportDir.isEmpty()) {
                fputs("thermal-inspect: --export needs a folder\n", stderr);
                return 2;
            }
        } else if (!optionsDone && isReportOption(arg.toLocal8Bit().constData())) {
            const int equals = arg.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? arg : arg.left(equals);
            if (equals < 0 && (i + 1 >= args.size() || args.at(i + 1).isEmpty())) {
                fprintf(stderr, "thermal-inspect: %s needs a file name\n", qUtf8Printable(name));
                return 2;
            }
            const QString value = equals < 0 ? args.at(++i) : arg.mid(equals + 1);
            if (value.isEmpty() || QFileInfo(value).completeBaseName().isEmpty()) {
                fprintf(stderr, "thermal-inspect: %s needs a file name\n", qUtf8Printable(name));
                return 2;
            }
            reportOutputs << qMakePair(name, value);
        } else if (!optionsDone && ReportLanguage::isOption(arg)) {
            QString languageError;
            if (!reportLanguage.parse(args, &i, &languageError)) {
                fprintf(stderr, "thermal-inspect: %s\n", qUtf8Printable(languageError));
                return 2;
            }
        } else if (!optionsDone && isMeasureOption(arg)) {
            // "--measure SPEC" or "--measure=SPEC", likewise the other two.
            const int equals = arg.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? arg : arg.left(equals);
            if (equals < 0 && i + 1 >= args.size()) {
                fprintf(stderr, "thermal-inspect: %s needs a value\n", qUtf8Printable(arg));
                return 2;
            }
            const QString value = equals < 0 ? args.at(++i) : arg.mid(equals + 1);
            QString radiometryError;
            if (RadiometryOptions::isOption(name)) {
                if (!measure.radiometry.parse(name, value, &radiometryError)) {
                    fprintf(stderr, "thermal-inspect: %s\n", qUtf8Printable(radiometryError));
                    return 2;
                }
            } else if (name == QLatin1String("--measure")) {
                QList<Measurement> parsed;
                QString item;
                // "box:...@emissivity=0.9": the suffix is read once the unit is known.
                QStringList plain;
                for (const QString &each : value.split(QLatin1Char(';'))) {
                    QString suffix;
                    plain << RadiometryOptions::stripOverrides(each, &suffix);
                    measure.overrides << suffix;
                }
                const Measurement::Problem problem = Measurement::parseList(
                    plain.join(QLatin1Char(';')), QSize(ThermalFrame::Width, ThermalFrame::Height), &parsed, &item);
                if (problem != Measurement::NoProblem) {
                    fprintf(stderr, "thermal-inspect: --measure: \"%s\": %s\n", qUtf8Printable(item),
                            measureProblem(problem));
                    return 2;
                }
                measure.measurements << parsed;
                measure.specs << value.split(QLatin1Char(';'));
            } else if (FindingOptions::isOption(name)) {
                measure.findings.take(name, value);
            } else if (name == QLatin1String("--calibration")) {
                const QStringList parts = value.split(QLatin1Char(','));
                bool gainOk = false, offsetOk = false;
                const double gain = parts.size() == 2 ? parts.at(0).trimmed().toDouble(&gainOk) : 0;
                const double offset = parts.size() == 2 ? parts.at(1).trimmed().toDouble(&offsetOk) : 0;
                measure.calibration = Calibration(gain, offset);
                if (!gainOk || !offsetOk || !measure.calibration.isValid()) {
                    fputs("thermal-inspect: --calibration needs GAIN,OFFSET, two finite numbers, GAIN not 0\n",
                          stderr);
                    return 2;
                }
                calibrationGiven = true;
            } else {
                if (!TemperatureUnit::fromCode(value, &measure.unit)) {
                    fputs("thermal-inspect: --unit must be C, F or K\n", stderr);
                    return 2;
                }
                unitGiven = true;
            }
        } else if (!optionsDone && SetupOptions::isOption(arg)) {
            if (!setup.parseOption(args, &i))
                return 2;
        } else if (!optionsDone && TrendInspector::isOption(arg)) {
            if (!trend.parseOption(args, &i))
                return 2;
        } else if (!optionsDone && MediaInspector::isOption(arg)) {
            if (!media.parseOption(args, &i))
                return 2;
        } else if (!optionsDone && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            fprintf(stderr, "thermal-inspect: unknown option %s (see --help)\n", qUtf8Printable(arg));
            return 2;
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        fputs("thermal-inspect: no file given (see --help)\n", stderr);
        return 2;
    }

    // What killed runs left where this one writes.
    QStringList outputFolders = media.outputFolders() << exportDir << measure.radiometry.tiffFolder();
    for (const auto &output : qAsConst(reportOutputs))
        outputFolders << QFileInfo(output.second).absolutePath();
    outputFolders.removeAll(QString());
    outputFolders.removeDuplicates();
    for (const QString &folder : qAsConst(outputFolders))
        LeftoverSweep::sweep(folder);
    if (setup.isRequested() || setup.partsGiven()) {
        if (!setup.isRequested() || !reportOutputs.isEmpty() || !exportDir.isEmpty() || !measure.measurements.isEmpty()
            || calibrationGiven || unitGiven || media.wantsOutput() || trend.isRequested()
            || !measure.findings.isEmpty() || measure.radiometry.anyGiven()
            || (setup.partsGiven() && !setup.isRequested())) {
            fputs("thermal-inspect: --setup, --apply-setup and --undo-apply go with no other option "
                  "(--parts only with --apply-setup)\n", stderr);
            return 2;
        }
        return setup.run(files);
    }
    if (setup.saveRequested() && (measure.measurements.isEmpty() || trend.isRequested() || !reportOutputs.isEmpty())) {
        fputs("thermal-inspect: --save-setup needs --measure\n", stderr);
        return 2;
    }

    if (!reportOutputs.isEmpty()) {
        if (!exportDir.isEmpty() || !measure.measurements.isEmpty() || calibrationGiven || unitGiven
            || media.wantsOutput() || trend.isRequested() || !measure.findings.isEmpty()) {
            fputs("thermal-inspect: --report, --odt and --xlsx go with no other option\n", stderr);
            return 2;
        }
        reportLanguage.apply();
        return writeReports(reportOutputs, files);
    }
    if (reportLanguage.isGiven()) {
        fputs("thermal-inspect: --language applies to --report, --odt and --xlsx\n", stderr);
        return 2;
    }

    if (const int status = checkRadiometry(measure, calibrationGiven, files, setup.saveRequested()))
        return status;
    calibrationGiven = calibrationGiven || measure.radiometry.pointsGiven();

    if (unitGiven && !calibrationGiven) {
        fputs("thermal-inspect: --unit needs --calibration (without one, values are raw)\n", stderr);
        return 2;
    }
    if (calibrationGiven && measure.measurements.isEmpty()) {
        fputs("thermal-inspect: --calibration and --unit apply to --measure\n", stderr);
        return 2;
    }

    if (trend.isRequested()) {
        if (measure.measurements.isEmpty() || !exportDir.isEmpty() || media.wantsOutput()) {
            fputs("thermal-inspect: --trend needs --measure, and goes with no export\n", stderr);
            return 2;
        }
        return trend.run(files, measure.measurements, measure.calibration, measure.unit);
    }
    if (!measure.findings.isEmpty() && measure.measurements.isEmpty()) {
        fputs("thermal-inspect: --delta and --building apply to --measure\n", stderr);
        return 2;
    }
    QString findingProblem;
    if (!measure.findings.prepare(measure.measurements, calibrationGiven, measure.unit, &findingProblem)) {
        fprintf(stderr, "thermal-inspect: %s\n", qUtf8Printable(findingProblem));
        return 2;
    }

    Inspector inspector(exportDir, measure);
    inspector.media = &media;
    int status = 0;
    for (const QString &path : files) {
        if (!inspector.inspect(path))
            status = 1;
        else if (setup.saveRequested()
                 && !SetupOptions::saveSetup(path, measure.measurements, measure.radiometry.parameters()))
            status = 1;
    }
    return status;
}
