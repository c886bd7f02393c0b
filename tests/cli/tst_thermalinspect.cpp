/*
 * Runs the thermal inspection command-line tool as a child process and checks its exit status, its
 * stderr text and the JSON lines it prints on stdout. Each slot first builds input files with the
 * FixtureWriter helpers, either in the shared temporary folder m_dir or in its own QTemporaryDir,
 * then calls run() with options and paths. initTestCase must pass first, because every later slot
 * needs the executable and m_dir. The rows expect status 0 when all went well, 1 when some file
 * failed while the others were still reported, and 2 when the options are refused before anything
 * is printed.
 */
#include "testsupport.h"

#include "fixturewriter.h"
#include "toolrun.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace FixtureWriter;

// Fixtures written into m_dir by one slot stay there for the rest of the test case. Slots that
// count the files in an output folder therefore use a QTemporaryDir of their own.
class TestThermalInspect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fields_data();
    void fields();
    void missingFileDoesNotStopTheRest();
    void exportFiles();
    void leftoversAreSwept_data();
    void leftoversAreSwept();
    void usage_data();
    void usage();
    void measure_data();
    void measure();
    void measureSeveralFiles();
    void measureRefusals_data();
    void measureRefusals();
    void voiceOut_data();
    void voiceOut();
    void videoFrames();
    void damagedVideos();

private:
    using Run = TestSupport::ToolRun;
    // Every run goes through this one helper. The returned Run carries the exit status, the raw
    // stdout and stderr, and jsonLines(), which parses stdout into one object per line.
    Run run(const QStringList &args) { return TestSupport::runThermalInspect(args); }
    // Lives for the whole test case, so the same names (for example a picture rewritten by several
    // slots) are overwritten in place rather than cleaned up between slots.
    QTemporaryDir m_dir;
};

// Fails the whole case early, printing the binary's path, instead of letting every later slot fail
// on a tool that cannot start.
void TestThermalInspect::initTestCase()
{
    const QString binary = TestSupport::thermalInspectPath();
    QVERIFY2(QFileInfo(binary).isExecutable(), qPrintable(binary));
    QVERIFY(m_dir.isValid());
}

