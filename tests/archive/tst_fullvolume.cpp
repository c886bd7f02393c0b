// Every file the program and thermal-inspect replace, written onto a full
// disk: the earlier file stays byte for byte, the failure is reported and
// no temporary file is left. Qt's own word is not trusted here: the disk is
// a small tmpfs really filled up.

#include "testsupport.h"

#include "analysissettings.h"
#include "applyhistory.h"
#include "atomicfilewriter.h"
#include "currentsettings.h"
#include "exportengine.h"
#include "fixturewriter.h"
#include "picturestate.h"
#include "privatemount.h"
#include "programsettings.h"
#include "setting.h"
#include "settingswriter.h"
#include "velkpaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace FixtureWriter;

namespace {

// The same string is handed to PrivateMount::problem in initTestCase and to
// VELK_PRIVATE_MOUNT_TEST_MAIN at the end of the file.
const char Marker[] = "VELK_FULLVOLUME_NAMESPACE";

// Every entry of folder, with its bytes: what a failed write must not change.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    // Hidden files are included, so .filler and any leftover temporary file with a leading dot
    // show up; entries that cannot be opened are left out. The map keeps names sorted, so keys()
    // compare in order, with .filler before names starting with a letter.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

QByteArray bytesOf(const QString &path)
{
    // A missing or unreadable file reads as empty bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test mounts a small tmpfs where the code under test writes, stores a first version, fills
// the volume with fill(), tries again, and then compares the files and their bytes.
class TestFullVolume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void writerKeepsTheOldFile_data();
    void writerKeepsTheOldFile();
    void pictureSetUp();
    void settingsFile();
    void settingsPage_data();
    void settingsPage();
    void thermalInspectOutputs_data();
    void thermalInspectOutputs();
    void batchExport();
    void undoApplyRestore();

private:
    // A tmpfs at folder (made when missing), of a few pages only.
    void mountSmall(const QString &folder);
    // Takes every free byte of the volume at folder.
    void fill(const QString &folder);

    QTemporaryDir work;
    // Mount points of the current test function or row; cleanup unmounts them.
    QStringList mounts;
    // Path of the thermal-inspect executable inside the build folder.
    QString binary;
};

void TestFullVolume::initTestCase()
{
    // A non-empty problem skips the whole test case.
    const QString problem = PrivateMount::problem(Marker);
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    QVERIFY(work.isValid());
    // VELK_BUILD_DIR must name the build tree; thermalInspectOutputs checks that the file is
    // executable before running it.
    binary = qEnvironmentVariable("VELK_BUILD_DIR") + "/bin/thermal-inspect";
}

void TestFullVolume::cleanup()
{
    // Runs after each test function and data row, last mount first. The next row can then mount
    // the same folder afresh, and program folders such as the settings folder are uncovered again.
    while (!mounts.isEmpty())
        PrivateMount::unmount(mounts.takeLast());
}

void TestFullVolume::mountSmall(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder));
    // Eight megabytes, so filling it takes little time; mode 0755 lets files be created in it.
    QVERIFY(PrivateMount::mountTmpfs(folder, "size=8m,mode=0755"));
    mounts << folder;
}

void TestFullVolume::fill(const QString &folder)
{
    QFile filler(folder + "/.filler");
    // Unbuffered, so each write reaches the file system and a full disk shows as a short write at
    // once rather than at close.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(64 * 1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last page's bytes as well, one at a time.
    while (filler.write("x", 1) == 1) {
    }
    filler.close();
    QFile probe(folder + "/.probe");
    QVERIFY(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // A new file can still be created, but writing one byte to it must fail, which shows the
    // volume is full. The probe is removed again, leaving .filler as the only extra file.
    QCOMPARE(probe.write("x", 1), qint64(-1));
    probe.close();
    probe.remove();
}

void TestFullVolume::writerKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    // Under Qt's 16 KB buffer, where its QSaveFile went wrong, and above.
    QTest::newRow("small bytes") << "bytes";
    QTest::newRow("large bytes") << "large";
    QTest::newRow("png") << "png";
}

