/*
 * Checks temperature-unit parsing and conversion, and the `Calibration` type: its two-point fit,
 * the problems that make it refuse a fit, how it converts values and statistics, and how it is
 * stored. Calibrations are stored per camera-type key in the same INI file that holds the
 * program's own settings. `init` deletes that file before every test, so nothing saved by one test
 * reaches the next. The data-driven tests pair each `_data` function with its test, which reads
 * the row's columns by name through `QFETCH`.
 */
#include "testsupport.h"

#include "analysissettings.h"
#include "calibration.h"
#include "temperatureunit.h"

#include <QSettings>

// Registering both enums as metatypes is what lets them serve as `QTest` columns and `QFETCH`
// types.
Q_DECLARE_METATYPE(TemperatureUnit::Unit)
Q_DECLARE_METATYPE(Calibration::Problem)

namespace {

bool close(double a, double b)
{
    // The tolerance is relative to `b` but never below 1e-9 absolute. For b = 373.15 it is about
    // 3.7e-7, and for b = 0.0 (absolute zero in kelvin) it is 1e-9.
    return qAbs(a - b) <= 1e-9 * qMax(1.0, qAbs(b));
}

} // namespace

class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function and every data row, so stored calibrations and unit
        // settings always start out absent.
        QFile::remove(AnalysisSettings::settingsFile());
    }

    void unitsFromTheSettings_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<TemperatureUnit::Unit>("unit");
        QTest::newRow("celsius") << QString(QChar(0x2103)) << TemperatureUnit::Celsius;
        QTest::newRow("fahrenheit") << QString(QChar(0x2109)) << TemperatureUnit::Fahrenheit;
        // Only the exact symbols are recognised; each other row shows that unknown text falls back
        // to Celsius.
        QTest::newRow("kelvin") << "K" << TemperatureUnit::Kelvin;
        QTest::newRow("lower-case k") << "k" << TemperatureUnit::Celsius;
        // The bytes are the UTF-8 degree sign followed by an ASCII F, which is two characters and
        // not the single Fahrenheit symbol.
        QTest::newRow("degree sign and F") << QString::fromUtf8("\xC2\xB0" "F") << TemperatureUnit::Celsius;
        QTest::newRow("empty") << "" << TemperatureUnit::Celsius;
    }

    void unitsFromTheSettings()
    {
        QFETCH(QString, symbol);
        QFETCH(TemperatureUnit::Unit, unit);
        QCOMPARE(TemperatureUnit::fromSymbol(symbol), unit);
    }

    void conversions_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("fahrenheit");
        QTest::addColumn<double>("kelvin");
        QTest::newRow("freezing") << 0.0 << 32.0 << 273.15;
        QTest::newRow("boiling") << 100.0 << 212.0 << 373.15;
        // At -40 the Celsius and Fahrenheit scales meet. Each row follows F = C * 1.8 + 32 and K =
        // C + 273.15; for example, 37 * 1.8 + 32 = 98.6.
        QTest::newRow("minus forty") << -40.0 << -40.0 << 233.15;
        QTest::newRow("absolute zero") << -273.15 << -459.67 << 0.0;
        QTest::newRow("body") << 37.0 << 98.6 << 310.15;
    }

    void conversions()
    {
        QFETCH(double, celsius);
        QFETCH(double, fahrenheit);
        QFETCH(double, kelvin);
        QVERIFY(close(TemperatureUnit::fromCelsius(celsius, TemperatureUnit::Fahrenheit), fahrenheit));
        QVERIFY(close(TemperatureUnit::fromCelsius(celsius, TemperatureUnit::Kelvin), kelvin));
        QVERIFY(close(TemperatureUnit::toCelsius(fahrenheit, TemperatureUnit::Fahrenheit), celsius));
        QVERIFY(close(TemperatureUnit::toCelsius(kelvin, TemperatureUnit::Kelvin), celsius));
        // Compared exactly rather than with `close`, so a Celsius-to-Celsius conversion must not
        // add any rounding.
        QCOMPARE(TemperatureUnit::fromCelsius(celsius, TemperatureUnit::Celsius), celsius);
    }

    void twoPoints_data()
    {
        QTest::addColumn<TemperatureUnit::Unit>("unit");
        QTest::addColumn<double>("t1");
        QTest::addColumn<double>("t2");
        // raw 7000 -> 20 C, raw 9000 -> 40 C: gain 0.01, offset -50.
        QTest::newRow("typed in celsius") << TemperatureUnit::Celsius << 20.0 << 40.0;
        // 68 F and 104 F are 20 C and 40 C, and 293.15 K is 20 C, so every row must produce the
        // same Celsius fit.
        QTest::newRow("typed in fahrenheit") << TemperatureUnit::Fahrenheit << 68.0 << 104.0;
        QTest::newRow("typed in kelvin") << TemperatureUnit::Kelvin << 293.15 << 313.15;
    }

    void twoPoints()
    {
        QFETCH(TemperatureUnit::Unit, unit);
        QFETCH(double, t1);
        QFETCH(double, t2);
        // Starts as a problem value so the test proves that `fromTwoPoints` writes `NoProblem` and
        // does not leave the variable untouched.
        Calibration::Problem problem = Calibration::SameRawValue;
        const Calibration c = Calibration::fromTwoPoints(7000, t1, 9000, t2, unit, &problem);
        QCOMPARE(problem, Calibration::NoProblem);
        QVERIFY(c.isValid());
        // gain = (40 - 20) / (9000 - 7000) = 0.01, and offset = 20 - 7000 * 0.01 = -50, both in
        // Celsius whatever unit was typed.
        QVERIFY(close(c.gain(), 0.01));
        QVERIFY(close(c.offset(), -50));
        // Each point gives back what was typed, in the unit it was typed in.
        QVERIFY(close(c.value(7000, unit), t1));
        QVERIFY(close(c.value(9000, unit), t2));
        // Raw 8000 gives 8000 * 0.01 - 50 = 30 C, which is 86 F and 303.15 K; `rawFor` inverts
        // this back to 8000.
        QVERIFY(close(c.value(8000, TemperatureUnit::Fahrenheit), 86.0));
        QVERIFY(close(c.value(8000, TemperatureUnit::Kelvin), 303.15));
        QVERIFY(close(c.rawFor(86.0, TemperatureUnit::Fahrenheit), 8000));
        // `span` converts a difference, so the offset plays no part: 100 raw * 0.01 = 1 K, which
        // is 1.8 F.
        QVERIFY(close(c.span(100, TemperatureUnit::Fahrenheit), 1.8));
        QCOMPARE(c.unitText(TemperatureUnit::Kelvin), QString("K"));
    }

    void refusedCalibrations_data()
    {
        QTest::addColumn<double>("raw1");
        QTest::addColumn<double>("t1");
        QTest::addColumn<double>("raw2");
        QTest::addColumn<double>("t2");
        QTest::addColumn<Calibration::Problem>("problem");
        QTest::newRow("same raw value") << 5000.0 << 20.0 << 5000.0 << 30.0 << Calibration::SameRawValue;
        QTest::newRow("same raw value and temperature") << 5000.0 << 20.0 << 5000.0 << 20.0 << Calibration::SameRawValue;
        QTest::newRow("same temperature") << 5000.0 << 20.0 << 6000.0 << 20.0 << Calibration::SameTemperature;
        // A raw step of 1e-320 against a 1e308 temperature step overflows the gain to infinity,
        // and that is reported as `NotANumber`.
        QTest::newRow("infinite") << 0.0 << 0.0 << 1e-320 << 1e308 << Calibration::NotANumber;
    }

    void refusedCalibrations()
    {
        QFETCH(double, raw1);
        QFETCH(double, t1);
        QFETCH(double, raw2);
        QFETCH(double, t2);
        QFETCH(Calibration::Problem, problem);
        // Starts as `NoProblem`, so each refused row proves that the problem is actually written.
        Calibration::Problem got = Calibration::NoProblem;
        const Calibration c = Calibration::fromTwoPoints(raw1, t1, raw2, t2, TemperatureUnit::Celsius, &got);
        QCOMPARE(got, problem);
        QVERIFY(!c.isValid());
        QVERIFY(!Calibration::problemText(problem).isEmpty());
        // Without a calibration values stay raw.
        QCOMPARE(c.value(1234, TemperatureUnit::Kelvin), 1234.0);
        // A zero or NaN gain is invalid even when passed straight to the constructor, not only
        // through `fromTwoPoints`.
        QVERIFY(!Calibration(0, 5).isValid());
        QVERIFY(!Calibration(qQNaN(), 5).isValid());
    }

    void negativeGainSwapsTheExtremes()
    {
        MeasurementStatistics raw;
        raw.count = 3;
        raw.minimum = 100;
        raw.maximum = 300;
        raw.mean = 200;
        raw.minAt = QPoint(1, 1);
        raw.maxAt = QPoint(2, 2);
        // With gain -0.1 and offset 50, raw 100 gives 40 and raw 300 gives 20. The lowest
        // temperature therefore comes from the raw maximum, and the positions swap with it; the
        // mean of 200 gives 30.
        const MeasurementStatistics t = Calibration(-0.1, 50).convert(raw, TemperatureUnit::Celsius);
        QCOMPARE(t.minimum, 20.0);
        QCOMPARE(t.maxAt, QPoint(1, 1));
        QCOMPARE(t.maximum, 40.0);
        QCOMPARE(t.minAt, QPoint(2, 2));
        QCOMPARE(t.mean, 30.0);
    }

    void storedPerCameraTypeBesideTheSettings()
    {
        // The program's own group, as the settings store leaves it.
        {
            // The braces end this `QSettings` before `Calibration` opens the file, so the
            // destructor has written these keys to disk first.
            QSettings ini(AnalysisSettings::settingsFile(), QSettings::IniFormat);
            ini.setValue("setting/UnitTemp", QString(QChar(0x2109)));
            ini.setValue("setting/language", "German");
        }
        // Nothing is stored yet, so loading gives an invalid calibration.
        QVERIFY(!Calibration::load("Q4815").isValid());
        const Calibration c(0.0123456789012345, -273.15);
        Calibration::save("Q4815", c);
        Calibration::save("Other", Calibration(2, 3));
        // Exact equality shows that the gain keeps all of its digits through the INI file.
        QCOMPARE(Calibration::load("Q4815"), c); // exactly, not rounded
        QCOMPARE(Calibration::load("Other"), Calibration(2, 3));

        QSettings ini(AnalysisSettings::settingsFile(), QSettings::IniFormat);
        QCOMPARE(ini.childGroups().contains("setting"), true);
        ini.beginGroup("setting");
        // Exactly these two keys remain, so saving calibrations neither adds keys to nor removes
        // keys from the program's `setting` group.
        QCOMPARE(ini.childKeys(), QStringList({"UnitTemp", "language"}));
        QCOMPARE(ini.value("UnitTemp").toString(), QString(QChar(0x2109)));
        ini.endGroup();

        // Removing one camera type leaves the other one stored.
        Calibration::remove("Other");
        QVERIFY(!Calibration::load("Other").isValid());
        QVERIFY(Calibration::load("Q4815").isValid());
        // Saving an invalid one removes the stored one.
        Calibration::save("Q4815", Calibration());
        QVERIFY(!Calibration::load("Q4815").isValid());
    }

    void unusableStoredValues_data()
    {
        QTest::addColumn<QString>("gain");
        QTest::addColumn<QString>("offset");
        QTest::newRow("text") << "warm" << "1";
        QTest::newRow("zero gain") << "0" << "1";
        QTest::newRow("missing offset") << "1" << "";
        QTest::newRow("infinite") << "inf" << "1";
    }

    void unusableStoredValues()
    {
        QFETCH(QString, gain);
        QFETCH(QString, offset);
        QSettings ini(AnalysisSettings::settingsFile(), QSettings::IniFormat);
        // Writes the strings directly under the group that `load` reads, bypassing `save`. The row
        // without an offset leaves that key absent.
        ini.setValue(Calibration::settingsGroup("Q4815") + "/gain", gain);
        if (!offset.isEmpty())
            ini.setValue(Calibration::settingsGroup("Q4815") + "/offset", offset);
        // Flushes to disk before `load` reads the file through its own `QSettings`.
        ini.sync();
        QVERIFY(!Calibration::load("Q4815").isValid());
    }
};

VELK_TEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