// Each row is a file name, its bytes, and the complete JSON line expected for it without "file",
// which fields() adds from the real path. Here the kind follows the extension: .jpg gives picture,
// .avi video, .bmp bitmap, .txt other.
void TestThermalInspect::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: made by the fixture writer by name
    QTest::addColumn<QJsonObject>("expected"); // every key of the line

    // The remark holds a double quote, a backslash, a newline and a non-ASCII UTF-8 sequence. The
    // printed line must escape all of them and keep the UTF-8, or it will not compare equal to
    // QString::fromUtf8(sound.remark).
    CameraPictureSpec sound;
    sound.trailing = Trailing::SoundNote;
    sound.soundNoteBytes = 1000;
    sound.qrText = "QR";
    sound.remark = "Quote \" back\\slash\nline \xC3\xA4";
    // A capture time of 0 ms must print as the epoch, 1970-01-01T00:00:00Z.
    sound.captureTimeMs = 0;
    // Raw values grow to the right and down across the 320x240 frame: 6000 at (0,0) up to 6000 +
    // 319 + 239 = 6558 at (319,239), which gives irMin and irMax.
    sound.rawValue = [](int x, int y) { return 6000 + x + y; };
    QTest::newRow("picture with sound note") << "a.jpg" << cameraPictureBytes(sound)
        << QJsonObject{{"kind", "picture"}, {"cameraType", "Q4815"},
                       {"captureTimeMs", 0}, {"captureTimeUtc", "1970-01-01T00:00:00Z"},
                       {"resolution", "320x240"}, {"remark", QString::fromUtf8(sound.remark)},
                       {"hasQrText", true}, {"hasSoundNote", true},
                       {"qrText", "QR"}, {"soundNoteBytes", 1000}, {"soundNoteFormat", "unknown"},
                       {"photoWidth", 640}, {"photoHeight", 480},
                       {"irMin", 6000}, {"irMax", 6000 + 319 + 239}};

    // A photo that cannot be decoded is still a picture line with photoWidth and photoHeight 0,
    // not an error. 1600000000000 ms corresponds to 2020-09-13T12:26:40Z.
    CameraPictureSpec corrupt;
    corrupt.photo = "broken";
    corrupt.captureTimeMs = Q_INT64_C(1600000000000);
    corrupt.rawValue = [](int x, int) { return x == 5 ? -3 : 10; };
    QTest::newRow("corrupt photo") << "b.jpg" << cameraPictureBytes(corrupt)
        << QJsonObject{{"kind", "picture"}, {"cameraType", "Q4815"},
                       {"captureTimeMs", 1600000000000.0}, {"captureTimeUtc", "2020-09-13T12:26:40Z"},
                       {"resolution", "320x240"}, {"remark", "Pipe joint, north wall"},
                       {"hasQrText", false}, {"hasSoundNote", false}, {"qrText", ""},
                       {"photoWidth", 0}, {"photoHeight", 0},
                       {"irMin", 10}, {"irMax", -3}};

    // Bytes that hold no camera data still give a full picture line with empty strings and zeros,
    // and exit status 0.
    QTest::newRow("not a camera picture") << "plain.jpg" << QByteArray("hello")
        << QJsonObject{{"kind", "picture"}, {"cameraType", ""},
                       {"captureTimeMs", 0}, {"captureTimeUtc", "1970-01-01T00:00:00Z"},
                       {"resolution", ""}, {"remark", ""},
                       {"hasQrText", false}, {"hasSoundNote", false}, {"qrText", ""},
                       {"photoWidth", 0}, {"photoHeight", 0},
                       {"irMin", 0}, {"irMax", 0}};
    // A zero-length .jpg is reported exactly like one that holds no camera data.
    QTest::newRow("empty picture") << "empty.jpg" << QByteArray()
        << QJsonObject{{"kind", "picture"}, {"cameraType", ""},
                       {"captureTimeMs", 0}, {"captureTimeUtc", "1970-01-01T00:00:00Z"},
                       {"resolution", ""}, {"remark", ""},
                       {"hasQrText", false}, {"hasSoundNote", false}, {"qrText", ""},
                       {"photoWidth", 0}, {"photoHeight", 0},
                       {"irMin", 0}, {"irMax", 0}};
    // Apart from the QR text that fields() sets, frameCount, fps and size are what a default
    // VideoSpec produces.
    QTest::newRow("video") << "clip.avi" << QByteArray()
        << QJsonObject{{"kind", "video"}, {"hasQrText", true}, {"qrText", "QR"}, {"frameCount", 5},
                       {"fps", 10}, {"width", 320}, {"height", 240}};
    // The default BitmapSpec yields the same capture time as the corrupt-photo row, 1600000000000
    // ms.
    QTest::newRow("bitmap") << "shot.bmp" << QByteArray()
        << QJsonObject{{"kind", "bitmap"}, {"captureTimeMs", 1600000000000.0},
                       {"captureTimeUtc", "2020-09-13T12:26:40Z"}};
    // An unrecognised file still gets a line, holding only its kind besides "file".
    QTest::newRow("other") << "notes.txt" << QByteArray("text")
        << QJsonObject{{"kind", "other"}};
}

// The bytes column is ignored for .avi and .bmp rows, whose files come from the video and bitmap
// writers instead.
void TestThermalInspect::fields()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QJsonObject, expected);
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

    // Every row expects exit 0, silent stderr and exactly one line. QJsonObject equality compares
    // whole key sets, so an extra or missing key also fails.
    const Run result = run({path});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.jsonLines().size(), 1);
    expected.insert("file", path);
    QCOMPARE(result.jsonLines().first(), expected);
    // QJsonObject does not keep key order, so the raw text is checked separately to make sure
    // "file" is printed as the first key.
    QVERIFY(result.out.startsWith("{\"file\":"));
}

