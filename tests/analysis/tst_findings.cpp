// The finding of a picture in the analysis core: grading, building checks,
// alarms, differences, label renames, the stored state and its history.
#include "testsupport.h"

#include "analysissettings.h"
#include "buildingcheck.h"
#include "findingevaluator.h"
#include "picturestate.h"
#include "severityscheme.h"
#include "statehistory.h"
#include "textcontrast.h"

#include <cmath>

namespace {

// The picture size handed to every fromJson call in this file; Sp2's spot at (30, 40) and Bx1's
// 5×5 box at (10, 10) both lie inside it.
const QSize Frame(320, 240);

// Takes the measurement by value and hands back the relabelled copy, so fullState can build and
// label each measurement in one stream expression.
Measurement labelled(Measurement m, const QString &label)
{
    m.label = label;
    return m;
}

// Statistics with the given raw extremes and mean.
MeasurementStatistics rawStats(double minimum, double maximum, double mean)
{
    // Only the extremes and the mean vary between callers; the count stays 4 and both extreme
    // positions sit at the origin.
    MeasurementStatistics s;
    s.count = 4;
    s.minimum = minimum;
    s.maximum = maximum;
    s.mean = mean;
    s.minAt = s.maxAt = QPoint(0, 0);
    return s;
}

// A state with Sp1, Bx1 and Sp2 and every part of a finding.
PictureState fullState()
{
    // Measurement order matters to the tests: index 0 is Sp1, 1 is Bx1 and 2 is Sp2, and the
    // statistics lists, labelClass, alarm and fRsi are all given by that index.
    PictureState s;
    s.measurements << labelled(Measurement::spot({3, 4}), "Sp1") << labelled(Measurement::box({QPoint(10, 10), QSize(5, 5)}), "Bx1")
                   << labelled(Measurement::spot({30, 40}), "Sp2");
    // Leaves its own statistic at the default, which the expression "Sp1.max-Lug L1.mean" in
    // renameAndRemoveReachEveryPart shows to be the maximum.
    TemperatureDifference similar;
    similar.label = "Sp1";
    similar.otherLabel = "Bx1";
    similar.otherStatistic = TemperatureDifference::Mean;
    // evaluation expects this difference to be Bx1's minimum minus −3.25 °C, both in the shown
    // unit.
    TemperatureDifference typed;
    typed.label = "Bx1";
    typed.statistic = TemperatureDifference::Min;
    typed.reference = TemperatureDifference::TypedTemperature;
    typed.typedCelsius = -3.25;
    TemperatureDifference atmosphere;
    atmosphere.label = "Sp2";
    atmosphere.reference = TemperatureDifference::Atmosphere;
    s.differences << similar << typed << atmosphere;
    // The only alarm, so removing Bx1 empties the alarm list; evaluation moves its limit to 40 °C.
    MeasurementAlarm alarm;
    alarm.label = "Bx1";
    alarm.hasUpper = true;
    alarm.upperCelsius = 80;
    s.alarms << alarm;
    // The inside−outside span is 21 − (−4) = 25 K, the divisor in evaluation's expected f_Rsi, and
    // 21 °C with 55 % feeds its dew point check.
    s.building.isSet = true;
    s.building.insideCelsius = 21;
    s.building.outsideCelsius = -4;
    s.building.humidity = 55;
    // A comma in the location and a line break in the notes have to come back unchanged through
    // stateKeepsTheFinding's JSON round trip.
    s.finding.location = "Panel 3, L2 lug";
    s.finding.notes = "Hot lug\nsecond line";
    s.finding.cause = "Loose connection";
    s.finding.recommendation = "Tighten";
    // The overridden class puts the text "monitor" into the JSON, which brokenFindingIsRefused
    // turns into an unknown class.
    s.finding.severityOverridden = true;
    s.finding.severity = SeverityScheme::Monitor;
    s.finding.hasLoad = true;
    s.finding.loadPercent = 60;
    return s;
}

} // namespace

