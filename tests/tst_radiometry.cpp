/*
 * Tests the conversion of raw camera values to temperatures against a reference computed here from
 * scratch: Planck's law over the band by Simpson's rule, inverted by bisection, with atmospheric
 * transmission from a closed formula. referenceObject peels the window, the atmosphere and the
 * reflection off the apparent radiance in turn. The results are checked through the
 * thermal-inspect command line, which prints JSON on its first output line and exits with status 2
 * on bad input, and through AnalysisView and its panels. Further tests cover ValueDisplay,
 * calibration fitting, stored picture states, TIFF export and reports. The settings file and the
 * calibration stored as Q4815 are shared, so tests set and remove them.
 */
#include "testsupport.h"

#include "analysissettings.h"
#include "analysisview.h"
#include "calibration.h"
#include "calibrationpanel.h"
#include "fixturewriter.h"
#include "measurementtable.h"
#include "objectparameters.h"
#include "objectparameterspanel.h"
#include "parameterhelpers.h"
#include "picturestate.h"
#include "reportdocument.h"
#include "reportheader.h"
#include "reportitem.h"
#include "temperaturetiff.h"
#include "valuedisplay.h"

#include <QDataStream>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>
#include <QTemporaryDir>

#include <cmath>

using namespace FixtureWriter;

namespace {

// ---- An independent computation: Planck's law integrated by Simpson's
// rule, inverted by bisection, the atmosphere by its formula. No tables.

double bandIntegral(double kelvin, double lo = 8e-6, double hi = 14e-6)
{
    // The first and second radiation constants in SI units for spectral radiance per steradian;
    // wavelengths are in metres, so the default band is 8 to 14 micrometres.
    const double c1 = 1.191042972e-16, c2 = 1.438776877e-2;
    // Simpson's rule needs an even number of intervals; 400 over the default band gives steps of
    // 15 nm.
    const int n = 400;
    const double h = (hi - lo) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double l = lo + i * h;
        const double f = c1 / (std::pow(l, 5) * (std::exp(c2 / (l * kelvin)) - 1));
        // Simpson weights 1, 4, 2, 4, ..., 2, 4, 1: odd indexes get 4, inner even indexes get 2,
        // the two ends get 1.
        sum += (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * f;
    }
    return sum * h / 3;
}

double celsiusOfRadiance(double radiance)
{
    // The search is bracketed between 60 K and 2900 K. Radiance outside that range gives NaN,
    // which the tests treat as no value; the negated comparisons also send a NaN input there,
    // because any comparison with NaN is false.
    double a = 60, b = 2900; // kelvin
    if (!(radiance > bandIntegral(a)) || !(radiance < bandIntegral(b)))
        return std::nan("");
    // Band radiance rises with temperature, so keeping the side whose radiance is below the target
    // keeps the root inside [a, b]; 60 halvings shrink the 2840 K bracket below double resolution.
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        (bandIntegral(m) < radiance ? a : b) = m;
    }
    // The midpoint of the final bracket, in degrees Celsius.
    return (a + b) / 2 - 273.15;
}

double radianceOfCelsius(double c) { return bandIntegral(c + 273.15); }

double transmission(double metres, double airC, double humidity)
{
    // h grows with both the relative humidity in percent and the air temperature in Celsius.
    const double h = humidity / 100 * std::exp(1.5587 + 0.06939 * airC - 0.00027816 * airC * airC
                                               + 0.00000068455 * airC * airC * airC);
    // The weights 1.9 and -0.9 add up to 1, so at 0 metres both exponentials are 1 and the
    // transmission is exactly 1; the tests with distance 0 rely on this to make air and humidity
    // drop out.
    return 1.9 * std::exp(-std::sqrt(metres) * (0.006569 - 0.002276 * std::sqrt(h)))
        - 0.9 * std::exp(-std::sqrt(metres) * (0.01262 - 0.00667 * std::sqrt(h)));
}

struct Case
{
    bool radianceModel;
    // Emissivity, reflected temperature in Celsius, distance in metres, air temperature in
    // Celsius, relative humidity in percent, window transmission and window temperature in
    // Celsius, in the order referenceObject reads them.
    double e, refl, metres, air, humidity, window, windowC;
};

// Raw -> object temperature (°C) for a camera whose calibration is fixed by
// two points (raw, apparent °C).
double referenceObject(double raw, const Case &c, double raw1, double t1, double raw2, double t2)
{
    // Holds a band radiance, not a temperature, in both branches.
    double apparent = 0;
    if (c.radianceModel) {
        // Radiance model: raw is a straight line in radiance, so the two points give gain g and
        // offset o, and the raw value maps back through them.
        const double l1 = radianceOfCelsius(t1), l2 = radianceOfCelsius(t2);
        const double g = (raw2 - raw1) / (l2 - l1), o = raw1 - g * l1;
        apparent = (raw - o) / g;
    } else {
        // Linear model: raw is a straight line in Celsius, and the temperature it gives is then
        // turned into radiance.
        const double gain = (t2 - t1) / (raw2 - raw1);
        apparent = radianceOfCelsius(t1 + gain * (raw - raw1));
    }
    const double tau = transmission(c.metres, c.air, c.humidity);
    // Each layer is removed as measured = t * inner + (1 - t) * own radiance, solved for inner.
    // With window 1, distance 0 and emissivity 1 every step leaves the radiance unchanged, and the
    // result is the apparent temperature.
    const double beforeWindow = (apparent - (1 - c.window) * radianceOfCelsius(c.windowC)) / c.window;
    const double surface = (beforeWindow - (1 - tau) * radianceOfCelsius(c.air)) / tau;
    return celsiusOfRadiance((surface - (1 - c.e) * radianceOfCelsius(c.refl)) / c.e);
}