// The missing file comes first and a folder comes last, to show that failures before and after a
// good file neither stop nor suppress its line.
void TestThermalInspect::missingFileDoesNotStopTheRest()
{
    const QString good = m_dir.filePath("good.jpg");
    QVERIFY(writeCameraPicture(good));
    const QString missing = m_dir.filePath("missing.jpg");
    const Run result = run({missing, good, m_dir.path()});
    // Any failed input gives status 1, while the good file still gets its line.
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(missing), qPrintable(result.err));
    QVERIFY2(result.err.contains(m_dir.path() + ": not a regular file"), qPrintable(result.err));
    QCOMPARE(result.jsonLines().size(), 1);
    QCOMPARE(result.jsonLines().first().value("file").toString(), good);
    QCOMPARE(result.jsonLines().first().value("cameraType").toString(), QString("Q4815"));
}

// The export folder "export/sub" does not exist yet, so the run must create the nested folders.
// The photo is copied out byte for byte, and the IR frame is written both as a grey PNG and as a
// CSV.
void TestThermalInspect::exportFiles()
{
    CameraPictureSpec spec;
    spec.photo = makeJpeg(QSize(50, 40), 7);
    // The raw value x*10+y runs from 0 at (0,0) to 319*10+239 = 3429 at (319,239). These are the
    // ends the PNG maps to 0 and 255.
    spec.rawValue = [](int x, int y) { return x * 10 + y; };
    spec.trailing = Trailing::SoundNote;
    spec.soundNoteBytes = 12;
    const QString picture = m_dir.filePath("IMG_0007.jpg");
    QVERIFY(writeCameraPicture(picture, spec));
    const QString video = m_dir.filePath("clip2.avi");
    QVERIFY(writeVideo(video));
    const QString out = m_dir.filePath("export/sub");

    const Run result = run({"--export", out, picture, video});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.jsonLines().size(), 2);

    QFile photo(out + "/IMG_0007.photo.jpg");
    QVERIFY(photo.open(QIODevice::ReadOnly));
    QCOMPARE(photo.readAll(), spec.photo);

    const QImage ir(out + "/IMG_0007.ir.png");
    QCOMPARE(ir.size(), QSize(320, 240));
    QCOMPARE(qGray(ir.pixel(0, 0)), 0);        // smallest value
    QCOMPARE(qGray(ir.pixel(319, 239)), 255);  // largest
    // Raw 1600 on a 0..3429 range: 1600*255/3429 is 118.99 and truncates to 118. Rounding would
    // give 119, so the expected grey level pins down a truncating scale.
    QCOMPARE(qGray(ir.pixel(160, 0)), 1600 * 255 / 3429);
    QVERIFY(ir.allGray());

    QFile csv(out + "/IMG_0007.ir.csv");
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    QCOMPARE(rows.size(), 241); // 240 lines ended by a newline
    QVERIFY(rows.last().isEmpty());
    for (int y : {0, 17, 239}) {
        const QList<QByteArray> values = rows.at(y).split(',');
        QCOMPARE(values.size(), 320);
        // Column 3 of row y holds raw 3*10+y, which checks that rows are y and columns are x.
        QCOMPARE(values.at(3).toInt(), 30 + y);
    }
    // The last value of the last row is the frame's maximum, raw 3429 at (319,239).
    QCOMPARE(rows.at(239).split(',').last(), QByteArray("3429"));

    QVERIFY(!QFile::exists(out + "/clip2.ir.png")); // only pictures are exported
}

// Help prints on stdout and exits 0. Missing files, --export without its folder and unknown
// options exit 2.
void TestThermalInspect::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutHas");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--export DIR";
    // The -h text is expected to name the output fields as well, here irMin.
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "irMin";
    QTest::newRow("no file") << QStringList{} << 2 << "";
    QTest::newRow("export without folder") << QStringList{"--export"} << 2 << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "x.jpg"} << 2 << "";
}

// For the failing rows stdoutHas is unused: those rows only require some message on stderr.
void TestThermalInspect::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, stdoutHas);
    const Run result = run(args);
    QCOMPARE(result.status, status);
    if (status == 0)
        QVERIFY(result.out.contains(stdoutHas));
    else
        QVERIFY(!result.err.isEmpty());
}

