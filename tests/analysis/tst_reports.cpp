// Reports and exports read back with real readers: poppler's pdfinfo,
// pdftotext and pdffonts, odt2txt, and openpyxl for the workbooks.

#include "testsupport.h"
#include "documentreaders.h"
#include "privatemount.h"
#include "storedsettings.h"
#include "toolrun.h"

#include "analysisview.h"
#include "calibration.h"
#include "compareview.h"
#include "exportengine.h"
#include "fixturewriter.h"
#include "measurementstatistics.h"
#include "picturestate.h"
#include "reportdocument.h"
#include "reportitem.h"
#include "reportwriter.h"
#include "thermalframe.h"
#include "thermalimagewidget.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Passed both to PrivateMount::problem and to the test main macro at the end of the file.
const char *const NamespaceMarker = "VELK_TST_REPORTS_NS";
// Latin, Chinese and Cyrillic text with punctuation; tests look for it in PDF, ODT and workbook
// text.
const QString Remark = QString::fromUtf8("Ventil Köln, Façade; 北京 暖气片; Москва, щит");

using TestSupport::haveTool;
using TestSupport::pdfPages;
using TestSupport::pdfText;
using TestSupport::runTool;
using Run = TestSupport::ToolRun;

// Writes the value under the setting/ group through TestSupport::writeSetting.
void setSetting(const QString &key, const QString &value)
{
    TestSupport::writeSetting("setting/" + key, value);
}

// Writes a 320 x 240 camera picture with a 160 x 120 preview and returns its path, or an empty
// string if writing failed. Each raw value is the default plus seed * 37 plus (x * y) % 5, so
// different seeds give different pictures; at seed 2 and pixel (3, 4) the default rises by 74 + 2.
QString writePicture(const QString &path, int seed, const QByteArray &remark = "Pipe joint")
{
    FixtureWriter::CameraPictureSpec spec;
    spec.remark = remark;
    spec.photoSize = QSize(320, 240);
    spec.previewSize = QSize(160, 120);
    spec.rawValue = [seed](int x, int y) { return FixtureWriter::defaultRawValue(x, y) + seed * 37 + (x * y) % 5; };
    if (!FixtureWriter::writeCameraPicture(path, spec))
        return QString();
    return path;
}

// Saves the measurements, isotherms and scale as the stored state of the picture. Labels are
// assigned in order by Measurement::nextLabel from those already added, so a box then a spot
// become Bx1 and Sp1, and 70 boxes become Bx1 to Bx70, which pageBreaksKeepRowsWhole relies on.
void storeSetUp(const QString &picture, const QList<Measurement> &measurements,
                const QList<Isotherm> &isotherms = {}, const ColourScale &scale = ColourScale())
{
    PictureState state;
    for (Measurement m : measurements) {
        m.label = Measurement::nextLabel(m.kind, state.measurements);
        state.measurements << m;
    }
    state.isotherms = isotherms;
    state.scale = scale;
    // A QVERIFY failure here returns from this helper only; the calling test carries on.
    QVERIFY(state.save(PictureState::keyForFile(picture)));
}

// Lists plain files including hidden ones, sorted by name, so a leftover temporary or hidden file
// makes a comparison fail.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// One report named report, so the outputs are report.pdf, report.odt and report.xlsx, as chosen.
ExportOptions reportOptions(const QString &folder)
{
    ExportOptions options;
    options.mode = ExportOptions::OneReport;
    options.folder = folder;
    options.reportName = "report";
    return options;
}

} // namespace

class TestReports : public QObject
{
    Q_OBJECT

private:
    // Every picture and output of this object goes under this temporary folder.
    QTemporaryDir dir;

    QString picture(const QString &name, int seed = 0, const QByteArray &remark = "Pipe joint")
    {
        return writePicture(dir.filePath(name), seed, remark);
    }

    // Removes and recreates the folder, so each use starts from an empty folder even when an
    // earlier run or row used the same name.
    QString freshFolder(const QString &name)
    {
        const QString folder = dir.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The calibration saved under Q4815 by some tests is removed before all tests and after
        // each one, so tests without it see raw values.
        Calibration::remove("Q4815");
    }

    void cleanup()
    {
        Calibration::remove("Q4815");
    }

