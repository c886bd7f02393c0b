/*
 * Tests SetupApplier, which copies chosen parts of a source picture's stored set-up onto target
 * pictures, and ApplyHistory, which records each apply so that it can be undone. Each test starts
 * from an empty store folder holding only the set-up of a source picture built from sourceState.
 * newPicture writes numbered camera pictures into one temporary directory and, when given a
 * non-empty state, stores it under that picture's key. Results are checked both as loaded
 * PictureState values and as the raw bytes of every stored JSON file, so an undo must give back
 * each file exactly, including removing a file that did not exist before. Further tests cover
 * measurements that fall outside a smaller frame, annotation round trips and their validation, and
 * annotations changing exported PNGs but not CSVs.
 */
#include "testsupport.h"

#include "applyhistory.h"
#include "exportengine.h"
#include "fixturewriter.h"
#include "picturerenderer.h"
#include "picturestate.h"
#include "setupapplier.h"
#include "thermalframe.h"

#include <QTemporaryDir>

#include <atomic>

using namespace FixtureWriter;

// Needed so QTest::addColumn and QFETCH can carry these types in the data-driven rows of
// partsByTarget.
Q_DECLARE_METATYPE(QList<SetupApplier::Part>)
Q_DECLARE_METATYPE(SetupApplier::Status)

namespace {

// Frame size used whenever a stored set-up is read back; every source measurement lies inside 320
// x 240.
const QSize Frame(320, 240);

// Takes the measurement by value and returns the labelled copy, so factory results can be labelled
// inline.
Measurement labelled(Measurement m, const QString &label)
{
    m.label = label;
    return m;
}

// Fills every part SetupApplier can copy, plus a finding of its own, so each part choice shows in
// the result and a copied finding would show too.
PictureState sourceState()
{
    PictureState s;
    Measurement spot = labelled(Measurement::spot({40, 50}), "Sp1");
    spot.emissivity = 0.9;
    s.measurements = {spot, labelled(Measurement::box({100, 80, 30, 20}), "Bx1"),
                      labelled(Measurement::polygon(QPolygon({{10, 10}, {60, 12}, {30, 70}})), "Pg1")};
    // The difference and the alarm name their measurements by label, so they depend on Sp1, Pg1
    // and Bx1 staying present.
    TemperatureDifference d;
    d.label = "Sp1";
    d.reference = TemperatureDifference::OtherMeasurement;
    d.otherLabel = "Pg1";
    s.differences = {d};
    MeasurementAlarm alarm;
    alarm.label = "Bx1";
    alarm.hasUpper = true;
    alarm.upperCelsius = 60;
    s.alarms = {alarm};
    ObjectParameters p;
    p.emissivity = 0.93;
    p.distance = 2.5;
    s.parameters = p;
    s.scale = ColourScale::fixed(7000, 9000);
    s.isotherms = {Isotherm::above(8500, QColor("#ff00ff"))};
    s.palette = ThermalPalette::Rainbow;
    s.building.isSet = true;
    s.building.insideCelsius = 21;
    s.building.outsideCelsius = -3;
    s.building.humidity = 55;
    s.building.fRsiLimit = 0.7;
    s.annotations = {Annotation::arrow({50, 60}, {80, 30}, "L2 lug")};
    s.finding.notes = "the source's own words";
    return s;
}

// Differs from the source in measurements and scale and has its own finding location, so both
// overwritten and kept fields are visible.
PictureState targetState()
{
    PictureState s;
    s.measurements = {labelled(Measurement::ellipse({5, 5, 20, 20}), "El1")};
    s.scale = ColourScale::fixed(7500, 8000);
    s.finding.notes = "the target's own words";
    s.finding.location = "pump 3";
    return s;
}

// What the target's set-up should be: each chosen part the source's, the
// rest (the finding above all) its own.
PictureState expected(const PictureState &target, const QList<SetupApplier::Part> &parts)
{
    // Each chosen part is taken whole from the source; the measurements part also brings the
    // differences and alarms that refer to those measurements.
    const PictureState source = sourceState();
    PictureState out = target;
    for (SetupApplier::Part part : parts) {
        switch (part) {
        case SetupApplier::ObjectParametersPart: out.parameters = source.parameters; break;
        case SetupApplier::MeasurementsPart:
            out.measurements = source.measurements;
            out.differences = source.differences;
            out.alarms = source.alarms;
            break;
        case SetupApplier::ScalePart: out.scale = source.scale; break;
        case SetupApplier::IsothermsPart: out.isotherms = source.isotherms; break;
        case SetupApplier::PalettePart: out.palette = source.palette; break;
        case SetupApplier::BuildingPart: out.building = source.building; break;
        case SetupApplier::AnnotationsPart: out.annotations = source.annotations; break;
        }
    }
    return out;
}

// Every stored set-up by name, as bytes.
QMap<QString, QByteArray> storedBytes()
{
    QMap<QString, QByteArray> out;
    QDir dir(PictureState::storeFolder());
    // Only .json files in the store folder count; a file that cannot be opened is left out of the
    // map.
    for (const QString &name : dir.entryList({"*.json"}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            out.insert(name, file.readAll());
    }
    return out;
}

CameraPictureSpec pictureSpec(int seed)
{
    CameraPictureSpec spec;
    // Pictures differ in content: each has a set-up of its own.
    spec.remark = QByteArray("picture ") + QByteArray::number(seed);
    spec.previewSize = QSize(64, 48);
    spec.photoSize = QSize(64, 48);
    return spec;
}

} // namespace

class TestSetupApply : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test object; init clears the store folder but not these pictures, so the
    // counter keeps every new file name unique.
    QTemporaryDir dir;
    QString source;
    int pictures = 0;

