/*
 * Runs the thermal-inspect program as a child process and checks what it prints: one JSON object
 * per line on stdout for each file it could read, messages on stderr, and exit status 0 for
 * success, 1 when some file failed, 2 for refused arguments. initTestCase locates the binary under
 * VELK_BUILD_DIR and checks the temporary directory that every test writes its fixtures into.
 * Fixtures come from FixtureWriter: camera pictures with chosen raw values, videos, bitmaps or
 * plain bytes. Each test compares fields, exports, measurements or refusals against values worked
 * out by hand from the fixture.
 */
#include "testsupport.h"

#include "fixturewriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace FixtureWriter;

class TestThermalInspect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fields_data();
    void fields();
    void missingFileDoesNotStopTheRest();
    void exportFiles();
    void usage_data();
    void usage();
    void measure_data();
    void measure();
    void measureSeveralFiles();
    void measureRefusals_data();
    void measureRefusals();

private:
    // Outcome of one program run; status stays -1 when the process timed out or crashed, so any
    // check on status then fails.
    struct Run {
        int status = -1;
        QList<QJsonObject> lines;
        QString err;
        QByteArray out;
    };
    // Starts the binary with args, waits up to a minute and parses stdout line by line; a line
    // that is not JSON becomes an empty object and so fails the comparisons.
    Run run(const QStringList &args);
    QString m_binary;
    // Shared by all tests; rows reuse file names like measured.jpg, so a later row overwrites the
    // earlier fixture.
    QTemporaryDir m_dir;
};

void TestThermalInspect::initTestCase()
{
    const QString buildDir = qEnvironmentVariable("VELK_BUILD_DIR");
    QVERIFY2(!buildDir.isEmpty(), "VELK_BUILD_DIR is not set");
    m_binary = buildDir + "/bin/thermal-inspect";
    QVERIFY2(QFileInfo(m_binary).isExecutable(), qPrintable(m_binary));
    QVERIFY(m_dir.isValid());
}