void TestFullVolume::writerKeepsTheOldFile()
{
    QFETCH(QString, kind);
    const QString folder = work.filePath("writer");
    mountSmall(folder);
    const QString target = folder + "/target";
    // A 300-byte file of 'o' characters: the version that must survive.
    QVERIFY(AtomicFileWriter::writeFile(target, QByteArray(300, 'o')));
    const QByteArray before = bytesOf(target);
    fill(folder);

    QString error;
    bool ok = true;
    if (kind == "png") {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::red);
        ok = AtomicFileWriter::writeImage(target, image, "PNG", &error);
    } else {
        // 400 bytes stays under the 16 KB buffer; 300000 goes far above it.
        ok = AtomicFileWriter::writeFile(target, QByteArray(kind == "large" ? 300000 : 400, 'n'), &error);
    }
    QVERIFY(!ok);
    // The error must be the system's own text for ENOSPC.
    QCOMPARE(error, QString::fromLocal8Bit(strerror(ENOSPC)));
    QCOMPARE(bytesOf(target), before);
    // Only the filler and the target remain, so the writer left no temporary file.
    QCOMPARE(QStringList(snapshot(folder).keys()), QStringList({".filler", "target"}));
}

void TestFullVolume::pictureSetUp()
{
    const QString folder = PictureState::storeFolder();
    mountSmall(folder);
    // A key of forty 'a' characters; its set-up is stored as key + ".json" in the store folder, as
    // the last comparison shows.
    const QString key = QString(40, 'a');
    PictureState state;
    state.measurements << Measurement::spot(QPoint(10, 10));
    QVERIFY(state.save(key));
    const QByteArray before = bytesOf(PictureState::storePath(key));
    QVERIFY(!before.isEmpty());
    fill(folder);

    // A second spot makes the new content differ from what is stored.
    state.measurements << Measurement::spot(QPoint(20, 20));
    QString why;
    QVERIFY(!state.save(key, &why));
    QCOMPARE(why, QString::fromLocal8Bit(strerror(ENOSPC)));
    QCOMPARE(bytesOf(PictureState::storePath(key)), before);
    QCOMPARE(QStringList(snapshot(folder).keys()), QStringList({".filler", key + ".json"}));
}

void TestFullVolume::settingsFile()
{
    const QString folder = VelkConstants::settingsFolderPath();
    mountSmall(folder);
    const QString path = VelkConstants::settingsFilePath();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("analysis/palette", "iron");
        settings.setValue("main/language", "de");
        // The settings file exists with known content before the volume is filled.
        QVERIFY(SettingsWriter::sync(settings));
    }
    const QByteArray before = bytesOf(path);
    QVERIFY(before.contains("palette=iron"));
    fill(folder);

    // As the page changes a palette: the file keeps what it had.
    AnalysisSettings::setPalette(ThermalPalette::Rainbow);
    QCOMPARE(bytesOf(path), before);

    // A second QSettings on the same file, synced through SettingsWriter, must report why it
    // failed.
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue("analysis/palette", "grey");
    QString error;
    QVERIFY(!SettingsWriter::sync(settings, &error));
    QCOMPARE(error, QString::fromLocal8Bit(strerror(ENOSPC)));
    QCOMPARE(bytesOf(path), before);
    const QStringList left(snapshot(folder).keys());
    // IniFormat.ini is the settings file itself, so the failed sync left no temporary file.
    QCOMPARE(left, QStringList({".filler", "IniFormat.ini"}));
}

void TestFullVolume::settingsPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("choice"); // the start of the chooser's item
    QTest::newRow("temperature unit") << "tempUnitV" << "K";
    QTest::newRow("language") << "languageV" << "Deutsch";
}