    // One report of several pictures, one of them unreadable, as PDF, ODT
    // and xlsx; texts in three scripts survive every format.
    void reportOfAll()
    {
        // A missing tool skips the test instead of failing it.
        if (!haveTool("pdfinfo") || !haveTool("pdftotext") || !haveTool("pdffonts"))
            QSKIP("poppler-utils is not installed");
        const QString first = picture("first.jpg", 1, Remark.toUtf8());
        const QString broken = dir.filePath("broken.jpg");
        // 5000 bytes of x are not a camera picture; the report must still give it a page.
        FixtureWriter::writeBytes(broken, QByteArray(5000, 'x'));
        const QString third = picture("third.jpg", 3);
        // Only the first picture has stored measurements and an isotherm.
        storeSetUp(first, {Measurement::box(QRect(10, 10, 50, 40)), Measurement::spot(QPoint(160, 120))},
                   {Isotherm::above(8500, Qt::green)});

        ExportOptions options = reportOptions(freshFolder("all"));
        options.pdf = options.odt = options.xlsx = true;
        options.header.company = QString::fromUtf8("Müller & Söhne");
        options.header.inspector = QString::fromUtf8("Иван Петров");
        options.header.customer = QString::fromUtf8("北京热力");
        ExportEngine engine({first, broken, third}, options);
        const ExportResult result = engine.run();
        // summary is printed on failure to show which output failed and why.
        QVERIFY2(result.failed.isEmpty(), qPrintable(result.summary(options.folder)));
        QCOMPARE(result.written.size(), 3);
        QCOMPARE(filesIn(options.folder), QStringList({"report.odt", "report.pdf", "report.xlsx"}));

        const QString pdf = options.folder + "/report.pdf";
        // One page per picture, the unreadable one included.
        QCOMPARE(pdfPages(pdf), 3);
        const QString page1 = pdfText(pdf, 1);
        for (const QString &expected : {Remark, QString::fromUtf8("Müller & Söhne"), QString::fromUtf8("Иван Петров"),
                                        QString::fromUtf8("北京热力"), QString("first.jpg"), QString("Sp1"), QString("Bx1")})
            QVERIFY2(page1.simplified().contains(expected.simplified()), qPrintable(expected + " missing in:\n" + page1));
        // The unreadable file's name must not appear on the first picture's page.
        QVERIFY2(!page1.contains("broken.jpg"), qPrintable(page1));
        // The unreadable picture is a page that says so, with its name.
        const QString page2 = pdfText(pdf, 2);
        QVERIFY2(page2.contains("broken.jpg"), qPrintable(page2));
        QVERIFY(page2.contains(QString::fromUtf8("无法读取此文件")));
        QVERIFY(pdfText(pdf, 3).contains("third.jpg"));
        // Every font is embedded.
        const QStringList fontLines = runTool("pdffonts", {pdf}).out.split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontLines.isEmpty());
        for (const QString &line : fontLines)
            QVERIFY2(line.contains(QRegularExpression("\\byes\\b")), qPrintable(line));

