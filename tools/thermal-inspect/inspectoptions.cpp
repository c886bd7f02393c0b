/*
 * Reads the thermal-inspect command line into InspectOptions. parse walks the arguments once:
 * plain words become files, and each option goes to the reader that owns it, which may consume the
 * next argument through the shared index. checkCombinations then runs after every argument is
 * read. It decides which options may go together, lets the radiometry options finish once the unit
 * is known, and finally prepares the findings against the measurements. Every failure stores a
 * message through refuse and returns false, which the caller turns into exit status 2.
 */
#include "inspectoptions.h"

#include "templateoptions.h"
#include "thermalframe.h"

#include <QFileInfo>
#include <QSize>

#include <cstring>

namespace {

// The first section of --help; helpText appends the other readers' sections after it, so this text
// ends where those begin.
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

// A name matches either exactly or followed by "=". For example, "--unit=F" matches but "--units"
// does not. Radiometry names are compared by the part before the first "=", so "--emissivity=0.9"
// is checked as "--emissivity", and an argument without "=" is checked whole.
bool isMeasureOption(const QString &arg)
{
    for (const char *name : {"--measure", "--calibration", "--unit", "--delta", "--building"}) {
        if (arg == QLatin1String(name) || arg.startsWith(QLatin1String(name) + QLatin1Char('=')))
            return true;
    }
    return RadiometryOptions::isOption(arg.section(QLatin1Char('='), 0, 0));
}

// Maps a problem from Measurement::parseList to the text after the item in the refusal. Any value
// not listed here, including a generic parse failure, falls back to the list of accepted item
// forms.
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

// Stores the message and returns false, so every check can end with "return refuse(...)". refusal
// must point to a string.
bool refuse(QString *refusal, const QString &text)
{
    *refusal = text;
    return false;
}

} // namespace

// Works on a NUL-terminated byte string rather than a QString, so the name is compared as a
// prefix. The character after it must be the end or "=": "--report=a.pdf" matches, "--reportx"
// does not.
bool InspectOptions::isReportOption(const char *arg)
{
    for (const char *name : {"--report", "--odt", "--xlsx"}) {
        const size_t n = strlen(name);
        if (strncmp(arg, name, n) == 0 && (arg[n] == 0 || arg[n] == '='))
            return true;
    }
    return false;
}

// The sections follow in this fixed order, with the findings and report headings inserted between
// them.
QByteArray InspectOptions::helpText()
{
    QByteArray text(HelpText);
    text += MediaInspector::helpText();
    text += TrendInspector::helpText();
    text += "\nFindings (with --measure):\n";
    text += FindingOptions::helpText();
    text += TemplateOptions::helpText();
    text += "\nReports:\n";
    text += ReportLanguage::helpText();
    text += SetupOptions::helpText();
    return text;
}

// TemplateOptions is asked first because it reads the whole line itself; nothing else in args is
// checked in that case.
bool InspectOptions::parse(const QStringList &args, InspectOptions *options, QString *refusal)
{
    InspectOptions &o = *options;
    if (TemplateOptions::isRequested(args)) {
        o.action = Template;
        o.arguments = args;
        return true;
    }
    bool optionsDone = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // After "--", every argument is a file. A lone "-" is also a file, as is any word not
        // starting with "-".
        if (optionsDone || !arg.startsWith(QLatin1Char('-')) || arg.size() == 1) {
            o.files << arg;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            o.action = Help;
            // Help returns at once, so arguments after it are never checked, even unknown ones.
            return true;
        } else if (arg == QLatin1String("--")) {
            optionsDone = true;
        } else if (arg == QLatin1String("--export") || arg.startsWith(QLatin1String("--export="))) {
            // A size of 8 means exactly "--export", so the value is the next argument. If
            // "--export" is the last argument, mid(9) gives an empty string, which is refused
            // below.
            if (arg.size() == 8 && i + 1 < args.size())
                o.exportDir = args.at(++i);
            else
                o.exportDir = arg.mid(9);
            if (o.exportDir.isEmpty())
                return refuse(refusal, QStringLiteral("--export needs a folder"));
        } else if (isReportOption(arg.toLocal8Bit().constData())) {
            // The option name is the part before "=". The value is either the next argument or the
            // text after "=", and an empty next argument is refused before it is consumed.
            const int equals = arg.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? arg : arg.left(equals);
            const QString needsName = name + QLatin1String(" needs a file name");
            if (equals < 0 && (i + 1 >= args.size() || args.at(i + 1).isEmpty()))
                return refuse(refusal, needsName);
            const QString value = equals < 0 ? args.at(++i) : arg.mid(equals + 1);
            // A value with no base name is refused. Examples are ".pdf" or a path ending in a
            // folder separator, because the report name is taken from completeBaseName later.
            if (value.isEmpty() || QFileInfo(value).completeBaseName().isEmpty())
                return refuse(refusal, needsName);
            // Kept with its option name and in order, so each output is written separately and the
            // same option may be given more than once.
            o.reportOutputs << qMakePair(name, value);
        } else if (ReportLanguage::isOption(arg)) {
            if (!o.reportLanguage.parse(args, &i, refusal))
                return false;
        } else if (isMeasureOption(arg)) {
            if (!o.parseMeasureOption(args, &i, refusal))
                return false;
        } else if (SetupOptions::isOption(arg)) {
            if (!o.setup.parseOption(args, &i, refusal))
                return false;
        } else if (TrendInspector::isOption(arg)) {
            if (!o.trend.parseOption(args, &i, refusal))
                return false;
        } else if (MediaInspector::isOption(arg)) {
            if (!o.media.parseOption(args, &i, refusal))
                return false;
        } else {
            return refuse(refusal, QStringLiteral("unknown option %1 (see --help)").arg(arg));
        }
    }
    // Files are checked only after the loop, so an option error is reported even when no file was
    // given.
    if (o.files.isEmpty())
        return refuse(refusal, QStringLiteral("no file given (see --help)"));
    return o.checkCombinations(refusal);
}

