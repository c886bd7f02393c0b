#include "testsupport.h"

#include "fileidentity.h"
#include "privatemount.h"
#include "realvolume.h"

#include <QTemporaryDir>

#include <sys/stat.h>

// One file reached by many routes is one file, on the kinds of file
// system a camera card really is (exFAT and FAT32 through FUSE, whose
// drivers number each spelling of a name apart) and on tmpfs, which keeps
// case. Paste and rename decide by these answers whether a file would be
// written onto itself.
namespace {

const char *const NamespaceMarker = "VELK_FILEIDENTITY_NAMESPACE";

enum Route {
    OtherCaseFile,          // DCIM/a.jpg and dcim/A.JPG
    OtherCaseFolder,        // DCIM and dcim
    LinkToFile,             // a link beside the volume to DCIM/a.jpg
    LinkToFolder,           // through a link to the DCIM folder
    LinkToFolderOtherCase,  // through a link to "dcim"
    BindMount,              // DCIM bound to a second place
    MountedTwice,           // the whole volume mounted a second time
    MountedTwiceOtherCase,  // and reached there as dcim/A.JPG
    OtherFile,              // DCIM/b.jpg: same bytes, another file
    Missing                 // DCIM/none.jpg
};

const QByteArray Bytes = "the same bytes in every file";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Undoes a bind mount before its folder goes.
struct BindGuard
{
    QString point;
    ~BindGuard()
    {
        if (!point.isEmpty())
            PrivateMount::unmount(point);
    }
};

} // namespace

