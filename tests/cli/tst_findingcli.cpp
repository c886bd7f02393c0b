// thermal-inspect --measure with --delta and --building: differences,
// classes, dew points and f_Rsi against formulas written out here.
#include "testsupport.h"

#include "fixturewriter.h"
#include "toolrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>

using namespace FixtureWriter;

namespace {

// raw = 64 x + y with a gain of 1/64: pixel (x, y) is x + y/64 degrees
// Celsius, exactly, so class boundaries can be hit on the dot.
const char *const Calibration = "0.015625,0";
// Raw value written at pixel (x, y) of the fixture picture. With the gain of 1/64 in Calibration,
// pixel (21, 0) is raw 1344, which reads 21 °C, and pixel (20, 63) is raw 1343, which reads
// 20.984375 °C.
qint32 rawAt(int x, int y)
{
    return 64 * x + y;
}
// Computes the same temperature in doubles for the expected values. Dividing by 64, a power of
// two, is exact, so (35, 1) gives 35.015625 with no rounding.
double celsiusAt(int x, int y)
{
    return x + y / 64.0;
}

// Converts a Celsius value into the unit code given with --unit. Any code other than "F" or "K"
// leaves the value in Celsius: 20 °C becomes 68 for "F" and 293.15 for "K".
double inUnit(double celsius, const QString &unit)
{
    if (unit == "F")
        return celsius * 9 / 5 + 32;
    if (unit == "K")
        return celsius + 273.15;
    return celsius;
}

// The classes of the common electrical practice, written out.
QString expectedClass(bool similar, double kelvin)
{
    // Only the size of the difference is classed, so a negative difference (a pair colder than its
    // partner) gets the same class as the positive one; -5 K is "probable" under the similar
    // scheme.
    const double d = std::fabs(kelvin);
    // Similar scheme: the upper limits are exclusive and the 1 K limit is inclusive, so exactly 1
    // K is "possible", exactly 3 K is still "possible" and exactly 15 K is "probable".
    if (similar) {
        if (d > 15) return "major";
        if (d > 3) return "probable";
        if (d >= 1) return "possible";
        return "none";
    }
    // Reference scheme: it has an extra "monitor" class between 20 and 40 K. Exactly 10 K falls to
    // "possible" here and exactly 40 K to "monitor".
    if (d > 40) return "major";
    if (d > 20) return "monitor";
    if (d > 10) return "probable";
    if (d >= 1) return "possible";
    return "none";
}

// Magnus formula with coefficients 17.62 and 243.12 °C. It takes t in °C and rh in percent and
// returns °C. At rh = 100 the logarithm is 0, so g = 17.62 t / (243.12 + t), and the result
// simplifies back to t.
double magnusDewPoint(double t, double rh)
{
    const double g = std::log(rh / 100) + 17.62 * t / (243.12 + t);
    return 243.12 * g / (17.62 - g);
}

} // namespace

// Runs thermal-inspect on one generated picture whose temperatures are known exactly, and checks
// the --delta and --building output fields against values computed in this file.
class TestFindingCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deltas_data();
    void deltas();
    void building_data();
    void building();
    void refusals_data();
    void refusals();

private:
    using Run = TestSupport::ToolRun;
    // Every run goes through TestSupport::runThermalInspect; the picture path is appended by each
    // caller.
    Run run(const QStringList &args) { return TestSupport::runThermalInspect(args); }
    // Fixture picture written once in initTestCase inside m_dir and shared by every data row.
    QString m_picture;
    QTemporaryDir m_dir;
};

// Fails the whole test case at once if the binary is missing, then writes the picture with raw
// values taken from rawAt.
void TestFindingCli::initTestCase()
{
    const QString binary = TestSupport::thermalInspectPath();
    QVERIFY2(QFileInfo(binary).isExecutable(), qPrintable(binary));
    QVERIFY(m_dir.isValid());
    CameraPictureSpec spec;
    spec.rawValue = rawAt;
    m_picture = m_dir.filePath("finding.jpg");
    QVERIFY(writeCameraPicture(m_picture, spec));
}