// "--measure SPEC" or "--measure=SPEC", likewise the calibration, the unit,
// the findings and the radiometry options.
bool InspectOptions::parseMeasureOption(const QStringList &args, int *i, QString *refusal)
{
    // The value comes from after "=" or from the next argument. "--measure=" therefore passes an
    // empty value on, while "--measure" as the last argument is refused.
    const QString &arg = args.at(*i);
    const int equals = arg.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? arg : arg.left(equals);
    if (equals < 0 && *i + 1 >= args.size())
        return refuse(refusal, arg + QLatin1String(" needs a value"));
    const QString value = equals < 0 ? args.at(++*i) : arg.mid(equals + 1);
    // Radiometry options are handed over raw; their values are interpreted by their own parser.
    if (RadiometryOptions::isOption(name))
        return measure.radiometry.parse(name, value, refusal);
    if (name == QLatin1String("--measure")) {
        QList<Measurement> parsed;
        QString item;
        // "box:...@emissivity=0.9": the suffix is read once the unit is known.
        QStringList plain;
        // Each ";"-separated piece contributes exactly one entry to measure.overrides, empty when
        // it has no "@" suffix. This keeps the suffixes in step with the pieces across repeated
        // --measure options.
        for (const QString &each : value.split(QLatin1Char(';'))) {
            QString suffix;
            plain << RadiometryOptions::stripOverrides(each, &suffix);
            measure.overrides << suffix;
        }
        // The frame size is passed so that parseList can clip items to it and detect items lying
        // wholly outside.
        const Measurement::Problem problem = Measurement::parseList(
            plain.join(QLatin1Char(';')), QSize(ThermalFrame::Width, ThermalFrame::Height), &parsed, &item);
        if (problem != Measurement::NoProblem)
            return refuse(refusal,
                          QStringLiteral("--measure: \"%1\": %2").arg(item, QLatin1String(measureProblem(problem))));
        // Repeated --measure options append, so items keep the order in which they were given
        // across all of them.
        measure.measurements << parsed;
        // The specs keep each item's text with its "@" suffix, as typed.
        measure.specs << value.split(QLatin1Char(';'));
    } else if (FindingOptions::isOption(name)) {
        measure.findings.take(name, value);
    } else if (name == QLatin1String("--calibration")) {
        // Exactly two comma-separated parts are needed. For example, "0.04,-273.15" gives a gain
        // of 0.04 and an offset of -273.15. A single "0.04" leaves gainOk false and is refused.
        const QStringList parts = value.split(QLatin1Char(','));
        bool gainOk = false, offsetOk = false;
        const double gain = parts.size() == 2 ? parts.at(0).trimmed().toDouble(&gainOk) : 0;
        const double offset = parts.size() == 2 ? parts.at(1).trimmed().toDouble(&offsetOk) : 0;
        measure.calibration = Calibration(gain, offset);
        if (!gainOk || !offsetOk || !measure.calibration.isValid())
            return refuse(refusal, QStringLiteral("--calibration needs GAIN,OFFSET, two finite numbers, GAIN not 0"));
        calibrationGiven = true;
    } else {
        if (!TemperatureUnit::fromCode(value, &measure.unit))
            return refuse(refusal, QStringLiteral("--unit must be C, F or K"));
        unitGiven = true;
    }
    return true;
}