// Every pixel different, 1000 .. 7619.
qint32 rawAt(int x, int y) { return 1000 + 20 * x + y; }

// The two frame corners: rawAt gives 1000 at Cold and 7619 at Hot, the raw values the tests
// calibrate as 0 and 150 degrees Celsius.
const QPoint Cold(0, 0), Hot(319, 239);
constexpr double ColdC = 0, HotC = 150;

double toUnit(double c, TemperatureUnit::Unit unit) { return TemperatureUnit::fromCelsius(c, unit); }
// 0.05 K in the unit.
double tolerance(TemperatureUnit::Unit unit) { return 0.05 * TemperatureUnit::scaleFromCelsius(unit); }

} // namespace

// Each slot is a test function or a data table for QtTest; inspect runs the command-line tool, and
// m_picture is the fixture written once in initTestCase.
class TestRadiometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectTemperatures_data();
    void objectTemperatures();
    void roundTrips_data();
    void roundTrips();
    void typedValuesAreStoredInCelsius_data();
    void typedValuesAreStoredInCelsius();
    void storedLinearCalibrationKeepsItsValues();
    void leastSquaresAndResiduals();
    void noValueIsNeverANumber();
    void helpers();
    void temperatureTiffReadsBack();
    void pictureOverridesAreStored();
    void pageCalibrationFitsItsPoints();
    void pageHelpersAndNoValue();
    void reportListsTheParameters();
    void badInputIsRefused_data();
    void badInputIsRefused();

private:
    struct Run
    {
        // Stays at -1 when the process does not finish within 60 seconds.
        int status = -1;
        QByteArray out;
        QString err;
        // Parsed from the first line of standard output only; out keeps everything so tests can
        // check it is empty.
        QJsonObject json;
    };
    Run inspect(const QStringList &args);
    QString m_picture;
    QTemporaryDir m_dir;
};

void TestRadiometry::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath("IR_0001.jpg");
    CameraPictureSpec spec;
    // Every pixel's raw value comes from rawAt, so the reference can recompute any pixel.
    spec.rawValue = rawAt;
    QVERIFY(writeCameraPicture(m_picture, spec));
}

TestRadiometry::Run TestRadiometry::inspect(const QStringList &args)
{
    Run run;
    QProcess process;
    // The tool is looked up under the build folder named by VELK_BUILD_DIR.
    process.start(qEnvironmentVariable("VELK_BUILD_DIR") + "/bin/thermal-inspect", args);
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    run.json = QJsonDocument::fromJson(run.out.split('\n').first()).object();
    return run;
}

void TestRadiometry::objectTemperatures_data()
{
    QTest::addColumn<bool>("radianceModel");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("refl");
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("air");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("windowC");
    QTest::addColumn<QString>("unit");     // C, F or K
    QTest::addColumn<QString>("distance"); // as typed: metres or "...ft"

    // With emissivity 1, distance 0 and window 1 the object temperature equals the apparent one.
    // The feet rows give metres as the typed feet times 0.3048, for example 100ft as 30.48.
    QTest::newRow("apparent, radiance") << true << 1.0 << 20.0 << 0.0 << 20.0 << 50.0 << 1.0 << 20.0 << "C" << "0";
    QTest::newRow("e 0.95 refl -10") << true << 0.95 << -10.0 << 1.0 << 20.0 << 50.0 << 1.0 << 20.0 << "C" << "1";
    QTest::newRow("e 0.9 refl 35 F") << true << 0.9 << 35.0 << 2.0 << 25.0 << 30.0 << 1.0 << 20.0 << "F" << "2";
    QTest::newRow("e 0.8 100 m RH 90 K") << true << 0.8 << 20.0 << 100.0 << 30.0 << 90.0 << 1.0 << 20.0 << "K" << "100";
    QTest::newRow("e 0.7 window 0.7") << true << 0.7 << 60.0 << 10.0 << 10.0 << 10.0 << 0.7 << 40.0 << "C" << "10";
    QTest::newRow("e 0.6 feet") << true << 0.6 << 5.0 << 30.48 << 15.0 << 60.0 << 0.85 << 25.0 << "C" << "100ft";
    QTest::newRow("linear apparent") << false << 1.0 << 20.0 << 0.0 << 20.0 << 50.0 << 1.0 << 20.0 << "C" << "0";
    QTest::newRow("linear e 0.9 F") << false << 0.9 << 40.0 << 5.0 << 20.0 << 40.0 << 1.0 << 20.0 << "F" << "5";
    QTest::newRow("linear e 0.75 window K") << false << 0.75 << -5.0 << 50.0 << 0.0 << 80.0 << 0.9 << 10.0 << "K" << "50";
    QTest::newRow("linear e 0.65 feet") << false << 0.65 << 25.0 << 6.096 << 22.0 << 20.0 << 0.95 << 30.0 << "F" << "20ft";
}

