/*
 * Tests PictureDocument as an editing session on one fixture picture. Each edit of the picture
 * emits changed with at least the expected flags, is written to the per-picture store, and is one
 * undo step, and undo or redo move memory, disk and statistics together. Further tests cover label
 * rules, alarms following the measurements, default parameters kept outside the history, a failed
 * store and an unreadable picture. initTestCase writes the picture once. cleanup deletes the store
 * folder after every test and data row, so each starts with no stored state.
 */
#include "testsupport.h"

#include "fixturewriter.h"
#include "picturedocument.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>

// Declares Changes to Qt's meta-type system so QFETCH can take it from a data column and value<>()
// can unpack it from a spy's QVariant argument.
Q_DECLARE_METATYPE(PictureDocument::Changes)

namespace {

// Frame size handed to PictureState::load when stored() reads the state back from disk.
const QSize Frame(320, 240);

// Raw statistics of a box or a spot, straight from the values the fixture
// wrote.
struct Expected
{
    // Start at the extremes so the first pixel replaces both; lowest() rather than min(), because
    // min() for double is the smallest positive value.
    double minimum = std::numeric_limits<double>::max();
    double maximum = std::numeric_limits<double>::lowest();
    double mean = 0;
    int count = 0;
};

// Recomputes a measurement's raw minimum, maximum and mean pixel by pixel from
// FixtureWriter::defaultRawValue, without going through the document.
Expected expectedFor(const Measurement &m)
{
    // A spot counts the single pixel at its start. QRect's right() and bottom() are inclusive,
    // hence the <= loops: box {100, 80, 60, 40} runs x 100..159 and y 80..119, giving count 2400.
    const QRect area = m.kind == Measurement::Spot ? QRect(m.start, QSize(1, 1)) : m.area();
    Expected e;
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double v = FixtureWriter::defaultRawValue(x, y);
            e.minimum = qMin(e.minimum, v);
            e.maximum = qMax(e.maximum, v);
            sum += v;
            ++e.count;
        }
    }
    e.mean = sum / e.count;
    return e;
}

// Loads what the document wrote to disk, by the key derived from the picture path, into a fresh
// state so tests can compare disk against memory.
PictureState stored(const QString &path)
{
    PictureState state;
    state.load(PictureState::keyForFile(path), Frame);
    return state;
}

} // namespace

class TestPictureDocument : public QObject
{
    Q_OBJECT

private:
    // Keeps the fixture picture for the whole run; path is filled in by initTestCase.
    QTemporaryDir dir;
    QString path;

    // Sp1 and Bx1, a difference between them and an alarm on Sp1.
    void setUp(PictureDocument &doc)
    {
        QCOMPARE(doc.addMeasurement(Measurement::spot({40, 30})), Measurement::NoProblem);
        QCOMPARE(doc.addMeasurement(Measurement::box({100, 80, 60, 40})), Measurement::NoProblem);
        // The difference names both measurements, so removing or renaming either one has to reach
        // it.
        TemperatureDifference d;
        d.label = "Bx1";
        d.otherLabel = "Sp1";
        doc.setDifferences({d});
        // The alarm is the last edit of the set-up; tests that make no change of their own rely on
        // a single undo taking it back.
        MeasurementAlarm alarm;
        alarm.label = "Sp1";
        alarm.hasUpper = true;
        alarm.upperCelsius = 9000;
        doc.setAlarm(alarm);
    }

    // The statistics belong to the measurements now in the state, in order.
    static void verifyStatistics(const PictureDocument &doc)
    {
        const QList<Measurement> &measurements = doc.state().measurements;
        // Both lists must have one entry per measurement, so a removal that shifts indexes must
        // shift the statistics too.
        QCOMPARE(doc.statistics().size(), measurements.size());
        QCOMPARE(doc.shownStatistics().size(), measurements.size());
        for (int i = 0; i < measurements.size(); ++i) {
            const Expected e = expectedFor(measurements.at(i));
            const MeasurementStatistics &s = doc.statistics().at(i);
            // Minimum and maximum are single raw pixel values and must match exactly; the mean is
            // a sum and only has to agree within 1e-6.
            QCOMPARE(s.count, e.count);
            QCOMPARE(s.minimum, e.minimum);
            QCOMPARE(s.maximum, e.maximum);
            QVERIFY(qAbs(s.mean - e.mean) < 1e-6);
        }
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy needs the argument type registered at run time to store the Changes argument
        // of changed.
        qRegisterMetaType<PictureDocument::Changes>("PictureDocument::Changes");
        path = dir.filePath("IR_0001.jpg");
        QVERIFY(FixtureWriter::writeCameraPicture(path));
    }