namespace {

// The measured picture: raw value x * 10 + y.
qint32 measuredValue(int x, int y)
{
    return x * 10 + y;
}

// Builds one expected item. minAt and maxAt are [x, y] arrays, and spec is the item's text exactly
// as given, spaces included.
QJsonObject measurement(const QString &spec, int count, double min, double max, double mean,
                        QPoint minAt, QPoint maxAt, const QString &unit)
{
    return QJsonObject{{"spec", spec}, {"count", count}, {"min", min}, {"max", max}, {"mean", mean},
                       {"minAt", QJsonArray{minAt.x(), minAt.y()}},
                       {"maxAt", QJsonArray{maxAt.x(), maxAt.y()}}, {"unit", unit}};
}

// Applies the calibration used by the fahrenheit row (gain 0.01, offset -50) to get Celsius, then
// converts it. For raw 23: 0.23 - 50 = -49.77 °C, which is -57.586 °F.
double fahrenheit(double raw)
{
    return (0.01 * raw - 50) * 9 / 5 + 32;
}

} // namespace

void TestThermalInspect::leftoversAreSwept_data()
{
    // What killed runs left in the folders a run writes to: only our own
    // names a day old go, whatever else lies there stays.
    QTest::addColumn<QString>("name");
    // The file's modification time is set this many hours into the past. The rows keep files of 0
    // and 1 hours and remove ones of 30 and 48 hours.
    QTest::addColumn<int>("ageHours");
    QTest::addColumn<bool>("removed");
    // Hidden ".part" names with a six-character suffix are the tool's own partly written files.
    QTest::newRow("part file, two days") << ".IMG_0001.ir.png.Ab3xYz.part" << 48 << true;
    QTest::newRow("report part file, two days") << ".r.Qw12Er.part" << 48 << true;
    QTest::newRow("part file, an hour") << ".IMG_0001.ir.png.Ab3xYz.part" << 1 << false;
    // A frame or CSV name with a six-character suffix is also recognised as the tool's own once it
    // is old enough.
    QTest::newRow("older version's frame") << "clip.000004.png.x1Y2z3" << 30 << true;
    QTest::newRow("older version's csv") << "IMG_0001.ir.csv.AAAAAA" << 30 << true;
    QTest::newRow("older version's csv, fresh") << "IMG_0001.ir.csv.AAAAAA" << 0 << false;
    // The same suffix on a name the tool never writes is left alone, however old the file is.
    QTest::newRow("someone's file") << "notes.txt.AAAAAA" << 48 << false;
    QTest::newRow("someone's hidden file") << ".config" << 48 << false;
}

// Each row gets a fresh output folder so earlier rows' leftovers cannot affect it. The sweep must
// happen during an ordinary --export run that still succeeds.
void TestThermalInspect::leftoversAreSwept()
{
    QFETCH(QString, name);
    QFETCH(int, ageHours);
    QFETCH(bool, removed);
    QTemporaryDir out;
    const QString left = out.filePath(name);
    QVERIFY(writeBytes(left, "left"));
    QFile file(left);
    // QFileDevice::setFileTime needs an open file, hence the ReadWrite open before backdating it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * ageHours),
                             QFileDevice::FileModificationTime));
    file.close();
    const QString picture = m_dir.filePath("swept.jpg");
    QVERIFY(writeCameraPicture(picture));
    QCOMPARE(run({"--export", out.path(), picture}).status, 0);
    QCOMPARE(QFile::exists(left), !removed);
}

