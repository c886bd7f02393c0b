/*
 * Tests how the archive page finds camera volumes among the mounted file systems and lists their
 * pictures. Volume mounts a small tmpfs in a temporary folder and writes DCIM/sys.ini and pictures
 * into it; camera() builds one and returns null if any step fails. Scanner tests call
 * CameraScanner directly and keep only volumes under the temp path. Page tests call rescan() and
 * check group titles, checked buttons and listed names. A volume unmounts when its object is
 * destroyed, so one test's cameras are gone for the next, and initTestCase skips the run when
 * PrivateMount reports a problem.
 */
#include "testsupport.h"

#include "archivetesthelpers.h"
#include "camerascanner.h"
#include "cameravolumes.h"
#include "privatemount.h"
#include "zanfolderbtnitem.h"
#include "zanfolderbtntree.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// The scan looks at the system's real mounted volumes, so each camera is a
// small tmpfs mounted inside a private mount namespace: nothing is seen
// outside this process. main() re-runs the program under unshare for that.
namespace {

// The same marker goes to PrivateMount::problem and to the test's main macro.
const char *const NamespaceMarker = "VELK_CAMERASCAN_NAMESPACE";
// A sys.ini whose section is Q4815, the type for which the tests expect isCamera() to be true.
const QByteArray CameraIni = "[Q4815]\nversion=1\n";

// One mounted camera volume holding DCIM.
class Volume
{
public:
    // Fails when the temporary folder is invalid, the tmpfs cannot be mounted or DCIM cannot be
    // made; mounted records a successful mount so unmount() only undoes a real one.
    bool mount()
    {
        if (!dir.isValid())
            return false;
        mounted = PrivateMount::mountTmpfs(dir.path(), QStringLiteral("size=32m"),
                                           QStringLiteral("velkcam"));
        return mounted && QDir(dir.path()).mkpath(QStringLiteral("DCIM"));
    }
    // Can be called more than once: tests unmount early and the destructor calls it again without
    // effect.
    void unmount()
    {
        if (mounted)
            PrivateMount::unmount(dir.path());
        mounted = false;
    }
    ~Volume() { unmount(); }

    // Ends in a slash, the form CameraVolumes::normalisedRoot gives and the scanner reports as
    // root.
    QString root() const { return dir.path() + QLatin1Char('/'); }
    QString path() const { return dir.path(); }
    QString dcim() const { return dir.path() + QStringLiteral("/DCIM"); }
    bool writeSysIni(const QByteArray &content) const
    {
        return FixtureWriter::writeBytes(dcim() + QStringLiteral("/sys.ini"), content);
    }
    bool writePictures(const QStringList &names) const
    {
        qint64 time = Q_INT64_C(1600000000000);
        for (const QString &name : names) {
            if (!FixtureWriter::writeCameraPicture(dcim() + QLatin1Char('/') + name,
                                                   ArchiveTest::smallPicture(time)))
                return false;
            time -= 1000; // first name newest
        }
        return true;
    }

private:
    QTemporaryDir dir;
    bool mounted = false;
};

} // namespace

class TestCameraScan : public QObject
{
    Q_OBJECT

private:
    ImageSys *page = nullptr;
    ZanFolderBtnTree *tree() const { return page->findChild<ZanFolderBtnTree *>("folderBtnTree"); }
    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }
    QString copyPath() const { return settingsFolderPath() + "/sys.ini"; }

    QStringList groupTitles() const
    {
        QStringList titles;
        for (int i = 0; i < tree()->count(); ++i)
            titles << tree()->itemAt(i)->titleWidget()->text();
        return titles;
    }

    // Returns null on any failed step; the partly made volume is destroyed then and unmounts
    // itself.
    std::unique_ptr<Volume> camera(const QByteArray &sysIni, const QStringList &pictures)
    {
        auto volume = std::make_unique<Volume>();
        if (!volume->mount() || !volume->writeSysIni(sysIni) || !volume->writePictures(pictures))
            return nullptr;
        return volume;
    }

    // Every page test scans with these same arguments.
    void rescan() { page->folderInit_K41(1, QStringLiteral("Q4815")); }

    // What the scanner finds among the mounted volumes made by this test
    // (the machine's own volumes are left out).
    QVector<CameraScanner::Volume> scanned(const QString &copy)
    {
        QVector<CameraScanner::Volume> ours;
        const QVector<CameraScanner::Volume> all = CameraScanner(copy).scanMountedVolumes();
        for (const CameraScanner::Volume &volume : all) {
            // Every Volume and bind target is a QTemporaryDir, so volumes under QDir::tempPath()
            // are this test's own.
            if (volume.root.startsWith(QDir::tempPath()))
                ours.append(volume);
        }
        return ours;
    }

    // The volume mounted a second time, at a folder of its own.
    static bool bindMount(const QString &from, const QString &to)
    {
        // Fails if the target folder cannot be made or the mount command exits with a non-zero
        // status.
        return QDir().mkpath(to)
            && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), from, to}) == 0;
    }