// The page (through its core conversion and its panel) and the command line
// against the independent computation, for a spot and a box's mean.
void TestRadiometry::objectTemperatures()
{
    QFETCH(bool, radianceModel);
    QFETCH(double, e);
    QFETCH(double, refl);
    QFETCH(double, metres);
    QFETCH(double, air);
    QFETCH(double, humidity);
    QFETCH(double, window);
    QFETCH(double, windowC);
    QFETCH(QString, unit);
    QFETCH(QString, distance);
    const Case c{radianceModel, e, refl, metres, air, humidity, window, windowC};
    TemperatureUnit::Unit u = TemperatureUnit::Celsius;
    QVERIFY(TemperatureUnit::fromCode(unit, &u));
    // 1000 and 7619, paired below with 0 and 150 degrees Celsius.
    const double raw1 = rawAt(Cold.x(), Cold.y()), raw2 = rawAt(Hot.x(), Hot.y());

    const QPoint spot(100, 50);
    // A 5 by 4 box of 20 pixels; its reference mean averages the per-pixel object temperatures,
    // not the raw values.
    const QRect box(200, 100, 5, 4);
    const double spotRef = referenceObject(rawAt(spot.x(), spot.y()), c, raw1, ColdC, raw2, HotC);
    double boxSum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            boxSum += referenceObject(rawAt(x, y), c, raw1, ColdC, raw2, HotC);
    const double boxRef = boxSum / (box.width() * box.height());
    QVERIFY(std::isfinite(spotRef) && std::isfinite(boxRef));

    // Command line.
    const auto t = [u](double celsius) { return QString::number(toUnit(celsius, u), 'g', 17); };
    const Run run = inspect({"--measure", QString("spot:%1,%2;box:%3,%4,%5,%6").arg(spot.x()).arg(spot.y())
                                              .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()),
                             "--calibration-points", QString("0,0=%1;319,239=%2").arg(t(ColdC), t(HotC)),
                             "--calibration-model", radianceModel ? "radiance" : "linear", "--unit", unit,
                             "--emissivity", QString::number(e), "--reflected", t(refl), "--distance", distance,
                             "--atmosphere", t(air), "--humidity", QString::number(humidity),
                             "--window", QString("%1,%2").arg(window).arg(t(windowC)), m_picture});
    QCOMPARE(run.status, 0);
    const QJsonArray items = run.json.value("measurements").toArray();
    QCOMPARE(items.size(), 2);
    // Item 0 is the spot and item 1 the box, in the order of the --measure spec.
    QVERIFY2(qAbs(items.at(0).toObject().value("mean").toDouble() - toUnit(spotRef, u)) <= tolerance(u),
             qPrintable(QString::number(items.at(0).toObject().value("mean").toDouble())));
    QVERIFY(qAbs(items.at(1).toObject().value("mean").toDouble() - toUnit(boxRef, u)) <= tolerance(u));
    QCOMPARE(items.at(1).toObject().value("emissivity").toDouble(), e);
    // The reported distance is in metres even when it was typed in feet.
    QVERIFY(qAbs(items.at(1).toObject().value("distance").toDouble() - metres) < 1e-9);
    QCOMPARE(run.json.value("calibration").toObject().value("model").toString(),
             radianceModel ? QString("radiance") : QString("linear"));

    // The page, with the parameters typed into its panel in the settings'
    // units (the distance in feet where the row says so).
    const bool feet = distance.endsWith("ft");
    {
        // The scope ends before the view opens, and QSettings writes its changes when it is
        // destroyed.
        QSettings ini(AnalysisSettings::settingsFile(), QSettings::IniFormat);
        ini.setValue("setting/UnitTemp", TemperatureUnit::symbol(u));
        ini.setValue("setting/UnitDistence", feet ? "ft" : "m");
    }
    Calibration::Problem problem = Calibration::NoProblem;
    // The view is expected to pick up the fit stored under Q4815 for the same two points and the 8
    // to 14 micrometre band.
    Calibration::save("Q4815", Calibration::fit({{raw1, ColdC}, {raw2, HotC}},
                                                radianceModel ? Calibration::Radiance : Calibration::Linear, 8, 14,
                                                &problem));
    QCOMPARE(problem, Calibration::NoProblem);
    AnalysisView view(m_picture);
    auto *panel = view.findChild<ObjectParametersPanel *>("objectParametersPanel");
    QVERIFY(panel);
    const auto type = [panel](const char *name, double value) {
        auto *spin = panel->findChild<QDoubleSpinBox *>(name);
        QVERIFY(spin);
        spin->setValue(value);
    };
    type("parameterEmissivity", e);
    type("parameterReflected", toUnit(refl, u));
    // chopped(2) removes the ft suffix, so "100ft" is typed as 100.
    type("parameterDistance", feet ? distance.chopped(2).toDouble() : metres);
    type("parameterAtmosphere", toUnit(air, u));
    type("parameterHumidity", humidity);
    type("parameterWindow", window);
    type("parameterWindowTemperature", toUnit(windowC, u));
    panel->findChild<QPushButton *>("parameterApply")->click();
    // An empty message means the panel accepted every value.
    QCOMPARE(panel->message(), QString());
    QCOMPARE(view.addMeasurement(Measurement::spot(spot)), Measurement::NoProblem);
    QCOMPARE(view.addMeasurement(Measurement::box(box)), Measurement::NoProblem);
    QVERIFY(qAbs(view.shownStatistics().at(0).mean - toUnit(spotRef, u)) <= tolerance(u));
    QVERIFY(qAbs(view.shownStatistics().at(1).mean - toUnit(boxRef, u)) <= tolerance(u));
    // A single raw value through the view's display must agree with the spot's reference as well.
    QVERIFY(qAbs(view.valueDisplay().shown(rawAt(spot.x(), spot.y())) - toUnit(spotRef, u)) <= tolerance(u));
    // Both are removed so later tests start with no calibration and no stored state for the
    // picture.
    Calibration::remove("Q4815");
    QFile::remove(PictureState::storePath(PictureState::keyForFile(m_picture)));
}

