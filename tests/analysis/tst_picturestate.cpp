/*
 * Tests the saved per-picture state in several ways: JSON round trips, and refusal of damaged or
 * edited JSON that leaves the target untouched. It also flips random bytes and checks that any
 * state still accepted can be measured. Further tests cover storage keyed by picture file in a
 * folder under the home directory, and the colour scale and isotherm helpers. sampleState builds
 * one state with each measurement kind, a fixed scale and two isotherms, and most tests compare
 * against a fresh copy of it. cleanup runs after every test function, emptying the store folder
 * and releasing the process-wide scale lock, so no test sees another's leftovers.
 */
#include "testsupport.h"

#include "colourscale.h"
#include "fixturewriter.h"
#include "isotherm.h"
#include "picturestate.h"
#include "thermalframe.h"

#include <QTemporaryDir>

// Needed so Isotherm can be a QTest data column in isotherms_data and be read back with QFETCH.
Q_DECLARE_METATYPE(Isotherm)

namespace {

// Frame size passed to fromJson and load so they can check that measurements fit; the sample line
// runs from corner (0,239) to corner (319,0), exactly on the limits.
const QSize Frame(320, 240);

// Builds the same state on every call, so tests compare against a fresh copy instead of keeping
// one. Labels are set by hand and their numbers need not follow one another; Bx3 is the label the
// garbage rows edit. The interval isotherm is given its limits high first, which roundTrip checks.
PictureState sampleState()
{
    PictureState state;
    Measurement spot = Measurement::spot({10, 20});
    spot.label = "Sp1";
    Measurement box = Measurement::box({5, 6, 70, 80});
    box.label = "Bx3";
    Measurement ellipse = Measurement::ellipse({100, 100, 31, 17});
    ellipse.label = "El1";
    Measurement line = Measurement::line({0, 239}, {319, 0});
    line.label = "Li2";
    state.measurements = {spot, box, ellipse, line};
    state.scale = ColourScale::fixed(7100.5, 8200);
    state.isotherms = {Isotherm::above(8000, QColor("#ff00ff")),
                       Isotherm::interval(7500.25, 7200, QColor("#00ff00"))};
    return state;
}

} // namespace