// Which options go together, checked in the order a reader of the
// messages expects: the modes first, then the measurement's parts.
bool InspectOptions::checkCombinations(QString *refusal)
{
    // Measuring means at least one --measure item was parsed. The findings, the calibration and
    // the trend all depend on it.
    const bool measuring = !measure.measurements.isEmpty();
    // Set-up mode excludes every other option. --parts given without --apply-setup is refused here
    // too, even when nothing else is given.
    if (setup.isRequested() || setup.partsGiven()) {
        if (!setup.isRequested() || !reportOutputs.isEmpty() || !exportDir.isEmpty() || measuring || calibrationGiven
            || unitGiven || media.wantsOutput() || trend.isRequested() || !measure.findings.isEmpty()
            || measure.radiometry.anyGiven() || (setup.partsGiven() && !setup.isRequested()))
            return refuse(refusal, QStringLiteral("--setup, --apply-setup and --undo-apply go with no other option "
                                                  "(--parts only with --apply-setup)"));
        return true;
    }
    // Saving a set-up stores the measurements, so it needs them, and it cannot be combined with a
    // trend or a report.
    if (setup.saveRequested() && (!measuring || trend.isRequested() || !reportOutputs.isEmpty()))
        return refuse(refusal, QStringLiteral("--save-setup needs --measure"));
    // Report mode returns before the language check below, so it is the only mode in which
    // --language is accepted.
    if (!reportOutputs.isEmpty()) {
        // The object parameters too: a report would be written without them.
        if (!exportDir.isEmpty() || measuring || calibrationGiven || unitGiven || media.wantsOutput()
            || trend.isRequested() || !measure.findings.isEmpty() || measure.radiometry.anyGiven())
            return refuse(refusal, QStringLiteral("--report, --odt and --xlsx go with no other option"));
        return true;
    }
    if (reportLanguage.isGiven())
        return refuse(refusal, QStringLiteral("--language applies to --report, --odt and --xlsx"));

    RadiometryOptions &radiometry = measure.radiometry;
    // Joining every suffix gives an empty string only when no item carried an "@" override.
    const bool overrides = !measure.overrides.join(QString()).isEmpty();
    if (radiometry.anyGiven() || overrides) {
        if (!measuring)
            return refuse(refusal, QStringLiteral("--calibration-points and the object parameters apply to --measure"));
        // A typed calibration and fitted points are mutually exclusive, and the model choice
        // applies only to points.
        if (calibrationGiven && radiometry.pointsGiven())
            return refuse(refusal, QStringLiteral("--calibration and --calibration-points: give one of them"));
        if (calibrationGiven && radiometry.modelGiven())
            return refuse(refusal, QStringLiteral("--calibration-model applies to --calibration-points "
                                                  "(--calibration is linear)"));
        // Stored with a set-up, the parameters need no calibration yet.
        if (!calibrationGiven && !radiometry.pointsGiven() && !setup.saveRequested())
            return refuse(refusal, QStringLiteral("the object parameters need --calibration or --calibration-points "
                                                  "(without one, values are raw)"));
    }
    // finish runs even when no radiometry option was given. It receives the unit, the per-item
    // overrides and the measurements, and its refusal is passed on unchanged.
    if (!radiometry.finish(measure.unit, measure.overrides, &measure.measurements, refusal))
        return false;
    // Whether the points give a calibration is known per picture, when it runs.
    const bool temperatures = calibrationGiven || radiometry.pointsGiven();
    if (unitGiven && !temperatures)
        return refuse(refusal, QStringLiteral("--unit needs --calibration (without one, values are raw)"));
    if (temperatures && !measuring)
        return refuse(refusal, QStringLiteral("--calibration and --unit apply to --measure"));
    // A trend run returns before the findings are prepared.
    if (trend.isRequested()) {
        if (!measuring || !exportDir.isEmpty() || media.wantsOutput())
            return refuse(refusal, QStringLiteral("--trend needs --measure, and goes with no export"));
        return true;
    }
    if (!measure.findings.isEmpty() && !measuring)
        return refuse(refusal, QStringLiteral("--delta and --building apply to --measure"));
    // The last check. prepare matches --delta and --building against the measurement labels and
    // the unit, and its result becomes the result of the whole check.
    return measure.findings.prepare(measure.measurements, temperatures, measure.unit, refusal);
}