void TestRadiometry::roundTrips_data()
{
    QTest::addColumn<bool>("radianceModel");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("window");
    QTest::newRow("radiance apparent") << true << 1.0 << 0.0 << 1.0;
    QTest::newRow("radiance corrected") << true << 0.7 << 40.0 << 0.8;
    QTest::newRow("linear corrected") << false << 0.85 << 10.0 << 0.9;
}

void TestRadiometry::roundTrips()
{
    QFETCH(bool, radianceModel);
    QFETCH(double, e);
    QFETCH(double, metres);
    QFETCH(double, window);
    // One calibration of each model; shown and raw must be inverse to each other under both.
    const Calibration calibration = radianceModel ? Calibration::radiance(120, -3000) : Calibration(0.02, -40);
    ObjectParameters p;
    p.emissivity = e;
    p.distance = metres;
    p.windowTransmission = window;
    const ValueDisplay display(calibration, p, TemperatureUnit::Fahrenheit);
    for (double raw : {1000.0, 2500.0, 4000.0, 7000.0}) {
        const double shown = display.shown(raw);
        QVERIFY2(std::isfinite(shown), qPrintable(QString::number(raw)));
        // Relative tolerance: for raw 1000 the value must come back within 0.001.
        QVERIFY2(qAbs(display.raw(shown) - raw) < 1e-6 * raw, qPrintable(QString::number(display.raw(shown))));
        QVERIFY(qAbs(display.shown(display.raw(shown)) - shown) < 1e-6);
    }
}

// What the finding's fields take in the unit is kept in degrees Celsius;
// without a calibration the numbers are raw values and stay as typed.
void TestRadiometry::typedValuesAreStoredInCelsius_data()
{
    // Columns: whether a calibration exists, the unit, the number typed and the Celsius value
    // expected in storage.
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("celsius");
    QTest::newRow("Celsius") << true << int(TemperatureUnit::Celsius) << 21.5 << 21.5;
    // 212 Fahrenheit is 100 Celsius by (212 - 32) * 5 / 9; at -40 the two scales agree.
    QTest::newRow("boiling in Fahrenheit") << true << int(TemperatureUnit::Fahrenheit) << 212.0 << 100.0;
    QTest::newRow("freezing in Fahrenheit") << true << int(TemperatureUnit::Fahrenheit) << 32.0 << 0.0;
    QTest::newRow("where the scales meet") << true << int(TemperatureUnit::Fahrenheit) << -40.0 << -40.0;
    QTest::newRow("kelvin") << true << int(TemperatureUnit::Kelvin) << 373.15 << 100.0;
    QTest::newRow("absolute zero") << true << int(TemperatureUnit::Kelvin) << 0.0 << -273.15;
    // A default-constructed Calibration means uncalibrated, so the typed number passes through in
    // any unit.
    QTest::newRow("raw in Fahrenheit") << false << int(TemperatureUnit::Fahrenheit) << 8000.0 << 8000.0;
    QTest::newRow("raw in kelvin") << false << int(TemperatureUnit::Kelvin) << 7000.0 << 7000.0;
}

void TestRadiometry::typedValuesAreStoredInCelsius()
{
    QFETCH(bool, calibrated);
    QFETCH(int, unit);
    QFETCH(double, typed);
    QFETCH(double, celsius);
    const ValueDisplay display(calibrated ? Calibration(0.02, -40) : Calibration(), TemperatureUnit::Unit(unit));
    // storedCelsius and shownFromCelsius must be each other's inverse for every row.
    QVERIFY(qAbs(display.storedCelsius(typed) - celsius) < 1e-9);
    QVERIFY(qAbs(display.shownFromCelsius(celsius) - typed) < 1e-9);
}

// A calibration and a picture stored as the first version wrote them give
// the same numbers to the last digit.
void TestRadiometry::storedLinearCalibrationKeepsItsValues()
{
    {
        QSettings ini(AnalysisSettings::settingsFile(), QSettings::IniFormat);
        ini.setValue("setting/UnitTemp", QString(QChar(0x2103)));
        // Removing the group means the view uses default object parameters, under which the exact
        // straight-line checks below hold.
        ini.remove("objectParameters");
        ini.beginGroup("calibration_Q4815");
        // A straight-line calibration of gain 0.01 and offset -50, written as text into the
        // settings.
        ini.setValue("gain", "0.01");
        ini.setValue("offset", "-50");
    }
    const QString key = PictureState::keyForFile(m_picture);
    QDir().mkpath(PictureState::storeFolder());
    QFile stored(PictureState::storePath(key));
    QVERIFY(stored.open(QIODevice::WriteOnly));
    // The stored state lists the box first, so index 0 is the box and index 1 the spot.
    stored.write(R"({"version": 1, "measurements": [{"label": "Bx1", "spec": "box:10,20,30,40"},
                    {"label": "Sp1", "spec": "spot:5,6"}],
                    "scale": {"manual": false}, "isotherms": []})");
    stored.close();

    AnalysisView view(m_picture);
    QCOMPARE(view.pictureState().measurements.size(), 2);
    const MeasurementStatistics box = view.shownStatistics().at(0);
    const MeasurementStatistics raw = view.statistics().at(0);
    // Compared exactly, so the shown value must come from raw by the same arithmetic, 0.01 * raw -
    // 50.
    QCOMPARE(box.minimum, 0.01 * raw.minimum + -50);
    QCOMPARE(box.maximum, 0.01 * raw.maximum + -50);
    QCOMPARE(box.mean, 0.01 * raw.mean + -50);
    // rawAt(5, 6) is 1106, so the spot shows 0.01 * 1106 - 50 = -38.94.
    QCOMPARE(view.shownStatistics().at(1).mean, 0.01 * rawAt(5, 6) + -50);
    QCOMPARE(view.valueDisplay().shown(1234), 0.01 * 1234 + -50);
    stored.remove();
    Calibration::remove("Q4815");
}