class TestPictureState : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void cleanup()
    {
        // Runs after each test function; removes whatever save() wrote and clears the lock set by
        // scaleAndLock, both shared by the whole process.
        QDir(PictureState::storeFolder()).removeRecursively();
        ColourScale::unlock();
    }

    void roundTrip()
    {
        const PictureState state = sampleState();
        PictureState back;
        // fromJson also takes the frame size, so it can refuse measurements that fall outside 320
        // x 240.
        QVERIFY(back.fromJson(state.toJson(), Frame));
        QCOMPARE(back, state);
        // Beyond whole equality, checks a value that came in out of order: the interval was built
        // as (7500.25, 7200), and its low limit reads back as 7200.
        QCOMPARE(back.isotherms.at(1).low, 7200.0);
        QCOMPARE(back.measurements.at(1).label, QString("Bx3"));
    }

    void garbageIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Every edited row changes this output with QByteArray::replace, so it relies on toJson
        // writing each replaced text exactly as given, such as "version": 1 or box:5,6,70,80.
        // Where that text is absent, replace changes nothing and the row carries valid JSON.
        QByteArray good = sampleState().toJson();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << QByteArray("\x00\xff\x10garbage", 10);
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QTest::newRow("array") << QByteArray("[1,2,3]");
        QTest::newRow("other version") << QByteArray(good).replace("\"version\": 1", "\"version\": 7");
        QTest::newRow("zero-size box") << QByteArray(good).replace("box:5,6,70,80", "box:5,6,0,80");
        QTest::newRow("bad spec") << QByteArray(good).replace("box:5,6,70,80", "box:5;6");
        // A box carrying a label of the spot kind must be refused, as must a label holding path
        // separators.
        QTest::newRow("label of another kind") << QByteArray(good).replace("\"Bx3\"", "\"Sp9\"");
        QTest::newRow("label with a path") << QByteArray(good).replace("\"Bx3\"", "\"Bx3/../x\"");
        // A high of 7000 falls below the low of 7100.5, leaving the manual scale without a range.
        QTest::newRow("scale without range") << QByteArray(good).replace("\"high\": 8200", "\"high\": 7000");
        QTest::newRow("unknown isotherm mode") << QByteArray(good).replace("\"above\"", "\"sideways\"");
        QTest::newRow("bad colour") << QByteArray(good).replace("#ff00ff", "purple-ish");
        QTest::newRow("number as text") << QByteArray(good).replace("\"low\": 8000", "\"low\": \"8000\"");
    }

    void garbageIsRefused()
    {
        QFETCH(QByteArray, json);
        // Starting from a full state rather than an empty one lets the comparison below show that
        // a refused input leaves every field as it was.
        PictureState state = sampleState();
        QVERIFY(!state.fromJson(json, Frame));
        QCOMPARE(state, sampleState());
    }

    void damagedStatesNeverGiveUnusableMeasurements()
    {
        // Whatever a damaged file holds, what is taken can be measured.
        const QByteArray good = sampleState().toJson();
        // A fixed-seed linear congruential generator makes all 3000 rounds repeat on every run.
        // From seed 7 the first call sets seed to 3429651764; shifted right by 8 that is 13397077,
        // and modulo 3 that is 1, so the first round flips two bytes.
        quint32 seed = 7;
        const auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % quint32(range));
        };
        // Replacement bytes are digits and JSON and spec punctuation, so many edits still parse
        // and reach the checks below.
        const QByteArray digits = "-0123456789e.,:;[]{}\"";
        int taken = 0;
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = good;
            // One to three bytes are overwritten, each at a random position.
            for (int flips = 1 + next(3); flips > 0; --flips)
                bytes[next(bytes.size())] = digits.at(next(digits.size()));
            PictureState state;
            // Refusals are fine; only accepted states are checked.
            if (!state.fromJson(bytes, Frame))
                continue;
            ++taken;
            for (const Measurement &m : state.measurements)
                QCOMPARE(m.check(Frame), Measurement::NoProblem);
            // A taken manual scale must keep low below high.
            QVERIFY(!state.scale.manual || state.scale.low < state.scale.high);
        }
        // Ensures some rounds were accepted, otherwise the loop would have checked nothing.
        QVERIFY(taken > 0);
    }

    void storedByContentInTheDataFolder()
    {
        // The copy has another folder and file name but the same bytes.
        const QString original = dir.filePath("camera/IR_0001.jpg");
        const QString copy = dir.filePath("album/renamed.jpg");
        QDir().mkpath(dir.filePath("camera"));
        QDir().mkpath(dir.filePath("album"));
        QVERIFY(FixtureWriter::writeCameraPicture(original));
        QVERIFY(QFile::copy(original, copy));
        const QByteArray pictureBytes = [&] {
            QFile f(original);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();

        const QString key = PictureState::keyForFile(original);
        QVERIFY(!key.isEmpty());
        // The renamed copy yields the same key, so the key does not come from the path.
        QCOMPARE(PictureState::keyForFile(copy), key);
        PictureState none;
        // With nothing saved yet, load reports NotStored rather than Unusable.
        QCOMPARE(none.load(key, Frame), PictureState::NotStored);

        QVERIFY(sampleState().save(key));
        PictureState restored;
        QCOMPARE(restored.load(PictureState::keyForFile(copy), Frame), PictureState::Loaded);
        QCOMPARE(restored, sampleState());
        // The store lives under the home directory; the checks below confirm that the camera
        // folder gains no file and the picture's bytes are unchanged.
        QVERIFY(PictureState::storePath(key).startsWith(QDir::homePath()));
        // Nothing beside the pictures, and the pictures unchanged.
        QCOMPARE(QDir(dir.filePath("camera")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"IR_0001.jpg"});
        QFile f(original);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), pictureBytes);

        // Another picture has another key.
        FixtureWriter::CameraPictureSpec other;
        // Changing only the remark gives different file bytes and so a different key.
        other.remark = "Another remark";
        QVERIFY(FixtureWriter::writeCameraPicture(dir.filePath("other.jpg"), other));
        QVERIFY(PictureState::keyForFile(dir.filePath("other.jpg")) != key);
        // A file that does not exist gets an empty key.
        QVERIFY(PictureState::keyForFile(dir.filePath("missing.jpg")).isEmpty());

        // An empty state leaves no file behind.
        QVERIFY(PictureState().save(key));
        QVERIFY(!QFile::exists(PictureState::storePath(key)));
    }

    void unusableStoredFileIsLeftAlone()
    {
        // A key made from no picture; storePath and load take it as given.
        const QString key(40, QLatin1Char('a'));
        QDir().mkpath(PictureState::storeFolder());
        QVERIFY(FixtureWriter::writeBytes(PictureState::storePath(key), "{not json"));
        PictureState state;
        // Unparseable stored content gives Unusable, leaves the state empty and keeps the file on
        // disk.
        QCOMPARE(state.load(key, Frame), PictureState::Unusable);
        QVERIFY(state.isEmpty());
        QVERIFY(QFile::exists(PictureState::storePath(key)));
    }

    void scaleAndLock()
    {
        // All 76800 values are 500 except one 100 and one 900, so the automatic scale must take
        // the frame's minimum and maximum.
        QVector<qint32> raw(320 * 240, 500);
        raw[0] = 100;
        raw[1] = 900;
        const ThermalFrame frame = ThermalFrame::fromRaw(raw);
        const ColourScale automatic = ColourScale::automatic();
        QCOMPARE(automatic.lowFor(frame), 100.0);
        QCOMPARE(automatic.highFor(frame), 900.0);
        // fixed orders its limits: given 800 then 200, low is 200 and high is 800.
        const ColourScale manual = ColourScale::fixed(800, 200);
        QCOMPARE(manual.lowFor(frame), 200.0);
        QCOMPARE(manual.highFor(frame), 800.0);
        // Equal limits would leave the palette without a span.
        QVERIFY(ColourScale::fixed(300, 300).high > ColourScale::fixed(300, 300).low);

        // lock holds a scale for the whole process; cleanup unlocks it again in case a check here
        // fails first.
        QVERIFY(!ColourScale::locked());
        ColourScale::lock(manual);
        QCOMPARE(*ColourScale::locked(), manual);
        ColourScale::unlock();
        QVERIFY(!ColourScale::locked());
    }

    void isotherms_data()
    {
        QTest::addColumn<Isotherm>("isotherm");
        QTest::addColumn<int>("inside"); // of the values 0..99, once each
        // above(90) holds 90..99 and below(9) holds 0..9, ten values each with the limit included;
        // interval(59.5, 40) holds 40..59, twenty values, since 60 lies above 59.5.
        QTest::newRow("above is inclusive") << Isotherm::above(90, Qt::red) << 10;
        QTest::newRow("below is inclusive") << Isotherm::below(9, Qt::red) << 10;
        QTest::newRow("interval, limits swapped") << Isotherm::interval(59.5, 40, Qt::red) << 20;
        QTest::newRow("above everything") << Isotherm::above(100, Qt::red) << 0;
    }

    void isotherms()
    {
        QFETCH(Isotherm, isotherm);
        QFETCH(int, inside);
        QVector<qint32> raw(320 * 240);
        // Each of 0..99 occurs 768 times among the 76800 values.
        for (int i = 0; i < raw.size(); ++i)
            raw[i] = i % 100;
        // share gives the fraction of values inside; for above(90) that is 7680 / 76800 = 0.1.
        QVERIFY(qAbs(isotherm.share(raw) - inside / 100.0) < 1e-12);

        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::black);
        // Painting is checked pixel by pixel against matches, with value i at x = i % 320 and y =
        // i / 320.
        Isotherm::paint(picture, raw, {isotherm});
        int red = 0;
        for (int i = 0; i < raw.size(); ++i) {
            const bool painted = picture.pixel(i % 320, i / 320) == QColor(Qt::red).rgb();
            QCOMPARE(painted, isotherm.matches(raw[i]));
            red += painted;
        }
        // For above(90): 76800 * 10 / 100 = 7680 red pixels.
        QCOMPARE(red, raw.size() * inside / 100);
    }
};

VELK_TEST_MAIN(TestPictureState)
#include "tst_picturestate.moc"