class TestFindings : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts without a settings file, so SeverityScheme::load sees no earlier save.
    void init()
    {
        QFile::remove(AnalysisSettings::settingsFile());
    }

    void grading_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QString>("expected");
        const int similar = SeverityScheme::Similar, reference = SeverityScheme::Reference;
        // Together the rows pin the default limits: for similar parts below 1 K is none, up to 3 K
        // possible, up to 15 K probable, above that major; against a reference up to 10 K
        // possible, up to 20 K probable, up to 40 K monitor, above that major. Each upper limit
        // belongs to its class, as 3 against 3.001 shows; a negative difference is graded by its
        // size (−4 gives probable, −25 monitor) and NaN grades none.
        const struct { int kind; double k; const char *cls; } cases[] = {
            {similar, 0, "none"}, {similar, 0.999, "none"}, {similar, 1, "possible"}, {similar, 2, "possible"},
            {similar, 3, "possible"}, {similar, 3.001, "probable"}, {similar, 15, "probable"},
            {similar, 15.001, "major"}, {similar, 100, "major"}, {similar, -4, "probable"},
            {reference, 0.5, "none"}, {reference, 1, "possible"}, {reference, 10, "possible"},
            {reference, 10.001, "probable"}, {reference, 20, "probable"}, {reference, 20.5, "monitor"},
            {reference, 40, "monitor"}, {reference, 40.001, "major"}, {reference, -25, "monitor"},
            {reference, NAN, "none"},
        };
        for (const auto &c : cases)
            QTest::newRow(qPrintable(QString("%1 %2 K").arg(c.kind == similar ? "similar" : "reference").arg(c.k)))
                << c.kind << c.k << QString(c.cls);
    }
    void grading()
    {
        QFETCH(int, kind);
        QFETCH(double, kelvin);
        QFETCH(QString, expected);
        // Grades with a default-built scheme, so the rows test the built-in limits and not any
        // saved ones.
        QCOMPARE(SeverityScheme::className(SeverityScheme().grade(SeverityScheme::Kind(kind), kelvin)), expected);
    }

    void schemeIsKeptInItsOwnGroup()
    {
        SeverityScheme scheme;
        // The probable limit for similar parts moves from 3 to 5 K, so after save and load a 4 K
        // difference, probable by default, grades as possible.
        scheme.setLimit(SeverityScheme::Similar, SeverityScheme::Probable, 5);
        scheme.setColour(SeverityScheme::Major, QColor("#123456"));
        scheme.setAction(SeverityScheme::Possible, "Look again next month");
        scheme.save();
        QCOMPARE(SeverityScheme::load(), scheme);
        QCOMPARE(SeverityScheme::load().grade(SeverityScheme::Similar, 4), SeverityScheme::Possible);
        QSettings ini(AnalysisSettings::settingsFile(), QSettings::IniFormat);
        // The scheme is written under its own group of the shared analysis settings file.
        QVERIFY(ini.childGroups().contains(SeverityScheme::settingsGroup()));
        // Limits edited by hand into a wrong order are not used.
        ini.setValue(SeverityScheme::settingsGroup() + "/similar_major", 2);
        ini.sync();
        QCOMPARE(SeverityScheme::load(), SeverityScheme());
    }

    // Rows cover both sides of the 0.70 limit and an outside warmer than inside: winter (14+5)/25
    // = 0.76 has no mould risk, the humid bathroom 14.5/21 ≈ 0.69 has one, and with outside warmer
    // (30−35)/(24−35) ≈ 0.45 the negative span still gives a risk.
    void buildingChecks_data()
    {
        QTest::addColumn<double>("inside");
        QTest::addColumn<double>("outside");
        QTest::addColumn<double>("humidity");
        QTest::addColumn<double>("surface");
        QTest::newRow("winter") << 20.0 << -5.0 << 50.0 << 14.0;
        QTest::newRow("humid bathroom") << 23.0 << 2.0 << 85.0 << 16.5;
        QTest::newRow("saturated") << 18.0 << 0.0 << 100.0 << 18.0;
        QTest::newRow("dry, cold inside") << 5.0 << -20.0 << 10.0 << -10.0;
        QTest::newRow("outside warmer") << 24.0 << 35.0 << 40.0 << 30.0;
    }
    void buildingChecks()
    {
        QFETCH(double, inside);
        QFETCH(double, outside);
        QFETCH(double, humidity);
        QFETCH(double, surface);
        BuildingCheck check;
        check.isSet = true;
        check.insideCelsius = inside;
        check.outsideCelsius = outside;
        check.humidity = humidity;
        QCOMPARE(check.problem(), BuildingCheck::NoProblem);
        // The dew point must match 243.12·γ/(17.62−γ) with γ = ln(RH/100) + 17.62·T/(243.12+T) to
        // 1e-12, which holds only if the code uses these constants.
        const double gamma = std::log(humidity / 100) + 17.62 * inside / (243.12 + inside);
        QVERIFY(std::fabs(check.dewPoint() - 243.12 * gamma / (17.62 - gamma)) < 1e-12);
        // At saturation the dew point is the air's temperature.
        if (humidity == 100)
            QVERIFY(std::fabs(check.dewPoint() - inside) < 1e-9);
        // f_Rsi places the surface between outside and inside temperature: 0 at outside, 1 at
        // inside.
        const double f = (surface - outside) / (inside - outside);
        QVERIFY(std::fabs(check.fRsi(surface) - f) < 1e-12);
        // Mould risk means strictly below 0.70; no row lands on the limit itself.
        QCOMPARE(check.mouldRisk(surface), f < 0.70);
    }

    void buildingRefusals()
    {
        // Equal temperatures would divide by zero in f_Rsi, so they are refused with their own
        // reason.
        QCOMPARE(BuildingCheck::check(20, 20, 50), BuildingCheck::SameTemperatures);
        // Humidity must lie above 0 and at most 100 %: 0 would give ln 0 in the dew point, and NaN
        // fails every comparison, so it has to be refused as well.
        for (double rh : {0.0, -1.0, 100.01, double(NAN)})
            QVERIFY(BuildingCheck::check(20, 0, rh) != BuildingCheck::NoProblem);
        QCOMPARE(BuildingCheck::check(20, 0, 100), BuildingCheck::NoProblem);
        // The static forms answer NaN instead of refusing: humidity 0 for the dew point, equal
        // inside and outside for f_Rsi.
        QVERIFY(std::isnan(BuildingCheck::dewPoint(20, 0)));
        QVERIFY(std::isnan(BuildingCheck::fRsi(10, 20, 20)));
    }

    // Differences, alarms and f_Rsi of an evaluated picture: raw values
    // become degrees Celsius by 0.5 x raw - 10, then the unit.
    void evaluation_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("C") << int(TemperatureUnit::Celsius);
        QTest::newRow("F") << int(TemperatureUnit::Fahrenheit);
        QTest::newRow("K") << int(TemperatureUnit::Kelvin);
    }
    // Worked values with 0.5·raw − 10: raw 90 → 35 °C, 75 → 27.5, 60 → 20, 100 → 40, 61 → 20.5;
    // the three differences are then 35 − 27.5 = 7.5 K (probable), 20 − (−3.25) = 23.25 K
    // (monitor) and 20 − 20 = 0 K (none), whatever the unit.
    void evaluation()
    {
        QFETCH(int, unit);
        const TemperatureUnit::Unit u = TemperatureUnit::Unit(unit);
        const auto celsius = [](double raw) { return 0.5 * raw - 10; };
        const auto shown = [u](double c) {
            return u == TemperatureUnit::Fahrenheit ? c * 1.8 + 32 : u == TemperatureUnit::Kelvin ? c + 273.15 : c;
        };
        PictureState state = fullState();
        state.alarms.first().upperCelsius = celsius(100); // Bx1's maximum reaches it exactly
        MeasurementAlarm low;
        low.label = "Sp2";
        low.hasLower = true;
        // 20.5 °C lies above Sp2's 20 °C, so Sp2 breaches its lower limit.
        low.lowerCelsius = celsius(61);
        state.alarms << low;
        // The evaluator takes the statistics as the page shows them.
        const auto inUnit = [&](double minimum, double maximum, double mean) {
            return rawStats(shown(celsius(minimum)), shown(celsius(maximum)), shown(celsius(mean)));
        };
        // One entry per measurement in index order: Sp1 flat at 90, Bx1 from 60 to 100 with mean
        // 75, Sp2 flat at 60.
        const QList<MeasurementStatistics> values = {inUnit(90, 90, 90), inUnit(60, 100, 75), inUnit(60, 60, 60)};
        const FindingEvaluator evaluator(ValueDisplay(Calibration(0.5, -10), u), state, values);

        // The atmosphere difference is expected against 20 °C, not against the building check's 21
        // °C inside.
        const double expected[3] = {shown(celsius(90)) - shown(celsius(75)), shown(celsius(60)) - shown(-3.25),
                                    shown(celsius(60)) - shown(20)};
        const char *const classes[3] = {"probable", "monitor", "none"};
        for (int i = 0; i < 3; ++i) {
            const FindingEvaluator::DifferenceResult r = evaluator.difference(i);
            QVERIFY(r.valid);
            QVERIFY2(std::fabs(r.value - expected[i]) < 1e-9, qPrintable(QString::number(r.value)));
            // value is in the shown unit while kelvin is the size in kelvin: in Fahrenheit 7.5 K
            // shows as 13.5 and is divided back by 1.8; Celsius and Kelvin differences are equal.
            QVERIFY(std::fabs(r.kelvin - (expected[i] / (u == TemperatureUnit::Fahrenheit ? 1.8 : 1))) < 1e-9);
            QCOMPARE(SeverityScheme::className(r.severity), QString(classes[i]));
        }
        // The worst over all differences: monitor from the typed difference outranks probable.
        QCOMPARE(evaluator.worstClass(), SeverityScheme::Monitor);
        // A label takes the worst class of the differences naming it: Bx1 is in the probable and
        // the monitor difference and gets monitor.
        QCOMPARE(evaluator.labelClass(0), SeverityScheme::Probable);
        QCOMPARE(evaluator.labelClass(1), SeverityScheme::Monitor);
        QCOMPARE(evaluator.labelClass(2), SeverityScheme::None);
        // Sp1 has no alarm at all.
        QCOMPARE(evaluator.alarm(0), int(MeasurementAlarm::NoBreach));
        QCOMPARE(evaluator.alarm(1), int(MeasurementAlarm::NoBreach)); // on the limit is no breach
        QCOMPARE(evaluator.alarm(2), int(MeasurementAlarm::BelowLower));
        // f_Rsi of Bx1 uses its minimum, 20 °C, in Celsius whatever the unit: (20 + 4)/25 = 0.96.
        QVERIFY(std::fabs(evaluator.fRsi(1) - (celsius(60) + 4) / 25.0) < 1e-9);
        const double gamma = std::log(0.55) + 17.62 * 21 / (243.12 + 21);
        QVERIFY(std::fabs(evaluator.dewPoint() - 243.12 * gamma / (17.62 - gamma)) < 1e-12);
    }

    void rawValuesAreNotGraded()
    {
        // A default ValueDisplay has no calibration, so these statistics stay raw counts.
        const FindingEvaluator evaluator(ValueDisplay(), fullState(),
                                         {rawStats(1, 9000, 9000), rawStats(10, 20, 15), rawStats(5, 5, 5)});
        const FindingEvaluator::DifferenceResult r = evaluator.difference(0);
        QVERIFY(r.valid);
        // Sp1's maximum 9000 minus Bx1's mean 15; raw counts are no temperature difference and so
        // get no class, and f_Rsi, which needs degrees, gives NaN.
        QCOMPARE(r.value, 8985.0);
        QCOMPARE(r.severity, SeverityScheme::None);
        QVERIFY(std::isnan(evaluator.fRsi(0)));
    }

    void stateKeepsTheFinding()
    {
        const PictureState state = fullState();
        PictureState back;
        // The state must equal its read copy, and writing must be stable so that equal states give
        // the same bytes.
        QVERIFY(back.fromJson(state.toJson(), Frame));
        QVERIFY(back == state);
        QCOMPARE(back.toJson(), state.toJson());

        // A state of an older version, without any finding, still reads.
        const QByteArray old = R"({"version":1,"measurements":[{"label":"Sp1","spec":"spot:1,1"}],
                                   "scale":{"manual":false},"isotherms":[]})";
        PictureState plain;
        // A version 1 state without differences, building check or finding still loads, and all
        // three come back empty.
        QVERIFY(plain.fromJson(old, Frame));
        QVERIFY(plain.differences.isEmpty() && !plain.building.isSet && plain.finding.isEmpty());
        // An empty finding writes no finding key at all.
        QVERIFY(!plain.toJson().contains("finding"));
    }

    void brokenFindingIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row edits one spot of a good state's JSON, so that one broken part alone must make
        // the read fail.
        const QByteArray good = fullState().toJson();
        QTest::newRow("difference of no measurement") << QByteArray(good).replace("\"other\": \"Bx1\"", "\"other\": \"Bx9\"");
        QTest::newRow("unknown statistic") << QByteArray(good).replace("\"otherStat\": \"mean\"", "\"otherStat\": \"avg\"");
        QTest::newRow("unknown class") << QByteArray(good).replace("\"monitor\"", "\"urgent\"");
        QTest::newRow("humidity not a number") << QByteArray(good).replace("\"humidity\": 55", "\"humidity\": \"wet\"");
        // Puts a label Zz, which names no measurement, into the alarm object just before its upper
        // limit.
        QTest::newRow("alarm of no measurement") << QByteArray(good).replace("\"upper\"", "\"label\": \"Zz\", \"upper\"");
    }
    void brokenFindingIsRefused()
    {
        QFETCH(QByteArray, json);
        // If a change in the output made the replace find nothing, the row would quietly test the
        // good JSON; this check makes such a row fail instead.
        QVERIFY(json != fullState().toJson());
        PictureState state;
        QVERIFY(!state.fromJson(json, Frame));
        // A refused read leaves nothing of the broken state behind.
        QVERIFY(state.isEmpty());
    }

    void labels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("problem");
        // Inner spaces, a spot's own numbering, letters of other scripts, an underscore and a hash
        // are accepted; dots, minus signs, slashes and a leading space are not, and 25 characters
        // are too many.
        QTest::newRow("words") << "L2 lug" << int(Measurement::LabelUsable);
        QTest::newRow("own numbering") << "Sp7" << int(Measurement::LabelUsable);
        QTest::newRow("other script") << "Schütz_3#" << int(Measurement::LabelUsable);
        QTest::newRow("empty") << "" << int(Measurement::LabelEmpty);
        QTest::newRow("too long") << QString(25, 'a') << int(Measurement::LabelTooLong);
        QTest::newRow("a dot") << "L1.a" << int(Measurement::LabelBadCharacter);
        QTest::newRow("a minus") << "L1-a" << int(Measurement::LabelBadCharacter);
        QTest::newRow("a path") << "a/../b" << int(Measurement::LabelBadCharacter);
        QTest::newRow("leading space") << " L1" << int(Measurement::LabelBadCharacter);
        // Sp2 is already in use in fullState; El4 is refused for the spot at index 0 as another
        // kind's numbering.
        QTest::newRow("taken") << "Sp2" << int(Measurement::LabelTaken);
        QTest::newRow("another kind's numbering") << "El4" << int(Measurement::LabelOfAnotherKind);
    }
    void labels()
    {
        QFETCH(QString, label);
        QFETCH(int, problem);
        PictureState state = fullState();
        const PictureState before = state;
        // Renames Sp1; the call succeeds only for usable labels.
        QCOMPARE(state.renameMeasurement(0, label), problem == Measurement::LabelUsable);
        if (problem != Measurement::LabelUsable) {
            // A refused rename leaves the whole state as it was.
            QVERIFY(state == before);
            // Checked against the other measurements only, so Sp1's own present label does not
            // count as taken.
            QCOMPARE(int(Measurement::labelProblem(label, Measurement::Spot, state.measurements.mid(1))), problem);
            return;
        }
        QCOMPARE(state.measurements.at(0).label, label);
        // The first difference names Sp1, so the rename has to reach it.
        QCOMPARE(state.differences.at(0).label, label);
        // Stored and read back under the new name.
        PictureState back;
        QVERIFY(back.fromJson(state.toJson(), Frame));
        QCOMPARE(back.measurements.at(0).label, label);
    }

    void renameAndRemoveReachEveryPart()
    {
        PictureState state = fullState();
        // Bx1 is named in three places: the other side of difference 0, the own side of difference
        // 1 and the alarm.
        QVERIFY(state.renameMeasurement(1, "Lug L1"));
        QCOMPARE(state.differences.at(0).otherLabel, QString("Lug L1"));
        QCOMPARE(state.differences.at(1).label, QString("Lug L1"));
        QCOMPARE(state.alarms.at(0).label, QString("Lug L1"));
        QCOMPARE(state.differences.at(0).expression(), QString("Sp1.max-Lug L1.mean"));
        // A new box is numbered after the ones still called by number.
        QCOMPARE(Measurement::nextLabel(Measurement::Box, state.measurements), QString("Bx1"));

        // Removing Bx1 drops both differences and the alarm that name it; only Sp2's atmosphere
        // difference stays.
        state.removeMeasurement(1);
        QCOMPARE(state.differences.size(), 1);
        QCOMPARE(state.differences.at(0).label, QString("Sp2"));
        QVERIFY(state.alarms.isEmpty());
    }

    void expressions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("celsius");
        // The forms are label.stat-label.stat, label.stat-ref:value in the given unit and
        // label.stat-ref:atm; typed rows expect the value in Celsius (68 °F → 20 °C), the other
        // accepted rows expect 20, the value typedCelsius holds when the text sets none.
        QTest::newRow("similar") << "Sp1.max-Bx1.mean" << 0 << true << 20.0;
        QTest::newRow("typed, F") << "Sp1.max-ref:68" << int(TemperatureUnit::Fahrenheit) << true << 20.0;
        QTest::newRow("typed negative") << "Sp1.min-ref:-5.5" << 0 << true << -5.5;
        QTest::newRow("atmosphere") << "El1.mean-ref:atm" << 0 << true << 20.0;
        QTest::newRow("no statistic") << "Sp1-Bx1.max" << 0 << false << 0.0;
        QTest::newRow("bad statistic") << "Sp1.top-Bx1.max" << 0 << false << 0.0;
        QTest::newRow("bad reference") << "Sp1.max-ref:hot" << 0 << false << 0.0;
    }
    void expressions()
    {
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(bool, ok);
        QFETCH(double, celsius);
        TemperatureDifference d;
        QCOMPARE(TemperatureDifference::parse(text, TemperatureUnit::Unit(unit), &d), ok);
        if (!ok)
            return;
        QVERIFY(std::fabs(d.typedCelsius - celsius) < 1e-9);
        // Writing back in the same unit must give exactly the parsed text, so 68 keeps its form in
        // Fahrenheit.
        QCOMPARE(d.expression(TemperatureUnit::Unit(unit)), text);
    }

    void historyGivesBackEarlierStates()
    {
        StateHistory history;
        PictureState a;
        history.reset(a);
        PictureState b = fullState();
        history.record(b);
        // Recording a state equal to the current one adds no step, so the count is 3: a, b and c.
        history.record(b); // no change, no step
        PictureState c = b;
        QVERIFY(c.renameMeasurement(0, "Hot"));
        history.record(c);
        QCOMPARE(history.count(), 3);
        QVERIFY(history.undo().toJson() == b.toJson());
        QVERIFY(history.undo() == a);
        QVERIFY(!history.canUndo());
        QVERIFY(history.redo() == b);
        // A change after an undo drops what could be redone.
        PictureState d = b;
        d.finding.notes = "other";
        // Recording after an undo discards c, so nothing is left to redo.
        history.record(d);
        QVERIFY(!history.canRedo());
        QVERIFY(history.undo() == b);
    }

    // A label tinted by its severity keeps text readable on the tint:
    // WCAG's 4.5:1, computed here from the standard's formula.
    void tintedTextIsReadable_data()
    {
        QTest::addColumn<QColor>("tint");
        const SeverityScheme scheme;
        // Every class's default colour is checked, then a mid grey and strong hues on both sides
        // of it.
        for (int cls = 0; cls < SeverityScheme::ClassCount; ++cls)
            QTest::newRow(qPrintable(QStringLiteral("default %1").arg(cls))) << scheme.colour(SeverityScheme::Class(cls));
        QTest::newRow("mid grey") << QColor(0x77, 0x77, 0x77);
        QTest::newRow("pure red") << QColor(Qt::red);
        QTest::newRow("navy") << QColor(0, 0, 128);
        QTest::newRow("yellow") << QColor(Qt::yellow);
    }

    void tintedTextIsReadable()
    {
        QFETCH(QColor, tint);
        // Each 8-bit channel is linearised: up to 0.03928 by dividing by 12.92, above it by the
        // 2.4 power curve.
        const auto channel = [](int c8) {
            const double c = c8 / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const auto luminance = [&](const QColor &c) {
            // Green weighs most; 0.2126, 0.7152 and 0.0722 add up to 1, so white has luminance 1
            // and black 0.
            return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
        };
        const QColor text = TextContrast::textOn(tint);
        const double a = luminance(text), b = luminance(tint);
        // The ratio runs from 1 for equal colours to 21 for black on white; max and min make it
        // the same whichever colour is lighter.
        const double ratio = (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), tint.name()).arg(ratio)));
        // The alarm's red is kept only where it is readable.
        const QColor alarm = TextContrast::readable(QColor(200, 0, 0), tint);
        const double c = luminance(alarm);
        QVERIFY((qMax(c, b) + 0.05) / (qMin(c, b) + 0.05) >= 4.5);
    }
};

VELK_TEST_MAIN(TestFindings)
#include "tst_findings.moc"