void TestRadiometry::leastSquaresAndResiduals()
{
    // Points that lie on the radiance model fit it exactly; a straight line
    // through a sensor that tracks radiance shows its error in the residuals.
    const double g = 150, o = -2500;
    QVector<Calibration::Point> points;
    for (double c : {0.0, 30.0, 65.0, 100.0})
        points << Calibration::Point{g * radianceOfCelsius(c) + o, c};
    Calibration::Problem problem = Calibration::NoProblem;
    const Calibration radiance = Calibration::fit(points, Calibration::Radiance, 8, 14, &problem);
    QCOMPARE(problem, Calibration::NoProblem);
    for (double r : radiance.residuals(points, TemperatureUnit::Celsius))
        QVERIFY(qAbs(r) < 0.01);
    const Calibration line = Calibration::fit(points, Calibration::Linear, 8, 14, &problem);
    QCOMPARE(problem, Calibration::NoProblem);
    double worst = 0;
    for (double r : line.residuals(points, TemperatureUnit::Celsius))
        worst = qMax(worst, qAbs(r));
    // Radiance is not linear in temperature, so the straight line misses at least one point by
    // more than half a degree.
    QVERIFY2(worst > 0.5, qPrintable(QString::number(worst)));

    // Three points on the command line: one residual each, in the unit.
    const Run run = inspect({"--measure", "spot:1,1", "--unit", "F", "--calibration-points",
                             "0,0=32;100,100=100;319,239=302", m_picture});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.json.value("calibration").toObject().value("residuals").toArray().size(), 3);
}

void TestRadiometry::noValueIsNeverANumber()
{
    // A surface of emissivity 0.1 before a reflected 140 °C: cold pixels
    // measured less than the reflection alone would give.
    const Run run = inspect({"--measure", "box:0,0,10,10;spot:319,239", "--calibration-points",
                             "0,0=0;319,239=150", "--emissivity", "0.1", "--reflected", "140", m_picture});
    QCOMPARE(run.status, 0);
    const QJsonObject cold = run.json.value("measurements").toArray().at(0).toObject();
    // Without a value, mean, min and max are written as JSON null rather than as a number, with a
    // problem text beside them.
    QVERIFY(cold.value("mean").isNull() && cold.value("min").isNull() && cold.value("max").isNull());
    QVERIFY(!cold.value("problem").toString().isEmpty());
    // The hot corner at 150 degrees apparent is above the reflected 140, so the spot still has a
    // value.
    QVERIFY(run.json.value("measurements").toArray().at(1).toObject().value("mean").isDouble());

    ObjectParameters p;
    p.emissivity = 0.1;
    p.reflected = 140;
    Calibration::Problem problem;
    const Calibration calibration = Calibration::fit({{1000, 0}, {7619, 150}}, Calibration::Radiance, 8, 14, &problem);
    const ValueDisplay display(calibration, p, TemperatureUnit::Celsius);
    // The same case through ValueDisplay: raw 1000 gives NaN, the no-value text and a reason.
    QVERIFY(std::isnan(display.shown(1000)));
    QCOMPARE(display.text(1000), ValueDisplay::noValueText());
    QVERIFY(!display.noValueReason(1000).isEmpty());
}

void TestRadiometry::helpers()
{
    Calibration::Problem problem;
    const Calibration calibration = Calibration::fit({{1000, 0}, {7619, 150}}, Calibration::Radiance, 8, 14, &problem);
    const ThermalFrame frame = ThermalFrame::load(m_picture);
    QVERIFY(frame.isValid());
    const Measurement area = Measurement::box(QRect(10, 10, 4, 4));

    // Reflected: the mean of the pixels' apparent temperatures.
    double sum = 0;
    // The 4 by 4 box at (10, 10) has 16 pixels, hence the division by 16.
    for (int y = 10; y < 14; ++y)
        for (int x = 10; x < 14; ++x)
            sum += calibration.apparentCelsius(rawAt(x, y));
    QVERIFY(qAbs(ParameterHelpers::reflectedFromArea(frame, area, calibration) - sum / 16) < 1e-9);

    // Emissivity: solving for the emissivity that gave a temperature gives
    // back that emissivity.
    ObjectParameters p;
    p.emissivity = 0.82;
    p.reflected = 30;
    p.distance = 3;
    const Measurement spot = Measurement::spot(QPoint(250, 200));
    // The temperature the display shows for emissivity 0.82 becomes the true temperature to solve
    // for.
    const double trueC = ValueDisplay(calibration, p, TemperatureUnit::Celsius).statistics(frame, spot).mean;
    QString why;
    QVERIFY(qAbs(ParameterHelpers::emissivityFor(frame, spot, calibration, p, trueC, &why) - 0.82) < 1e-3);
    QVERIFY(why.isEmpty());
    // A true temperature no emissivity explains.
    QVERIFY(std::isnan(ParameterHelpers::emissivityFor(frame, spot, calibration, p, -100, &why)));
    QVERIFY(!why.isEmpty());
}