    // Returns an empty string when the picture or its set-up cannot be written; with an empty
    // state nothing is stored, giving a picture without a set-up.
    QString newPicture(const PictureState &state = PictureState())
    {
        const QString path = dir.filePath(QString("p%1.jpg").arg(++pictures));
        if (!writeCameraPicture(path, pictureSpec(pictures)))
            return QString();
        if (!state.isEmpty() && !state.save(PictureState::keyForFile(path)))
            return QString();
        return path;
    }

    static PictureState stored(const QString &path)
    {
        PictureState s;
        // The result of load is not checked, so a missing or damaged set-up compares as whatever
        // load leaves in a fresh PictureState.
        s.load(PictureState::keyForFile(path), Frame);
        return s;
    }

private slots:
    void init()
    {
        // Done before writing the source, so each test begins with exactly one stored set-up.
        QDir(PictureState::storeFolder()).removeRecursively();
        source = newPicture(sourceState());
        QVERIFY(!source.isEmpty());
    }

    void partsByTarget_data()
    {
        QTest::addColumn<QList<SetupApplier::Part>>("parts");
        QTest::addColumn<QString>("target");
        QTest::addColumn<SetupApplier::Status>("status");
        // Four part choices times seven targets give 28 rows, named like "measurements onto own
        // set-up".
        const QList<QPair<const char *, QList<SetupApplier::Part>>> choices = {
            {"all", SetupApplier::allParts()},
            {"measurements", {SetupApplier::MeasurementsPart}},
            {"parameters and scale", {SetupApplier::ObjectParametersPart, SetupApplier::ScalePart}},
            {"palette, building, annotations",
             {SetupApplier::PalettePart, SetupApplier::BuildingPart, SetupApplier::AnnotationsPart}},
        };
        // A byte copy of the source is expected to be reported as the source, so the source is
        // recognised by more than its path.
        const QList<QPair<const char *, SetupApplier::Status>> targets = {
            {"own set-up", SetupApplier::Applied},
            {"no set-up", SetupApplier::Applied},
            {"unreadable", SetupApplier::NotReadable},
            {"not a picture", SetupApplier::NotAPicture},
            {"damaged set-up", SetupApplier::SetupNotReadable},
            {"the source", SetupApplier::IsSource},
            {"a copy of the source", SetupApplier::IsSource},
        };
        for (const auto &choice : choices) {
            for (const auto &target : targets)
                QTest::newRow(qPrintable(QString("%1 onto %2").arg(choice.first, target.first)))
                    << choice.second << QString(target.first) << target.second;
        }
    }