// The reference column holds the reference already converted into the row's unit, as the tool
// receives it.
void TestFindingCli::deltas_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QPoint>("hot");  // Sp1
    QTest::addColumn<QPoint>("cold"); // Sp2
    QTest::addColumn<double>("reference"); // in unit, for the second delta

    // Sp1 - Sp2 (similar) and Sp1 - ref (reference), each at and around the
    // boundaries of the classes.
    const struct { const char *name; QPoint hot, cold; double refC; } cases[] = {
        {"same", {20, 0}, {20, 0}, 20},
        {"just under 1 K", {20, 63}, {20, 0}, 19.015625},
        {"1 K: possible on the limit", {21, 0}, {20, 0}, 20},
        {"3 K: still possible", {23, 0}, {20, 0}, 13},
        {"above 3 K: probable", {23, 1}, {20, 0}, 13.015625},
        {"10 K: reference still probable", {30, 0}, {20, 0}, 20},
        {"15 K: similar still probable", {35, 0}, {20, 0}, 15},
        {"above 15 K: major; above 20 K: monitor", {35, 1}, {20, 0}, 14.984375},
        {"40 K against the reference: monitor", {60, 0}, {45, 0}, 20},
        {"above 40 K: major", {60, 1}, {50, 0}, 20},
        {"colder than its pair", {20, 0}, {25, 0}, 30},
    };
    // Each case runs in C, F and K. Differences in K equal those in C because the 273.15 offset
    // cancels; in F they are 1.8 times larger.
    for (const QString unit : {"C", "F", "K"}) {
        for (const auto &c : cases) {
            // Degrees Fahrenheit make exact boundaries inexact: keep the
            // cases whose sizes lie clear of a limit.
            const bool onALimit = QByteArray(c.name).contains("limit") || QByteArray(c.name).contains("still");
            if (unit == "F" && onALimit)
                continue;
            // The row name joins unit and case so that names stay unique across the three units.
            QTest::newRow(qPrintable(unit + ": " + c.name)) << unit << c.hot << c.cold << inUnit(c.refC, unit);
        }
    }
}

void TestFindingCli::deltas()
{
    QFETCH(QString, unit);
    QFETCH(QPoint, hot);
    QFETCH(QPoint, cold);
    QFETCH(double, reference);
    // Seventeen significant digits pass the double on without rounding, for example the F value of
    // 19.015625 °C.
    const QString refText = QString::number(reference, 'g', 17);
    // The 2 by 2 box starts at the cold pixel, so its minimum equals Sp2, and the third delta is
    // the negative of the first.
    const Run result = run({"--calibration", Calibration, "--unit", unit, "--measure",
                            QString("spot:%1,%2;spot:%3,%4;box:%3,%4,2,2").arg(hot.x()).arg(hot.y()).arg(cold.x()).arg(cold.y()),
                            "--delta", "Sp1.max-Sp2.max", "--delta", "Sp1.mean-ref:" + refText,
                            "--delta", "Bx1.min-Sp1.max", m_picture});
    QCOMPARE(result.status, 0);
    const QJsonArray deltas = result.json().value("deltas").toArray();
    // The deltas come back in the order of the --delta options, which the indexed expected and
    // exprs arrays rely on.
    QCOMPARE(deltas.size(), 3);

    const double hotC = celsiusAt(hot.x(), hot.y()), coldC = celsiusAt(cold.x(), cold.y());
    // The box's minimum is its top-left pixel: raw grows with x and y.
    const double expected[3] = {inUnit(hotC, unit) - inUnit(coldC, unit), inUnit(hotC, unit) - reference,
                                inUnit(coldC, unit) - inUnit(hotC, unit)};
    // Turns a difference in the output unit back into kelvin before classing. For example, a 1.8
    // degree difference in F is classed as 1 K.
    const double perKelvin = unit == "F" ? 1.8 : 1.0;
    // The second expression embeds the formatted reference text, so it is not compared.
    const char *const exprs[3] = {"Sp1.max-Sp2.max", nullptr, "Bx1.min-Sp1.max"};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject d = deltas.at(i).toObject();
        // QJsonObject::keys() is sorted, so this exact list also rules out any extra field.
        QCOMPARE(d.keys(), QStringList({"expr", "scheme", "severity", "value"}));
        if (exprs[i])
            QCOMPARE(d.value("expr").toString(), QString(exprs[i]));
        QVERIFY2(std::fabs(d.value("value").toDouble() - expected[i]) < 1e-9,
                 qPrintable(QString("delta %1: %2, expected %3").arg(i).arg(d.value("value").toDouble()).arg(expected[i])));
        // Only the delta against ref:… uses the reference scheme; the other two compare measured
        // items.
        const bool similar = i != 1;
        QCOMPARE(d.value("scheme").toString(), QString(similar ? "similar" : "reference"));
        QCOMPARE(d.value("severity").toString(), expectedClass(similar, expected[i] / perKelvin));
    }
}

// Conditions are written in Celsius and converted per row. RH stays in percent whatever the unit.
void TestFindingCli::building_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QList<double>>("conditionsC"); // TI, TE, RH
    QTest::newRow("C, winter") << "C" << QList<double>{20, -5, 50};
    QTest::newRow("C, humid") << "C" << QList<double>{22, 5, 80};
    QTest::newRow("F, winter") << "F" << QList<double>{20, -5, 50};
    QTest::newRow("K, full humidity") << "K" << QList<double>{18, 0, 100};
    QTest::newRow("C, outside warmer") << "C" << QList<double>{24, 35, 40};
}