        // The ODT check runs only where odt2txt is installed.
        if (haveTool("odt2txt")) {
            const QString odt = runTool("odt2txt", {"--encoding=UTF-8", options.folder + "/report.odt"}).out;
            QVERIFY2(odt.simplified().contains(Remark.simplified()), qPrintable(odt));
            QVERIFY(odt.contains("broken.jpg"));
            QVERIFY(odt.contains(QString::fromUtf8("Иван Петров")));
        }
    }

    // The measurement table is in the unit of the page: temperatures with
    // a calibration, raw values (and labelled so) without.
    void tableInPageUnit_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QString>("symbol");
        // The uncalibrated row asks for Celsius but must still label its values as raw.
        QTest::newRow("raw") << false << QString::fromUtf8("℃");
        QTest::newRow("celsius") << true << QString::fromUtf8("℃");
        QTest::newRow("fahrenheit") << true << QString::fromUtf8("℉");
        QTest::newRow("kelvin") << true << QString("K");
    }

    void tableInPageUnit()
    {
        QFETCH(bool, calibrated);
        QFETCH(QString, symbol);
        if (!haveTool("pdftotext"))
            QSKIP("poppler-utils is not installed");
        const QString path = picture("units.jpg", 5);
        const Measurement box = Measurement::box(QRect(20, 30, 100, 80));
        storeSetUp(path, {box});
        // Scale 0.01 and offset -50, saved only for calibrated rows; otherwise the default
        // Calibration gives the expected values.
        const Calibration calibration(0.01, -50);
        if (calibrated)
            Calibration::save("Q4815", calibration);

        ExportOptions options;
        options.mode = ExportOptions::PerPicture;
        options.pdf = true;
        options.folder = freshFolder("units");
        options.unit = TemperatureUnit::fromSymbol(symbol);
        const ExportResult result = ExportEngine({path}, options).run();
        QCOMPARE(result.written.size(), 1);
        const QString text = pdfText(result.written.first()).simplified();

        const MeasurementStatistics raw = MeasurementStatistics::compute(ThermalFrame::load(path), box);
        // Expected values: the box's raw statistics converted with the same calibration and unit
        // the export uses.
        const MeasurementStatistics shown = (calibrated ? calibration : Calibration()).convert(raw, options.unit);
        const QString unitText = calibrated ? symbol : QString::fromUtf8("原始值");
        QVERIFY2(text.contains(QString::fromUtf8("值/平均 (%1)").arg(unitText)), qPrintable(text));
        // Calibrated values get 2 decimals and raw ones none; the mean gets one more, so a raw
        // mean shows 1 decimal and a calibrated mean 3.
        const int decimals = calibrated ? 2 : 0;
        QVERIFY2(text.contains(QString::number(shown.mean, 'f', decimals + 1)), qPrintable(text));
        QVERIFY(text.contains(QString::number(shown.maximum, 'f', decimals)));
        // An uncalibrated page also carries a note that it is not calibrated.
        if (!calibrated)
            QVERIFY(text.contains(QString::fromUtf8("未经校准")));
    }

    // A long table goes on over pages; no row is split between two.
    void pageBreaksKeepRowsWhole()
    {
        if (!haveTool("pdftotext"))
            QSKIP("poppler-utils is not installed");
        const QString path = picture("many.jpg", 7);
        QList<Measurement> boxes;
        // Positions and sizes vary, from 20 x 10 up to 26 x 14, so pixel counts differ between
        // boxes.
        for (int i = 0; i < 70; ++i)
            boxes << Measurement::box(QRect(i % 60, i % 50, 20 + i % 7, 10 + i % 5));
        storeSetUp(path, boxes);
        ExportOptions options = reportOptions(freshFolder("many"));
        options.pdf = true;
        // The same picture twice gives 140 rows, enough for at least four pages.
        const ExportResult result = ExportEngine({path, path}, options).run();
        QCOMPARE(result.written.size(), 1);
        const QString pdf = result.written.first();
        const int pages = pdfPages(pdf);
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));

        const ThermalFrame frame = ThermalFrame::load(path);
        QMap<QString, int> seen;
        for (int page = 1; page <= pages; ++page) {
            // Every line that begins with a box label must be one whole row, ending with that
            // box's pixel count.
            for (const QString &line : pdfText(pdf, page, true).split('\n')) {
                const QRegularExpressionMatch m = QRegularExpression("^\\s*(Bx\\d+)\\s").match(line);
                if (!m.hasMatch())
                    continue;
                // Bx12 gives index 11, since labels start at Bx1 in the order of the boxes.
                const int index = m.captured(1).mid(2).toInt() - 1;
                // The whole row on one line of one page: label to pixel count.
                const int count = MeasurementStatistics::compute(frame, boxes.at(index)).count;
                QVERIFY2(line.trimmed().endsWith(QString::number(count)), qPrintable(line));
                seen[m.captured(1)]++;
            }
        }
        // Every one of the 70 labels was seen.
        QCOMPARE(seen.size(), 70);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QCOMPARE(it.value(), 2); // once per copy of the picture
    }

    // Cells hold numbers, the frame sheet holds the reader's 240 x 320
    // values (raw or converted) and the unit.
    void workbook_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::newRow("raw") << false;
        QTest::newRow("calibrated") << true;
    }

    void workbook()
    {
        QFETCH(bool, calibrated);
        if (!TestSupport::haveOpenpyxl())
            QSKIP("python3-openpyxl is not installed");
        const QString path = picture("book.jpg", 9, Remark.toUtf8());
        storeSetUp(path, {Measurement::box(QRect(0, 0, 320, 240)), Measurement::line(QPoint(0, 0), QPoint(319, 239))},
                   {Isotherm::interval(7500, 8000, Qt::red)});
        const Calibration calibration(0.02, -120);
        if (calibrated)
            Calibration::save("Q4815", calibration);
        ExportOptions options;
        options.mode = ExportOptions::PerPicture;
        options.xlsx = true;
        options.unit = TemperatureUnit::Kelvin;
        options.folder = freshFolder(QString("book-%1").arg(calibrated));
        const ExportResult result = ExportEngine({path}, options).run();
        QCOMPARE(result.written.size(), 1);

        const ThermalFrame frame = ThermalFrame::load(path);
        const QString expected = dir.filePath("expected.csv");
        // The CSV from ReportWriter::csvText, made with the same calibration and unit, is the
        // reference for every frame cell; its first row is a heading, which the script skips
        // through rows[1 + y].
        FixtureWriter::writeBytes(expected, ReportWriter::csvText(frame, calibrated ? calibration : Calibration(),
                                                                  options.unit));
        // Arguments are the workbook, the reference CSV, the expected unit text and the remark.
        // Frame values start at row 4, column 1, 240 rows by 320 columns, so row 244 must be
        // empty. A calibrated cell may differ from the CSV by up to 0.005 and shows two decimals.
        // Rows Bx1 and Li1 hold eight numeric cells each, giving the 16 numbers counted, and two
        // images lie under xl/media.
        const QString script = QStringLiteral(R"PY(
import csv, sys, zipfile, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
summary, frame = book.worksheets[0], book.worksheets[1]
assert len(book.worksheets) == 2, book.sheetnames
assert frame['B2'].value == sys.argv[3], frame['B2'].value
rows = list(csv.reader(open(sys.argv[2], encoding='utf-8')))
calibrated = sys.argv[3] == 'K'
# Temperatures: every digit in the cell, two shown; raw values as they are.
shown = '0.00' if calibrated else 'General'
for y in range(240):
    for x in range(320):
        cell = frame.cell(row=4 + y, column=1 + x)
        assert cell.data_type == 'n', (y, x, cell.value)
        assert abs(cell.value - float(rows[1 + y][x])) <= (0.005 + 1e-9 if calibrated else 0), (y, x, cell.value, rows[1 + y][x])
        assert cell.number_format == shown, (y, x, cell.number_format)
assert frame.cell(row=244, column=1).value is None
texts = [str(c.value) for r in summary.iter_rows() for c in r if c.value is not None]
assert sys.argv[4] in texts, texts
numbers = 0
previous = None
for r in summary.iter_rows():
    if r[0].value == 'Bx1':
        # The table's header: mean, minimum and maximum carry the unit.
        heads = [str(c.value) for c in previous[2:5]]
        assert all(h.endswith(' (%s)' % sys.argv[3]) for h in heads), heads
    if r[0].value in ('Bx1', 'Li1'):
        for c in r[2:10]:
            assert c.data_type == 'n' and isinstance(c.value, (int, float)), (r[0].value, c.value)
            numbers += 1
        for c in r[2:5]:
            assert c.number_format == shown, (r[0].value, c.number_format)
    previous = r
assert numbers == 16, (numbers, [[c.value for c in r][:3] for r in summary.iter_rows()])
media = [n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith('xl/media/')]
assert len(media) == 2, media
print('ok')
)PY");
        // Calibrated rows expect K, since options.unit is Kelvin; otherwise the raw-value label.
        const Run run = TestSupport::runPython(script, {result.written.first(), expected,
                                                     calibrated ? QString("K") : QString::fromUtf8("原始值"), Remark});
        QVERIFY2(run.status == 0 && run.out.trimmed() == "ok", qPrintable(run.err + run.out));
    }

    // An existing file keeps its content; the export takes the next name.
    void existingFilesAreKept()
    {
        const QString path = picture("IR_1.jpg", 2);
        const QString folder = freshFolder("keep");
        FixtureWriter::writeBytes(folder + "/IR_1.png", "mine");
        FixtureWriter::writeBytes(folder + "/IR_1_1.png", "mine too");
        ExportOptions options;
        options.mode = ExportOptions::PerPicture;
        options.png = options.csv = true;
        options.folder = folder;
        // Round one: IR_1.csv is free, while IR_1.png and IR_1_1.png exist, so the PNG becomes
        // IR_1_2.png. Round two: IR_1.csv is now taken, giving IR_1_1.csv, and the PNG goes to
        // IR_1_3.png. Each format finds its next free name on its own.
        for (int round = 0; round < 2; ++round)
            QCOMPARE(ExportEngine({path}, options).run().written.size(), 2);
        QCOMPARE(filesIn(folder), QStringList({"IR_1.csv", "IR_1.png", "IR_1_1.csv", "IR_1_1.png", "IR_1_2.png",
                                               "IR_1_3.png"}));
        QFile kept(folder + "/IR_1.png");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The file that was there first keeps its bytes.
        QCOMPARE(kept.readAll(), QByteArray("mine"));
        QVERIFY(!QImage(folder + "/IR_1_3.png").isNull());
    }

    // Cancelled while the report is printed: no file at all; cancelled
    // between pictures: the finished files are whole, nothing else is there.
    void cancelLeavesNoPartialFile()
    {
        QStringList paths;
        for (int i = 0; i < 4; ++i)
            paths << picture(QString("c%1.jpg").arg(i), i);

        ExportOptions options = reportOptions(freshFolder("cancel-report"));
        options.pdf = options.xlsx = true;
        ExportEngine report(paths, options);
        // Cancels on the first progress message containing 页; afterwards no output of either
        // format may remain.
        connect(&report, &ExportEngine::progress, &report, [&report](int, int, const QString &current) {
            if (current.contains(QString::fromUtf8("页")))
                report.cancel();
        });
        const ExportResult cancelled = report.run();
        QVERIFY(cancelled.cancelled);
        QVERIFY(cancelled.written.isEmpty());
        QCOMPARE(filesIn(options.folder), QStringList());

        ExportOptions each;
        each.mode = ExportOptions::PerPicture;
        each.csv = true;
        each.folder = freshFolder("cancel-each");
        ExportEngine perPicture(paths, each);
        // Cancelling when the done count reaches 3 must leave only c0.csv and c1.csv, each whole.
        connect(&perPicture, &ExportEngine::progress, &perPicture, [&perPicture](int done, int, const QString &) {
            if (done == 3)
                perPicture.cancel();
        });
        const ExportResult partly = perPicture.run();
        QVERIFY(partly.cancelled);
        QCOMPARE(filesIn(each.folder), QStringList({"c0.csv", "c1.csv"}));
        for (const QString &name : filesIn(each.folder)) {
            QFile csv(each.folder + "/" + name);
            QVERIFY(csv.open(QIODevice::ReadOnly));
            // 241 lines: one heading plus one line per row of the 240-row frame.
            QCOMPARE(csv.readAll().count('\n'), 241);
        }
    }

    // A folder that cannot be written is reported before any picture is read.
    void unwritableFolderRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("below a plain file") << "file";
        QTest::newRow("read-only file system") << "readonly";
    }

    void unwritableFolderRefused()
    {
        QFETCH(QString, kind);
        QString folder;
        // A folder below a plain file cannot be created.
        if (kind == "file") {
            FixtureWriter::writeBytes(dir.filePath("plain"), "x");
            folder = dir.filePath("plain/reports");
        } else {
            // problem gives the reason a private mount cannot be made here, or an empty string
            // when it can.
            const QString why = PrivateMount::problem(NamespaceMarker);
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            folder = freshFolder("readonly");
            // A 1 MB tmpfs, remounted read-only.
            QVERIFY(PrivateMount::mountTmpfs(folder, "size=1m"));
            QVERIFY(PrivateMount::remountReadOnly(folder));
        }
        QVERIFY(!ExportEngine::folderProblem(folder).isEmpty());
        ExportOptions options = reportOptions(folder);
        options.pdf = true;
        ExportEngine engine({picture("ro.jpg")}, options);
        QSignalSpy progress(&engine, &ExportEngine::progress);
        const ExportResult result = engine.run();
        QVERIFY(result.written.isEmpty());
        QCOMPARE(result.failed.size(), 1);
        // No progress at all: the folder is refused before any picture is read.
        QCOMPARE(progress.count(), 0);
        // Only the read-only case mounted anything.
        if (kind == "readonly")
            PrivateMount::unmount(folder);
    }

    // On a full disk what was finished stays whole, the file being written
    // is removed, and each failure says why.
    void fullDisk_data()
    {
        QTest::addColumn<bool>("report");
        QTest::newRow("per picture") << false;
        QTest::newRow("one report") << true;
    }

    void fullDisk()
    {
        QFETCH(bool, report);
        const QString why = PrivateMount::problem(NamespaceMarker);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QStringList paths;
        for (int i = 0; i < 6; ++i)
            paths << picture(QString("full%1.jpg").arg(i), i);
        const QString folder = freshFolder(report ? "full-report" : "full-each");
        QVERIFY(PrivateMount::mountTmpfs(folder, "size=1m"));
        ExportOptions options;
        if (report) {
            options = reportOptions(folder);
            options.pdf = options.xlsx = true;
            // Most of the space taken: neither document fits.
            FixtureWriter::writeBytes(folder + "/filler", QByteArray(1000 * 1024, 'f'));
        } else {
            options.mode = ExportOptions::PerPicture;
            options.csv = true; // some 400 KB each: two fit
            options.folder = folder;
        }
        const ExportResult result = ExportEngine(paths, options).run();
        // whole collects the files left with all 241 lines; requiring left == whole means no
        // cut-off file stayed behind.
        QStringList left = filesIn(folder), whole;
        left.removeAll("filler");
        for (const QString &name : left) {
            QFile csv(folder + "/" + name);
            if (csv.open(QIODevice::ReadOnly) && csv.readAll().count('\n') == 241)
                whole << name;
        }
        // Unmounted before the checks, since a failing check returns at once and would leave the
        // mount in place.
        PrivateMount::unmount(folder);
        QVERIFY2(!result.failed.isEmpty(), qPrintable(result.summary(folder)));
        for (const auto &failure : result.failed)
            QVERIFY2(!failure.second.isEmpty(), qPrintable(result.summary(folder)));
        QVERIFY2(left == whole, qPrintable(left.join(", ")));
        // Each written file is still there, and nothing else is.
        QCOMPARE(left.size(), result.written.size());
        if (report) {
            QVERIFY(result.written.isEmpty());
        } else {
            QVERIFY2(!result.written.isEmpty(), qPrintable(result.summary(folder)));
            // The first failure's reason must mention space.
            QVERIFY2(result.failed.first().second.contains("space", Qt::CaseInsensitive),
                     qPrintable(result.summary(folder)));
        }
    }

    // Per picture, an unreadable file fails with its name and why.
    void unreadableFileFailsPerPicture()
    {
        const QString broken = dir.filePath("notacamera.jpg");
        FixtureWriter::writeBytes(broken, QByteArray(100, 'x'));
        ExportOptions options;
        options.mode = ExportOptions::PerPicture;
        options.png = true;
        options.folder = freshFolder("unreadable");
        const ExportResult result = ExportEngine({broken}, options).run();
        QVERIFY(result.written.isEmpty());
        QCOMPARE(result.failed.size(), 1);
        // A failure pairs the output name it would have written with a reason naming the source
        // file.
        QCOMPARE(result.failed.first().first, QString("notacamera.png"));
        QVERIFY(result.failed.first().second.contains("notacamera.jpg"));
        QCOMPARE(filesIn(options.folder), QStringList());
    }

    // The second picture shares the first one's palette and scale; copied
    // measurements land on the same frame coordinates and are kept.
    void compare()
    {
        const QString leftPath = picture("left.jpg", 0);
        FixtureWriter::CameraPictureSpec hot;
        // Raw values from 9000 upwards, above the left picture's, so the shared scale must stretch
        // to cover both.
        hot.rawValue = [](int x, int y) { return 9000 + x + y; };
        const QString rightPath = dir.filePath("right.jpg");
        QVERIFY(FixtureWriter::writeCameraPicture(rightPath, hot));
        storeSetUp(leftPath, {Measurement::box(QRect(5, 6, 30, 20)), Measurement::spot(QPoint(100, 50))});

        AnalysisView view(leftPath);
        view.setPaletteKind(ThermalPalette::Rainbow);
        CompareView compare(&view, rightPath);
        QVERIFY(compare.isValid());
        QCOMPARE(compare.paletteKind(), ThermalPalette::Rainbow);
        const ThermalFrame left = ThermalFrame::load(leftPath), right = ThermalFrame::load(rightPath);
        // Automatic: a scale covering both.
        QVERIFY(compare.sharedScale().manual);
        QCOMPARE(compare.sharedScale().low, double(qMin(left.minimum, right.minimum)));
        QCOMPARE(compare.sharedScale().high, double(qMax(left.maximum, right.maximum)));
        // Manual on the first: that one.
        view.setScale(ColourScale::fixed(7100, 7900));
        QCOMPARE(compare.sharedScale(), ColourScale::fixed(7100, 7900));

        // Both stored measurements are copied and saved for the right picture; a second call finds
        // them already there and copies none.
        QCOMPARE(compare.copyToSecond(), 2);
        QCOMPARE(compare.copyToSecond(), 0); // nothing twice
        PictureState stored;
        QCOMPARE(stored.load(PictureState::keyForFile(rightPath), QSize(320, 240)), PictureState::Loaded);
        QCOMPARE(stored.measurements.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const Measurement &a = view.pictureState().measurements.at(i);
            const Measurement &b = stored.measurements.at(i);
            QCOMPARE(b.kind, a.kind);
            QCOMPARE(b.start, a.start);
            QCOMPARE(b.size, a.size);
        }

        // What is placed on the page shows beside at once.
        auto *shownFirst = compare.findChild<ThermalImageWidget *>("compareFirst");
        QVERIFY(shownFirst);
        // A measurement added on the page shows at once in the compare widget: 2 + 1 = 3.
        view.addMeasurement(Measurement::line(QPoint(0, 0), QPoint(50, 50)));
        QCOMPARE(shownFirst->measurements().size(), 3);
        // Back the other way, through the page.
        CompareView again(&view, rightPath);
        // A new CompareView copies only the new line; copying back adds nothing, since the page
        // already holds all three.
        QCOMPARE(again.copyToSecond(), 1);
        const int before = view.pictureState().measurements.size();
        QCOMPARE(again.copyToFirst(), 0);
        QCOMPARE(view.pictureState().measurements.size(), before);

        // A file that is not a picture opens no window.
        const QString junk = dir.filePath("junk.jpg");
        FixtureWriter::writeBytes(junk, "junk");
        // The junk file raises a modal dialog, accepted here, and compareWith returns null.
        TestSupport::answerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); });
        QVERIFY(!view.compareWith(junk));
        QWidget *window = view.compareWith(rightPath);
        QVERIFY(window);
        QVERIFY(window->findChild<CompareView *>());
        window->close();
    }

    void copyToFirstGoesThroughThePage()
    {
        const QString leftPath = picture("l2.jpg", 1);
        const QString rightPath = picture("r2.jpg", 2);
        storeSetUp(rightPath, {Measurement::ellipse(QRect(40, 40, 60, 30))});
        AnalysisView view(leftPath);
        CompareView compare(&view, rightPath);
        // The ellipse copied to the first picture is on the page, has statistics and is stored.
        QCOMPARE(compare.copyToFirst(), 1);
        QCOMPARE(view.pictureState().measurements.size(), 1);
        QCOMPARE(view.pictureState().measurements.first().area(), QRect(40, 40, 60, 30));
        QCOMPARE(view.statistics().size(), 1);
        PictureState stored;
        QCOMPARE(stored.load(PictureState::keyForFile(leftPath), QSize(320, 240)), PictureState::Loaded);
        QCOMPARE(stored.measurements.size(), 1);
    }

    // Each file is on the disk before it takes its final name: a power cut
    // must not leave an empty report there. strace shows the order of the
    // system calls.
    void filesSyncedBeforeTheirName()
    {
        if (!haveTool("strace"))
            QSKIP("strace is not installed");
        const QString binary = TestSupport::thermalInspectPath();
        const QString a = picture("sync-a.jpg", 1);
        const QString out = freshFolder("sync");
        const QString log = out + "/strace.log";
        // Logs only the open, link, sync, close and rename calls of the command-line tool and its
        // child processes.
        Run run = runTool("strace", {"-f", "-qq", "-o", log, "-e", "trace=openat,linkat,fsync,fdatasync,close,rename,renameat,renameat2",
                                     binary, "--report", out + "/r.pdf", "--odt=" + out + "/r.odt", "--xlsx", out + "/r.xlsx", a});
        // Where ptrace is not allowed, strace fails and the test is skipped.
        if (run.status != 0 && run.err.contains("ptrace"))
            QSKIP(qPrintable("strace cannot trace here: " + run.err));
        QVERIFY2(run.status == 0, qPrintable(run.err));

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Matches openat result lines, capturing path, flags and the returned fd.
        const QRegularExpression opened("openat\\(AT_FDCWD, \"([^\"]+)\", ([A-Z_|]+).*\\) = (\\d+)$");
        const QRegularExpression synced("(?:fsync|fdatasync)\\((\\d+)");
        const QRegularExpression closed("close\\((\\d+)\\)");
        // Counts only successful renames from a .part path.
        const QRegularExpression renamedTo("rename(?:at2?)?\\((?:AT_FDCWD, )?\"([^\"]+\\.part)\", (?:AT_FDCWD, )?\"([^\"]+)\".*\\) = 0$");
        const QRegularExpression linked("linkat\\(AT_FDCWD, \"/proc/self/fd/(\\d+)\", AT_FDCWD, \"([^\"]+)\".*\\) = 0$");
        // A file is known by the path it was opened under, or, opened
        // without a name (O_TMPFILE), by its open; linkat names it later.
        QHash<QString, QString> fdFile, pathFile;
        QHash<QString, bool> onDisk;   // since its last open for writing
        QStringList renamed;
        int unnamed = 0;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
            QRegularExpressionMatch m;
            if ((m = opened.match(line)).hasMatch()) {
                // O_TMPFILE opens have no path of their own, so they get keys #1, #2 and so on.
                const QString key = m.captured(2).contains("O_TMPFILE") ? QString("#%1").arg(++unnamed) : m.captured(1);
                fdFile.insert(m.captured(3), key);
                pathFile.insert(m.captured(1), key);
                // WR matches both O_WRONLY and O_RDWR; any open for writing marks the file
                // unsynced.
                if (m.captured(2).contains("WR"))
                    onDisk[key] = false;
            } else if ((m = linked.match(line)).hasMatch()) {
                // linkat through /proc/self/fd names the unnamed file, under the key held by that
                // fd.
                pathFile.insert(m.captured(2), fdFile.value(m.captured(1)));
            } else if ((m = synced.match(line)).hasMatch()) {
                if (fdFile.contains(m.captured(1)))
                    onDisk[fdFile.value(m.captured(1))] = true;
            } else if ((m = closed.match(line)).hasMatch()) {
                fdFile.remove(m.captured(1));
            } else if ((m = renamedTo.match(line)).hasMatch()) {
                // The .part file must have been synced since its last open for writing.
                QVERIFY2(onDisk.value(pathFile.value(m.captured(1))), qPrintable("renamed without a sync: " + line));
                renamed << QFileInfo(m.captured(2)).fileName();
            }
        }
        renamed.sort();
        // All three reports must reach their final names by rename.
        QCOMPARE(renamed, (QStringList{"r.odt", "r.pdf", "r.xlsx"}));
    }

    void commandLine()
    {
        if (!haveTool("pdfinfo"))
            QSKIP("poppler-utils is not installed");
        const QString binary = TestSupport::thermalInspectPath();
        QVERIFY2(QFileInfo(binary).isExecutable(), qPrintable(binary));
        const QString a = picture("cli-a.jpg", 1, Remark.toUtf8());
        const QString b = picture("cli-b.jpg", 2);
        const QString out = freshFolder("cli");

        // Report, ODT and workbook with two pictures; the tool prints each written path on its own
        // line.
        Run run = runTool(binary, {"--report", out + "/r.pdf", "--odt=" + out + "/r.odt", "--xlsx", out + "/r.xlsx", a, b});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts),
                 QStringList({out + "/r.pdf", out + "/r.odt", out + "/r.xlsx"}));
        QCOMPARE(pdfPages(out + "/r.pdf"), 2);
        QVERIFY(pdfText(out + "/r.pdf").simplified().contains(Remark.simplified()));

        // Never over an existing file; an unreadable file gets its page and status 1.
        const QString missing = dir.filePath("gone.jpg");
        // r.pdf exists, so the tool writes r_1.pdf; the missing picture gets a page, a message on
        // stderr and exit status 1.
        run = runTool(binary, {"--report", out + "/r.pdf", a, missing});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out.trimmed(), out + "/r_1.pdf");
        QVERIFY(run.err.contains("gone.jpg"));
        QCOMPARE(pdfPages(out + "/r_1.pdf"), 2);
        QVERIFY(pdfText(out + "/r_1.pdf", 2).contains("gone.jpg"));

        // These invocations must end with status 2.
        QCOMPARE(runTool(binary, {"--report", out + "/x.pdf", "--measure", "spot:1,1", a}).status, 2);
        QCOMPARE(runTool(binary, {"--xlsx"}).status, 2);
        QVERIFY(runTool(binary, {"--help"}).out.contains("--report OUT.pdf"));
    }
};

// Test main given the same marker that PrivateMount::problem receives.
VELK_PRIVATE_MOUNT_TEST_MAIN(TestReports, NamespaceMarker)
#include "tst_reports.moc"