// Read back with a reader of its own: the header, the directory's tags and
// the strip of floats.
void TestRadiometry::temperatureTiffReadsBack()
{
    const QString folder = m_dir.filePath("tiff");
    // The points and the reflected temperature are in kelvin because of --unit K: 273.15 and
    // 423.15 are 0 and 150 Celsius, 413.15 is 140 Celsius.
    const Run run = inspect({"--measure", "spot:0,0", "--calibration-points", "0,0=273.15;319,239=423.15",
                             "--emissivity", "0.1", "--reflected", "413.15", "--unit", "K", "--temperature-tiff",
                             folder, m_picture});
    QCOMPARE(run.status, 0);
    QFile file(folder + "/IR_0001.tiff");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    // A little-endian TIFF starts with "II", then the 16-bit magic 42 and the offset of the first
    // image file directory.
    QCOMPARE(bytes.left(2), QByteArray("II"));
    in.skipRawData(2);
    quint16 magic = 0;
    quint32 ifd = 0;
    in >> magic >> ifd;
    QCOMPARE(magic, quint16(42));
    in.device()->seek(ifd);
    quint16 count = 0;
    in >> count;
    QMap<quint16, quint32> tags;
    for (int i = 0; i < count; ++i) {
        quint16 tag = 0, type = 0;
        quint32 n = 0, value = 0;
        in >> tag >> type >> n;
        // Type 3 is a 16-bit SHORT, stored in the first two bytes of the value field followed by
        // two bytes of padding.
        if (type == 3) {
            quint16 s = 0, pad = 0;
            in >> s >> pad;
            value = s;
        } else {
            in >> value;
        }
        tags.insert(tag, value);
    }
    // Width 320, height 240, 32 bits per sample, no compression, one sample per pixel and IEEE
    // floating point as the sample format.
    QCOMPARE(tags.value(256), 320u);
    QCOMPARE(tags.value(257), 240u);
    QCOMPARE(tags.value(258), 32u);
    QCOMPARE(tags.value(259), 1u);
    QCOMPARE(tags.value(277), 1u);
    QCOMPARE(tags.value(339), 3u);
    // One strip holding every pixel as a 4-byte float; tag 273 gives its offset.
    QCOMPARE(tags.value(279), 320u * 240u * 4u);
    in.device()->seek(tags.value(273));
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    QVector<float> values(320 * 240);
    // Read row by row, so the last value is pixel (319, 239).
    for (float &v : values)
        in >> v;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(std::isnan(values.at(0))); // no value there
    // Emissivity 0.1 before a reflected 140 Celsius at distance 0, the command's case; the
    // reference is turned to kelvin to match the file.
    const Case c{true, 0.1, 140, 0, 20, 50, 1, 20};
    const double hot = referenceObject(rawAt(319, 239), c, 1000, 0, 7619, 150) + 273.15;
    // Slightly wider than 0.05 K to allow for the single-precision float.
    QVERIFY(qAbs(values.last() - hot) < 0.06);
}

void TestRadiometry::pictureOverridesAreStored()
{
    PictureState state;
    Measurement m = Measurement::spot(QPoint(3, 4));
    m.label = "Sp1";
    m.emissivity = 0.9;
    m.reflected = 35;
    m.distance = 2;
    state.measurements << m;
    ObjectParameters own;
    own.emissivity = 0.7;
    own.humidity = 80;
    state.parameters = own;
    PictureState back;
    // The per-measurement overrides and the picture's own parameters must survive a JSON round
    // trip unchanged.
    QVERIFY(back.fromJson(state.toJson(), QSize(320, 240)));
    QVERIFY(back == state);
    // An impossible stored emissivity is refused, not used.
    QByteArray json = state.toJson();
    // Turns the picture's own emissivity of 0.7 into 1.7, out of range.
    json.replace("0.7", "1.7");
    QVERIFY(!back.fromJson(json, QSize(320, 240)));
}

