#include "testsupport.h"

#include "archivetesthelpers.h"
#include "cameraidentity.h"
#include "camerascanner.h"
#include "desktoptrash.h"
#include "devicechangelogic.h"
#include "devicewatcher_linux.h"
#include "fileoperations.h"
#include "fileoperationsui.h"
#include "privatemount.h"
#include "folderbutton.h"
#include "realvolume.h"
#include "sysfsfixture.h"
#include "zanfolderbtnitem.h"
#include "zanfolderbtntree.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The camera-volume cases on the kinds of file system a camera card really
// is (exFAT, FAT32 through FUSE) as well as on tmpfs.
namespace {

const char *const NamespaceMarker = "VELK_REALVOLUMES_NAMESPACE";
const QByteArray CameraIni = "[Q4815]\nversion=1\n";

void addKindColumn()
{
    QTest::addColumn<int>("kind");
    for (RealVolume::Kind kind : {RealVolume::Tmpfs, RealVolume::ExFat, RealVolume::Vfat})
        QTest::newRow(qPrintable(RealVolume::kindName(kind))) << int(kind);
}

// Skips the row when its kind cannot be mounted here.
#define FETCH_KIND(var)                                                              \
    QFETCH(int, kind);                                                               \
    const auto var = RealVolume::Kind(kind);                                         \
    do {                                                                             \
        const QString why = RealVolume::problem(var, NamespaceMarker);               \
        if (!why.isEmpty())                                                          \
            QSKIP(qPrintable(why));                                                  \
    } while (false)

// Loop devices still backed by the image, as losetup lists them.
QString loopsBackedBy(const QString &image)
{
    QProcess losetup;
    losetup.start(QStringLiteral("losetup"), {QStringLiteral("-j"), image});
    losetup.waitForFinished(10000);
    return QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
}

// Answers the rename's question with one name and notes the errors.
class RenameAnswer : public FileOperationsUi
{
public:
    explicit RenameAnswer(const QString &name) : name(name) {}
    QStringList errors;
    bool askName(const QString &, const QString &, const QString &, QString *answer) override
    {
        *answer = name;
        return true;
    }
    int askChoice(const QString &, const QString &, const QStringList &) override { return -1; }
    void showError(const QString &title, const QString &text) override { errors << title + "|" + text; }

private:
    QString name;
};

} // namespace

class TestRealVolumes : public QObject
{
    Q_OBJECT

private:
    ImageSys *page = nullptr;
    QString album;

    ZanFolderBtnTree *tree() const { return page->findChild<ZanFolderBtnTree *>("folderBtnTree"); }
    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }
    void call(const char *slot) { QMetaObject::invokeMethod(page, slot); }

    QStringList groupTitles() const
    {
        QStringList titles;
        for (int i = 0; i < tree()->count(); ++i)
            titles << tree()->itemAt(i)->titleWidget()->text();
        return titles;
    }

    // A mounted camera card: DCIM with its sys.ini and the pictures.
    bool makeCamera(RealVolume &volume, const QStringList &pictures)
    {
        if (!volume.mount()) {
            qWarning("%s", qPrintable(volume.error()));
            return false;
        }
        const QString dcim = volume.mountPoint() + QStringLiteral("/DCIM");
        return QDir().mkpath(dcim) && FixtureWriter::writeBytes(dcim + QStringLiteral("/sys.ini"), CameraIni)
               && ArchiveTest::writePictures(dcim, pictures);
    }

    void rescan() { page->folderInit_K41(1, QStringLiteral("Q4815")); }

    // Lists the card's DCIM: through its group's "ALL Photos" button where
    // the scan found it, else through the folder dialog (see
    // scanFindsAndListsCamera for the volumes the scan misses).
    bool listCamera(const RealVolume &volume)
    {
        const QString dcim = volume.root() + "DCIM";
        if (page->cameraFolders() == QStringList{dcim}) {
            ZanFolderBtnItem *group = tree()->itemAt(0);
            group->unfold();
            QTest::mouseClick(group->buttonGroup()->button(0), Qt::LeftButton);
        } else {
            ArchiveTest::openFolderByDialog(page, dcim);
        }
        return QDir(page->currentFolder()) == QDir(dcim);
    }

    bool listPcFolder(const QString &name)
    {
        call("on_pcUpData_clicked");
        for (QAbstractButton *button : page->pcFolderButtons()->buttons()) {
            auto *folder = qobject_cast<FolderButton *>(button);
            if (folder && folder->folderName() == name) {
                QTest::mouseClick(folder, Qt::LeftButton);
                return page->currentFolder() == album + "/" + name + "/";
            }
        }
        return false;
    }

    bool take(const QStringList &names, bool cut)
    {
        ArchiveTest::selectNames(list(), names);
        if (list()->selectedItems().size() != names.size())
            return false;
        call(cut ? "on_toolButton_cut_clicked" : "on_toolButton_copy_clicked");
        return true;
    }

    static QStringList sorted(QStringList names)
    {
        names.sort();
        return names;
    }

    static void addPasteColumns()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cut");
        for (RealVolume::Kind kind : {RealVolume::Tmpfs, RealVolume::ExFat, RealVolume::Vfat}) {
            for (bool cut : {false, true}) {
                const QString row = RealVolume::kindName(kind) + (cut ? " cut" : " copy");
                QTest::newRow(qPrintable(row)) << int(kind) << cut;
            }
        }
    }