TestThermalInspect::Run TestThermalInspect::run(const QStringList &args)
{
    Run result;
    QProcess process;
    process.start(m_binary, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    // The output ends with a newline, so splitting yields a trailing empty piece, which is skipped
    // along with any blank line.
    for (const QByteArray &line : result.out.split('\n')) {
        if (!line.isEmpty())
            result.lines << QJsonDocument::fromJson(line).object();
    }
    return result;
}

void TestThermalInspect::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: made by the fixture writer by name
    QTest::addColumn<QJsonObject>("expected"); // every key of the line

    CameraPictureSpec sound;
    sound.trailing = Trailing::SoundNote;
    sound.soundNoteBytes = 1000;
    sound.qrText = "QR";
    // Quote, backslash, newline and a two-byte UTF-8 character check that the JSON escaping
    // round-trips the remark exactly.
    sound.remark = "Quote \" back\\slash\nline \xC3\xA4";
    sound.captureTimeMs = 0;
    // On the 320x240 frame this gives the minimum 6000 at (0,0) and the maximum 6000+319+239 at
    // (319,239).
    sound.rawValue = [](int x, int y) { return 6000 + x + y; };
    QTest::newRow("picture with sound note") << "a.jpg" << cameraPictureBytes(sound)
        << QJsonObject{{"kind", "picture"}, {"cameraType", "Q4815"},
                       {"captureTimeMs", 0}, {"captureTimeUtc", "1970-01-01T00:00:00Z"},
                       {"resolution", "320x240"}, {"remark", QString::fromUtf8(sound.remark)},
                       {"hasQrText", true}, {"hasSoundNote", true},
                       {"photoWidth", 640}, {"photoHeight", 480},
                       {"irMin", 6000}, {"irMax", 6000 + 319 + 239}};

    CameraPictureSpec corrupt;
    // A photo that is not a JPEG leaves photoWidth and photoHeight at 0 while the infrared fields
    // are still read.
    corrupt.photo = "broken";
    // 1600000000000 ms is 1600000000 s after the epoch, which is 2020-09-13T12:26:40Z.
    corrupt.captureTimeMs = Q_INT64_C(1600000000000);
    corrupt.rawValue = [](int x, int) { return x == 5 ? -3 : 10; };
    QTest::newRow("corrupt photo") << "b.jpg" << cameraPictureBytes(corrupt)
        << QJsonObject{{"kind", "picture"}, {"cameraType", "Q4815"},
                       {"captureTimeMs", 1600000000000.0}, {"captureTimeUtc", "2020-09-13T12:26:40Z"},
                       {"resolution", "320x240"}, {"remark", "Pipe joint, north wall"},
                       {"hasQrText", false}, {"hasSoundNote", false},
                       {"photoWidth", 0}, {"photoHeight", 0},
                       {"irMin", 10}, {"irMax", -3}};

    // A .jpg name is enough for kind picture: bytes that are no camera picture still give status
    // 0, with empty strings and zero numbers.
    QTest::newRow("not a camera picture") << "plain.jpg" << QByteArray("hello")
        << QJsonObject{{"kind", "picture"}, {"cameraType", ""},
                       {"captureTimeMs", 0}, {"captureTimeUtc", "1970-01-01T00:00:00Z"},
                       {"resolution", ""}, {"remark", ""},
                       {"hasQrText", false}, {"hasSoundNote", false},
                       {"photoWidth", 0}, {"photoHeight", 0},
                       {"irMin", 0}, {"irMax", 0}};
    // Zero bytes are written here, not a generated picture, since fields only generates videos and
    // bitmaps.
    QTest::newRow("empty picture") << "empty.jpg" << QByteArray()
        << QJsonObject{{"kind", "picture"}, {"cameraType", ""},
                       {"captureTimeMs", 0}, {"captureTimeUtc", "1970-01-01T00:00:00Z"},
                       {"resolution", ""}, {"remark", ""},
                       {"hasQrText", false}, {"hasSoundNote", false},
                       {"photoWidth", 0}, {"photoHeight", 0},
                       {"irMin", 0}, {"irMax", 0}};
    // fields writes this video with a QR text, so the line holds only the kind and hasQrText.
    QTest::newRow("video") << "clip.avi" << QByteArray()
        << QJsonObject{{"kind", "video"}, {"hasQrText", true}};
    QTest::newRow("bitmap") << "shot.bmp" << QByteArray()
        << QJsonObject{{"kind", "bitmap"}, {"captureTimeMs", 1600000000000.0},
                       {"captureTimeUtc", "2020-09-13T12:26:40Z"}};
    // Any other extension is reported as kind other with no further keys.
    QTest::newRow("other") << "notes.txt" << QByteArray("text")
        << QJsonObject{{"kind", "other"}};
}

void TestThermalInspect::fields()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QJsonObject, expected);
    // The extension chooses how the fixture is made; every other row writes its bytes as given.
    const QString path = m_dir.filePath(name);
    if (name.endsWith(".avi")) {
        VideoSpec video;
        video.qrText = "QR";
        QVERIFY(writeVideo(path, video));
    } else if (name.endsWith(".bmp")) {
        QVERIFY(writeBitmap(path, BitmapSpec()));
    } else {
        QVERIFY(writeBytes(path, bytes));
    }

    const Run result = run({path});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.lines.size(), 1);
    // The path is only known at run time, so it joins the expected object here; the whole-object
    // comparison then rejects any extra or missing key.
    expected.insert("file", path);
    QCOMPARE(result.lines.first(), expected);
    // QJsonObject compares without regard to key order, so the raw bytes are checked for file
    // being the first key.
    QVERIFY(result.out.startsWith("{\"file\":"));
}

void TestThermalInspect::missingFileDoesNotStopTheRest()
{
    const QString good = m_dir.filePath("good.jpg");
    QVERIFY(writeCameraPicture(good));
    const QString missing = m_dir.filePath("missing.jpg");
    // The missing file comes first and a directory last, proving that one failure neither stops
    // the run nor hides the later good file.
    const Run result = run({missing, good, m_dir.path()});
    // Any failed file turns the status to 1 even though the good file was reported.
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(missing), qPrintable(result.err));
    QVERIFY2(result.err.contains(m_dir.path() + ": not a regular file"), qPrintable(result.err));
    QCOMPARE(result.lines.size(), 1);
    QCOMPARE(result.lines.first().value("file").toString(), good);
    QCOMPARE(result.lines.first().value("cameraType").toString(), QString("Q4815"));
}