    // Runs after every test function and data row, so no stored state and no colour-scale lock
    // carries over into the next.
    void cleanup()
    {
        QDir(PictureState::storeFolder()).removeRecursively();
        ColourScale::unlock();
    }

    void everyEditIsAStepThatUndoRestoresOnDisk_data()
    {
        // Each row names the edit to perform and the flags the last changed signal must carry at
        // least; the masked comparison below lets a signal carry more.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<PictureDocument::Changes>("changes");
        using D = PictureDocument;
        QTest::newRow("add") << "add" << D::Changes(D::MeasurementsChanged | D::FindingChanged);
        QTest::newRow("remove") << "remove" << D::Changes(D::MeasurementsChanged | D::FindingChanged);
        QTest::newRow("move") << "move" << D::Changes(D::FindingChanged);
        QTest::newRow("rename") << "rename" << D::Changes(D::MeasurementsChanged | D::FindingChanged);
        QTest::newRow("scale") << "scale" << D::Changes(D::ScaleChanged);
        QTest::newRow("isotherms") << "isotherms" << D::Changes(D::IsothermsChanged);
        QTest::newRow("differences") << "differences" << D::Changes(D::FindingChanged);
        QTest::newRow("alarm") << "alarm" << D::Changes(D::FindingChanged);
        QTest::newRow("finding") << "finding" << D::Changes(D::FindingChanged);
        QTest::newRow("building") << "building" << D::Changes(D::IsothermsChanged | D::FindingChanged);
        QTest::newRow("picture parameters") << "parameters" << D::Changes(D::ValuesChanged);
        QTest::newRow("measurement parameters") << "own parameters"
                                                << D::Changes(D::MeasurementsChanged | D::FindingChanged);
    }

    void everyEditIsAStepThatUndoRestoresOnDisk()
    {
        QFETCH(QString, edit);
        QFETCH(PictureDocument::Changes, changes);
        PictureDocument doc(path);
        QVERIFY(doc.isValid());
        setUp(doc);
        const PictureState before = doc.state();
        // Created after setUp, so only the signals of this row's edit are recorded.
        QSignalSpy changed(&doc, &PictureDocument::changed);

        if (edit == "add") {
            doc.addMeasurement(Measurement::box({0, 0, 10, 10}));
        } else if (edit == "remove") {
            // Index 0 is Sp1, the measurement the difference and the alarm name.
            doc.removeMeasurement(0);
            // The difference and the alarm that named it go with it.
            QVERIFY(doc.state().differences.isEmpty());
            QVERIFY(doc.state().alarms.isEmpty());
        } else if (edit == "move") {
            // Two drag steps and the release: one step.
            Measurement box = doc.state().measurements.at(1);
            // Each step moves Bx1 one pixel diagonally, ending three pixels from its start; only
            // step 3 passes true, and until then the disk must still hold the state before the
            // drag.
            for (int step = 1; step <= 3; ++step) {
                box.start += QPoint(1, 1);
                doc.editMeasurement(1, box, step == 3);
                if (step < 3)
                    QCOMPARE(stored(path), before);
            }
        } else if (edit == "rename") {
            QVERIFY(doc.renameMeasurement(0, "Pump"));
        } else if (edit == "scale") {
            // With false the scale changes without being stored, which the comparison with disk
            // checks; the second call takes the default and commits.
            doc.setScale(ColourScale::fixed(7500, 8500), false);
            QCOMPARE(stored(path), before);
            doc.setScale(ColourScale::fixed(7600, 8400));
        } else if (edit == "isotherms") {
            doc.setIsotherms({Isotherm::above(8500, QColor(Qt::green))});
        } else if (edit == "differences") {
            doc.setDifferences({});
        } else if (edit == "alarm") {
            MeasurementAlarm alarm;
            alarm.label = "Bx1";
            alarm.hasLower = true;
            alarm.lowerCelsius = 7000;
            doc.setAlarm(alarm);
        } else if (edit == "finding") {
            Finding finding;
            finding.location = "Pump 3";
            finding.notes = "Bearing warm";
            doc.setFinding(finding);
        } else if (edit == "building") {
            BuildingCheck building;
            building.isSet = true;
            doc.setBuilding(building);
        } else if (edit == "parameters") {
            ObjectParameters p = doc.objectParameters();
            p.emissivity = 0.8;
            QVERIFY(doc.setObjectParameters(p, true));
        } else if (edit == "own parameters") {
            // Gives Bx1 at index 1 a value of its own for the first parameter and leaves the other
            // two unset.
            QVERIFY(doc.setMeasurementParameters(1, 0.5, std::nullopt, std::nullopt));
        }

        const PictureState after = doc.state();
        // Each row has to change the state, or the undo checks below would pass on an unchanged
        // document.
        QVERIFY(after != before);
        QVERIFY(!changed.isEmpty());
        // Masking keeps only the required bits: with changes = MeasurementsChanged |
        // FindingChanged, a signal that also carries ScaleChanged still compares equal.
        QCOMPARE(changed.last().at(0).value<PictureDocument::Changes>() & changes, changes);
        QCOMPARE(stored(path), after);
        verifyStatistics(doc);

        // Undo and redo must each restore memory, the store and the statistics in the same call.
        QVERIFY(doc.canUndo());
        doc.undo();
        QCOMPARE(doc.state(), before);
        QCOMPARE(stored(path), before);
        verifyStatistics(doc);
        QVERIFY(doc.canRedo());
        doc.redo();
        QCOMPARE(doc.state(), after);
        QCOMPARE(stored(path), after);
        verifyStatistics(doc);

        // What another open of the picture finds is what this one shows.
        PictureDocument again(path);
        // A second document on the same path reads the store the first left, its object parameters
        // included.
        QCOMPARE(again.state(), after);
        QCOMPARE(again.objectParameters(), doc.objectParameters());
    }