void TestFullVolume::settingsPage()
{
    // A change on the settings page that cannot be saved is said on the
    // page, with the system's reason, until a later one is saved.
    QFETCH(QString, button);
    QFETCH(QString, choice);
    const QString folder = VelkConstants::settingsFolderPath();
    mountSmall(folder);
    const QString path = VelkConstants::settingsFilePath();
    // Writes the program's current settings file, whose content must include UnitTemp.
    initCurrentSettings();
    const QByteArray before = bytesOf(path);
    QVERIFY(before.contains("UnitTemp"));
    Setting page;
    // The page's label for save failures starts hidden.
    auto *problem = page.findChild<QLabel *>("settingsSaveProblem");
    QVERIFY(problem);
    QVERIFY(!problem->isVisibleTo(&page));

    // Picks the item that starts with `wanted`; any message box after it is
    // closed and counted.
    int boxes = 0;
    // Polls every 20 ms while a click runs its modal loop, rejecting and counting each message box
    // that becomes the active modal widget.
    QTimer boxCloser;
    connect(&boxCloser, &QTimer::timeout, [&boxes]() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->reject();
        }
    });
    const auto change = [&](const QString &wanted) {
        // Answers the input dialog that the click opens by choosing the first item starting with
        // wanted; if none matches, the dialog is rejected and the test fails.
        TestSupport::answerNextModal([wanted](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            for (const QString &item : dialog->comboBoxItems()) {
                if (item.startsWith(wanted)) {
                    dialog->setTextValue(item);
                    dialog->accept();
                    return;
                }
            }
            dialog->reject();
            QFAIL("no such item");
        });
        // The timer runs only during the click, which returns once the dialog and any box after it
        // are closed.
        boxCloser.start(20);
        QTest::mouseClick(page.findChild<QPushButton *>(button), Qt::LeftButton);
        boxCloser.stop();
    };

    fill(folder);
    change(choice);
    // The label must show the ENOSPC text and the native path of the settings file, and the
    // program must keep the same text as its save problem.
    QVERIFY(problem->isVisibleTo(&page));
    QVERIFY2(problem->text().contains(QString::fromLocal8Bit(strerror(ENOSPC))), qPrintable(problem->text()));
    QVERIFY(problem->text().contains(QDir::toNativeSeparators(path)));
    QCOMPARE(ProgramSettings::program().saveProblem(), problem->text());
    // The restart notice would promise what was not stored.
    QCOMPARE(boxes, 0);
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QStringList(snapshot(folder).keys()), QStringList({".filler", "IniFormat.ini"}));

    // Removing the filler frees the volume, so the same change can now be saved.
    QVERIFY(QFile::remove(folder + "/.filler"));
    change(choice);
    QVERIFY(!problem->isVisibleTo(&page));
    QVERIFY(ProgramSettings::program().saveProblem().isEmpty());
    // Once saving works, only the language change shows a box: the restart notice, counted by
    // boxCloser.
    QCOMPARE(boxes, button == "languageV" ? 1 : 0);
    // Saved now, and kept: an earlier failure does not undo later writes.
    QVERIFY(bytesOf(path).contains(button == "tempUnitV" ? "UnitTemp=K\n" : "language=German\n"));
}

void TestFullVolume::thermalInspectOutputs_data()
{
    QTest::addColumn<QStringList>("options"); // "OUT" stands for the full folder
    QTest::addColumn<QString>("input");       // "picture", "voice" or "video"
    QTest::addColumn<QString>("named");       // in the message

    // named is the text the error message must contain, such as pic.ir.png for an export of
    // pic.jpg; for the three report formats only r is required.
    QTest::newRow("--export") << QStringList{"--export", "OUT"} << "picture" << "pic.ir.png";
    QTest::newRow("--temperature-tiff")
        << QStringList{"--measure", "spot:1,1", "--calibration", "0.01,-50", "--temperature-tiff", "OUT"} << "picture"
        << "pic.tiff";
    QTest::newRow("--voice-out") << QStringList{"--voice-out", "OUT"} << "voice" << "pic.wav";
    QTest::newRow("--frames") << QStringList{"--frames", "OUT"} << "video" << "clip.000000.png";
    QTest::newRow("--report") << QStringList{"--report", "OUT/r.pdf"} << "picture" << "r";
    QTest::newRow("--odt") << QStringList{"--odt", "OUT/r.odt"} << "picture" << "r";
    QTest::newRow("--xlsx") << QStringList{"--xlsx", "OUT/r.xlsx"} << "picture" << "r";
}