void TestThermalInspect::exportFiles()
{
    CameraPictureSpec spec;
    // With raw value x*10+y the smallest is 0 at (0,0) and the largest 319*10+239 = 3429 at
    // (319,239).
    spec.photo = makeJpeg(QSize(50, 40), 7);
    spec.rawValue = [](int x, int y) { return x * 10 + y; };
    spec.trailing = Trailing::SoundNote;
    spec.soundNoteBytes = 12;
    const QString picture = m_dir.filePath("IMG_0007.jpg");
    QVERIFY(writeCameraPicture(picture, spec));
    const QString video = m_dir.filePath("clip2.avi");
    QVERIFY(writeVideo(video));
    // Two levels that do not exist yet; the checks below need the program to create them.
    const QString out = m_dir.filePath("export/sub");

    const Run result = run({"--export", out, picture, video});
    QCOMPARE(result.status, 0);
    // The video still gets its line; only the export files are limited to pictures.
    QCOMPARE(result.lines.size(), 2);

    // Export names take the picture's stem, IMG_0007, plus a suffix per product.
    QFile photo(out + "/IMG_0007.photo.jpg");
    QVERIFY(photo.open(QIODevice::ReadOnly));
    QCOMPARE(photo.readAll(), spec.photo);

    const QImage ir(out + "/IMG_0007.ir.png");
    QCOMPARE(ir.size(), QSize(320, 240));
    QCOMPARE(qGray(ir.pixel(0, 0)), 0);        // smallest value
    QCOMPARE(qGray(ir.pixel(319, 239)), 255);  // largest
    // Grey is raw*255/3429 in integer division: raw 1600 at (160,0) gives 408000/3429 = 118,
    // truncated from 118.98.
    QCOMPARE(qGray(ir.pixel(160, 0)), 1600 * 255 / 3429);
    QVERIFY(ir.allGray());

    QFile csv(out + "/IMG_0007.ir.csv");
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    // One CSV row per frame line, column x holding raw x*10+y, so column 3 of row y is 30+y.
    QCOMPARE(rows.size(), 241); // 240 lines ended by a newline
    QVERIFY(rows.last().isEmpty());
    for (int y : {0, 17, 239}) {
        const QList<QByteArray> values = rows.at(y).split(',');
        QCOMPARE(values.size(), 320);
        QCOMPARE(values.at(3).toInt(), 30 + y);
    }
    QCOMPARE(rows.at(239).split(',').last(), QByteArray("3429"));

    QVERIFY(!QFile::exists(out + "/clip2.ir.png")); // only pictures are exported
}

void TestThermalInspect::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutHas");
    // Help goes to stdout with status 0; stdoutHas is only checked on success.
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--export DIR";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "irMin";
    // Every refused invocation exits with 2 and must say something on stderr.
    QTest::newRow("no file") << QStringList{} << 2 << "";
    QTest::newRow("export without folder") << QStringList{"--export"} << 2 << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "x.jpg"} << 2 << "";
}

void TestThermalInspect::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, stdoutHas);
    const Run result = run(args);
    QCOMPARE(result.status, status);
    if (status == 0)
        QVERIFY(QString::fromUtf8(result.out).contains(stdoutHas));
    else
        QVERIFY(!result.err.isEmpty());
}

namespace {

// The measured picture: raw value x * 10 + y.
qint32 measuredValue(int x, int y)
{
    // Each pixel's value can be read off by eye, e.g. (3,4) gives 34, so expected minima, maxima
    // and their positions follow directly.
    return x * 10 + y;
}

// Builds the exact key set a measurement item must have; the calibration keys are taken off before
// comparing.
QJsonObject measurement(const QString &spec, int count, double min, double max, double mean,
                        QPoint minAt, QPoint maxAt, const QString &unit)
{
    return QJsonObject{{"spec", spec}, {"count", count}, {"min", min}, {"max", max}, {"mean", mean},
                       {"minAt", QJsonArray{minAt.x(), minAt.y()}},
                       {"maxAt", QJsonArray{maxAt.x(), maxAt.y()}}, {"unit", unit}};
}

double fahrenheit(double raw)
{
    // Gain 0.01 and offset -50 give Celsius, then converted; raw 23 gives -49.77 C, that is
    // -57.586 F.
    return (0.01 * raw - 50) * 9 / 5 + 32;
}

} // namespace