// Items in one --measure value are separated by ';'. Their shapes are spot:X,Y, box:X,Y,W,H,
// ellipse:X,Y,W,H and line:X1,Y1,X2,Y2, and every expected value follows from measuredValue.
void TestThermalInspect::measure_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QJsonArray>("expected");

    // Ellipse 0,0,4,4: centre (2, 2), radius 2; pixel centres of the four
    // corners lie outside, the other twelve inside.
    double ellipseSum = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (!((x == 0 || x == 3) && (y == 0 || y == 3)))
                ellipseSum += measuredValue(x, y);

    // box:2,3,4,5 covers x 2..5 and y 3..7, which is 20 pixels from 23 at (2,3) to 57 at (5,7),
    // with mean 35 + 5 = 40. The ellipse keeps its leading space in "spec". Its minimum is raw 1
    // at (0,1) and its maximum raw 32 at (3,2), because the corners are excluded. The line covers
    // four pixels from 0 to 31, averaging 15.5.
    QTest::newRow("raw, every kind") << QStringList{"--measure", "spot:3,4;box:2,3,4,5; ellipse:0,0,4,4;line:0,0,3,1"}
        << QJsonArray{measurement("spot:3,4", 1, 34, 34, 34, {3, 4}, {3, 4}, "raw"),
                      measurement("box:2,3,4,5", 20, 23, 57, 40, {2, 3}, {5, 7}, "raw"),
                      measurement(" ellipse:0,0,4,4", 12, 1, 32, ellipseSum / 12, {0, 1}, {3, 2}, "raw"),
                      measurement("line:0,0,3,1", 4, 0, 31, 15.5, {0, 0}, {3, 1}, "raw")};
    // The box is clipped to x 318..319 and y 238..239: (3418 + 3419 + 3428 + 3429) / 4 = 3423.5.
    // The off-frame spot is clamped to (0,239), raw 239.
    QTest::newRow("clipped at the frame's edges") << QStringList{"--measure", "box:318,238,10,10;spot:-5,900"}
        << QJsonArray{measurement("box:318,238,10,10", 4, 3418, 3429, 3423.5, {318, 238}, {319, 239}, "raw"),
                      measurement("spot:-5,900", 1, 239, 239, 239, {0, 239}, {0, 239}, "raw")};
    // Calibrated values are gain*raw + offset in Celsius, then converted to the unit. Min, max and
    // mean are all taken over the converted values.
    QTest::newRow("fahrenheit") << QStringList{"--calibration", "0.01,-50", "--unit", "F", "--measure", "box:2,3,4,5"}
        << QJsonArray{measurement("box:2,3,4,5", 20, fahrenheit(23), fahrenheit(57), fahrenheit(40),
                                  {2, 3}, {5, 7}, "F")};
    // The options may come in any order. Raw 34 gives 0.34 - 50 = -49.66 °C, plus 273.15 for
    // kelvin.
    QTest::newRow("kelvin") << QStringList{"--measure", "spot:3,4", "--calibration", "0.01,-50", "--unit", "K"}
        << QJsonArray{measurement("spot:3,4", 1, 0.34 - 50 + 273.15, 0.34 - 50 + 273.15, 0.34 - 50 + 273.15,
                                  {3, 4}, {3, 4}, "K")};
    // Calibrations that keep the whole picture within what the radiance
    // model covers (raw 0 to 3429 here).
    QTest::newRow("celsius by default") << QStringList{"--measure", "spot:3,4", "--calibration", "0.5,1"}
        << QJsonArray{measurement("spot:3,4", 1, 18, 18, 18, {3, 4}, {3, 4}, "C")};
    // The hottest raw value is the coldest temperature here.
    QTest::newRow("negative gain") << QStringList{"--measure", "box:2,3,4,5", "--calibration", "-0.0625,100"}
        << QJsonArray{measurement("box:2,3,4,5", 20, 96.4375, 98.5625, 97.5, {5, 7}, {2, 3}, "C")};
    // Options written as --name=value must give the same result as the name and value as separate
    // arguments.
    QTest::newRow("with equals signs") << QStringList{"--measure=spot:3,4", "--calibration=0.01,-50", "--unit=K"}
        << QJsonArray{measurement("spot:3,4", 1, 0.34 - 50 + 273.15, 0.34 - 50 + 273.15, 0.34 - 50 + 273.15,
                                  {3, 4}, {3, 4}, "K")};
    // A repeated --measure adds its items after the earlier ones instead of replacing them.
    QTest::newRow("repeated option") << QStringList{"--measure", "spot:1,1", "--measure", "spot:2,2"}
        << QJsonArray{measurement("spot:1,1", 1, 11, 11, 11, {1, 1}, {1, 1}, "raw"),
                      measurement("spot:2,2", 1, 22, 22, 22, {2, 2}, {2, 2}, "raw")};
}