private slots:
    void initTestCase()
    {
        const QString problem = PrivateMount::problem(NamespaceMarker);
        // A non-empty problem skips every test, since no volume could be mounted.
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        page = ArchiveTest::startPage();
        QVERIFY(page);
    }

    void cleanupTestCase() { delete page; }

    void volumeRootsEndInSlash_data()
    {
        QTest::addColumn<QString>("rootPath");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("mount point") << "/media/user/CAM" << "/media/user/CAM/";
        // The system root already ends in a slash and must not gain a second one.
        QTest::newRow("system root") << "/" << "/";
        QTest::newRow("already slashed") << "/mnt/cam/" << "/mnt/cam/";
    }

    void volumeRootsEndInSlash()
    {
        QFETCH(QString, rootPath);
        QFETCH(QString, normalised);
        QCOMPARE(CameraVolumes::normalisedRoot(rootPath), normalised);
    }

    // ------------------------------------------------------------ the scanner

    void scannerReadsTheCameraType_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");
        QTest::newRow("camera") << QByteArray("[Q4815]\nversion=1\n") << "Q4815";
        QTest::newRow("first of two groups") << QByteArray("[Q4815]\na=1\n[Z]\nb=2\n") << "Q4815";
        QTest::newRow("other camera type") << QByteArray("[Q4816]\nversion=1\n") << "Q4816";
        QTest::newRow("lower case") << QByteArray("[q4815]\nversion=1\n") << "q4815";
        QTest::newRow("no section") << QByteArray("version=1\n") << "";
        // The explicit length of 16 keeps the bytes after the embedded zero byte.
        QTest::newRow("garbage") << QByteArray("\x01\xff\xfe garbage \x00 [", 16) << "";
        QTest::newRow("empty") << QByteArray() << "";
    }

    void scannerReadsTheCameraType()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, type);
        auto volume = camera(content, {});
        QVERIFY(volume);
        Volume stick; // no sys.ini: no result
        QVERIFY(stick.mount());
        QTemporaryDir settings;
        const QString copy = settings.path() + "/sys.ini";
        const QVector<CameraScanner::Volume> found = scanned(copy);
        // Exactly one result shows that the stick without sys.ini is not reported.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().root, volume->root());
        QCOMPARE(found.first().dcimPath, volume->dcim());
        QCOMPARE(found.first().cameraType, type);
        // isCamera() holds only for "Q4815", so the lower-case and other-type rows are found but
        // are not cameras.
        QCOMPARE(found.first().isCamera(), type == "Q4815");
        // The copy is gone after the scan.
        QVERIFY(!QFile::exists(copy));
    }

    void scannerKeepsMountOrder()
    {
        auto first = camera(CameraIni, {});
        auto second = camera("[Q4816]\n", {});
        auto third = camera(CameraIni, {});
        QVERIFY(first && second && third);
        QTemporaryDir settings;
        const QVector<CameraScanner::Volume> found = scanned(settings.path() + "/sys.ini");
        QCOMPARE(found.size(), 3);
        QCOMPARE(found.at(0).root, first->root());
        QCOMPARE(found.at(1).root, second->root());
        // The volume of another type keeps its place between the two cameras, marked as not a
        // camera.
        QVERIFY(!found.at(1).isCamera());
        QCOMPARE(found.at(2).root, third->root());
    }

    void oneVolumeAtTwoPlacesIsOneCamera()
    {
        auto cam = camera(CameraIni, {"a.jpg"});
        QVERIFY(cam);
        QTemporaryDir second;
        // The whole volume is mounted a second time, and its DCIM is also mounted alone at a third
        // place.
        QVERIFY(bindMount(cam->path(), second.path()));
        // A folder of the same disk mounted elsewhere does not hide it.
        QTemporaryDir sub;
        QVERIFY(bindMount(cam->dcim(), sub.path()));
        QTemporaryDir settings;
        const QVector<CameraScanner::Volume> found = scanned(settings.path() + "/sys.ini");
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().root, cam->root());

        // The page shows one group.
        rescan();
        // A group title is the camera type followed by the root in brackets.
        QCOMPARE(groupTitles(), QStringList{"Q4815(" + cam->root() + ")"});
        // The bind mounts are removed before cam goes out of scope, so none stays in the namespace
        // for later tests.
        PrivateMount::unmount(sub.path());
        PrivateMount::unmount(second.path());
    }

    // ------------------------------------------------------------ the page

    void noCamera()
    {
        rescan();
        QVERIFY(tree()->isEmpty());
        QCOMPARE(list()->count(), 0);
        QVERIFY(page->cameraFolders().isEmpty());
        // The scan leaves no sys.ini copy in the settings folder.
        QVERIFY(!QFile::exists(copyPath()));
    }

    void oneCamera()
    {
        auto cam = camera("[Q4815]\nversion=1\n", {"b.jpg", "a.jpg", "c.jpg"});
        QVERIFY(cam);
        rescan();
        QCOMPARE(groupTitles(), QStringList{"Q4815(" + cam->root() + ")"});
        ZanFolderBtnItem *group = tree()->itemAt(0);
        // The only group opens unfolded with its ALL Photos button checked, so its pictures are
        // listed without a click.
        QVERIFY(group->unfolded());
        QAbstractButton *allPhotos = group->buttonGroup()->button(0);
        QCOMPARE(allPhotos->text(), QString("  ALL Photos"));
        QVERIFY(allPhotos->isChecked());
        QCOMPARE(page->cameraFolders(), QStringList{cam->dcim()});
        // The current folder carries a trailing slash, while cameraFolders() lists the DCIM path
        // without one.
        QCOMPARE(page->currentFolder(), cam->dcim() + "/");
        QCOMPARE(int(page->currentSourceFlag()), 0);
        // The pictures are listed in the order written, which is also newest first.
        QCOMPARE(ArchiveTest::shownNames(list()), (QStringList{"b.jpg", "a.jpg", "c.jpg"}));
        QVERIFY(!QFile::exists(copyPath()));
    }

    void twoCamerasInMountOrder()
    {
        auto first = camera(CameraIni, {"one.jpg"});
        auto second = camera(CameraIni, {"two.jpg"});
        QVERIFY(first && second);
        rescan();
        QCOMPARE(groupTitles(), (QStringList{"Q4815(" + first->root() + ")",
                                             "Q4815(" + second->root() + ")"}));
        QCOMPARE(page->cameraFolders(), (QStringList{first->dcim(), second->dcim()}));
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"one.jpg"});

        // The second camera's button lists its folder and unchecks the first.
        tree()->itemAt(1)->unfold();
        QAbstractButton *secondButton = tree()->itemAt(1)->buttonGroup()->button(0);
        QTest::mouseClick(secondButton, Qt::LeftButton);
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"two.jpg"});
        QVERIFY(!tree()->itemAt(0)->buttonGroup()->button(0)->isChecked());
        QVERIFY(secondButton->isChecked());
    }

    void unrecognisedSysIni_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The contents the scanner refuses are its own test's.
        QTest::newRow("other camera type") << QByteArray("[Q4816]\nversion=1\n");
        QTest::newRow("empty") << QByteArray();
    }

    void unrecognisedSysIni()
    {
        QFETCH(QByteArray, content);
        auto foreign = camera(content, {"x.jpg"});
        auto good = camera(CameraIni, {"y.jpg"});
        QVERIFY(foreign && good);
        // Every box of the scan is answered: a mount that the page notices
        // late asks for a second scan, which asks again.
        QStringList titles;
        QTimer answerer;
        answerer.setInterval(20);
        // Runs while rescan() waits in the box's event loop, collecting each title and pressing
        // Yes so the scan can go on.
        connect(&answerer, &QTimer::timeout, [&titles]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            QCOMPARE(box->text(), QString("设备已失去连接!"));
            QCOMPARE(box->informativeText(), QString("请拔下USB数据线，重新连接并重新启动软件。"));
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Yes));
            box->button(QMessageBox::Yes)->click();
        });
        answerer.start();
        rescan();
        answerer.stop();
        QVERIFY(!titles.isEmpty());
        QCOMPARE(titles.first(), QString("相机断开连接"));
        // The scan went on with the next volume.
        QCOMPARE(groupTitles(), QStringList{"Q4815(" + good->root() + ")"});
        QCOMPARE(page->cameraFolders(), QStringList{good->dcim()});
        QVERIFY(!QFile::exists(copyPath()));
    }

    void volumeWithoutSysIniIsSkippedQuietly()
    {
        Volume stick;
        QVERIFY(stick.mount());
        // A folder named sys.ini cannot be read as a file, so the volume gives no group.
        QVERIFY(QDir(stick.dcim()).mkpath("sys.ini")); // a folder, not a file
        rescan();
        QVERIFY(tree()->isEmpty());
    }

    void cameraUnpluggedDuringScan()
    {
        auto cam = camera(CameraIni, {"a.jpg"});
        QVERIFY(cam);
        // Unplugged while the scan waits before it looks at the volumes.
        QTimer::singleShot(300, [&cam]() { cam->unmount(); });
        rescan();
        QVERIFY(tree()->isEmpty());
        QCOMPARE(list()->count(), 0);
    }

    void goneCameraFolderListsNothing()
    {
        auto cam = camera(CameraIni, {"a.jpg"});
        QVERIFY(cam);
        rescan();
        QCOMPARE(list()->count(), 1);
        // After the unmount, CurrentIndex(0) lists the folder again: the list empties while the
        // current folder stays the gone DCIM path.
        cam->unmount();
        page->CurrentIndex(0);
        QCOMPARE(list()->count(), 0);
        QCOMPARE(page->currentFolder(), cam->dcim() + "/");
    }

    void pcAndCameraFoldersUncheckEachOther()
    {
        const QString album = albumFolderPath();
        QVERIFY(QDir(album).mkpath("pc"));
        QVERIFY(FixtureWriter::writeCameraPicture(album + "/pc/p.jpg", ArchiveTest::smallPicture()));
        // Clicking pcUpData before the scan gives the page the pc folder button at index 0 of
        // pcFolderButtons().
        QTest::mouseClick(page->findChild<QPushButton *>("pcUpData"), Qt::LeftButton);
        auto cam = camera(CameraIni, {"c.jpg"});
        QVERIFY(cam);
        rescan();
        QAbstractButton *cameraButton = tree()->itemAt(0)->buttonGroup()->button(0);
        QAbstractButton *pcButton = page->pcFolderButtons()->button(0);
        QVERIFY(cameraButton->isChecked());

        QTest::mouseClick(pcButton, Qt::LeftButton);
        QVERIFY(pcButton->isChecked());
        QVERIFY(!cameraButton->isChecked());
        // The source flag follows the button last clicked: -10 after the pc button, 0 after the
        // camera's.
        QCOMPARE(int(page->currentSourceFlag()), -10);
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"p.jpg"});

        QTest::mouseClick(cameraButton, Qt::LeftButton);
        QVERIFY(cameraButton->isChecked());
        QVERIFY(!pcButton->isChecked());
        // After the camera button is clicked, the pc button is also no longer checkable.
        QVERIFY(!pcButton->isCheckable());
        QCOMPARE(int(page->currentSourceFlag()), 0);
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"c.jpg"});
        // Removes the pc folder so later tests do not see p.jpg.
        QVERIFY(QDir(album + "/pc").removeRecursively());
    }

    void scanAskedForDuringScanRunsAfterIt()
    {
        auto cam = camera(CameraIni, {"a.jpg"});
        QVERIFY(cam);
        int rescans = 0;
        // The timer fires while the first scan is still running; rescans shows its call happened.
        // A single group and folder afterwards show the two scans did not add the camera twice.
        QTimer::singleShot(300, [this, &rescans]() {
            ++rescans;
            rescan();
        });
        rescan();
        QCOMPARE(rescans, 1);
        QCOMPARE(groupTitles(), QStringList{"Q4815(" + cam->root() + ")"});
        QCOMPARE(page->cameraFolders().size(), 1);
    }
};

VELK_PRIVATE_MOUNT_TEST_MAIN(TestCameraScan, NamespaceMarker)

#include "tst_camerascan.moc"