void TestThermalInspect::measure_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QJsonArray>("expected");

    // Ellipse 0,0,4,4: centre (2, 2), radius 2; pixel centres of the four
    // corners lie outside, the other twelve inside.
    double ellipseSum = 0;
    // The sixteen values sum to 264, the corners 0, 30, 3 and 33 to 66, leaving 198 over twelve
    // pixels, a mean of 16.5.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (!((x == 0 || x == 3) && (y == 0 || y == 3)))
                ellipseSum += measuredValue(x, y);

    // Items are split at semicolons and keep their text as written, leading space included;
    // box:2,3,4,5 covers x 2..5 and y 3..7, 20 pixels from 23 to 57 with mean 40.
    QTest::newRow("raw, every kind") << QStringList{"--measure", "spot:3,4;box:2,3,4,5; ellipse:0,0,4,4;line:0,0,3,1"}
        << QJsonArray{measurement("spot:3,4", 1, 34, 34, 34, {3, 4}, {3, 4}, "raw"),
                      measurement("box:2,3,4,5", 20, 23, 57, 40, {2, 3}, {5, 7}, "raw"),
                      measurement(" ellipse:0,0,4,4", 12, 1, 32, ellipseSum / 12, {0, 1}, {3, 2}, "raw"),
                      measurement("line:0,0,3,1", 4, 0, 31, 15.5, {0, 0}, {3, 1}, "raw")};
    // The box is clipped to x 318..319, y 238..239: values 3418, 3419, 3428, 3429, mean 3423.5;
    // the spot is moved to the nearest pixel (0,239) instead of being refused.
    QTest::newRow("clipped at the frame's edges") << QStringList{"--measure", "box:318,238,10,10;spot:-5,900"}
        << QJsonArray{measurement("box:318,238,10,10", 4, 3418, 3429, 3423.5, {318, 238}, {319, 239}, "raw"),
                      measurement("spot:-5,900", 1, 239, 239, 239, {0, 239}, {0, 239}, "raw")};
    // Calibration is linear, so the mean of the converted values equals the converted raw mean of
    // 40.
    QTest::newRow("fahrenheit") << QStringList{"--calibration", "0.01,-50", "--unit", "F", "--measure", "box:2,3,4,5"}
        << QJsonArray{measurement("box:2,3,4,5", 20, fahrenheit(23), fahrenheit(57), fahrenheit(40),
                                  {2, 3}, {5, 7}, "F")};
    // Option order is free: calibration after measure gives the same result; raw 34 becomes
    // 0.34-50 C plus 273.15.
    QTest::newRow("kelvin") << QStringList{"--measure", "spot:3,4", "--calibration", "0.01,-50", "--unit", "K"}
        << QJsonArray{measurement("spot:3,4", 1, 0.34 - 50 + 273.15, 0.34 - 50 + 273.15, 0.34 - 50 + 273.15,
                                  {3, 4}, {3, 4}, "K")};
    // Gain 2 and offset 1 turn raw 34 into 69, reported in C when no unit is given.
    QTest::newRow("celsius by default") << QStringList{"--measure", "spot:3,4", "--calibration", "2,1"}
        << QJsonArray{measurement("spot:3,4", 1, 69, 69, 69, {3, 4}, {3, 4}, "C")};
    // The hottest raw value is the coldest temperature here.
    QTest::newRow("negative gain") << QStringList{"--measure", "box:2,3,4,5", "--calibration", "-1,100"}
        << QJsonArray{measurement("box:2,3,4,5", 20, 43, 77, 60, {5, 7}, {2, 3}, "C")};
    QTest::newRow("with equals signs") << QStringList{"--measure=spot:3,4", "--calibration=0.01,-50", "--unit=K"}
        << QJsonArray{measurement("spot:3,4", 1, 0.34 - 50 + 273.15, 0.34 - 50 + 273.15, 0.34 - 50 + 273.15,
                                  {3, 4}, {3, 4}, "K")};
    // Repeated --measure options add their items in the order given.
    QTest::newRow("repeated option") << QStringList{"--measure", "spot:1,1", "--measure", "spot:2,2"}
        << QJsonArray{measurement("spot:1,1", 1, 11, 11, 11, {1, 1}, {1, 1}, "raw"),
                      measurement("spot:2,2", 1, 22, 22, 22, {2, 2}, {2, 2}, "raw")};
}