    void renames_data()
    {
        // Columns: the index, the new label, whether renameMeasurement returns true, and whether
        // it fills why.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<bool>("explained");
        QTest::newRow("a free name") << 0 << "Pump" << true << false;
        // Renaming a measurement to its present label succeeds but changes nothing and records no
        // step.
        QTest::newRow("its own name") << 0 << "Sp1" << true << false;
        QTest::newRow("the other's name") << 0 << "Bx1" << false << true;
        // Index 1 is Bx1; for an empty label the explanation must name the present label instead.
        QTest::newRow("empty") << 1 << "" << false << true;
        // Indexes outside the list fail without any explanation, so why must come back empty.
        QTest::newRow("no such measurement") << 2 << "Pump" << false << false;
        QTest::newRow("before the first") << -1 << "Pump" << false << false;
    }

    void renames()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(bool, renamed);
        QFETCH(bool, explained);
        PictureDocument doc(path);
        setUp(doc);
        const PictureState before = doc.state();
        QSignalSpy changed(&doc, &PictureDocument::changed);
        // Seeded non-empty so the check below proves renameMeasurement clears it when it has
        // nothing to explain.
        QString why = "left over";

        QCOMPARE(doc.renameMeasurement(index, label, &why), renamed);
        QCOMPARE(!why.isEmpty(), explained);
        // The explanation names the rejected label or, for an empty one, the measurement's present
        // label.
        if (explained)
            QVERIFY2(why.contains(label.isEmpty() ? before.measurements.at(index).label : label), qPrintable(why));
        // value() gives an empty label for indexes 2 and -1, where at() would be out of range.
        if (!renamed || label == before.measurements.value(index).label) {
            // Nothing changed, so nothing to undo.
            QCOMPARE(doc.state(), before);
            QCOMPARE(stored(path), before);
            // The undo takes back the alarm, the last edit of the set-up.
            doc.undo();
            QVERIFY(doc.state().alarms.isEmpty());
            return;
        }
        QCOMPARE(doc.state().measurements.at(index).label, label);
        // Everything that names the measurement follows.
        QCOMPARE(doc.state().differences.first().otherLabel, label);
        QCOMPARE(doc.state().alarms.first().label, label);
        QCOMPARE(stored(path), doc.state());
        // The evaluator's label lookup is rebuilt together with the state.
        QCOMPARE(doc.evaluator().indexOf(label), index);
        doc.undo();
        QCOMPARE(doc.state(), before);
        // After the undo the old label resolves to index 0 again.
        QCOMPARE(doc.evaluator().indexOf("Sp1"), 0);
    }

    void findingFollowsTheMeasurements()
    {
        PictureDocument doc(path);
        setUp(doc);
        MeasurementAlarm alarm;
        alarm.label = "Bx1";
        alarm.hasUpper = true;
        // One below Bx1's shown maximum, so the box is over the upper limit.
        alarm.upperCelsius = doc.shownStatistics().at(1).maximum - 1;
        doc.setAlarm(alarm);
        // Bx1 is still at index 1 here, behind Sp1.
        QCOMPARE(doc.evaluator().alarm(1), int(MeasurementAlarm::AboveUpper));

        // Bx1 moves up to index 0: its statistics go with it.
        doc.removeMeasurement(0);
        QCOMPARE(doc.state().measurements.size(), 1);
        QCOMPARE(doc.evaluator().alarm(0), int(MeasurementAlarm::AboveUpper));
        // Dragged where it is cooler than the limit.
        Measurement cool = doc.state().measurements.first();
        cool.start = QPoint(0, 0);
        cool.size = QSize(4, 4);
        doc.editMeasurement(0, cool, true);
        // The statistics follow the new geometry before the alarm is evaluated against them.
        verifyStatistics(doc);
        QCOMPARE(doc.evaluator().alarm(0), int(MeasurementAlarm::NoBreach));
        // The undo brings back the hotter geometry and with it the breach.
        doc.undo();
        QCOMPARE(doc.evaluator().alarm(0), int(MeasurementAlarm::AboveUpper));
    }

    void defaultParametersAreNoStepOfThePicture()
    {
        PictureDocument doc(path);
        setUp(doc);
        const PictureState before = doc.state();
        ObjectParameters p = doc.objectParameters();
        p.emissivity = 0.7;
        // With false the values become the defaults rather than the picture's own, so state and
        // undo history stay as they were.
        QVERIFY(doc.setObjectParameters(p, false));
        QCOMPARE(doc.objectParameters(), p);
        QCOMPARE(doc.state(), before);
        doc.undo();
        // The undo took the alarm, not the defaults.
        QCOMPARE(doc.objectParameters(), p);
        // An emissivity of 1.5 is refused, and the picture still has no parameters of its own.
        p.emissivity = 1.5;
        QVERIFY(!doc.setObjectParameters(p, true));
        QVERIFY(!doc.state().parameters);
        // Puts the saved defaults back, since cleanup only removes the stored picture states.
        ObjectParameters::saveDefaults(ObjectParameters());
    }

    void aFailedStoreIsReportedAndKeepsTheEdit()
    {
        PictureDocument doc(path);
        setUp(doc);
        // Before any failure the document reports no problem.
        QVERIFY(doc.saveProblem().isEmpty());
        // A folder where the file goes: the rename into place fails.
        const QString file = PictureState::storePath(PictureState::keyForFile(path));
        // The store file written during setUp must exist for the folder to take its place.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        QSignalSpy failed(&doc, &PictureDocument::saveFailed);
        QVERIFY(doc.renameMeasurement(0, "Pump"));
        // One failed store gives exactly one saveFailed, whose text names the file with native
        // separators and is kept as saveProblem.
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.first().first().toString().contains(QDir::toNativeSeparators(file)));
        QCOMPARE(doc.saveProblem(), failed.first().first().toString());
        QCOMPARE(doc.state().measurements.first().label, QString("Pump"));

        // With the folder gone the store works again: the undo is written without a second failure
        // and clears the reported problem.
        QVERIFY(QDir(file).removeRecursively());
        doc.undo();
        QCOMPARE(failed.size(), 1);
        QVERIFY(doc.saveProblem().isEmpty());
        QCOMPARE(stored(path).measurements.first().label, QString("Sp1"));
    }

    void anUnreadablePictureRefusesEdits()
    {
        const QString broken = dir.filePath("broken.jpg");
        // Bytes that are not a picture make the document invalid.
        QVERIFY(FixtureWriter::writeBytes(broken, "not a picture"));
        PictureDocument doc(broken);
        QVERIFY(!doc.isValid());
        QSignalSpy changed(&doc, &PictureDocument::changed);
        // Every edit is refused: even a spot at (1, 1) comes back as OutsideFrame, and the
        // parameters are rejected.
        QCOMPARE(doc.addMeasurement(Measurement::spot({1, 1})), Measurement::OutsideFrame);
        QVERIFY(!doc.setObjectParameters(ObjectParameters(), true));
        doc.reloadUnits();
        doc.setPaletteKind(ThermalPalette::Rainbow);
        // None of these calls emits changed or records an undo step, and there is no store path.
        QVERIFY(changed.isEmpty());
        QVERIFY(!doc.canUndo());
        QVERIFY(doc.storePath().isEmpty());
    }
};

VELK_TEST_MAIN(TestPictureDocument)
#include "tst_picturedocument.moc"