void TestFullVolume::thermalInspectOutputs()
{
    QFETCH(QStringList, options);
    QFETCH(QString, input);
    QFETCH(QString, named);
    QVERIFY(QFileInfo(binary).isExecutable());
    // One folder per row: the tag without its first two characters, so --export gives out-export.
    const QString out = work.filePath("out-" + QString(QTest::currentDataTag()).mid(2));
    mountSmall(out);

    // The same names twice, from different pictures: the second run would
    // replace the first one's files.
    const auto makeInput = [&](int seed) {
        // Each seed gets its own input folder but the same file name, so both runs write outputs
        // with the same names into out.
        const QString folder = work.filePath(QStringLiteral("in%1-").arg(seed) + QTest::currentDataTag());
        QDir().mkpath(folder);
        if (input == "video") {
            VideoSpec video;
            video.frames = 2;
            // Seed 1 gives a 48 by 40 video instead of 32 by 24; below, it gives a 96-wide photo
            // instead of 64, different raw values and a longer sound note. The second run's
            // outputs would therefore differ from the first's.
            video.frameSize = QSize(32 + 16 * seed, 24 + 16 * seed);
            writeVideo(folder + "/clip.avi", video);
            return folder + "/clip.avi";
        }
        CameraPictureSpec spec;
        spec.previewSize = QSize(64, 48);
        spec.photoSize = QSize(64 + 32 * seed, 48);
        spec.rawValue = [seed](int x, int y) { return 7000 + seed * 500 + x + y; };
        if (input == "voice") {
            spec.trailing = Trailing::SoundNote;
            spec.soundNote = makeWave(200 + 100 * seed);
        }
        writeCameraPicture(folder + "/pic.jpg", spec);
        return folder + "/pic.jpg";
    };
    const auto runWith = [&](const QString &file, QString *err) {
        QStringList args;
        for (const QString &option : options)
            args << QString(option).replace("OUT", out);
        QProcess process;
        process.start(binary, args << file);
        // Waits at most 60 seconds; stderr is kept for the message check.
        process.waitForFinished(60000);
        *err = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    };

    QString err;
    QCOMPARE(runWith(makeInput(0), &err), 0);
    const QMap<QString, QByteArray> before = snapshot(out);
    QVERIFY(!before.isEmpty());
    fill(out);

    // Exit code 1 on the full disk, with the failed file named on stderr.
    QCOMPARE(runWith(makeInput(1), &err), 1);
    QVERIFY2(err.contains(named), qPrintable(err));
    QMap<QString, QByteArray> after = snapshot(out);
    // With the filler set aside, each earlier output must remain with the same bytes, and no new
    // or temporary file may appear.
    after.remove(".filler");
    QCOMPARE(after.keys(), before.keys());
    for (const QString &name : before.keys())
        QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
}

void TestFullVolume::batchExport()
{
    const QString out = work.filePath("batch");
    mountSmall(out);
    const QString picture = work.filePath("batch-pic.jpg");
    CameraPictureSpec spec;
    spec.previewSize = QSize(64, 48);
    spec.photoSize = QSize(64, 48);
    QVERIFY(writeCameraPicture(picture, spec));
    ExportOptions options;
    options.mode = ExportOptions::PerPicture;
    // Four output formats for one picture, so the second run on the full disk must fail all four
    // and write none.
    options.pdf = options.xlsx = options.png = options.csv = true;
    options.folder = out;
    ExportEngine first({picture}, options);
    const ExportResult written = first.run();
    QVERIFY(written.failed.isEmpty());
    const QMap<QString, QByteArray> before = snapshot(out);
    fill(out);

    ExportEngine second({picture}, options);
    const ExportResult result = second.run();
    QVERIFY(result.written.isEmpty());
    QCOMPARE(result.failed.size(), 4);
    QMap<QString, QByteArray> after = snapshot(out);
    after.remove(".filler");
    // Apart from the filler, the folder must equal its first state, bytes included.
    QCOMPARE(after, before);
}

// An undo of "apply set-up" writes a picture's set-up back: on a full disk
// the set-up there stays whole and the undo says it failed.
void TestFullVolume::undoApplyRestore()
{
    const QString folder = PictureState::storeFolder();
    mountSmall(folder);
    const QString key = QString(40, 'b');
    PictureState state;
    state.measurements << Measurement::spot(QPoint(10, 10));
    QVERIFY(state.save(key));
    const QByteArray before = bytesOf(PictureState::storePath(key));
    fill(folder);

    ApplyHistory::Entry entry;
    entry.file = work.filePath("undo.jpg");
    entry.key = key;
    entry.existed = true;
    // The bytes to restore differ from the stored ones, with 10 replaced by 20, so a write that
    // got through would change the file.
    entry.bytes = QByteArray(before).replace("10", "20");
    // restore must report the failure; the stored set-up stays byte for byte, and no temporary
    // file is left.
    QVERIFY(!ApplyHistory::restore(entry));
    QCOMPARE(bytesOf(PictureState::storePath(key)), before);
    QCOMPARE(QStringList(snapshot(folder).keys()), QStringList({".filler", key + ".json"}));
}

VELK_PRIVATE_MOUNT_TEST_MAIN(TestFullVolume, Marker)

#include "tst_fullvolume.moc"