class TestFileIdentity : public QObject
{
    Q_OBJECT

private slots:
    void sameFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("same");
        // On tmpfs the other spelling is a file (or folder) of its own.
        const struct
        {
            const char *name;
            Route route;
            bool onTmpfs;
            bool onCard;
        } routes[] = {
            {"other case, file", OtherCaseFile, false, true},
            {"other case, folder", OtherCaseFolder, false, true},
            {"link to the file", LinkToFile, true, true},
            {"link to the folder", LinkToFolder, true, true},
            {"link to the folder, other case", LinkToFolderOtherCase, false, true},
            {"bind mount", BindMount, true, true},
            {"mounted twice", MountedTwice, true, true},
            {"mounted twice, other case", MountedTwiceOtherCase, false, true},
            {"another file, same bytes", OtherFile, false, false},
            {"missing", Missing, false, false},
        };
        for (RealVolume::Kind kind : {RealVolume::Tmpfs, RealVolume::ExFat, RealVolume::Vfat}) {
            for (const auto &route : routes) {
                const bool same = kind == RealVolume::Tmpfs ? route.onTmpfs : route.onCard;
                QTest::newRow(qPrintable(RealVolume::kindName(kind) + ": " + route.name))
                    << int(kind) << int(route.route) << same;
            }
        }
    }

    void sameFile()
    {
        QFETCH(int, kind);
        QFETCH(int, route);
        QFETCH(bool, same);
        const QString why = RealVolume::problem(RealVolume::Kind(kind), NamespaceMarker);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));

        QTemporaryDir beside;
        BindGuard bound;
        RealVolume volume{RealVolume::Kind(kind)};
        QVERIFY2(volume.mount(), qPrintable(volume.error()));
        const QString m = volume.mountPoint();
        QVERIFY(QDir(m).mkpath("DCIM"));
        QVERIFY(writeFile(m + "/DCIM/a.jpg", Bytes));
        QVERIFY(writeFile(m + "/DCIM/b.jpg", Bytes));
        if (!volume.ignoresCase()) {
            QVERIFY(QDir(m).mkpath("dcim"));
            QVERIFY(writeFile(m + "/dcim/A.JPG", Bytes));
        }

        QString a = m + "/DCIM/a.jpg";
        QString b;
        switch (Route(route)) {
        case OtherCaseFile:
            b = m + "/dcim/A.JPG";
            break;
        case OtherCaseFolder:
            a = m + "/DCIM";
            b = m + "/dcim";
            break;
        case LinkToFile:
            b = beside.path() + "/link.jpg";
            QVERIFY(QFile::link(a, b));
            break;
        case LinkToFolder:
            QVERIFY(QFile::link(m + "/DCIM", beside.path() + "/card"));
            b = beside.path() + "/card/a.jpg";
            break;
        case LinkToFolderOtherCase:
            QVERIFY(QFile::link(m + "/dcim", beside.path() + "/card"));
            b = beside.path() + "/card/A.JPG";
            break;
        case BindMount:
            QVERIFY(QDir(beside.path()).mkpath("bound"));
            QVERIFY(PrivateMount::bindMount(m + "/DCIM", beside.path() + "/bound"));
            bound.point = beside.path() + "/bound";
            b = bound.point + "/a.jpg";
            break;
        case MountedTwice:
        case MountedTwiceOtherCase:
            QVERIFY2(volume.mountAgain(beside.path() + "/second"), qPrintable(volume.error()));
            b = beside.path() + (route == MountedTwice ? "/second/DCIM/a.jpg" : "/second/dcim/A.JPG");
            break;
        case OtherFile:
            b = m + "/DCIM/b.jpg";
            break;
        case Missing:
            b = m + "/DCIM/none.jpg";
            break;
        }
        QCOMPARE(FileIdentity::sameFile(a, b), same);
        QCOMPARE(FileIdentity::sameFile(b, a), same);
        // Whatever the route, a file is itself.
        QVERIFY(FileIdentity::sameFile(a, a));
    }

    void caseRuleOfVolume_data()
    {
        QTest::addColumn<int>("kind");
        for (RealVolume::Kind kind : {RealVolume::Tmpfs, RealVolume::ExFat, RealVolume::Vfat})
            QTest::newRow(qPrintable(RealVolume::kindName(kind))) << int(kind);
    }

    void caseRuleOfVolume()
    {
        // exfat-fuse shows only "fuseblk" and its device in the mount
        // table, as ntfs-3g (which keeps case) does: its rule is probed.
        QFETCH(int, kind);
        const QString why = RealVolume::problem(RealVolume::Kind(kind), NamespaceMarker);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        RealVolume volume{RealVolume::Kind(kind)};
        QVERIFY2(volume.mount(), qPrintable(volume.error()));
        const QString m = volume.mountPoint();
        QVERIFY(QDir(m).mkpath("DCIM/Sub"));
        QVERIFY(writeFile(m + "/DCIM/Sub/x.jpg", Bytes));
        QCOMPARE(FileIdentity::ignoresCase(m + "/DCIM/Sub/x.jpg"), volume.ignoresCase());
        QCOMPARE(FileIdentity::ignoresCase(m), volume.ignoresCase());
        // A name taken under another spelling is taken.
        QCOMPARE(FileIdentity::nameTaken(m + "/dcim/sub/X.JPG"), volume.ignoresCase());

        // fusefat run by hand names itself in the mount table.
        if (volume.kind() == RealVolume::Vfat) {
            QTemporaryDir beside;
            QVERIFY2(volume.mountAgain(beside.path() + "/byHand", false), qPrintable(volume.error()));
            const QString byHand = beside.path() + "/byHand";
            QVERIFY(FileIdentity::ignoresCase(byHand + "/DCIM/Sub/x.jpg"));
            QVERIFY(FileIdentity::sameFile(byHand + "/DCIM/Sub/x.jpg", byHand + "/dcim/sub/X.JPG"));
            volume.unmount();
        }
    }

    void nameTaken_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("taken");
        QTest::newRow("file") << "file" << true;
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("link to a file") << "linkToFile" << true;
        QTest::newRow("link to a folder") << "linkToFolder" << true;
        QTest::newRow("dangling link") << "dangling" << true;
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("nothing") << "nothing" << false;
    }

    void nameTaken()
    {
        QFETCH(QString, entry);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString d = dir.path();
        QVERIFY(writeFile(d + "/file", Bytes));
        QVERIFY(QDir(d).mkpath("folder"));
        QVERIFY(QFile::link(d + "/file", d + "/linkToFile"));
        QVERIFY(QFile::link(d + "/folder", d + "/linkToFolder"));
        QVERIFY(QFile::link(d + "/gone", d + "/dangling"));
        QCOMPARE(::mkfifo(QFile::encodeName(d + "/fifo").constData(), 0600), 0);
        QCOMPARE(FileIdentity::nameTaken(d + "/" + entry), taken);
        QCOMPARE(FileIdentity::isRegularFile(d + "/" + entry), entry == "file" || entry == "linkToFile");
    }
};

VELK_PRIVATE_MOUNT_TEST_MAIN(TestFileIdentity, NamespaceMarker)

#include "tst_fileidentity.moc"
