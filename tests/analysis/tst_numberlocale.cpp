// Numbers people read: one formatter in the interface language, reports
// read back with real readers (pdftotext, odt2txt, openpyxl) in German and
// English, thermal-inspect's --language, the finding's extremes as object
// temperatures, building risks graded and the notes box kept whole.

#include "testsupport.h"

#include "buildingcheck.h"
#include "calibration.h"
#include "exportengine.h"
#include "findingevaluator.h"
#include "fixturewriter.h"
#include "isotherm.h"
#include "isothermpanel.h"
#include "numberlocale.h"
#include "picturestate.h"
#include "reportwriter.h"
#include "severityscheme.h"
#include "thermalframe.h"
#include "valuedisplay.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Result of a child process; status stays -1 and out and err stay empty when it did not finish in
// time or did not exit normally.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run runTool(const QString &tool, const QStringList &arguments)
{
    Run run;
    QProcess process;
    process.start(tool, arguments);
    // Waits at most 120 seconds; a process that cannot start also ends here with status -1.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    // Both streams are read as UTF-8 because reports and messages contain non-ASCII text.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool haveTool(const QString &tool)
{
    // Looks the tool up on PATH, so tests skip when a reader is absent instead of failing.
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

QString iniPath()
{
    // The ini the application reads its settings from; init() deletes it before each test.
    return TestSupport::documentsPath() + "/VELKThermal/SystemCON/IniFormat.ini";
}

void setSetting(const QString &key, const QString &value)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setValue(key, value);
    ini.sync();
}

// Raw 7000 + x + 3y: the coldest pixel is (0, 0), the hottest (319, 239).
qint32 rawAt(int x, int y)
{
    // Each step in x adds 1 and each step in y adds 3, so the minimum is 7000 at (0, 0) and the
    // maximum 7000 + 319 + 717 = 8036 at (319, 239).
    return 7000 + x + 3 * y;
}

// 0.01 x raw - 50 degrees Celsius: the frame runs from 20.00 to 30.36.
const double Gain = 0.01, Offset = -50;
// celsiusOf(7000) is 20.00 and celsiusOf(8036) is 30.36.
double celsiusOf(double raw)
{
    return Gain * raw + Offset;
}

QString writePicture(const QString &path)
{
    FixtureWriter::CameraPictureSpec spec;
    spec.remark = "Pipe joint";
    spec.photoSize = QSize(320, 240);
    spec.previewSize = QSize(160, 120);
    // Every pixel's raw value comes from rawAt, so the expected numbers below can be computed
    // exactly.
    spec.rawValue = rawAt;
    // An empty path signals a failed write to the callers.
    return FixtureWriter::writeCameraPicture(path, spec) ? path : QString();
}

// A box over x 10..109 and y 10..89, a difference against 20 degrees, an
// isotherm, building conditions with a tenth of a percent, a load.
PictureState setUp()
{
    PictureState state;
    // QRect(10, 10, 100, 80) spans x 10..109 and y 10..89, so its raw values run from 7040 (20.40
    // degrees) to 7376 (23.76).
    Measurement box = Measurement::box(QRect(10, 10, 100, 80));
    box.label = "Bx1";
    state.measurements << box;
    TemperatureDifference d;
    d.label = "Bx1";
    d.reference = TemperatureDifference::TypedTemperature;
    // The box is compared against a typed 20 degrees, not another measurement.
    d.typedCelsius = 20;
    state.differences << d;
    // The threshold is given raw: (25 + 50) / 0.01 = 7500, which is 25 degrees.
    state.isotherms << Isotherm::above((25 - Offset) / Gain, QColor(Qt::green));
    state.building.isSet = true;
    state.building.insideCelsius = 21;
    state.building.outsideCelsius = -5;
    // A humidity with a tenth, so the report must print a decimal separator for it.
    state.building.humidity = 45.5;
    state.finding.hasLoad = true;
    state.finding.loadPercent = 80;
    state.finding.location = "Panel 3";
    return state;
}

// Formats with fixed decimals and swaps the point for the expected separator: fixed(23.76, 2, ',')
// is "23,76".
QString fixed(double value, int decimals, char point)
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(point));
    return text;
}

} // namespace