// Three picked points on the page: the radiance model by default, fitted by
// least squares, a residual shown for each point.
void TestRadiometry::pageCalibrationFitsItsPoints()
{
    {
        QSettings ini(AnalysisSettings::settingsFile(), QSettings::IniFormat);
        ini.setValue("setting/UnitTemp", QString(QChar(0x2103)));
    }
    // Removed first so the view opens without any calibration and the panel shows its default
    // model.
    Calibration::remove("Q4815");
    AnalysisView view(m_picture);
    auto *panel = view.findChild<CalibrationPanel *>("calibrationPanel");
    QVERIFY(panel);
    QCOMPARE(panel->findChild<QComboBox *>("calibrationModel")->currentData().toInt(), int(Calibration::Radiance));
    panel->findChild<QPushButton *>("calibrationAddPoint")->click();
    const QPoint pixels[] = {{0, 0}, {150, 100}, {319, 239}};
    const double temperatures[] = {0, 75, 150};
    // The middle point is a surface's true temperature at emissivity 0.9,
    // seen with the reflected 20 ℃ of the first object parameters.
    const double emissivities[] = {1, 0.9, 1};
    QVector<Calibration::Point> expected;
    for (int i = 0; i < 3; ++i) {
        panel->setPoint(i, pixels[i], rawAt(pixels[i].x(), pixels[i].y()));
        panel->findChild<QDoubleSpinBox *>(QString("calibrationTemperature%1").arg(i + 1))->setValue(temperatures[i]);
        panel->findChild<QDoubleSpinBox *>(QString("calibrationEmissivity%1").arg(i + 1))->setValue(emissivities[i]);
        // The point's temperature is converted from a true to an apparent one with the point's
        // emissivity and a reflected 20 degrees.
        expected << Calibration::Point{double(rawAt(pixels[i].x(), pixels[i].y())),
                                       Calibration::apparentOfTrue(temperatures[i], emissivities[i], 20)};
    }
    // The middle point by the reference: 0.9 of the radiance at 75 degrees plus 0.1 of the
    // radiance at 20 degrees.
    const double apparent = celsiusOfRadiance(0.9 * radianceOfCelsius(75) + 0.1 * radianceOfCelsius(20));
    QVERIFY(qAbs(expected.at(1).celsius - apparent) < 0.01);
    panel->findChild<QPushButton *>("calibrationApply")->click();
    QCOMPARE(panel->message(), QString());
    // Fitting the expected points here must give the calibration the view now uses and the one
    // stored under Q4815.
    const Calibration fitted = Calibration::fit(expected, Calibration::Radiance);
    QCOMPARE(view.valueDisplay().calibration(), fitted);
    QCOMPARE(Calibration::load("Q4815"), fitted);
    const QVector<double> residuals = fitted.residuals(expected, TemperatureUnit::Celsius);
    for (int i = 0; i < 3; ++i) {
        const QString text = panel->findChild<QLabel *>(QString("calibrationResidual%1").arg(i + 1))->text();
        // Each residual label shows its residual with two decimals.
        QVERIFY2(text.contains(QString::number(residuals[i], 'f', 2)), qPrintable(text));
    }
    Calibration::remove("Q4815");
}

void TestRadiometry::pageHelpersAndNoValue()
{
    Calibration::Problem problem;
    const Calibration calibration = Calibration::fit({{1000, 0}, {7619, 150}}, Calibration::Radiance, 8, 14, &problem);
    Calibration::save("Q4815", calibration);
    const QString key = PictureState::keyForFile(m_picture);
    // Removed so the view starts without stored state for the picture.
    QFile::remove(PictureState::storePath(key));
    ObjectParameters own;
    {
        AnalysisView view(m_picture);
        auto *panel = view.findChild<ObjectParametersPanel *>("objectParametersPanel");
        // Reflected temperature from the selected area.
        QCOMPARE(view.addMeasurement(Measurement::box(QRect(40, 40, 6, 6))), Measurement::NoProblem);
        panel->findChild<QPushButton *>("parameterReflectedFromArea")->click();
        // The reference is computed on the same frame, box and calibration the page used.
        const double reflected = ParameterHelpers::reflectedFromArea(view.frame(), view.pictureState().measurements.at(0),
                                                                     calibration);
        QVERIFY(qAbs(panel->parameters().reflected - reflected) < 0.005);
        // Emissivity from a spot's true temperature.
        QCOMPARE(view.addMeasurement(Measurement::spot(QPoint(300, 200))), Measurement::NoProblem);
        panel->findChild<QDoubleSpinBox *>("parameterTrueTemperature")->setValue(160);
        panel->findChild<QPushButton *>("parameterEmissivityFromReference")->click();
        const double e = panel->parameters().emissivity;
        // A value between 0 and 1 shows the panel found an emissivity; otherwise its message is
        // printed.
        QVERIFY2(e > 0 && e < 1, qPrintable(panel->message()));
        panel->findChild<QPushButton *>("parameterApply")->click();
        QVERIFY(qAbs(view.shownStatistics().at(1).mean - 160) < 0.5); // the emissivity field keeps 3 digits
        own = view.objectParameters();

        // A surface that reflects more than was measured: no value, said so.
        ObjectParameters shiny = own;
        shiny.emissivity = 0.1;
        shiny.reflected = 140;
        // Emissivity 0.1 before a reflected 140 degrees, as in noValueIsNeverANumber, so the cold
        // box added next has no value.
        QVERIFY(view.setObjectParameters(shiny, true));
        QCOMPARE(view.addMeasurement(Measurement::box(QRect(0, 0, 4, 4))), Measurement::NoProblem);
        QVERIFY(std::isnan(view.shownStatistics().at(2).mean));
        auto *table = view.findChild<MeasurementTable *>("measurementTable");
        // Row 2 is the third measurement, the cold box; its cell shows the no-value text with a
        // reason in the tooltip.
        QCOMPARE(table->item(2, MeasurementTable::MeanColumn)->text(), ValueDisplay::noValueText());
        QVERIFY(!table->item(2, MeasurementTable::MeanColumn)->toolTip().isEmpty());
        const QString csvPath = m_dir.filePath("shiny.csv");
        QVERIFY(view.exportCsv(csvPath));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readLine().startsWith("x0 (")); // the column names
        // Pixel (0, 0) has no value, so the first data line starts with an empty field.
        QVERIFY(csv.readLine().startsWith(",")); // the first pixel has no value
        QVERIFY(view.exportTemperatureTiff(m_dir.filePath("shiny.tiff")));
        // 148 bytes besides the pixels, plus 320 * 240 floats of 4 bytes each.
        QCOMPARE(QFileInfo(m_dir.filePath("shiny.tiff")).size(), qint64(148 + 320 * 240 * 4));
        // Restores the picture's own parameters, which the reopened view must then find in the
        // store.
        QVERIFY(view.setObjectParameters(own, true));
    }
    // The picture's own parameters come back with it.
    AnalysisView again(m_picture);
    QVERIFY(again.pictureState().parameters.has_value());
    QCOMPARE(again.objectParameters(), own);
    QFile::remove(PictureState::storePath(key));
    Calibration::remove("Q4815");
}

