// The finding on the analysis page: differences, renamed labels, undo, and
// what the reports and workbooks print of it, read back with poppler and
// openpyxl.
#include "testsupport.h"
#include "documentreaders.h"
#include "storedsettings.h"
#include "toolrun.h"

#include "analysissettings.h"
#include "analysisview.h"
#include "compareview.h"
#include "picturecomparison.h"
#include "differencepanel.h"
#include "exportengine.h"
#include "findingpanel.h"
#include "fixturewriter.h"
#include "measurementtable.h"
#include "reportdocument.h"
#include "reportheader.h"
#include "reportitem.h"
#include "severityscheme.h"
#include "thermalimagewidget.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

namespace {

// raw = 64 x + y, and a gain of 1/64: pixel (x, y) is x + y/64 degrees.
qint32 rawAt(int x, int y)
{
    return 64 * x + y;
}
const Calibration Exact(1.0 / 64, 0);

using TestSupport::haveTool;
using TestSupport::runTool;
using Run = TestSupport::ToolRun;

// The text as one line: the page's words wrap where the PDF's width says.
QString pdfText(const QString &path, int page = 0)
{
    return TestSupport::pdfText(path, page).simplified();
}

// Writes one key into the program's settings file, which the view reads back when it loads units.
void setSetting(const QString &key, const QString &value)
{
    TestSupport::writeSetting(key, value);
}

QByteArray storedBytes(const QString &picture)
{
    // The state file is keyed by the picture's path. An empty array means no state is stored,
    // which makes stored bytes comparable step by step with the undo history.
    QFile file(PictureState::storePath(PictureState::keyForFile(picture)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every other field keeps its default, which the page shows as maximum minus maximum
// (`Sp1.max-Sp2.max`).
TemperatureDifference difference(const QString &a, const QString &b)
{
    TemperatureDifference d;
    d.label = a;
    d.otherLabel = b;
    return d;
}

} // namespace

class TestFindingPage : public QObject
{
    Q_OBJECT

private:
    // The directory lives as long as the test object, so a picture written by one test is reused
    // by any later test that asks for the same name.
    QTemporaryDir dir;

    QString picture(const QString &name)
    {
        const QString path = dir.filePath(name);
        // The fixture is written only once per name. Its remark is the file name, and every
        // pixel's raw value comes from `rawAt`.
        if (!QFile::exists(path)) {
            FixtureWriter::CameraPictureSpec spec;
            spec.rawValue = rawAt;
            spec.remark = name.toUtf8();
            spec.photoSize = QSize(320, 240);
            FixtureWriter::writeCameraPicture(path, spec);
        }
        return path;
    }

    // A page with L1 (40 degrees), L2 (36.5) and a box, a difference L1-L2
    // (similar, 3.5 K: probable) and L1 against 20 degrees (reference,
    // 20 K: probable).
    void setUpFinding(AnalysisView &view)
    {
        view.setCalibration(Exact);
        // The spot at (40, 0) is raw 2560, which is 40 degrees; (36, 32) is raw 2336, which is
        // 36.5 degrees. The view labels them Sp1 and Sp2, and the box that follows Bx1.
        QCOMPARE(view.addMeasurement(Measurement::spot({40, 0})), Measurement::NoProblem);
        QCOMPARE(view.addMeasurement(Measurement::spot({36, 32})), Measurement::NoProblem);
        QCOMPARE(view.addMeasurement(Measurement::box(QRect(10, 0, 4, 4))), Measurement::NoProblem);
        TemperatureDifference typed;
        typed.label = "Sp1";
        typed.reference = TemperatureDifference::TypedTemperature;
        typed.typedCelsius = 20;
        // The first entry is Sp1 minus Sp2, 3.5 K. The typed reference gives Sp1 minus 20 degrees,
        // 20 K, printed as `Sp1.max-ref:20`.
        view.setDifferences({difference("Sp1", "Sp2"), typed});
        Finding finding;
        finding.location = "Panel 3 lug L2";
        finding.cause = "Loose bolted connection";
        finding.recommendation = "Retighten at next shutdown";
        finding.notes = "Load steady during the scan";
        finding.hasLoad = true;
        // The load is printed in the report as "60 %".
        finding.loadPercent = 60;
        view.setFinding(finding);
    }

private slots:
    void init()
    {
        QFile::remove(AnalysisSettings::settingsFile());
        // Also clears the per-picture state store, so a picture reused from an earlier test opens
        // with nothing stored.
        QDir(PictureState::storeFolder()).removeRecursively();
    }

    void differencesAreGradedOnThePage()
    {
        AnalysisView view(picture("page.jpg"));
        view.setCalibration(Exact);
        QCOMPARE(view.addMeasurement(Measurement::spot({40, 0})), Measurement::NoProblem);
        QCOMPARE(view.addMeasurement(Measurement::spot({36, 32})), Measurement::NoProblem);
        // Sp1 max - Sp2 max through the panel's own controls.
        auto *panel = view.findChild<DifferencePanel *>("differencePanel");
        // The left-hand choice starts at the first measurement.
        QCOMPARE(panel->findChild<QComboBox *>("differenceLeft")->currentText(), QString("Sp1"));
        auto *reference = panel->findChild<QComboBox *>("differenceReference");
        reference->setCurrentIndex(reference->findText("Sp2"));
        panel->findChild<QPushButton *>("differenceAdd")->click();
        QCOMPARE(view.pictureState().differences.size(), 1);
        QTableWidget *table = panel->differenceTable();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, DifferencePanel::ExpressionColumn)->text(), QString("Sp1.max-Sp2.max"));
        // 40 - 36.5 = 3.5, shown with two decimals.
        QCOMPARE(table->item(0, DifferencePanel::ValueColumn)->text(), QString("3.50"));
        QCOMPARE(table->item(0, DifferencePanel::ClassColumn)->text(), SeverityScheme::classText(SeverityScheme::Probable));
        // The measurement's label is tinted with its class.
        auto *measurements = view.findChild<MeasurementTable *>("measurementTable");
        QCOMPARE(measurements->item(0, MeasurementTable::LabelColumn)->background().color(),
                 SeverityScheme().colour(SeverityScheme::Probable));
        // Only the label of the difference's left-hand measurement is tinted; Sp2 stays unpainted.
        QCOMPARE(measurements->item(1, MeasurementTable::LabelColumn)->background().style(), Qt::NoBrush);

        // In degrees Fahrenheit the same difference is 1.8 times larger.
        setSetting("setting/UnitTemp", QString(QChar(0x2109)));
        // The table is checked only after `reloadUnits` has re-read the unit setting. 3.5 K * 1.8
        // = 6.3 F, and the class stays the same when the unit changes.
        view.reloadUnits();
        QCOMPARE(table->item(0, DifferencePanel::ValueColumn)->text(), QString("6.30"));
        QCOMPARE(table->item(0, DifferencePanel::ClassColumn)->text(), SeverityScheme::classText(SeverityScheme::Probable));

        // An alarm on Sp2's maximum above 36 degrees is breached.
        MeasurementAlarm alarm;
        alarm.label = "Sp2";
        alarm.hasUpper = true;
        alarm.upperCelsius = 36;
        view.setAlarm(alarm);
        // Index 1 is Sp2, whose 36.5 degrees lies above the 36-degree limit, so its label turns
        // red.
        QCOMPARE(view.evaluator().alarm(1), int(MeasurementAlarm::AboveUpper));
        QCOMPARE(measurements->item(1, MeasurementTable::LabelColumn)->foreground().color(), QColor(200, 0, 0));
    }

    void labelsAreRenamedEverywhere()
    {
        const QString path = picture("rename.jpg");
        AnalysisView view(path);
        setUpFinding(view);
        auto *table = view.findChild<MeasurementTable *>("measurementTable");
        // Typed into the label cell, as after a double click.
        table->item(0, MeasurementTable::LabelColumn)->setText("Lug L1");
        QCOMPARE(view.pictureState().measurements.at(0).label, QString("Lug L1"));
        // The rename reaches the difference's expression, the panel's table, and the stored state
        // in the same step.
        QCOMPARE(view.pictureState().differences.at(0).expression(), QString("Lug L1.max-Sp2.max"));
        auto *panel = view.findChild<DifferencePanel *>("differencePanel");
        QCOMPARE(panel->differenceTable()->item(0, 0)->text(), QString("Lug L1.max-Sp2.max"));
        QVERIFY(storedBytes(path).contains("\"Lug L1\""));

        // A name that cannot be used leaves the label, and says why.
        table->item(1, MeasurementTable::LabelColumn)->setText("Bx1");
        // Bx1 is already the box's label, so the rename is refused, the cell reverts, and the
        // status line says why.
        QCOMPARE(view.pictureState().measurements.at(1).label, QString("Sp2"));
        QCOMPARE(table->item(1, MeasurementTable::LabelColumn)->text(), QString("Sp2"));
        QVERIFY(!view.findChild<QLabel *>("status")->text().isEmpty());

        // On the picture: a double click asks for the name.
        auto *image = view.findChild<ThermalImageWidget *>("thermalImage");
        // The handler must be installed before the signal, because the dialog runs modally and
        // would otherwise wait for input.
        TestSupport::answerNextModal([](QWidget *modal) {
            auto *input = qobject_cast<QInputDialog *>(modal);
            QVERIFY(input);
            input->setTextValue("Lug L2");
            input->accept();
        });
        // Emits the signal the picture sends on a double click on measurement 1.
        emit image->renameRequested(1);
        QCOMPARE(view.pictureState().measurements.at(1).label, QString("Lug L2"));

        // The report and the workbook use the new names.
        const QString pdf = dir.filePath("renamed.pdf");
        QString error;
        QVERIFY2(view.writeReportTo(pdf, &error), qPrintable(error));
        // The PDF text is checked only where `pdftotext` is installed.
        if (haveTool("pdftotext")) {
            const QString text = pdfText(pdf);
            QVERIFY2(text.contains("Lug L1") && text.contains("Lug L1.max-Lug L2.max"), qPrintable(text));
            // The old label appears nowhere, including inside the difference expressions.
            QVERIFY(!text.contains("Sp1"));
        }
        if (!TestSupport::haveOpenpyxl())
            QSKIP("python3-openpyxl is not installed");
        ExportOptions options;
        options.mode = ExportOptions::PerPicture;
        options.xlsx = true;
        options.folder = dir.filePath("book");
        QDir().mkpath(options.folder);
        // The export works from the path, not from this view, so the calibration it uses is saved
        // under Q4815 first.
        Calibration::save("Q4815", Exact);
        const ExportResult result = ExportEngine({path}, options).run();
        QCOMPARE(result.written.size(), 1);
        const QStringList rows = TestSupport::xlsxRows(result.written.first());
        QVERIFY(!rows.isEmpty());
        const QString cellsOut = rows.join('\n');
        // Rows are joined with newlines and cells with `|`, so `\nLug L1|` is a row that starts
        // with the new label. The difference is printed as 3.5.
        QVERIFY2(cellsOut.contains("\nLug L1|") && cellsOut.contains("Lug L1.max-Lug L2.max|3.5|"), qPrintable(cellsOut));
        QVERIFY(cellsOut.contains("Panel 3 lug L2"));
    }

    void typedNotesSurviveARefresh()
    {
        const QString path = picture("notes.jpg");
        AnalysisView view(path);
        view.show();
        // The view must be shown and exposed so that the key clicks reach the notes editor.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *notes = view.findChild<QPlainTextEdit *>("findingNotes");
        QTest::keyClicks(notes, "Hot joint");
        // A measurement added while the typing is not yet taken.
        QCOMPARE(view.addMeasurement(Measurement::spot({5, 5})), Measurement::NoProblem);
        QCOMPARE(notes->toPlainText(), QString("Hot joint"));
        // `QTRY_COMPARE` waits, because the typed notes may reach the state only some time after
        // the keystrokes.
        QTRY_COMPARE(view.pictureState().finding.notes, QString("Hot joint"));
        QCOMPARE(view.pictureState().measurements.size(), 1);
        QVERIFY(storedBytes(path).contains("Hot joint"));
        // The notes are one step of the history; the tool button undoes as
        // the key does.
        auto *undoButton = view.findChild<QToolButton *>("undoButton");
        QVERIFY(undoButton);
        QVERIFY(!undoButton->toolTip().isEmpty());
        // One undo removes only the notes, so taking the notes is the last step in the history,
        // after the measurement.
        undoButton->click();
        QVERIFY(view.pictureState().finding.notes.isEmpty());
        QCOMPARE(notes->toPlainText(), QString());
        QCOMPARE(view.pictureState().measurements.size(), 1);
    }

    void undoRestoresEveryEarlierState()
    {
        const QString path = picture("undo.jpg");
        AnalysisView view(path);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!view.canUndo());
        // Index 0 holds the state and stored bytes before any edit; the stored bytes may be empty.
        QList<QByteArray> states{view.pictureState().toJson()};
        QList<QByteArray> stored{storedBytes(path)};
        // Records the state and stored bytes after each edit, and requires every edit to change
        // the state so that each undo step can be told apart.
        const auto step = [&] {
            states << view.pictureState().toJson();
            stored << storedBytes(path);
            QVERIFY(states.last() != states.at(states.size() - 2));
        };
        // Not followed by `step()`. The final `canUndo` check, reached after exactly one undo per
        // recorded step, shows that this call adds no step of its own.
        view.setCalibration(Exact);
        view.addMeasurement(Measurement::spot({40, 0}));
        step();
        view.addMeasurement(Measurement::box(QRect(10, 10, 20, 20)));
        step();
        // Moved as a drag ends.
        auto *image = view.findChild<ThermalImageWidget *>("thermalImage");
        // The final `true` marks the end of a drag, which is what makes the move a single step.
        emit image->measurementEdited(1, Measurement::box(QRect(12, 10, 20, 25)), true);
        step();
        view.setIsotherms({Isotherm::above(3000, Qt::green)});
        step();
        view.setScale(ColourScale::fixed(1000, 5000));
        step();
        view.setDifferences({difference("Sp1", "Bx1")});
        step();
        QVERIFY(view.renameMeasurement(1, "Cable"));
        step();
        Finding finding;
        finding.notes = "hot";
        view.setFinding(finding);
        step();
        BuildingCheck building;
        building.isSet = true;
        view.setBuilding(building);
        step();
        view.removeMeasurement(0);
        step();

        // Ctrl+Z goes back one step at a time, what is stored included.
        for (int i = states.size() - 2; i >= 0; --i) {
            QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(view.pictureState().toJson(), states.at(i));
            QCOMPARE(storedBytes(path), stored.at(i));
            QCOMPARE(view.statistics().size(), view.pictureState().measurements.size());
        }
        QVERIFY(!view.canUndo());
        for (int i = 1; i < states.size(); ++i) {
            // Ctrl+Shift+Z redoes the steps forward to the last state.
            QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(view.pictureState().toJson(), states.at(i));
        }
        QCOMPARE(storedBytes(path), stored.last());

        // Another picture starts a history of its own.
        AnalysisView other(path);
        QVERIFY(!other.canUndo());
        // A new view of the same picture opens the stored last state with an empty history.
        QCOMPARE(other.pictureState().toJson(), states.last());
    }