// Every row measures the same freshly written picture. Doubles are compared within 1e-9, while
// count and all non-numeric values must match exactly.
void TestThermalInspect::measure()
{
    QFETCH(QStringList, options);
    QFETCH(QJsonArray, expected);
    CameraPictureSpec spec;
    spec.rawValue = measuredValue;
    const QString picture = m_dir.filePath("measured.jpg");
    QVERIFY(writeCameraPicture(picture, spec));

    const Run result = run(options << picture);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.jsonLines().size(), 1);
    const QJsonObject line = result.jsonLines().first();
    // With a calibration the line names it, and each item the object
    // parameters it used (here the first values: apparent temperatures).
    const bool calibrated = expected.first().toObject().value("unit").toString() != "raw";
    QCOMPARE(line.keys(), calibrated ? QStringList({"calibration", "file", "measurements"})
                                     : QStringList({"file", "measurements"}));
    QCOMPARE(line.value("file").toString(), picture);
    const QJsonArray got = line.value("measurements").toArray();
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        QJsonObject g = got.at(i).toObject();
        const QJsonObject e = expected.at(i).toObject();
        // Calibrated items carry three extra object parameters. take() removes them, so the key
        // sets of the expected and received items can then be compared exactly.
        if (calibrated) {
            QCOMPARE(g.take("emissivity").toDouble(), 1.0);
            QCOMPARE(g.take("distance").toDouble(), 0.0);
            QVERIFY(g.take("reflected").isDouble());
        }
        QCOMPARE(g.keys(), e.keys());
        for (const QString &key : e.keys()) {
            if (e.value(key).isDouble() && key != "count")
                QVERIFY2(qAbs(g.value(key).toDouble() - e.value(key).toDouble()) < 1e-9,
                         qPrintable(QString("%1 of %2").arg(key, e.value("spec").toString())));
            else
                QCOMPARE(g.value(key), e.value(key));
        }
    }
}

// The same good file is listed on both sides of a text file named .jpg. That file gets no line but
// an error, so status is 1 and two lines remain.
void TestThermalInspect::measureSeveralFiles()
{
    const QString first = m_dir.filePath("one.jpg");
    const QString notAPicture = m_dir.filePath("note.jpg");
    QVERIFY(writeCameraPicture(first));
    QVERIFY(writeBytes(notAPicture, "just text"));
    const Run result = run({"--measure", "spot:0,0", first, notAPicture, first});
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.contains(notAPicture), qPrintable(result.err));
    QCOMPARE(result.jsonLines().size(), 2);
    QCOMPARE(result.jsonLines().at(1).value("measurements").toArray().at(0).toObject().value("min").toDouble(),
             double(defaultRawValue(0, 0)));
}

// Each row pairs refused options with a fragment the stderr message must contain. The stderr
// fragments name the item at fault or the form that was expected.
void TestThermalInspect::measureRefusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // One bad item (a zero-width box) refuses the whole option even though the spot before it is
    // valid.
    QTest::newRow("zero width") << QStringList{"--measure", "spot:1,1;box:1,1,0,4"} << "box:1,1,0,4";
    // A shape lying wholly beyond the 320-pixel-wide frame is refused, whereas a partly covered
    // one is clipped.
    QTest::newRow("outside") << QStringList{"--measure", "ellipse:400,10,5,5"} << "outside";
    QTest::newRow("bad form") << QStringList{"--measure", "circle:1,1,4"} << "spot:X,Y";
    QTest::newRow("zero gain") << QStringList{"--measure", "spot:1,1", "--calibration", "0,20"} << "GAIN not 0";
    QTest::newRow("one number") << QStringList{"--measure", "spot:1,1", "--calibration", "0.5"} << "GAIN,OFFSET";
    QTest::newRow("unknown unit") << QStringList{"--measure", "spot:1,1", "--calibration", "1,0", "--unit", "R"}
                                  << "C, F or K";
    QTest::newRow("unit without calibration") << QStringList{"--measure", "spot:1,1", "--unit", "K"} << "raw";
    QTest::newRow("calibration without measure") << QStringList{"--calibration", "1,0"} << "--measure";
}