void TestRadiometry::reportListsTheParameters()
{
    const Calibration calibration = Calibration::fit({{1000, 0}, {7619, 150}}, Calibration::Radiance);
    const ThermalFrame frame = ThermalFrame::load(m_picture);
    PictureState state;
    Measurement spot = Measurement::spot(QPoint(200, 100));
    spot.label = "Sp1";
    spot.emissivity = 0.6;
    state.measurements << spot;
    ObjectParameters own;
    own.emissivity = 0.85;
    own.humidity = 65;
    state.parameters = own;
    const ReportItem item = ReportItem::fromAnalysis(frame, state, calibration, TemperatureUnit::Celsius,
                                                     ThermalPalette::Iron);
    ReportDocument document{ReportHeader()};
    document.addPicture(item);
    const QString text = document.document()->toPlainText();
    // The picture's own emissivity, printed with three decimals.
    QVERIFY2(text.contains("0.850"), qPrintable(text));
    QVERIFY(text.contains("65 %"));
    QVERIFY(text.contains("Sp1: "));
    // The spot's own emissivity of 0.6 also appears, and it overrides the picture's 0.85.
    QVERIFY(text.contains("0.600"));
    // The table's value is the spot's own object temperature.
    const double expected = ValueDisplay(calibration, own, TemperatureUnit::Celsius).statistics(frame, spot).mean;
    QVERIFY(text.contains(QString::number(expected, 'f', 2)));
    // At distance 0 the humidity of 65 does not matter, so the reference with the default air
    // values agrees.
    const Case c{true, 0.6, 20, 0, 20, 65, 1, 20};
    QVERIFY(qAbs(expected - referenceObject(rawAt(200, 100), c, 1000, 0, 7619, 150)) < 0.05);
}

void TestRadiometry::badInputIsRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");
    // Two valid points, so each row fails only because of the option it adds.
    const QStringList points{"--calibration-points", "0,0=0;319,239=150"};
    QTest::newRow("emissivity 0") << (points + QStringList{"--emissivity", "0"}) << "--emissivity";
    QTest::newRow("emissivity 1.1") << (points + QStringList{"--emissivity", "1.1"}) << "--emissivity";
    QTest::newRow("humidity 101") << (points + QStringList{"--humidity", "101"}) << "--humidity";
    QTest::newRow("humidity -1") << (points + QStringList{"--humidity", "-1"}) << "--humidity";
    QTest::newRow("negative distance") << (points + QStringList{"--distance", "-2"}) << "--distance";
    QTest::newRow("negative feet") << (points + QStringList{"--distance", "-2ft"}) << "--distance";
    QTest::newRow("window 0") << (points + QStringList{"--window", "0,20"}) << "--window";
    QTest::newRow("window 1.5") << (points + QStringList{"--window", "1.5,20"}) << "--window";
    // One point, two points on the same pixel (same raw value), two equal temperatures, and a
    // pixel at x 320 outside the frame are all refused.
    QTest::newRow("one point") << QStringList{"--calibration-points", "0,0=0"} << "--calibration-points";
    QTest::newRow("same raw value") << QStringList{"--calibration-points", "5,5=0;5,5=100"} << "--calibration-points";
    QTest::newRow("same temperature") << QStringList{"--calibration-points", "0,0=50;9,9=50"} << "--calibration-points";
    QTest::newRow("outside the frame") << QStringList{"--calibration-points", "0,0=0;320,5=100"} << "--calibration-points";
    QTest::newRow("band reversed") << (points + QStringList{"--band", "14,8"}) << "--band";
    QTest::newRow("band from 0") << (points + QStringList{"--band", "0,14"}) << "--band";
    // An emissivity of 2 given inside a measurement item is blamed on --measure.
    QTest::newRow("item emissivity") << QStringList{"--calibration-points", "0,0=0;319,239=150", "--measure",
                                                    "box:1,1,2,2@emissivity=2"} << "--measure";
}

void TestRadiometry::badInputIsRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    // A valid spot is added when the row has none, so the tool gets as far as the option under
    // test.
    if (!args.contains("--measure"))
        args << "--measure" << "spot:1,1";
    const Run run = inspect(args << m_picture);
    QCOMPARE(run.status, 2);
    // On refusal nothing is printed on standard output, and the error text names the option.
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
}

VELK_TEST_MAIN(TestRadiometry)
#include "tst_radiometry.moc"