class TestNumberLocale : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Removes what an earlier row wrote, so counts of written files and the empty-folder check see
    // only this run.
    QString freshFolder(const QString &name)
    {
        const QString folder = dir.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

    // The default state is built anew by setUp() on each call. The calibration is saved under
    // Q4815 and the state under the key derived from the file path, so an export finds both; any
    // failure returns an empty path.
    QString calibratedPicture(const QString &name, const PictureState &state = setUp())
    {
        const QString path = writePicture(dir.filePath(name));
        if (path.isEmpty())
            return path;
        Calibration::save("Q4815", Calibration(Gain, Offset));
        if (!state.save(PictureState::keyForFile(path)))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    void init()
    {
        // Each test starts without settings, without the calibration and without a language chosen
        // for the run, so nothing leaks from a previous row.
        QFile::remove(iniPath());
        Calibration::remove("Q4815");
        NumberLocale::setLanguage(QString());
    }

    void formatter_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expected");
        // German prints "22,82 K" and English "22.82 K" for 22.8249 at two decimals.
        QTest::newRow("German difference") << "German" << 22.8249 << 2 << "K" << "22,82 K";
        QTest::newRow("English difference") << "English" << 22.8249 << 2 << "K" << "22.82 K";
        // French prints no group separator: 12345.5 becomes "12345,5 %".
        QTest::newRow("French, no group separator") << "French" << 12345.5 << 1 << "%" << "12345,5 %";
        // -0.004 rounds to 0.00 and must show no minus sign.
        QTest::newRow("Spanish rounds to zero without a sign") << "Spanish" << -0.004 << 2 << QString::fromUtf8("℃")
                                                               << QString::fromUtf8("0,00 ℃");
        QTest::newRow("raw integer") << "German" << 12345.0 << 0 << "" << "12345";
        // Chinese and unknown languages format with a decimal point.
        QTest::newRow("Chinese and unknown values read as English") << "Chinese" << 0.5 << 1 << "" << "0.5";
        // NaN and infinity both give the no-value text instead of a number.
        QTest::newRow("no value is never nan") << "German" << qQNaN() << 2 << "K" << QString::fromUtf8("无值");
        QTest::newRow("infinity neither") << "English" << qInf() << 2 << "K" << QString::fromUtf8("无值");
    }

    void formatter()
    {
        QFETCH(QString, language);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, unit);
        QFETCH(QString, expected);
        const QLocale locale = NumberLocale::forLanguage(language);
        QCOMPARE(NumberLocale::withUnit(locale, value, decimals, unit), expected);
        // The settings' language is the default one; a run's choice wins.
        setSetting("setting/language", language);
        // With no language chosen for the run, shown() takes the language from the settings ini
        // written just before.
        QCOMPARE(NumberLocale::withUnit(NumberLocale::shown(), value, decimals, unit), expected);
        // A language set for the run overrides the settings: even in the English rows shown() then
        // uses ','.
        NumberLocale::setLanguage("German");
        QCOMPARE(NumberLocale::shown().decimalPoint(), QChar(','));
    }

    // With a calibration the details give object temperatures in the unit;
    // without one, raw values labelled so.
    void extremesFollowTheCalibration_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<int>("unit");
        QTest::newRow("raw") << false << int(TemperatureUnit::Celsius);
        QTest::newRow("celsius") << true << int(TemperatureUnit::Celsius);
        QTest::newRow("fahrenheit") << true << int(TemperatureUnit::Fahrenheit);
    }

    void extremesFollowTheCalibration()
    {
        QFETCH(bool, calibrated);
        QFETCH(int, unit);
        const QString path = writePicture(dir.filePath("extremes.jpg"));
        const ThermalFrame frame = ThermalFrame::load(path);
        QVERIFY(frame.isValid());
        // An empty Calibration gives raw values; the frame lets the display find the extremes.
        ValueDisplay display(calibrated ? Calibration(Gain, Offset) : Calibration(), ObjectParameters(),
                             TemperatureUnit::Unit(unit), &frame);
        display.setLocale(NumberLocale::forLanguage("German"));
        QMap<QString, QString> rows;
        // detailRows yields pairs of row title and text; the map lets them be looked up by title.
        for (const auto &row : ReportWriter::detailRows(frame, false, display))
            rows[row.first] = row.second;
        // The Fahrenheit row turns the hottest 30.36 degrees Celsius into 30.36 * 9 / 5 + 32 =
        // 86.648, printed "86,65" with the German locale, and the coldest 20.00 into "68,00".
        const auto inUnit = [unit](double raw) {
            const double c = celsiusOf(raw);
            return unit == TemperatureUnit::Fahrenheit ? c * 9 / 5 + 32 : c;
        };
        const QString symbol = TemperatureUnit::symbol(TemperatureUnit::Unit(unit));
        if (calibrated) {
            QCOMPARE(rows.value(QString::fromUtf8("最高点")),
                     "x 319, y 239: " + fixed(inUnit(rawAt(319, 239)), 2, ',') + " " + symbol);
            QCOMPARE(rows.value(QString::fromUtf8("最低点")), "x 0, y 0: " + fixed(inUnit(rawAt(0, 0)), 2, ',') + " " + symbol);
            QCOMPARE(rows.value(QString::fromUtf8("温度范围")), fixed(inUnit(rawAt(0, 0)), 2, ',') + " " + symbol
                         + QString::fromUtf8(" – ") + fixed(inUnit(rawAt(319, 239)), 2, ',') + " " + symbol);
            // With a calibration the raw-range row must be absent.
            QVERIFY(!rows.contains(QString::fromUtf8("原始值范围")));
        } else {
            // Without a calibration the extremes are the raw 8036 and 7000, without decimals and
            // with the raw label.
            QCOMPARE(rows.value(QString::fromUtf8("最高点")), QString::fromUtf8("x 319, y 239: 8036 原始值"));
            QCOMPARE(rows.value(QString::fromUtf8("原始值范围")), QString::fromUtf8("7000 – 8036"));
        }
    }

    // The reports in German print decimal commas and no decimal point; in
    // English the reverse. Numbers are the page's to the last digit.
    void reportsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<char>("point");
        QTest::newRow("German") << "German" << ',';
        QTest::newRow("English") << "English" << '.';
        QTest::newRow("Spanish") << "Spanish" << ',';
    }

    void reportsInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(char, point);
        if (!haveTool("pdftotext"))
            QSKIP("poppler-utils is not installed");
        setSetting("setting/language", language);
        const QString path = calibratedPicture("lang.jpg");
        ExportOptions options;
        options.mode = ExportOptions::OneReport;
        options.pdf = options.odt = options.xlsx = true;
        options.folder = freshFolder("lang-" + language);
        options.reportName = "report";
        // One report in each format, PDF, ODT and XLSX, so three files.
        const ExportResult result = ExportEngine({path}, options).run();
        QCOMPARE(result.written.size(), 3);

        const char other = point == ',' ? '.' : ',';
        // Matches a digit, the other language's separator and a digit: in German "23.76" would
        // match, while in English "x 319, y 239" does not, because a space follows its comma.
        const QRegularExpression wrong(QStringLiteral("\\d\\%1\\d").arg(QLatin1Char(other)));
        // The box's extremes and mean, the hottest pixel, the difference
        // against 20 degrees, the humidity and the f_Rsi limit.
        const double maximum = celsiusOf(rawAt(109, 89)), minimum = celsiusOf(rawAt(10, 10));
        // The mean of x over 10..109 is 59.5 and of y over 10..89 is 49.5, so the raw mean is
        // 7208, 22.080 degrees at three decimals.
        const double mean = celsiusOf(7000 + 59.5 + 3 * 49.5);
        // The difference 23.76 - 20 = 3.76 appears with one decimal as "3.8 K" or "3,8 K", the
        // humidity as "45.5 %" or "45,5 %", the f_Rsi limit as "0.70" or "0,70".
        const QStringList expected = {fixed(maximum, 2, point), fixed(minimum, 2, point), fixed(mean, 3, point),
                                      "x 319, y 239: " + fixed(celsiusOf(rawAt(319, 239)), 2, point),
                                      fixed(maximum - 20, 1, point) + " K", fixed(45.5, 1, point) + " %",
                                      fixed(0.70, 2, point)};
        QStringList texts = {runTool("pdftotext", {options.folder + "/report.pdf", "-"}).out};
        if (haveTool("odt2txt"))
            texts << runTool("odt2txt", {"--encoding=UTF-8", "--width=-1", options.folder + "/report.odt"}).out;
        for (const QString &raw : texts) {
            // simplified() collapses line breaks and runs of spaces from the readers, so numbers
            // split by layout still match.
            const QString text = raw.simplified();
            for (const QString &number : expected)
                QVERIFY2(text.contains(number), qPrintable(number + " missing in:\n" + text));
            const QRegularExpressionMatch match = wrong.match(text);
            QVERIFY2(!match.hasMatch(), qPrintable("\"" + match.captured() + "\" in:\n" + text));
        }

        // Runs the system python3; a nonzero status means openpyxl cannot be imported, and the
        // workbook check is skipped.
        if (runTool("/usr/bin/python3", {"-c", "import openpyxl"}).status != 0)
            QSKIP("python3-openpyxl is not installed");
        // Numbers stay numbers in the workbook; the texts follow the language.
        const Run book = runTool("/usr/bin/python3", {"-c", R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
numbers, texts = [], []
for row in sheet.iter_rows():
    for cell in row:
        if isinstance(cell.value, float):
            numbers.append([cell.value, cell.number_format])
        elif isinstance(cell.value, str):
            texts.append(cell.value)
print(json.dumps({"numbers": numbers, "texts": texts}))
)", options.folder + "/report.xlsx"});
        QVERIFY2(book.status == 0, qPrintable(book.err));
        const QJsonObject parsed = QJsonDocument::fromJson(book.out.toUtf8()).object();
        bool foundMaximum = false;
        for (const QJsonValue &cell : parsed.value("numbers").toArray()) {
            const QJsonArray pair = cell.toArray();
            // The maximum must be stored as a number formatted "0.00" in every language, not as
            // text.
            if (std::fabs(pair.at(0).toDouble() - maximum) < 1e-9 && pair.at(1).toString() == "0.00")
                foundMaximum = true;
        }
        QVERIFY2(foundMaximum, qPrintable(book.out.left(2000)));
        // String cells are joined as JSON text; the hottest-pixel line among them must use the
        // language's separator.
        const QString allTexts = QJsonDocument(parsed.value("texts").toArray()).toJson();
        QVERIFY2(allTexts.contains("x 319, y 239: " + fixed(celsiusOf(rawAt(319, 239)), 2, point)),
                 qPrintable(allTexts));
    }

    // thermal-inspect writes its reports in the settings' language, or the
    // one --language names.
    void commandLineLanguage_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("word"); // the title of the object parameters
        QTest::addColumn<char>("point");
        // The settings' language is used when no option is given; --language, with a separate or
        // an attached value, overrides it; zh gives the source texts with a point, fr a comma.
        QTest::newRow("German settings") << "German" << QStringList() << "Objektparameter" << ',';
        QTest::newRow("English settings") << "English" << QStringList() << "Object parameters" << '.';
        QTest::newRow("--language de over English") << "English" << QStringList{"--language", "de"} << "Objektparameter" << ',';
        QTest::newRow("--language=en over German") << "German" << QStringList{"--language=en"} << "Object parameters" << '.';
        QTest::newRow("--language zh, the source texts") << "German" << QStringList{"--language", "zh"}
                                                         << QString::fromUtf8("物体参数") << '.';
        QTest::newRow("--language fr") << "English" << QStringList{"--language", "fr"} << QString::fromUtf8("Paramètres de l’objet") << ',';
    }

    void commandLineLanguage()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, options);
        QFETCH(QString, word);
        QFETCH(char, point);
        if (!haveTool("pdftotext"))
            QSKIP("poppler-utils is not installed");
        // The tool is looked up in the build folder named by an environment variable; a missing
        // binary fails the test rather than skipping it.
        const QString binary = qEnvironmentVariable("VELK_BUILD_DIR") + "/bin/thermal-inspect";
        QVERIFY2(QFileInfo(binary).isExecutable(), qPrintable(binary));
        setSetting("setting/language", settings);
        const QString path = calibratedPicture("cli.jpg");
        const QString out = freshFolder("cli");
        // The language options come first, then the report path, then the picture.
        const Run run = runTool(binary, options + QStringList{"--report", out + "/r.pdf", path});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString text = runTool("pdftotext", {out + "/r.pdf", "-"}).out.simplified();
        QVERIFY2(text.contains(word), qPrintable(text));
        // The box maximum, 23.76, must appear with the expected separator.
        QVERIFY2(text.contains(fixed(celsiusOf(rawAt(109, 89)), 2, point)), qPrintable(text));
    }

    void commandLineLanguageRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Refused: an unknown code, a settings name in place of a code, --language as the last
        // option, and --language without --report.
        QTest::newRow("unknown code") << QStringList{"--language", "it", "--report", "OUT"};
        QTest::newRow("a settings value is no code") << QStringList{"--language=German", "--report", "OUT"};
        QTest::newRow("no value") << QStringList{"--report", "OUT", "--language"};
        QTest::newRow("without a report") << QStringList{"--language", "de"};
    }

    void commandLineLanguageRefused()
    {
        QFETCH(QStringList, arguments);
        const QString binary = qEnvironmentVariable("VELK_BUILD_DIR") + "/bin/thermal-inspect";
        const QString out = freshFolder("refused");
        // OUT is replaced by a report path inside the fresh folder.
        arguments.replaceInStrings("OUT", out + "/r.pdf");
        // The picture path is appended last, so in the "no value" row it directly follows
        // --language.
        const Run run = runTool(binary, arguments << writePicture(dir.filePath("refused.jpg")));
        // A refusal must end with exit code 2, name --language in the error and write nothing into
        // the folder.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("--language"), qPrintable(run.err));
        QVERIFY(QDir(out).isEmpty());
    }

    // A surface colder than the dew point or with f_Rsi under its limit
    // gives at least the class the scheme assigns to the risk, whatever
    // the differences or the chosen severity say.
    void buildingRisksAreGraded_data()
    {
        QTest::addColumn<double>("inside");
        QTest::addColumn<double>("outside");
        QTest::addColumn<double>("humidity");
        QTest::addColumn<bool>("chooseNone");
        QTest::addColumn<bool>("condensation");
        QTest::addColumn<bool>("mould");
        QTest::addColumn<int>("expected");
        // The coldest surface is 20.00 degrees, the box's 20.40.
        QTest::newRow("no risk") << 22.0 << 0.0 << 40.0 << false << false << false << int(SeverityScheme::None);
        QTest::newRow("mould only") << 30.0 << 0.0 << 30.0 << false << false << true << int(SeverityScheme::Possible);
        QTest::newRow("condensation only") << 25.0 << -100.0 << 95.0 << false << true << false
                                           << int(SeverityScheme::Probable);
        QTest::newRow("both") << 30.0 << 0.0 << 90.0 << false << true << true << int(SeverityScheme::Probable);
        QTest::newRow("chosen none is raised") << 30.0 << 0.0 << 30.0 << true << false << true
                                               << int(SeverityScheme::Possible);
    }

    void buildingRisksAreGraded()
    {
        QFETCH(double, inside);
        QFETCH(double, outside);
        QFETCH(double, humidity);
        QFETCH(bool, chooseNone);
        QFETCH(bool, condensation);
        QFETCH(bool, mould);
        QFETCH(int, expected);
        // The risks computed here, as a check of the table's rows.
        const double a = 17.62, b = 243.12;
        const double gamma = std::log(humidity / 100) + a * inside / (b + inside);
        const double dew = b * gamma / (a - gamma);
        // The coldest pixel of the whole frame, raw 7000, is 20.00 degrees.
        const double coldest = celsiusOf(rawAt(0, 0));
        QCOMPARE(coldest < dew, condensation);
        // f_Rsi = (surface - outside) / (inside - outside): "mould only" gives 20 / 30, about
        // 0.667, under 0.70, while "no risk" gives 20 / 22, about 0.91.
        QCOMPARE((coldest - outside) / (inside - outside) < 0.70, mould);

        PictureState state;
        Measurement box = Measurement::box(QRect(10, 10, 100, 80));
        box.label = "Bx1";
        state.measurements << box;
        state.building.isSet = true;
        state.building.insideCelsius = inside;
        state.building.outsideCelsius = outside;
        state.building.humidity = humidity;
        // Marks the severity as chosen by the user; the row still expects the risk to raise the
        // class to Possible.
        state.finding.severityOverridden = chooseNone;
        const QString path = writePicture(dir.filePath("building.jpg"));
        const ThermalFrame frame = ThermalFrame::load(path);
        const ValueDisplay display(Calibration(Gain, Offset), ObjectParameters(), TemperatureUnit::Celsius, &frame);
        // shownStatistics computes the measurements' statistics as the display shows them; the
        // evaluator grades from those.
        const FindingEvaluator evaluator(display, state, FindingEvaluator::shownStatistics(display, frame, state.measurements));
        QCOMPARE(evaluator.condensationRisk(), condensation);
        QCOMPARE(evaluator.mouldRisk(), mould);
        QCOMPARE(int(evaluator.severity(state.finding)), expected);
        // Only without a user choice must the automatic class equal the graded one.
        if (!chooseNone)
            QCOMPARE(int(evaluator.automaticClass()), expected);

        // The scheme's rows are the user's: a stricter class holds.
        SeverityScheme strict;
        // A stricter scheme maps condensation to Major and mould to Monitor; save() stores it and
        // load() must return the same scheme.
        strict.setRiskClass(SeverityScheme::CondensationRisk, SeverityScheme::Major);
        strict.setRiskClass(SeverityScheme::MouldRisk, SeverityScheme::Monitor);
        strict.save();
        QCOMPARE(SeverityScheme::load(), strict);
        const FindingEvaluator stricter(display, state, FindingEvaluator::shownStatistics(display, frame, state.measurements),
                                        SeverityScheme::load());
        // With the strict scheme condensation wins over mould ("both" gives Major), mould alone
        // gives Monitor, and no risk gives None.
        const int strictClass = condensation ? SeverityScheme::Major : mould ? SeverityScheme::Monitor : SeverityScheme::None;
        QCOMPARE(int(stricter.severity(state.finding)), strictClass);
    }

    // The report never calls a picture with a risk "no deficiency".
    void reportNamesTheRisk()
    {
        if (!haveTool("pdftotext"))
            QSKIP("poppler-utils is not installed");
        PictureState state = setUp();
        // Without differences only the building risk can raise the class.
        state.differences.clear();
        state.building.insideCelsius = 30;
        state.building.outsideCelsius = 0;
        state.building.humidity = 30; // mould risk only
        // The user chose None; the report must print Possible and name the mould risk instead.
        state.finding.severityOverridden = true;
        state.finding.severity = SeverityScheme::None;
        const QString path = calibratedPicture("risk.jpg", state);
        ExportOptions options;
        options.mode = ExportOptions::OneReport;
        options.pdf = true;
        options.templateName = "Electrical";
        options.folder = freshFolder("risk");
        options.reportName = "report";
        QCOMPARE(ExportEngine({path}, options).run().written.size(), 1);
        const QString text = runTool("pdftotext", {options.folder + "/report.pdf", "-"}).out.simplified();
        QVERIFY2(!text.contains(SeverityScheme::classText(SeverityScheme::None)), qPrintable(text));
        QVERIFY2(text.contains(SeverityScheme::classText(SeverityScheme::Possible)), qPrintable(text));
        QVERIFY2(text.contains(SeverityScheme::riskText(SeverityScheme::MouldRisk)), qPrintable(text));
    }

    // The notes box with its title is never split over two pages, however
    // long it is (up to a page).
    void notesBoxKeptWhole_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("templateName");
        // The electrical preset puts its summary above, once all pictures are in.
        for (const char *name : {"PDF 1", "Electrical"}) {
            // Rows from 8 to 40 note lines for each of the two presets.
            for (int lines : {8, 16, 24, 32, 40})
                QTest::addRow("%s, %d lines", name, lines) << lines << QString(name);
        }
    }

    void notesBoxKeptWhole()
    {
        QFETCH(int, lines);
        QFETCH(QString, templateName);
        if (!haveTool("pdftotext") || !haveTool("pdfinfo"))
            QSKIP("poppler-utils is not installed");
        PictureState state = setUp();
        QStringList notes;
        for (int i = 1; i <= lines; ++i)
            notes << QStringLiteral("note line %1").arg(i);
        // A marker ends the notes so the page holding their end can be found.
        notes << "END OF NOTES";
        state.finding.notes = notes.join('\n');
        const QString path = calibratedPicture("notes.jpg", state);
        ExportOptions options;
        options.mode = ExportOptions::OneReport;
        options.pdf = true;
        // Weather and wind go into the header and are looked for on page 1.
        options.header.weather = "Overcast";
        options.header.wind = "3 m/s NW";
        options.templateName = templateName;
        options.folder = freshFolder("notes");
        options.reportName = "report";
        QCOMPARE(ExportEngine({path}, options).run().written.size(), 1);
        const QString file = options.folder + "/report.pdf";
        // pdfinfo's "Pages:" line gives the page count.
        const QRegularExpressionMatch pages =
            QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption).match(runTool("pdfinfo", {file}).out);
        QVERIFY(pages.hasMatch());
        int titlePage = -1, endPage = -1;
        for (int page = 1; page <= pages.captured(1).toInt(); ++page) {
            // Each page is extracted alone (-f and -l equal) to tell which page holds what.
            const QString text = runTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), file, "-"}).out;
            // titlePage is the first page with the notes title, endPage the last one with the
            // marker; equal pages mean title and box were not split.
            if (text.contains(QString::fromUtf8("注释")) && titlePage < 0)
                titlePage = page;
            if (text.contains("END OF NOTES"))
                endPage = page;
            // The weather and wind of the header in the standard preset too.
            if (page == 1)
                QVERIFY2(text.contains("Overcast") && text.contains("3 m/s NW"), qPrintable(text));
        }
        QVERIFY(titlePage > 0);
        QCOMPARE(endPage, titlePage);
    }

    // A new kind keeps the band's colour; the two risks start in colours
    // of their own.
    void isothermKindKeepsItsColour()
    {
        const QString path = writePicture(dir.filePath("iso.jpg"));
        const ThermalFrame frame = ThermalFrame::load(path);
        IsothermPanel panel;
        panel.setDisplay(ValueDisplay(Calibration(Gain, Offset), ObjectParameters(), TemperatureUnit::Celsius, &frame));
        panel.setFrameRange(frame.minimum, frame.maximum);
        QList<Isotherm> bands;
        // Each emitted list is stored and fed back to the panel with one zero per band, so the
        // panel's table stays in step with bands.
        connect(&panel, &IsothermPanel::isothermsChanged, this, [&](const QList<Isotherm> &list) {
            bands = list;
            panel.setIsotherms(list, QVector<double>(list.size(), 0));
        });
        auto *mode = panel.findChild<QComboBox *>("isothermMode");
        auto *add = panel.findChild<QPushButton *>("isothermAdd");
        auto *table = panel.findChild<QTableWidget *>("isothermTable");
        QVERIFY(mode && add && table);

        // Selects the kind in the combo by its item data, then presses add.
        const auto addBand = [&](Isotherm::Mode kind) {
            mode->setCurrentIndex(mode->findData(int(kind)));
            add->click();
        };
        addBand(Isotherm::Above);
        table->selectRow(0);
        addBand(Isotherm::Condensation);
        addBand(Isotherm::MouldRisk);
        QCOMPARE(bands.size(), 3);
        // The two risk bands start in colours different from each other and from the first band.
        QVERIFY(bands.at(1).colour != bands.at(2).colour);
        QVERIFY(bands.at(1).colour != bands.at(0).colour);

        // With band 1 selected, a new kind changes the kind only.
        const QColor before = bands.at(1).colour;
        table->selectRow(1);
        // With row 1 selected, changing the combo changes that band's kind in place; its colour
        // must survive the change to Below and then to MouldRisk.
        mode->setCurrentIndex(mode->findData(int(Isotherm::Below)));
        QCOMPARE(bands.at(1).mode, Isotherm::Below);
        QCOMPARE(bands.at(1).colour, before);
        mode->setCurrentIndex(mode->findData(int(Isotherm::MouldRisk)));
        QCOMPARE(bands.at(1).colour, before);
    }
};

VELK_TEST_MAIN(TestNumberLocale)
#include "tst_numberlocale.moc"