private slots:
    void initTestCase()
    {
        const QString problem = PrivateMount::problem(NamespaceMarker);
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        page = ArchiveTest::startPage();
        QVERIFY(page);
        album = albumFolderPath();
    }

    void cleanupTestCase() { delete page; }

    void init()
    {
        if (!page)
            return;
        for (const QString &entry : ArchiveTest::allEntries(album))
            QVERIFY(QDir(album + "/" + entry).removeRecursively());
        QVERIFY(QDir(album).mkpath("pc"));
    }

    void volumeComesAndGoes_data() { addKindColumn(); }

    void volumeComesAndGoes()
    {
        FETCH_KIND(volumeKind);
        QString image;
        QString point;
        {
            RealVolume volume(volumeKind);
            QVERIFY2(volume.mount(), qPrintable(volume.error()));
            point = volume.mountPoint();
            image = volume.imagePath();
            QCOMPARE(QStorageInfo(point).rootPath(), point);
            QVERIFY(QDir(point).mkpath(QStringLiteral("DCIM")));
            const QByteArray bytes(300000, 'v');
            QVERIFY(FixtureWriter::writeBytes(point + QStringLiteral("/DCIM/Pic.jpg"), bytes));
            QCOMPARE(ArchiveTest::fileBytes(point + QStringLiteral("/DCIM/Pic.jpg")), bytes);
            // The camera's own cards find a name under any spelling.
            QCOMPARE(QFileInfo::exists(point + QStringLiteral("/dcim/PIC.JPG")), volume.ignoresCase());
            // A file left open does not keep the volume mounted.
            QFile open(point + QStringLiteral("/DCIM/Pic.jpg"));
            QVERIFY(open.open(QIODevice::ReadOnly));
        }
        QVERIFY(QStorageInfo(point).rootPath() != point);
        if (!image.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(loopsBackedBy(image), QString(), 10000);
    }

    void scanFindsAndListsCamera_data() { addKindColumn(); }

    void scanFindsAndListsCamera()
    {
        FETCH_KIND(volumeKind);
        RealVolume card(volumeKind);
        QVERIFY(makeCamera(card, {"b.jpg", "a.jpg", "c.jpg"}));
        const QString dcim = card.mountPoint() + "/DCIM";
        // Left out: the upper-case name, and a JPEG without the camera's block.
        QVERIFY(FixtureWriter::writeCameraPicture(dcim + "/UPPER.JPG", ArchiveTest::smallPicture()));
        QVERIFY(FixtureWriter::writeBytes(dcim + "/plain.jpg", QByteArray(2000, 'j')));
        rescan();
        QEXPECT_FAIL("vfat", "fusefat reports a size of 0, and Qt's list of volumes leaves such volumes out",
                     Abort);
        QCOMPARE(groupTitles(), QStringList{"Q4815(" + card.root() + ")"});
        QCOMPARE(page->cameraFolders(), QStringList{dcim});
        QCOMPARE(page->currentFolder(), dcim + "/");
        QCOMPARE(ArchiveTest::shownNames(list()), (QStringList{"b.jpg", "a.jpg", "c.jpg"}));

        // Unplugged: the next scan finds nothing.
        card.unmount();
        rescan();
        QVERIFY(tree()->isEmpty());
        QCOMPARE(list()->count(), 0);
    }

    void pasteFromCamera_data() { addPasteColumns(); }

    void pasteFromCamera()
    {
        FETCH_KIND(volumeKind);
        QFETCH(bool, cut);
        RealVolume card(volumeKind);
        QVERIFY(makeCamera(card, {"a.jpg", "b.jpg", "c.jpg"}));
        const QString dcim = card.mountPoint() + "/DCIM";
        const QByteArray a = ArchiveTest::fileBytes(dcim + "/a.jpg");
        const QByteArray b = ArchiveTest::fileBytes(dcim + "/b.jpg");
        rescan();
        QVERIFY(listCamera(card));
        QVERIFY(take({"a.jpg", "b.jpg"}, cut));
        QVERIFY(listPcFolder("pc"));
        call("on_toolButton_paste_clicked");
        QCOMPARE(ArchiveTest::shownNames(list()), (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/a.jpg"), a);
        QCOMPARE(ArchiveTest::fileBytes(album + "/pc/b.jpg"), b);
        // A source still open for the desktop's thumbnail cache stays as
        // .fuse_hidden* on a FUSE card until it is closed.
        QTRY_COMPARE_WITH_TIMEOUT(
            ArchiveTest::allEntries(dcim),
            cut ? (QStringList{"c.jpg", "sys.ini"}) : (QStringList{"a.jpg", "b.jpg", "c.jpg", "sys.ini"}), 10000);
    }

    void pasteToCamera_data() { addPasteColumns(); }

    void pasteToCamera()
    {
        FETCH_KIND(volumeKind);
        QFETCH(bool, cut);
        RealVolume card(volumeKind);
        QVERIFY(makeCamera(card, {"c.jpg"}));
        const QString dcim = card.mountPoint() + "/DCIM";
        QVERIFY(ArchiveTest::writePictures(album + "/pc", {"p.jpg", "q.jpg"}));
        const QByteArray p = ArchiveTest::fileBytes(album + "/pc/p.jpg");
        rescan();
        QVERIFY(listPcFolder("pc"));
        QVERIFY(take({"p.jpg", "q.jpg"}, cut));
        QVERIFY(listCamera(card));
        call("on_toolButton_paste_clicked");
        QCOMPARE(sorted(ArchiveTest::shownNames(list())), (QStringList{"c.jpg", "p.jpg", "q.jpg"}));
        QCOMPARE(ArchiveTest::fileBytes(dcim + "/p.jpg"), p);
        QCOMPARE(ArchiveTest::allEntries(album + "/pc"), cut ? QStringList() : (QStringList{"p.jpg", "q.jpg"}));

        // Pasted again: "新建" keeps both under new names on the card too.
        if (!cut) {
            QVERIFY(listPcFolder("pc"));
            QVERIFY(take({"p.jpg"}, false));
            QVERIFY(listCamera(card));
            TestSupport::clickInNextMessageBox("新建");
            call("on_toolButton_paste_clicked");
            QCOMPARE(ArchiveTest::fileBytes(dcim + "/p_N1.jpg"), p);
            QCOMPARE(ArchiveTest::fileBytes(dcim + "/p.jpg"), p);
        }
    }

    void watcherAnnouncesCard_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("exfat") << int(RealVolume::ExFat);  // fuseblk, the loop device's number
        QTest::newRow("vfat") << int(RealVolume::Vfat);    // fuse, a number of no device
    }

    void watcherAnnouncesCard()
    {
        // The real mount table with a fixture sysfs in which the loop device
        // is the camera's USB disk: plugging in and out is announced like a
        // kernel-mounted card.
        FETCH_KIND(volumeKind);
        QTemporaryDir tmp;
        SysfsFixture sys(tmp.path() + "/sys");
        const QString usb = sys.addUsbDevice("1-2", "5656", "010c", "VELK0001");
        const QString partition = sys.addDisk(SysfsFixture::interfaceOf(usb), "sdb", "VELK", "Q4815", "8:16", "8:17");
        DeviceWatcherLinux watcher(nullptr, sys.root);
        watcher.start();
        QSignalSpy notices(&watcher, &DeviceWatcher::notice);

        RealVolume card(volumeKind);
        QVERIFY2(card.mount(), qPrintable(card.error()));
        const QString loop = QFileInfo(card.device()).fileName();
        const QString number = CameraIdentity::readAttribute("/sys/class/block/" + loop + "/dev");
        QVERIFY(!number.isEmpty());
        QVERIFY(SysfsFixture::link(partition, sys.path("class/block/" + loop)));
        sys.linkBlock(number, partition);
        watcher.rescanMounts();  // the links came after the driver mounted

        QTRY_COMPARE(notices.count(), 2);
        DeviceChangeLogic logic;
        QString pending;
        QVector<DeviceEvent> events;
        for (const QList<QVariant> &args : qAsConst(notices))
            events += logic.process(args.at(0).value<DeviceNotice>(), pending);
        QCOMPARE(events, (QVector<DeviceEvent>{{1, "Q4815"}}));
        QCOMPARE(notices.at(1).at(0).value<DeviceNotice>().rootPath, card.root());

        notices.clear();
        card.unmount();
        QTRY_COMPARE(notices.count(), 2);
        events.clear();
        for (const QList<QVariant> &args : qAsConst(notices))
            events += logic.process(args.at(0).value<DeviceNotice>(), pending);
        QCOMPARE(events, (QVector<DeviceEvent>{{3, "Q4815"}}));
    }

    void scannerSeesCardAtTwoPlacesOnce_data() { addKindColumn(); }

    void scannerSeesCardAtTwoPlacesOnce()
    {
        FETCH_KIND(volumeKind);
        RealVolume card(volumeKind);
        QVERIFY(makeCamera(card, {"a.jpg"}));
        QTemporaryDir second;
        QCOMPARE(QProcess::execute("mount", {"--bind", card.mountPoint(), second.path()}), 0);
        QTemporaryDir settings;
        QStringList roots;
        for (const CameraScanner::Volume &volume : CameraScanner(settings.path() + "/sys.ini").scanMountedVolumes())
            roots << volume.root;
        QProcess::execute("umount", {"-l", second.path()});
        QEXPECT_FAIL("vfat", "fusefat reports a size of 0, and Qt's list of volumes leaves such volumes out",
                     Abort);
        QCOMPARE(roots, QStringList{card.root()});
    }

    void renameChangingCaseOnly_data() { addKindColumn(); }

    void renameChangingCaseOnly()
    {
        // On the camera's cards the new name finds the file itself: the
        // rename must happen, and the file must not be lost.
        FETCH_KIND(volumeKind);
        RealVolume card(volumeKind);
        QVERIFY(makeCamera(card, {"a.jpg", "b.jpg"}));
        const QString dcim = card.mountPoint() + "/DCIM";
        const QByteArray a = ArchiveTest::fileBytes(dcim + "/a.jpg");
        RenameAnswer answer("A.jpg");
        QVERIFY(FileOperations(&answer).renameFile(dcim + "/a.jpg"));
        QCOMPARE(answer.errors, QStringList());
        const QStringList entries = ArchiveTest::allEntries(dcim);
        QCOMPARE(entries, (QStringList{"A.jpg", "b.jpg", "sys.ini"}));
        QCOMPARE(ArchiveTest::fileBytes(dcim + "/A.jpg"), a);

        // Another file's name is still refused, whatever its case.
        RenameAnswer taken("B.jpg");
        QCOMPARE(FileOperations(&taken).renameFile(dcim + "/A.jpg"), !card.ignoresCase());
        if (card.ignoresCase()) {
            QCOMPARE(taken.errors, QStringList{"重命名|命名已存在！"});
            QCOMPARE(ArchiveTest::allEntries(dcim), entries);
        }
    }

    void deleteOnCardGoesToHomeTrash_data() { addKindColumn(); }

    void deleteOnCardGoesToHomeTrash()
    {
        // A card's files go to the PC's home trash, by copy, with their
        // exact bytes; no trash folder is made on the card.
        FETCH_KIND(volumeKind);
        RealVolume card(volumeKind);
        QVERIFY(makeCamera(card, {"a.jpg", "b.jpg"}));
        const QString dcim = card.mountPoint() + "/DCIM";
        const QByteArray bytes = ArchiveTest::fileBytes(dcim + "/a.jpg");
        QVERIFY(!bytes.isEmpty());
        QVERIFY(QDir(DesktopTrash::trashFolder()).removeRecursively());
        rescan();
        QVERIFY(listCamera(card));
        const QString original = QDir::cleanPath(page->currentFolder() + "/a.jpg");
        ArchiveTest::selectNames(list(), {"a.jpg"});
        call("on_toolButton_del_clicked");
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"b.jpg"});
        // The desktop's thumbnail cache may still be reading the file in the
        // background; a FUSE card keeps it as .fuse_hidden* until it is closed.
        QTRY_COMPARE_WITH_TIMEOUT(ArchiveTest::allEntries(dcim), (QStringList{"b.jpg", "sys.ini"}), 10000);
        // No trash folder on the card (fusefat also lists the volume label).
        QVERIFY(ArchiveTest::allEntries(card.mountPoint()).filter(".Trash").isEmpty());
        QCOMPARE(ArchiveTest::fileBytes(DesktopTrash::trashFolder() + "/files/a.jpg"), bytes);
        const QByteArray info = ArchiveTest::fileBytes(DesktopTrash::trashFolder() + "/info/a.jpg.trashinfo");
        QVERIFY2(info.contains("\nPath=" + QFile::encodeName(original).toPercentEncoding("/") + "\n"),
                 info.constData());
    }

    void killedCardDeleteLeavesNothingPartial_data() { addKindColumn(); }

    void killedCardDeleteLeavesNothingPartial()
    {
        // A delete killed at any moment, then the next start: the trash holds
        // the picture whole, or nothing of it; never a part of one.
        FETCH_KIND(volumeKind);
        RealVolume card(volumeKind);
        QVERIFY(makeCamera(card, {}));
        const QString original = card.mountPoint() + "/DCIM/IR_0001.jpg";
        QByteArray bytes(6 * 1024 * 1024, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131) >> 3);
        const QString files = DesktopTrash::trashFolder() + "/files";
        const QString infos = DesktopTrash::trashFolder() + "/info";
        for (int delayUs : {0, 200, 1000, 3000, 8000, 15000, 30000, 60000, 120000, 250000}) {
            QVERIFY(QDir(DesktopTrash::trashFolder()).removeRecursively());
            // Written anew: fusefat does not truncate a file that is there.
            QFile::remove(original);
            QVERIFY2(FixtureWriter::writeBytes(original, bytes), qPrintable(QString::number(delayUs)));
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                DesktopTrash::copyToTrash(original);
                _exit(0);
            }
            usleep(useconds_t(delayUs));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);

            DesktopTrash::removeLeftovers(&FileOperations::onCameraCard);
            const QString row = QStringLiteral("after %1 us").arg(delayUs);
            const QStringList copies = QDir(files).entryList(QDir::Files | QDir::Hidden);
            const QStringList entries = QDir(infos).entryList({"*.trashinfo"}, QDir::Files | QDir::Hidden);
            QVERIFY2(copies.size() <= 1 && copies.size() == entries.size(), qPrintable(row + ": " + copies.join(',')));
            if (!copies.isEmpty()) {
                QCOMPARE(copies.first() + ".trashinfo", entries.first());
                QVERIFY2(ArchiveTest::fileBytes(files + "/" + copies.first()) == bytes, qPrintable(row));
            }
            // The picture is on the card, or whole in the trash.
            QVERIFY2(QFileInfo::exists(original) || copies.size() == 1, qPrintable(row));
            if (QFileInfo::exists(original))
                QVERIFY2(ArchiveTest::fileBytes(original) == bytes, qPrintable(row));
        }
    }

    void cutOntoItselfUnderOtherSpelling_data() { addKindColumn(); }

    void cutOntoItselfUnderOtherSpelling()
    {
        // The card ignores case: "dcim" is the camera's own DCIM folder, and
        // overwriting there would remove the very file being moved.
        FETCH_KIND(volumeKind);
        RealVolume card(volumeKind);
        if (!card.ignoresCase())
            QSKIP("tmpfs tells DCIM and dcim apart");
        QVERIFY(makeCamera(card, {"x.jpg"}));
        const QString dcim = card.mountPoint() + "/DCIM";
        const QByteArray x = ArchiveTest::fileBytes(dcim + "/x.jpg");
        rescan();
        ArchiveTest::openFolderByDialog(page, card.mountPoint() + "/dcim");
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"x.jpg"});
        QVERIFY(take({"x.jpg"}, true));
        QVERIFY(listCamera(card));
        TestSupport::clickInNextMessageBox("是");
        // "是" leaves the file out: it is the target itself.
        ArchiveTest::ReportCatcher reports("粘贴");
        call("on_toolButton_paste_clicked");
        QCOMPARE(ArchiveTest::fileBytes(dcim + "/x.jpg"), x);
        QCOMPARE(ArchiveTest::allEntries(dcim), (QStringList{"sys.ini", "x.jpg"}));
        QVERIFY(reports.texts.isEmpty());
    }
};

VELK_PRIVATE_MOUNT_TEST_MAIN(TestRealVolumes, NamespaceMarker)

#include "tst_realvolumes.moc"
