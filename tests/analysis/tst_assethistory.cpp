/*
 * Builds an album of generated camera pictures, each with a QR text, a capture time and raw values
 * that grow by one per column, and saves a box and a spot for most of them. The tests then check
 * the asset history against that album. albumPictures lists the album, group collects the pictures
 * into visits per QR text in capture order, and trend turns one measurement's statistic into a
 * value per visit. AssetHistoryView shows and exports those values, and the command-line tool
 * prints them as JSON lines. init removes the Q4815 calibration, so only tests that save one are
 * calibrated.
 */
#include "testsupport.h"
#include "documentreaders.h"
#include "toolrun.h"

#include "assethistory.h"
#include "analysisview.h"
#include "assethistoryview.h"
#include "calibration.h"
#include "fixturewriter.h"
#include "measurementtable.h"
#include "picturestate.h"
#include "trendplot.h"
#include "velkpaths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// One generated picture: its file, QR text, capture time, raw base, and whether a state with Bx1
// and Sp1 is saved for it.
struct Visit
{
    QString name; // folder/file under the album
    QByteArray qr;
    qint64 timeMs;
    qint32 base;       // raw value at x = 0; raw grows by 1 a column
    bool measured;     // whether Bx1 and Sp1 are kept for the picture
};

// Raw values base + x: the box 0,0,10,10 has min base, max base + 9,
// mean base + 4.5; the spot at (20, 5) is base + 20.
QString writeVisit(const QString &root, const Visit &v)
{
    FixtureWriter::CameraPictureSpec spec;
    spec.qrText = v.qr;
    spec.captureTimeMs = v.timeMs;
    const qint32 base = v.base;
    // The row is ignored, so every row holds base, base + 1, and so on. Statistics then depend
    // only on the columns a measurement covers.
    spec.rawValue = [base](int x, int) { return base + x; };
    const QString path = QDir(root).filePath(v.name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    FixtureWriter::writeCameraPicture(path, spec);
    // The measurements are saved as a separate state under the picture's key. Unmeasured pictures
    // have no state, so their trend points have no value.
    if (v.measured) {
        PictureState state;
        Measurement box = Measurement::box(QRect(0, 0, 10, 10));
        box.label = "Bx1";
        Measurement spot = Measurement::spot(QPoint(20, 5));
        spot.label = "Sp1";
        state.measurements << box << spot;
        state.save(PictureState::keyForFile(path));
    }
    return QFileInfo(path).absoluteFilePath();
}

const QList<Visit> &visits()
{
    // Times and bases differ per picture, so each expected value points at one file. pump_a has
    // the earliest time but is listed second, so the order must come from the capture time.
    static const QList<Visit> all = {
        {"2024/pump_b.jpg", "PUMP-07", 3000, 7300, true},
        {"pump_a.jpg", "PUMP-07", 1000, 7100, true},
        {"2023/pump_c.jpg", "PUMP-07", 2000, 7200, false},
        {"2023/valve.jpg", "VALVE 3", 5000, 8000, true},
        {"2024/untagged_2.jpg", "", 9000, 6000, true},
        {"2023/untagged_1.jpg", "", 9000, 6100, true}, // same time: by path
    };
    return all;
}

QString statText(double v)
{
    // Uses the shortest text that reads back exactly, so 7104.5 prints as 7104.5 and whole numbers
    // carry no decimals.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

class TestAssetHistory : public QObject
{
    Q_OBJECT

private:
    QString album;
    QMap<QString, QString> paths; // name -> absolute path

private slots:
    void initTestCase()
    {
        album = VelkConstants::albumFolderPath();
        for (const Visit &v : visits())
            paths[v.name] = writeVisit(album, v);
        // Not the camera's pictures: left out of the album listing.
        FixtureWriter::CameraPictureSpec foreign;
        // A picture of another camera type and a plain JPEG are added, so the listing must leave
        // them out.
        foreign.cameraType = "X100";
        FixtureWriter::writeCameraPicture(album + "/2024/foreign.jpg", foreign);
        FixtureWriter::writeBytes(album + "/2024/plain.jpg", FixtureWriter::makeJpeg(QSize(40, 30)));
    }

    void init()
    {
        Calibration::remove("Q4815");
    }

    void groupsByQrTextInCaptureOrder()
    {
        // Only the six visits are listed.
        const QStringList files = AssetHistory::albumPictures(album);
        QCOMPARE(files.size(), visits().size());
        const auto groups = AssetHistory::group(files);
        // Groups are keyed by QR text. The untagged pictures sit under the empty key, which sorts
        // first.
        QCOMPARE(groups.keys(), QStringList({"", "PUMP-07", "VALVE 3"}));
        const auto names = [&](const QString &qr) {
            QStringList out;
            for (const AssetHistory::Visit &v : groups.value(qr))
                out << QDir(album).relativeFilePath(v.path);
            return out;
        };
        QCOMPARE(names("PUMP-07"), QStringList({"pump_a.jpg", "2023/pump_c.jpg", "2024/pump_b.jpg"}));
        // Both untagged pictures have time 9000, so the path decides: 2023/… before 2024/….
        QCOMPARE(names(""), QStringList({"2023/untagged_1.jpg", "2024/untagged_2.jpg"}));
        QCOMPARE(names("VALVE 3"), QStringList({"2023/valve.jpg"}));
    }

    void trendValues_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("stat");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QList<double>>("rawExpected"); // raw at pump_a, pump_c (none), pump_b
        // Expected raw values follow writeVisit: Bx1 gives max base + 9, mean base + 4.5 and min
        // base, and pump_c has no state, so NaN. The difference Sp1 − Bx1 is (base + 20) − (base +
        // 9) = 11.
        QTest::newRow("max") << "Bx1" << int(AssetHistory::Maximum) << "" << false
                             << QList<double>{7109, qQNaN(), 7309};
        QTest::newRow("mean") << "Bx1" << int(AssetHistory::Mean) << "" << false
                              << QList<double>{7104.5, qQNaN(), 7304.5};
        QTest::newRow("min, calibrated") << "Bx1" << int(AssetHistory::Minimum) << "" << true
                                         << QList<double>{7100, qQNaN(), 7300};
        QTest::newRow("difference") << "Sp1" << int(AssetHistory::Maximum) << "Bx1" << false
                                    << QList<double>{11, qQNaN(), 11};
        QTest::newRow("difference, calibrated") << "Sp1" << int(AssetHistory::Maximum) << "Bx1" << true
                                                << QList<double>{11, qQNaN(), 11};
        QTest::newRow("unknown label") << "El1" << int(AssetHistory::Maximum) << "" << false
                                       << QList<double>{qQNaN(), qQNaN(), qQNaN()};
    }

    void trendValues()
    {
        QFETCH(QString, label);
        QFETCH(int, stat);
        QFETCH(QString, minus);
        QFETCH(bool, calibrated);
        QFETCH(QList<double>, rawExpected);
        // 0.01 x raw - 50 degrees Celsius, shown in Fahrenheit.
        if (calibrated)
            Calibration::save("Q4815", Calibration(0.01, -50));
        // With calibration, a difference loses the offset and is only scaled: 11 × 0.01 × 9/5 =
        // 0.198. An absolute value is converted whole: raw 7100 gives 71 − 50 = 21, then 21 × 9/5
        // + 32 = 69.8.
        const auto toF = [&](double raw, bool difference) {
            if (!calibrated)
                return raw;
            return difference ? raw * 0.01 * 9 / 5 : (raw * 0.01 - 50) * 9 / 5 + 32;
        };
        const auto groups = AssetHistory::group(AssetHistory::albumPictures(album));
        const auto points = AssetHistory::trend(groups.value("PUMP-07"), label, AssetHistory::Statistic(stat),
                                                TemperatureUnit::Fahrenheit, minus);
        QCOMPARE(points.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // NaN stays NaN through toF and means the point must have no value.
            const double want = toF(rawExpected.at(i), !minus.isEmpty());
            QCOMPARE(points.at(i).hasValue, !qIsNaN(want));
            if (points.at(i).hasValue)
                QVERIFY2(qAbs(points.at(i).value - want) < 1e-9,
                         qPrintable(QString("%1 vs %2").arg(points.at(i).value).arg(want)));
        }
        // Points keep capture order: pump_a at 1000 first, pump_b at 3000 last.
        QCOMPARE(points.at(0).captureTimeMs, qint64(1000));
        QCOMPARE(points.at(2).captureTimeMs, qint64(3000));
    }

    void viewShowsAndExports()
    {
        AssetHistoryView view(AssetHistory::albumPictures(album));
        QCOMPARE(view.assets(), QStringList({"", "PUMP-07", "VALVE 3"}));
        view.selectAsset("PUMP-07");
        QCOMPARE(view.labels(), QStringList({"Bx1", "Sp1"}));
        view.setQuantity("Bx1", AssetHistory::Maximum);
        QCOMPARE(view.findChild<TrendPlot *>("trendPlot")->points().size(), 3);

        QTemporaryDir out;
        const QString csv = out.filePath("trend.csv");
        QVERIFY(view.exportCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 5); // header, three visits, final newline
        QVERIFY(lines.at(0).startsWith("file,captureTimeUtc,captureTimeMs,Bx1.max"));
        QVERIFY(lines.at(1).endsWith(",1000,7109"));
        QVERIFY(lines.at(2).endsWith(",2000,")); // pump_c has no Bx1
        QVERIFY(lines.at(3).endsWith(",3000,7309"));
        QVERIFY(lines.at(3).contains("pump_b.jpg"));

        const QString xlsx = out.filePath("trend.xlsx");
        QVERIFY(view.exportXlsx(xlsx));
        const QString book = TestSupport::xlsxXml(xlsx);
        // The workbook's XML must hold both numbers as cell values; on failure, its first 3000
        // characters are printed.
        QVERIFY2(book.contains("<v>7109</v>") && book.contains("<v>7309</v>"), qPrintable(book.left(3000)));
        QVERIFY(book.contains("PUMP-07"));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary left
    }

    // Each visit's value is the one the page's table shows for the picture:
    // its own object parameters, the camera type's calibration, the same
    // digits in the interface language.
    void trendAgreesWithThePage_data()
    {
        QTest::addColumn<int>("stat");
        QTest::addColumn<int>("column");
        QTest::newRow("max") << int(AssetHistory::Maximum) << int(MeasurementTable::MaxColumn);
        QTest::newRow("mean") << int(AssetHistory::Mean) << int(MeasurementTable::MeanColumn);
        QTest::newRow("min") << int(AssetHistory::Minimum) << int(MeasurementTable::MinColumn);
    }

    void trendAgreesWithThePage()
    {
        QFETCH(int, stat);
        QFETCH(int, column);
        QTemporaryDir folder;
        // The German interface language makes decimals use commas, checked below. The language and
        // the calibration are removed again at the end.
        QSettings ini(TestSupport::documentsPath() + "/VELKThermal/SystemCON/IniFormat.ini", QSettings::IniFormat);
        ini.setValue("setting/language", "German");
        ini.sync();
        Calibration::save("Q4815", Calibration(0.01, -50));
        QStringList files;
        // Three tank pictures are written at 1000, 2000 and 3000 ms with bases 7300, 7450 and
        // 7600. Each is saved again with its own emissivity, a reflected value of 35 and a
        // distance of 2, so the values only agree if the trend uses each picture's own parameters.
        const double emissivities[] = {0.95, 0.8, 1.0};
        for (int i = 0; i < 3; ++i) {
            const QString path = writeVisit(folder.path(), {QStringLiteral("tank_%1.jpg").arg(i), "TANK-1",
                                                            1000 * (i + 1), 7300 + 150 * i, true});
            PictureState state;
            // Loads the saved Bx1 and Sp1 first, so saving again keeps them alongside the
            // parameters.
            state.load(PictureState::keyForFile(path), QSize(ThermalFrame::Width, ThermalFrame::Height));
            ObjectParameters own;
            own.emissivity = emissivities[i];
            own.reflected = 35;
            own.distance = 2;
            state.parameters = own;
            QVERIFY(state.save(PictureState::keyForFile(path)));
            files << path;
        }
        AssetHistoryView history(files);
        history.selectAsset("TANK-1");
        history.setQuantity("Bx1", AssetHistory::Statistic(stat));
        auto *trendTable = history.findChild<QTableWidget *>("trendTable");
        QVERIFY(trendTable);
        QCOMPARE(trendTable->rowCount(), 3);
        // Each visit's trend cell in column 2 must equal the text the page's own table shows for
        // Bx1 in that statistic's column.
        for (int i = 0; i < 3; ++i) {
            AnalysisView page(files.at(i));
            auto *table = page.findChild<MeasurementTable *>("measurementTable");
            QVERIFY(table);
            QCOMPARE(table->item(0, MeasurementTable::LabelColumn)->text(), QString("Bx1"));
            const QString shown = table->item(0, column)->text();
            QVERIFY2(shown.contains(','), qPrintable(shown));
            QCOMPARE(trendTable->item(i, 2)->text(), shown);
        }
        ini.remove("setting/language");
        Calibration::remove("Q4815");
    }

    void commandLineTrend()
    {
        // The added missing file makes the tool exit with status 1 and name the file on stderr,
        // while it still prints the other pictures.
        QStringList files = AssetHistory::albumPictures(album);
        files << album + "/missing.jpg";
        const TestSupport::ToolRun run =
            TestSupport::runThermalInspect(QStringList{"--measure", "spot:20,5;box:0,0,10,10", "--trend", "Bx1.mean"} + files);
        QCOMPARE(run.status, 1); // the missing file
        QVERIFY(run.err.contains("missing.jpg"));
        // The tool prints one JSON line per QR group.
        const QList<QByteArray> lines = run.bytes.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        QStringList tags;
        QMap<QString, QStringList> values;
        for (const QByteArray &line : lines) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            tags << object.value("qrText").toString();
            qint64 previous = -1;
            for (const QJsonValue &point : object.value("points").toArray()) {
                const QJsonObject p = point.toObject();
                // Points within a group must not go back in capture time.
                QVERIFY(p.value("captureTimeMs").toDouble() >= previous);
                previous = qint64(p.value("captureTimeMs").toDouble());
                values[tags.last()] << QFileInfo(p.value("file").toString()).fileName() + "="
                        + statText(p.value("value").toDouble());
            }
        }
        QCOMPARE(tags, QStringList({"", "PUMP-07", "VALVE 3"}));
        // --measure items are labelled as the page labels them.
        QCOMPARE(values.value("PUMP-07"), QStringList({"pump_a.jpg=7104.5", "pump_c.jpg=7204.5", "pump_b.jpg=7304.5"}));
        QCOMPARE(values.value(""), QStringList({"untagged_1.jpg=6104.5", "untagged_2.jpg=6004.5"}));

        // Each refused argument set must exit with 2 and print nothing to stdout. spot:1,1 only
        // makes Sp1, and median is not a statistic.
        const QList<QPair<QStringList, int>> refused = {
            {{"--trend", "Bx1.max", files.first()}, 2},                                  // no --measure
            {{"--measure", "spot:1,1", "--trend", "Bx1.max", files.first()}, 2},         // no such label
            {{"--measure", "box:0,0,5,5", "--trend", "Bx1.median", files.first()}, 2},   // no such statistic
            {{"--measure", "box:0,0,5,5", "--trend=Bx1", files.first()}, 2},
        };
        for (const auto &args : refused) {
            const TestSupport::ToolRun bad = TestSupport::runThermalInspect(args.first, 30000);
            QCOMPARE(bad.status, args.second);
            QVERIFY(bad.bytes.isEmpty());
        }
    }
};

VELK_TEST_MAIN(TestAssetHistory)
#include "tst_assethistory.moc"