void TestThermalInspect::measure()
{
    QFETCH(QStringList, options);
    QFETCH(QJsonArray, expected);
    CameraPictureSpec spec;
    spec.rawValue = measuredValue;
    const QString picture = m_dir.filePath("measured.jpg");
    QVERIFY(writeCameraPicture(picture, spec));

    // options is the row's own copy, so appending the picture path changes no other row.
    const Run result = run(options << picture);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.lines.size(), 1);
    const QJsonObject line = result.lines.first();
    // With a calibration the line names it, and each item the object
    // parameters it used (here the first values: apparent temperatures).
    const bool calibrated = expected.first().toObject().value("unit").toString() != "raw";
    // keys() comes back sorted, so the lists are in alphabetical order.
    QCOMPARE(line.keys(), calibrated ? QStringList({"calibration", "file", "measurements"})
                                     : QStringList({"file", "measurements"}));
    QCOMPARE(line.value("file").toString(), picture);
    const QJsonArray got = line.value("measurements").toArray();
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        QJsonObject g = got.at(i).toObject();
        const QJsonObject e = expected.at(i).toObject();
        // The object parameters are removed before the key comparison; reflected is only checked
        // to be a number.
        if (calibrated) {
            QCOMPARE(g.take("emissivity").toDouble(), 1.0);
            QCOMPARE(g.take("distance").toDouble(), 0.0);
            QVERIFY(g.take("reflected").isDouble());
        }
        QCOMPARE(g.keys(), e.keys());
        for (const QString &key : e.keys()) {
            // Derived doubles such as the ellipse mean may differ in the last bits, so they get a
            // tolerance; count and the position arrays must match exactly.
            if (e.value(key).isDouble() && key != "count")
                QVERIFY2(qAbs(g.value(key).toDouble() - e.value(key).toDouble()) < 1e-9,
                         qPrintable(QString("%1 of %2").arg(key, e.value("spec").toString())));
            else
                QCOMPARE(g.value(key), e.value(key));
        }
    }
}

void TestThermalInspect::measureSeveralFiles()
{
    const QString first = m_dir.filePath("one.jpg");
    const QString notAPicture = m_dir.filePath("note.jpg");
    QVERIFY(writeCameraPicture(first));
    QVERIFY(writeBytes(notAPicture, "just text"));
    // The same picture twice with a non-picture between: status 1, the bad file named on stderr,
    // and two lines, the second from the repeated file with its default raw values.
    const Run result = run({"--measure", "spot:0,0", first, notAPicture, first});
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(notAPicture), qPrintable(result.err));
    QCOMPARE(result.lines.size(), 2);
    QCOMPARE(result.lines.at(1).value("measurements").toArray().at(0).toObject().value("min").toDouble(),
             double(defaultRawValue(0, 0)));
}

void TestThermalInspect::measureRefusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Each bad argument is refused with status 2 before any file is inspected, even when valid
    // items come before it; message is text stderr must contain.
    QTest::newRow("zero width") << QStringList{"--measure", "spot:1,1;box:1,1,0,4"} << "box:1,1,0,4";
    QTest::newRow("outside") << QStringList{"--measure", "ellipse:400,10,5,5"} << "outside";
    QTest::newRow("bad form") << QStringList{"--measure", "circle:1,1,4"} << "spot:X,Y";
    QTest::newRow("zero gain") << QStringList{"--measure", "spot:1,1", "--calibration", "0,20"} << "GAIN not 0";
    QTest::newRow("one number") << QStringList{"--measure", "spot:1,1", "--calibration", "0.5"} << "GAIN,OFFSET";
    QTest::newRow("unknown unit") << QStringList{"--measure", "spot:1,1", "--calibration", "1,0", "--unit", "R"}
                                  << "C, F or K";
    QTest::newRow("unit without calibration") << QStringList{"--measure", "spot:1,1", "--unit", "K"} << "raw";
    QTest::newRow("calibration without measure") << QStringList{"--calibration", "1,0"} << "--measure";
}

void TestThermalInspect::measureRefusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString picture = m_dir.filePath("refused.jpg");
    QVERIFY(writeCameraPicture(picture));
    const Run result = run(args << picture);
    QCOMPARE(result.status, 2);
    // A refusal must not emit a partial line for the picture.
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
}

VELK_TEST_MAIN(TestThermalInspect)
#include "tst_thermalinspect.moc"