void TestFindingCli::building()
{
    QFETCH(QString, unit);
    QFETCH(QList<double>, conditionsC);
    const double ti = conditionsC.at(0), te = conditionsC.at(1), rh = conditionsC.at(2);
    // TI and TE go through inUnit with 17 digits; RH is passed unchanged.
    const QString building = QString("%1,%2,%3").arg(inUnit(ti, unit), 0, 'g', 17).arg(inUnit(te, unit), 0, 'g', 17).arg(rh);
    // The box minimum is its top-left pixel (10, 0), which is 10 °C; the spot (16, 32) is 16.5 °C.
    const Run result = run({"--calibration", Calibration, "--unit", unit, "--measure", "box:10,0,4,4;spot:16,32",
                            "--building", building, m_picture});
    QCOMPARE(result.status, 0);
    // The dew point is computed from Celsius inputs, then converted into the output unit for
    // comparison.
    QVERIFY2(std::fabs(result.json().value("dewPoint").toDouble() - inUnit(magnusDewPoint(ti, rh), unit)) < 1e-9,
             qPrintable(result.out));
    const QJsonArray items = result.json().value("measurements").toArray();
    const double minima[2] = {celsiusAt(10, 0), celsiusAt(16, 32)};
    for (int i = 0; i < 2; ++i) {
        // f_Rsi is a ratio of differences, so it has no unit and is computed in Celsius for every
        // row. For "C, winter", (10 + 5) / (20 + 5) = 0.6. With the outside warmer, numerator and
        // denominator are both negative.
        const double expected = (minima[i] - te) / (ti - te);
        QVERIFY2(std::fabs(items.at(i).toObject().value("fRsi").toDouble() - expected) < 1e-9, qPrintable(result.out));
    }
    // --building alone adds no "deltas" key to the output.
    QVERIFY(!result.json().contains("deltas"));
}

// Each row gives a substring that must appear on stderr, not the whole message.
void TestFindingCli::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QStringList measure{"--measure", "spot:1,1;box:2,2,3,3"};
    QTest::newRow("unknown label") << (measure + QStringList{"--delta", "Sp1.max-Sp2.max"}) << "Sp2";
    QTest::newRow("label of no kind") << (measure + QStringList{"--delta", "Bx1.max-Li1.min"}) << "Li1";
    QTest::newRow("unknown stat") << (measure + QStringList{"--delta", "Sp1.avg-Bx1.max"}) << "avg";
    QTest::newRow("no stat") << (measure + QStringList{"--delta", "Sp1-Bx1.max"}) << "--delta";
    QTest::newRow("no minus") << (measure + QStringList{"--delta", "Sp1.max"}) << "--delta";
    QTest::newRow("reference not a number") << (measure + QStringList{"--delta", "Sp1.max-ref:warm"}) << "--delta";
    QTest::newRow("TI equal TE") << (measure + QStringList{"--building", "20,20,50"}) << "--building";
    QTest::newRow("RH zero") << (measure + QStringList{"--building", "20,0,0"}) << "--building";
    QTest::newRow("RH above 100") << (measure + QStringList{"--building", "20,0,100.5"}) << "--building";
    QTest::newRow("RH negative") << (measure + QStringList{"--building", "20,0,-3"}) << "--building";
    // Air temperatures are temperatures, with a calibration or without.
    QTest::newRow("TI below absolute zero") << (measure + QStringList{"--building", "-300,-5,50"}) << "--building";
    // With --unit K, the air temperatures -10 and -20 lie below 0 K.
    QTest::newRow("TE below 0 K") << (measure + QStringList{"--calibration", "0.01,-50", "--unit", "K", "--building",
                                                            "-10,-20,50"}) << "--building";
    QTest::newRow("empty building") << (measure + QStringList{"--building", ""}) << "--building";
    // Without --unit the reference is in Celsius, and -300 lies below -273.15.
    QTest::newRow("reference below absolute zero")
        << (measure + QStringList{"--calibration", "0.01,-50", "--delta", "Sp1.max-ref:-300"}) << "--delta";
    QTest::newRow("two numbers") << (measure + QStringList{"--building", "20,0"}) << "--building";
    QTest::newRow("without measure") << QStringList{"--delta", "Sp1.max-ref:20"} << "--measure";
    QTest::newRow("with a report") << QStringList{"--report", m_dir.filePath("r.pdf"), "--building", "20,0,50"}
                                   << "no other option";
}

// Every refusal must exit with 2 and print nothing on stdout, so no partial JSON reaches a reader.
void TestFindingCli::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // The fetched args copy gets the picture path appended as its last argument.
    const Run result = run(args << m_picture);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
}

VELK_TEST_MAIN(TestFindingCli)
#include "tst_findingcli.moc"