// Refusal happens before any file is read: status 2 and an empty stdout.
void TestThermalInspect::measureRefusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString picture = m_dir.filePath("refused.jpg");
    QVERIFY(writeCameraPicture(picture));
    const Run result = run(args << picture);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
}

// A note whose stored length field disagrees with its real size, whether too small or too large,
// must not be written out. Such rows have an empty "written" and "format".
void TestThermalInspect::voiceOut_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<int>("storedLength"); // -1: the true length
    QTest::addColumn<QString>("written");   // empty: nothing
    QTest::addColumn<QString>("format");
    // An arbitrary 777-byte pattern, used as a note of unknown format and, with a wrong length
    // field, as a damaged one.
    QByteArray pattern(777, '\0');
    for (int i = 0; i < pattern.size(); ++i)
        pattern[i] = char(i * 13 + 5);
    QTest::newRow("RIFF/WAVE") << makeWave(400) << -1 << "IR_0001.wav" << "wav";
    QTest::newRow("unknown format") << pattern << -1 << "IR_0001.voice.bin" << "unknown";
    QTest::newRow("empty note") << QByteArray() << -1 << "IR_0001.voice.bin" << "unknown";
    QTest::newRow("length field too small") << pattern << 776 << "" << "";
    QTest::newRow("length field too large") << pattern << 100000 << "" << "";
}

// A picture with a note and a plain picture are run together with --voice-out. The note's file is
// named after its picture, with .wav for a RIFF/WAVE note and .voice.bin otherwise.
void TestThermalInspect::voiceOut()
{
    QFETCH(QByteArray, note);
    QFETCH(int, storedLength);
    QFETCH(QString, written);
    QFETCH(QString, format);
    QTemporaryDir work;
    CameraPictureSpec spec;
    spec.photoSize = QSize(16, 16);
    spec.trailing = Trailing::SoundNote;
    spec.soundNote = note;
    // Matches the real size so the length field is correct unless storedLength overrides it.
    spec.soundNoteBytes = note.size();
    if (storedLength >= 0)
        spec.soundNoteLengthOverride = storedLength;
    const QString picture = work.filePath("IR_0001.jpg");
    const QString plain = work.filePath("IR_0002.jpg");
    QVERIFY(writeBytes(picture, cameraPictureBytes(spec)));
    QVERIFY(writeBytes(plain, cameraPictureBytes()));
    const QString out = work.filePath("voice");

    const Run result = run({"--voice-out", out, picture, plain});
    QCOMPARE(result.jsonLines().size(), 2);
    const QJsonObject line = result.jsonLines().first();
    // The picture without a note writes nothing and says nothing of one.
    QVERIFY(!result.jsonLines().at(1).contains("soundNoteBytes"));
    // Damaged length field: the line gets soundNoteError instead of soundNoteBytes, stderr names
    // the picture and says "not written", and the voice folder holds no file.
    if (written.isEmpty()) {
        QCOMPARE(result.status, 1);
        QVERIFY(line.value("soundNoteError").toString().contains("length field"));
        QVERIFY(!line.contains("soundNoteBytes"));
        QVERIFY(result.err.contains("IR_0001.jpg"));
        QVERIFY(result.err.contains("not written"));
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList());
        // Without --voice-out the damage is reported but is no failure.
        QCOMPARE(run({picture}).status, 0);
        return;
    }
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    QCOMPARE(line.value("soundNoteBytes").toInt(), note.size());
    QCOMPARE(line.value("soundNoteFormat").toString(), format);
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{written});
    QFile file(QDir(out).filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), note);
}