    void reportPresets_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("today's report") << "PDF 1";
        QTest::newRow("electrical") << "Electrical";
        QTest::newRow("building") << "Building";
    }
    void reportPresets()
    {
        QFETCH(QString, templateName);
        if (!haveTool("pdftotext") || !haveTool("pdfimages"))
            QSKIP("poppler-utils is not installed");
        setSetting("setting/pdfExcel", templateName);
        const QString logo = dir.filePath("logo.png");
        QImage mark(120, 40, QImage::Format_RGB32);
        // The logo's size of 120 by 40 is what identifies it in the `pdfimages` listing below.
        mark.fill(QColor(10, 90, 160));
        QVERIFY(mark.save(logo));
        AnalysisSettings::setReportLogo(logo);
        ReportHeader header;
        header.weather = "Overcast, dry";
        header.wind = "2 m/s NW";
        // Saved so that the report, which reads the header from storage, prints the weather and
        // wind.
        header.save();

        // The first three letters of the template name give each data row its own picture and PDF.
        const QString path = picture("preset-" + templateName.left(3) + ".jpg");
        AnalysisView view(path);
        setUpFinding(view);
        BuildingCheck building;
        building.isSet = true;
        building.insideCelsius = 20;
        building.outsideCelsius = -5;
        building.humidity = 50;
        view.setBuilding(building);
        // The second isotherm is built in place by a lambda that sets condensation mode.
        view.setIsotherms({Isotherm::above(2000, Qt::green), [] {
                               Isotherm iso;
                               iso.mode = Isotherm::Condensation;
                               iso.colour = Qt::blue;
                               return iso;
                           }()});
        // Enough measurements to run the tables onto a second page.
        for (int i = 0; i < 30; ++i)
            view.addMeasurement(Measurement::spot({100 + i, 100}));

        const QString pdf = dir.filePath("preset-" + templateName.left(3) + ".pdf");
        QString error;
        QVERIFY2(view.writeReportTo(pdf, &error), qPrintable(error));
        // Page 1 is the first page; without a page number, the text of the whole document is read.
        const QString first = pdfText(pdf, 1);
        const QString all = pdfText(pdf);
        // The finding's texts are in the notes box, whole, on the picture's
        // page or, where it does not fit there, at the top of the next.
        const QString notesPage = pdfText(pdf, first.contains("Load steady during the scan") ? 1 : 2);
        for (const char *text : {"Panel 3 lug L2", "Loose bolted connection", "Retighten at next shutdown",
                                  "Load steady during the scan", "60 %"})
            QVERIFY2(notesPage.contains(text), qPrintable(text + (": " + notesPage)));
        // Differences and their classes.
        QVERIFY2(all.contains("Sp1.max-Sp2.max") && all.contains("Sp1.max-ref:20"), qPrintable(all));
        // In the report the differences are printed with one decimal and a kelvin unit: 3.5 K and
        // 20.0 K.
        QVERIFY(all.contains("3.5 K") && all.contains("20.0 K"));
        QVERIFY(all.contains(SeverityScheme::classText(SeverityScheme::Probable)));
        // Local time with its offset, and the calibration in words.
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1600000000000), Qt::UTC).toLocalTime();
        // The expected text is built from the same moment turned into local time, followed by "
        // UTC".
        QVERIFY2(all.contains(local.toString("yyyy-MM-dd HH:mm:ss") + " UTC"), qPrintable(all));
        // The calibration must not be printed as a raw formula or as the bare gain 1/64 =
        // 0.015625.
        QVERIFY(!all.contains(QString::fromUtf8("原始值 +")) && !all.contains("0.015625"));
        // The logo on every page.
        const QStringList images = runTool("pdfimages", {"-list", pdf}).out.split('\n', Qt::SkipEmptyParts);
        // The page count is the first word after "Pages:" in the `pdfinfo` output.
        const int pages = runTool("pdfinfo", {pdf}).out.section("Pages:", 1).simplified().section(' ', 0, 0).toInt();
        QVERIFY(pages >= 2);
        int logos = 0;
        for (const QString &line : images)
            logos += line.simplified().split(' ').value(3) == "120" && line.simplified().split(' ').value(4) == "40";
        QCOMPARE(logos, pages);

        const double gamma = std::log(0.5) + 17.62 * 20 / (243.12 + 20);
        // This is the Magnus dew point at 20 degrees and 50 % humidity: gamma is about 0.646,
        // giving about 9.3 degrees.
        const QString dewPoint = QString::number(243.12 * gamma / (17.62 - gamma), 'f', 1);
        QVERIFY2(all.contains(dewPoint), qPrintable(dewPoint + ": " + all));
        // f_Rsi of the box: its minimum 10 degrees.
        QVERIFY(all.contains(QString::number((10.0 + 5) / 25, 'f', 2)));
        QVERIFY(all.contains(Isotherm::buildingCheckText(Isotherm::Condensation)));
        if (templateName == "Electrical") {
            // The summary of findings on the first page.
            QVERIFY2(first.contains(QCoreApplication::translate("FindingReport", "检测结果汇总")), qPrintable(first));
        }
        // The weather and wind of the header in every preset.
        QVERIFY(all.contains("Overcast, dry") && all.contains("2 m/s NW"));
    }

    void compareWithNumbers()
    {
        // After the repair every pixel is 3 degrees colder.
        const QString before = picture("before.jpg");
        const QString after = dir.filePath("after.jpg");
        FixtureWriter::CameraPictureSpec spec;
        // Subtracting 3 * 64 raw means subtracting 3 degrees under `Exact`.
        spec.rawValue = [](int x, int y) { return rawAt(x, y) - 3 * 64; };
        spec.remark = "after";
        QVERIFY(FixtureWriter::writeCameraPicture(after, spec));
        Calibration::save("Q4815", Exact);
        PictureState stored;
        stored.measurements << Measurement::spot({40, 0}) << Measurement::spot({200, 100});
        stored.measurements[0].label = "Sp1";
        stored.measurements[1].label = "After only";
        // The second picture gets its own stored state. Its Sp1 label pairs with the first page's
        // Sp1, and "After only" exists on that side alone.
        QVERIFY(stored.save(PictureState::keyForFile(after)));

        AnalysisView view(before);
        view.addMeasurement(Measurement::spot({40, 0}));
        view.addMeasurement(Measurement::box(QRect(60, 0, 4, 4)));
        // 60 * 64 = 3840 raw, which is 60 degrees on the first picture.
        view.setIsotherms({Isotherm::above(60 * 64, QColor(0, 255, 0))});
        CompareView compare(&view, after);
        QVERIFY(compare.isValid());
        QTableWidget *table = compare.numbers();
        // The three rows are Sp1, on both sides; Bx1, only on the first; and After only, only on
        // the second.
        QCOMPARE(table->rowCount(), 3);
        const auto text = [table](int row, int column) { return table->item(row, column)->text(); };
        // Sp1 on both: 40 and 37 degrees, 3 K apart.
        QCOMPARE(text(0, 0), QString("Sp1"));
        QCOMPARE(text(0, 1), QString("40.00"));
        QCOMPARE(text(0, 2), QString("37.00"));
        // The difference column is first minus second: 40 - 37 = 3.
        QCOMPARE(text(0, 3), QString("3.00"));
        // Only on one side: its values, no difference.
        QCOMPARE(text(1, 0), QString("Bx1"));
        QVERIFY(text(1, 2).isEmpty() && text(1, 3).isEmpty());
        QCOMPARE(text(2, 0), QString("After only"));
        // Pixel (200, 100) is raw 12900, which is 201.5625 degrees; 3 degrees less gives 198.56.
        QCOMPARE(text(2, 2), QString::number(200 + 100 / 64.0 - 3, 'f', 2));
        QVERIFY(text(2, 1).isEmpty() && text(2, 3).isEmpty());
        // A - B is +3 everywhere: the warm end of the diverging scale.
        QVERIFY(std::fabs(compare.differenceLimit() - 3) < 1e-9);
        QCOMPARE(PictureComparison::diverging(1), QColor(178, 24, 43));
        QCOMPARE(PictureComparison::diverging(0), QColor(247, 247, 247));
        // The page's isotherm is painted on the second picture too: from
        // 60 degrees before, 63 after.
        const QImage right = compare.findChild<ThermalImageWidget *>("compareSecond")->grab().toImage();
        bool green = false;
        // Samples every second pixel in each direction until a pure green pixel is found.
        for (int y = 0; y < right.height() && !green; y += 2)
            for (int x = 0; x < right.width() && !green; x += 2)
                green = right.pixelColor(x, y) == QColor(0, 255, 0);
        QVERIFY(green);
    }

    void officeDocumentCarriesTheLogo()
    {
        if (!haveTool("pdfimages"))
            QSKIP("poppler-utils is not installed");
        const QString path = picture("office.jpg");
        const QString logo = dir.filePath("office-logo.png");
        QImage mark(120, 40, QImage::Format_RGB32);
        mark.fill(QColor(200, 30, 30));
        QVERIFY(mark.save(logo));
        // Writes one report as both PDF and ODT and returns the written paths; the test reads the
        // ODT at index 1.
        const auto write = [&](const QString &name, const QString &logoPath) {
            ExportOptions options;
            options.mode = ExportOptions::OneReport;
            options.pdf = options.odt = true;
            options.logoPath = logoPath;
            options.folder = dir.filePath("office");
            options.reportName = name;
            QDir().mkpath(options.folder);
            return ExportEngine({path}, options).run().written;
        };
        const QStringList plain = write("plain", QString()), marked = write("marked", logo);
        QCOMPARE(marked.size(), 2);
        const auto pictures = [](const QString &odt) {
            // Counts the entries under `Pictures/` in the ODT archive; the logo must add exactly
            // one.
            return TestSupport::runPython("import sys, zipfile; print(len([n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith('Pictures/')]))", {odt})
                .out.trimmed().toInt();
        };
        QCOMPARE(pictures(marked.at(1)), pictures(plain.at(1)) + 1);
        // A PDF written after the office document has it in its footers only.
        ReportDocument document{ReportHeader()};
        document.setLogo(mark);
        document.addPicture(ReportItem::load(path, TemperatureUnit::Celsius, ThermalPalette::Iron));
        QBuffer office;
        office.open(QIODevice::WriteOnly);
        // The ODT is written first, so the following PDF shows that writing the ODT leaves exactly
        // one logo per PDF page.
        QVERIFY(document.writeOdt(&office));
        const QString pdf = dir.filePath("office/after.pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(document.writePdf(&file));
        file.close();
        const QStringList images = runTool("pdfimages", {"-list", pdf}).out.split('\n', Qt::SkipEmptyParts);
        int logos = 0;
        for (const QString &line : images)
            logos += line.simplified().split(' ').value(3) == "120" && line.simplified().split(' ').value(4) == "40";
        const int pages = runTool("pdfinfo", {pdf}).out.section("Pages:", 1).simplified().section(' ', 0, 0).toInt();
        QCOMPARE(logos, pages);
    }

    void summaryIsOrderedBySeverity()
    {
        if (!haveTool("pdftotext"))
            QSKIP("poppler-utils is not installed");
        Calibration::save("Q4815", Exact);
        QStringList paths;
        // Differences of 2 K, 20 K and 5 K between similar parts.
        const int gaps[3] = {2, 20, 5};
        for (int i = 0; i < 3; ++i) {
            const QString path = picture(QString("site-%1.jpg").arg(i));
            PictureState state;
            // Both spots lie on row 0, so their difference is exactly the gap in degrees under
            // `Exact`.
            state.measurements << Measurement::spot({50 + gaps[i], 0}) << Measurement::spot({50, 0});
            state.measurements[0].label = "Sp1";
            state.measurements[1].label = "Sp2";
            state.differences << difference("Sp1", "Sp2");
            state.finding.location = QString("Cabinet %1").arg(i);
            QVERIFY(state.save(PictureState::keyForFile(path)));
            paths << path;
        }
        ExportOptions options;
        options.mode = ExportOptions::OneReport;
        options.pdf = true;
        options.templateName = "Electrical";
        options.folder = dir.filePath("summary");
        options.reportName = "site";
        QDir().mkpath(options.folder);
        const ExportResult result = ExportEngine(paths, options).run();
        QCOMPARE(result.written.size(), 1);
        const QString first = pdfText(result.written.first(), 1);
        const int major = first.indexOf("Cabinet 1"), probable = first.indexOf("Cabinet 2"), possible = first.indexOf("Cabinet 0");
        // The summary on the first page must list the cabinets from the most severe class down.
        QVERIFY2(major >= 0 && major < probable && probable < possible, qPrintable(first));
    }
};

VELK_TEST_MAIN(TestFindingPage)
#include "tst_findingpage.moc"