    void partsByTarget()
    {
        QFETCH(QList<SetupApplier::Part>, parts);
        QFETCH(QString, target);
        QFETCH(SetupApplier::Status, status);
        QString path;
        // The unreadable target is never created; the damaged set-up is a real picture whose store
        // file holds truncated JSON.
        if (target == "own set-up") {
            path = newPicture(targetState());
        } else if (target == "no set-up") {
            path = newPicture();
        } else if (target == "unreadable") {
            path = dir.filePath("missing.jpg");
        } else if (target == "not a picture") {
            path = dir.filePath("notes.jpg");
            QVERIFY(writeBytes(path, "not a camera picture"));
        } else if (target == "damaged set-up") {
            path = newPicture();
            QVERIFY(QDir().mkpath(PictureState::storeFolder()));
            QVERIFY(writeBytes(PictureState::storePath(PictureState::keyForFile(path)), "{\"version\": 1, \"measur"));
        } else if (target == "the source") {
            path = source;
        } else {
            path = dir.filePath(QString("copy%1.jpg").arg(++pictures));
            QVERIFY(QFile::copy(source, path));
        }
        // Both snapshots are taken before the applier runs so the outcome can be compared against
        // them.
        const PictureState before = stored(path);
        const QMap<QString, QByteArray> bytesBefore = storedBytes();

        SetupApplier applier;
        QString error;
        QVERIFY2(applier.setSourceFile(source, &error), qPrintable(error));
        applier.setParts(parts);
        bool recorded = false;
        // Runs without a cancel flag or progress callback; recorded must be set even when the
        // target is refused.
        const QList<SetupApplier::Outcome> outcomes = applier.run({path}, nullptr, nullptr, &recorded);
        QVERIFY(recorded);
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.first().status, status);
        // Holds in every row, including those where the target is the source itself.
        QCOMPARE(stored(source), sourceState());
        if (status == SetupApplier::Applied) {
            // An applied outcome lists exactly the chosen parts, in the order they were given.
            QCOMPARE(outcomes.first().applied, parts);
            QCOMPARE(stored(path), expected(before, parts));
            // The target's finding is its own.
            QCOMPARE(stored(path).finding, before.finding);
        } else {
            QVERIFY(outcomes.first().applied.isEmpty());
            // A refused target must leave every stored byte as it was.
            QCOMPARE(storedBytes(), bytesBefore);
        }
        // One undo gives back every stored byte.
        QList<ApplyHistory::Entry> restored;
        // Expected to succeed even after a refused target, leaving the bytes unchanged.
        QVERIFY(ApplyHistory::undoLast(&restored));
        QCOMPARE(storedBytes(), bytesBefore);
    }

    void undoRestoresManyTargetsByteForByte()
    {
        QStringList targets;
        // Even indexes get no set-up, odd ones the target state, so the apply both creates and
        // overwrites files.
        for (int i = 0; i < 6; ++i)
            targets << newPicture(i % 2 ? targetState() : PictureState());
        targets << targets.first(); // named twice: the second time changes nothing
        const QMap<QString, QByteArray> bytesBefore = storedBytes();
        SetupApplier applier(sourceState(), PictureState::keyForFile(source), SetupApplier::allParts());
        applier.run(targets);
        QVERIFY(storedBytes() != bytesBefore);
        QList<ApplyHistory::Entry> restored;
        QVERIFY(ApplyHistory::undoLast(&restored));
        // Six, not seven: the first target named a second time is not recorded again.
        QCOMPARE(restored.size(), 6);
        QCOMPARE(storedBytes(), bytesBefore);
        // Nothing left to undo.
        QVERIFY(ApplyHistory::undoLast(&restored));
        QVERIFY(restored.isEmpty());
    }

    void tenAppliesAreKept()
    {
        const QString target = newPicture();
        const QMap<QString, QByteArray> start = storedBytes();
        QList<QMap<QString, QByteArray>> states;
        // Each apply uses a different lower scale bound, so each changes the file; states[i] holds
        // the bytes from before apply i.
        for (int i = 0; i < 12; ++i) {
            states << storedBytes();
            PictureState s = sourceState();
            s.scale = ColourScale::fixed(7000 + i, 9000);
            // The key "other" belongs to no picture here, so the target is never taken for the
            // source.
            SetupApplier(s, "other", {SetupApplier::ScalePart}).run({target});
        }
        QCOMPARE(ApplyHistory::applies().size(), ApplyHistory::MaxApplies);
        QList<ApplyHistory::Entry> restored;
        // Ten undos, from apply 11 back to apply 2, each giving back the bytes from before that
        // apply.
        for (int i = 11; i >= 2; --i) {
            QVERIFY(ApplyHistory::undoLast(&restored));
            QCOMPARE(storedBytes(), states.at(i));
        }
        QVERIFY(ApplyHistory::undoLast(&restored));
        QVERIFY(restored.isEmpty());
        // Applies 0 and 1 fell out of the history, so the very first bytes cannot be reached.
        QVERIFY(storedBytes() != start); // the two oldest applies are gone
    }

    void cancelKeepsWhatWasAppliedUndoable()
    {
        QStringList targets;
        for (int i = 0; i < 5; ++i)
            targets << newPicture();
        const QMap<QString, QByteArray> bytesBefore = storedBytes();
        std::atomic_bool cancel{false};
        const SetupApplier applier(sourceState(), PictureState::keyForFile(source), SetupApplier::allParts());
        // The callback gets the count of targets done; setting the flag after the second stops the
        // run before the third.
        const QList<SetupApplier::Outcome> outcomes = applier.run(targets, &cancel, [&cancel](int done) {
            if (done == 2)
                cancel = true;
        });
        QCOMPARE(outcomes.size(), 2);
        // Index 1 is the second target, the last one applied; index 2 was never reached.
        QCOMPARE(stored(targets.at(1)).measurements, sourceState().measurements);
        QVERIFY(stored(targets.at(2)).isEmpty());
        QList<ApplyHistory::Entry> restored;
        QVERIFY(ApplyHistory::undoLast(&restored));
        // Only the two applied targets are recorded, and undoing them restores the stored bytes.
        QCOMPARE(restored.size(), 2);
        QCOMPARE(storedBytes(), bytesBefore);
    }

    void undoOfOneFileTakesTheLastApplyThatChangedIt()
    {
        // a has a set-up and b has none; the first apply changes both, the second only b.
        const QString a = newPicture(targetState()), b = newPicture();
        const QByteArray aBefore = storedBytes().value(QFileInfo(PictureState::storePath(PictureState::keyForFile(a))).fileName());
        SetupApplier(sourceState(), "x", {SetupApplier::MeasurementsPart}).run({a, b});
        PictureState second = sourceState();
        second.scale = ColourScale::fixed(1, 2);
        SetupApplier(second, "x", {SetupApplier::ScalePart}).run({b});
        // The last apply did not touch a: its undo is the first apply's.
        QCOMPARE(ApplyHistory::undoFile(a), ApplyHistory::Restored);
        QCOMPARE(storedBytes().value(QFileInfo(PictureState::storePath(PictureState::keyForFile(a))).fileName()), aBefore);
        QCOMPARE(ApplyHistory::undoFile(a), ApplyHistory::NothingToUndo);
        // Undoing a leaves b with the scale from the second apply.
        QCOMPARE(stored(b).scale, second.scale);
        QCOMPARE(ApplyHistory::undoFile(dir.filePath("missing.jpg")), ApplyHistory::NotReadable);
    }

    // A smaller frame than the source's: what holds no pixel is left out
    // with what names it, and named in the outcome.
    void measurementsWithoutPixelsAreDropped()
    {
        // Into an empty state with a 50 x 40 frame: the box starts at x 100, past the width of 50,
        // so Bx1 is dropped and its alarm with it; the polygon, with vertices from (10, 10), still
        // reaches into the frame.
        const SetupApplier applier(sourceState(), "x", {SetupApplier::MeasurementsPart});
        QStringList dropped;
        const PictureState out = applier.merged(PictureState(), QSize(50, 40), &dropped);
        QCOMPARE(dropped, QStringList({"Bx1"}));
        QCOMPARE(out.measurements.size(), 2);
        QVERIFY(out.alarms.isEmpty());
        // The difference compares Sp1 with Pg1, both still present, so it is kept.
        QCOMPARE(out.differences, sourceState().differences);
        dropped.clear();
        applier.merged(PictureState(), QSize(9, 9), &dropped);
        QCOMPARE(dropped, QStringList({"Bx1", "Pg1"}));
    }

    void annotationsSurviveSaveAndReload()
    {
        PictureState s;
        // Quotes and a non-ASCII letter check that the text survives JSON escaping; colour and
        // size are set away from the label defaults.
        Annotation red = Annotation::label({3, 200}, QString::fromUtf8("L2 Klemme \"ä\""));
        red.colour = QColor("#ff0000");
        red.size = 20;
        s.annotations = {red, Annotation::arrow({10, 10}, {40, 30}, "hot")};
        const QString path = newPicture(s);
        QCOMPARE(stored(path), s);
        PictureState bad;
        // Each document differs from a valid one in its single annotation: an empty text, an arrow
        // given only a start point, a size of 1000; fromJson must refuse every one.
        for (const char *json : {R"({"version":1,"measurements":[],"scale":{"manual":false},"isotherms":[],
                                    "annotations":[{"kind":"text","text":"","x":1,"y":1,"size":12}]})",
                                 R"({"version":1,"measurements":[],"scale":{"manual":false},"isotherms":[],
                                    "annotations":[{"kind":"arrow","text":"a","x":1,"y":1,"size":12}]})",
                                 R"({"version":1,"measurements":[],"scale":{"manual":false},"isotherms":[],
                                    "annotations":[{"kind":"text","text":"a","x":1,"y":1,"size":1000}]})"})
            QVERIFY2(!bad.fromJson(json, Frame), json);
    }

    // Drawn on the picture, never in the values: the PNG changes, the CSV
    // does not.
    void annotationsChangeThePictureNotTheValues()
    {
        const QString path = newPicture();
        // One picture exported per-picture as PNG and CSV gives two files per folder.
        const auto exportBoth = [&](const QString &folder) {
            ExportOptions options;
            options.mode = ExportOptions::PerPicture;
            options.png = true;
            options.csv = true;
            options.folder = folder;
            return ExportEngine({path}, options).run().written;
        };
        const QStringList plain = exportBoth(dir.filePath("plain"));
        PictureState s;
        s.annotations = {Annotation::arrow({100, 100}, {150, 60}, "L2 lug")};
        QVERIFY(s.save(PictureState::keyForFile(path)));
        const QStringList marked = exportBoth(dir.filePath("marked"));
        QCOMPARE(plain.size(), 2);
        QCOMPARE(marked.size(), 2);
        const auto bytes = [](const QString &file) {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // Relies on both exports listing their files in the same order.
        for (int i = 0; i < 2; ++i) {
            if (plain.at(i).endsWith(".csv")) {
                QVERIFY(!bytes(plain.at(i)).isEmpty());
                QCOMPARE(bytes(marked.at(i)), bytes(plain.at(i)));
            } else {
                const QImage a(plain.at(i)), b(marked.at(i));
                QCOMPARE(a.size(), b.size());
                // The images keep their size, but the arrow changes their pixels.
                QVERIFY(a != b);
            }
        }
    }
};

VELK_TEST_MAIN(TestSetupApply)
#include "tst_setupapply.moc"