// Runs --frames over four videos: one cut after its header, one of random bytes, a good one, and
// one whose second frame is too large. Each still gets a JSON line, but only the good one has
// frameCount.
void TestThermalInspect::damagedVideos()
{
    QTemporaryDir work;
    const QString cut = work.filePath("cut.avi");
    const QString noise = work.filePath("noise.avi");
    QVERIFY(writeDamagedVideo(cut, DamagedVideo::HeaderOnly));
    QVERIFY(writeDamagedVideo(noise, DamagedVideo::RandomBytes));
    const QString clip = work.filePath("clip.avi");
    QVERIFY(writeVideo(clip));
    // Its second frame's own header declares a size beyond the limit.
    const QString huge = work.filePath("huge.avi");
    // The container declares 320x240 and the first frame decodes, so the failure comes only when
    // the second frame's own header is read.
    QVERIFY(writeMjpegAvi(huge, {greyJpeg(QSize(320, 240)), greyJpeg(QSize(12000, 12000))}, QSize(320, 240)));

    const Run result = run({"--frames", work.filePath("frames"), cut, noise, clip, huge});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.jsonLines().size(), 4);
    QVERIFY(result.err.contains("cut.avi"));
    QVERIFY(result.err.contains("noise.avi"));
    QVERIFY(!result.err.contains("clip.avi"));
    QVERIFY2(result.err.contains("huge.avi") && result.err.contains("12000 x 12000"), qPrintable(result.err));
    QVERIFY(!result.jsonLines().at(0).contains("frameCount"));
    QVERIFY(!result.jsonLines().at(1).contains("frameCount"));
    QCOMPARE(result.jsonLines().at(2).value("frameCount").toInt(), 5);
    QVERIFY(!result.jsonLines().at(3).contains("frameCount"));
    // Not even the decodable first frame of huge.avi may remain in the frames folder.
    QVERIFY(QDir(work.filePath("frames")).entryList({"huge*"}, QDir::Files).isEmpty());
}

// Extracts every frame of a 7-frame 64x48 clip at 12.5 fps. An unreadable .avi and a picture are
// on the same command line, and the picture is only reported.
void TestThermalInspect::videoFrames()
{
    QTemporaryDir work;
    VideoSpec spec;
    spec.frameSize = QSize(64, 48);
    spec.frames = 7;
    spec.fps = 12.5;
    spec.qrText = "ASSET-9";
    const QString clip = work.filePath("clip.avi");
    QVERIFY(writeVideo(clip, spec));
    const QString broken = work.filePath("broken.avi");
    QVERIFY(writeBytes(broken, QByteArray(5000, 'x')));
    const QString picture = work.filePath("IR_0001.jpg");
    QVERIFY(writeBytes(picture, cameraPictureBytes()));
    const QString frames = work.filePath("frames");

    // broken.avi is listed first to show that a failed video does not keep the later clip from
    // being extracted.
    const Run result = run({"--frames", frames, broken, clip, picture});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.jsonLines().size(), 3);
    QVERIFY(result.err.contains("broken.avi"));
    QVERIFY(!result.err.contains("clip.avi"));
    QVERIFY(!result.jsonLines().at(0).contains("frameCount"));
    const QJsonObject video = result.jsonLines().at(1);
    QCOMPARE(video.value("qrText").toString(), QString("ASSET-9"));
    QCOMPARE(video.value("frameCount").toInt(), 7);
    QCOMPARE(video.value("fps").toDouble(), 12.5);
    QCOMPARE(video.value("width").toInt(), 64);
    QCOMPARE(video.value("height").toInt(), 48);
    QCOMPARE(result.jsonLines().at(2).value("kind").toString(), QString("picture"));

    QStringList expected;
    for (int i = 0; i < 7; ++i)
        expected << QString("clip.%1.png").arg(i, 6, 10, QChar('0'));
    // Requiring exactly this list also shows that neither the broken video nor the picture left
    // any file in the folder.
    QCOMPARE(QDir(frames).entryList(QDir::Files, QDir::Name), expected);
    // Frames in order, each the size of the video: the first is the
    // writer's first colour, the last its last.
    const QImage first(QDir(frames).filePath(expected.first()));
    const QImage last(QDir(frames).filePath(expected.last()));
    QCOMPARE(first.size(), QSize(64, 48));
    QCOMPARE(last.size(), QSize(64, 48));
    QVERIFY(qAbs(qRed(first.pixel(32, 24)) - 200) < 12);
    // The last frame's expected red is 200 - 20*6 = 80. The margin of 12 allows for small colour
    // errors in the decoded frame.
    QVERIFY(qAbs(qRed(last.pixel(32, 24)) - (200 - 20 * 6)) < 12);
}

VELK_TEST_MAIN(TestThermalInspect)
#include "tst_thermalinspect.moc"
