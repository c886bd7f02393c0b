#include "testsupport.h"

#include "archivetesthelpers.h"
#include "privatemount.h"
#include "realvolume.h"

#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>

// The camera-volume cases on the kinds of file system a camera card really
// is (exFAT, FAT32 through FUSE) as well as on tmpfs.
namespace {

const char *const NamespaceMarker = "VELK_REALVOLUMES_NAMESPACE";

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

} // namespace

class TestRealVolumes : public QObject
{
    Q_OBJECT

private slots:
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
};

VELK_PRIVATE_MOUNT_TEST_MAIN(TestRealVolumes, NamespaceMarker)

#include "tst_realvolumes.moc"
