/*
 * Checks FolderListing::list against real files made in one temporary directory: which names a
 * listing keeps, in what order, when it opens files and when it stops. Each test builds its own
 * subfolder with folder(), which empties it first, then fills it through FixtureWriter or raw
 * system calls and compares the listed file names with an expected list. init() clears the
 * listing's cache before every test function and data row, so counts of opened files start from
 * nothing. A third argument of true adds videos and bitmaps to the listing, and the second
 * argument takes a cancel flag.
 */
#include "testsupport.h"

#include "fixturewriter.h"
#include "folderlisting.h"

#include <QtConcurrent>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Fixed UTC reference for modification times; tests add seconds to it so that the order of times
// is known exactly.
const QDateTime BaseTime = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

// Builds the spec of a small camera picture with a default capture time of 1600000000000 ms and
// camera type Q4815, the type every listed entry is expected to carry. Tests change the time to
// control order and change the type to make a picture the listing rejects.
FixtureWriter::CameraPictureSpec picture(qint64 captureTimeMs = Q_INT64_C(1600000000000),
                                         const QByteArray &type = "Q4815")
{
    FixtureWriter::CameraPictureSpec spec;
    spec.previewSize = QSize(32, 24);
    spec.photoSize = QSize(16, 12);
    spec.captureTimeMs = captureTimeMs;
    spec.cameraType = type;
    return spec;
}

// Changes only the modification time; the file is opened read-write because
// QFileDevice::setFileTime works on an open file. Returns false if either step fails.
bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// File names in the listing's own order, so comparing with a QStringList checks order as well as
// membership.
QStringList names(const FolderListing::Result &result)
{
    QStringList list;
    for (const FileEntry &entry : result.entries)
        list << entry.info.fileName();
    return list;
}

// Makes a named pipe readable and writable by the owner; true only when mkfifo succeeds.
bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Leaves a Unix-domain socket file at path by binding a socket and closing it. Paths whose encoded
// length reaches sizeof(sun_path) are refused, so the zero-initialized address keeps a terminating
// zero byte.
bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray local = QFile::encodeName(path);
    if (fd < 0 || size_t(local.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, local.constData(), size_t(local.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

// Creates a symbolic link named link that points at target; the target need not exist, which the
// dangling-link row relies on.
bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

} // namespace

// The folder listing of the archive page, without any widget.
class TestFolderListing : public QObject
{
    Q_OBJECT

private:
    // Shared by every test of the run; folder() reuses and clears subfolders of it.
    QTemporaryDir dir;

    // Returns dir/name after removing whatever an earlier data row left there and creating it
    // again, so each row lists only the files it wrote itself.
    QString folder(const QString &name) const
    {
        const QString path = dir.path() + "/" + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

private slots:
    // Runs before each test function and each data row; without it, cached reads from earlier rows
    // would lower filesOpened and hide changed files.
    void init() { FolderListing::clearCache(); }

    // Each row writes one file of the given kind under name and says whether the plain listing
    // keeps it. a.JPG and a.jpeg drop out while a.jpg.JPG stays, hidden names drop out, camera
    // types Q4816 and Q48150 drop out, and a link counts only when it leads to a camera picture.
    void filter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("listed");
        QTest::newRow("camera picture") << "a.jpg" << "camera" << true;
        QTest::newRow("upper-case extension") << "a.JPG" << "camera" << false;
        QTest::newRow(".jpeg") << "a.jpeg" << "camera" << false;
        QTest::newRow(".jpg inside, upper-case extension") << "a.jpg.JPG" << "camera" << true;
        QTest::newRow("hidden") << ".a.jpg" << "camera" << false;
        QTest::newRow("another camera type") << "a.jpg" << "Q4816" << false;
        QTest::newRow("camera type with a longer name") << "a.jpg" << "Q48150" << false;
        QTest::newRow("plain JPEG") << "a.jpg" << "plain" << false;
        QTest::newRow("empty file") << "a.jpg" << "empty" << false;
        QTest::newRow("folder") << "a.jpg" << "folder" << false;
        QTest::newRow("link to a camera picture") << "a.jpg" << "link" << true;
        QTest::newRow("dangling link") << "a.jpg" << "dangling" << false;
    }

    void filter()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, listed);
        const QString path = folder("filter");
        const QString file = path + "/" + name;
        // Kinds starting with Q are camera pictures of that camera type with capture time 0. The
        // link row writes its target outside the listed folder, so only the link itself can
        // appear.
        if (kind == "camera") {
            QVERIFY(FixtureWriter::writeCameraPicture(file, picture()));
        } else if (kind.startsWith("Q")) {
            QVERIFY(FixtureWriter::writeCameraPicture(file, picture(0, kind.toLatin1())));
        } else if (kind == "plain") {
            QVERIFY(FixtureWriter::writeBytes(file, FixtureWriter::makeJpeg(QSize(32, 24))));
        } else if (kind == "empty") {
            QVERIFY(FixtureWriter::writeBytes(file, QByteArray()));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == "link") {
            QVERIFY(FixtureWriter::writeCameraPicture(dir.path() + "/target.bin", picture()));
            QVERIFY(makeLink(dir.path() + "/target.bin", file));
        } else if (kind == "dangling") {
            QVERIFY(makeLink(dir.path() + "/nothing-here", file));
        }
        const FolderListing::Result result = FolderListing::list(path);
        QCOMPARE(names(result), listed ? QStringList{name} : QStringList());
        // For a listed link, absoluteFilePath must be the link's own path in the folder, not the
        // path of the target outside it.
        if (listed) {
            QCOMPARE(result.entries.first().cameraType, QString("Q4815"));
            QCOMPARE(result.entries.first().info.absoluteFilePath(), file);
        }
    }

    // Order is capture time newest first, then modification time newest first, then name in
    // QString order. In the second row b.jpg wins the tie at capture 5 with modification 3; B.jpg,
    // a.jpg and c.jpg share modification 2 and sort by name, upper-case B before lower-case a;
    // z.jpg, at capture 4, comes last. In the third row clip.avi.jpg has capture 99 but still ends
    // after x.jpg, which has capture 1.
    void order_data()
    {
        // name, capture time (s after 1600000000), modification (s after BaseTime)
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("captureOffsets");
        QTest::addColumn<QList<int>>("modifiedOffsets");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("capture time, not modification")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QList<int>{10, 30, 20} << QList<int>{3, 2, 1}
            << QStringList{"b.jpg", "c.jpg", "a.jpg"};
        QTest::newRow("equal capture times: newest modification first, then by name")
            << QStringList{"c.jpg", "b.jpg", "B.jpg", "a.jpg", "z.jpg"} << QList<int>{5, 5, 5, 5, 4}
            << QList<int>{2, 3, 2, 2, 9} << QStringList{"b.jpg", "B.jpg", "a.jpg", "c.jpg", "z.jpg"};
        QTest::newRow("avi in the name sorts with capture time 0")
            << QStringList{"clip.avi.jpg", "x.jpg"} << QList<int>{99, 1} << QList<int>{5, 1}
            << QStringList{"x.jpg", "clip.avi.jpg"};
    }

    void order()
    {
        QFETCH(QStringList, files);
        QFETCH(QList<int>, captureOffsets);
        QFETCH(QList<int>, modifiedOffsets);
        QFETCH(QStringList, expected);
        const QString path = folder("order");
        for (int i = 0; i < files.size(); ++i) {
            const QString file = path + "/" + files.at(i);
            // Capture time is given in milliseconds, so offset 30 becomes 1600000030000.
            QVERIFY(FixtureWriter::writeCameraPicture(
                file, picture((Q_INT64_C(1600000000) + captureOffsets.at(i)) * 1000)));
            // Set after writing, since writing the file would reset its modification time.
            QVERIFY(setModified(file, BaseTime.addSecs(modifiedOffsets.at(i))));
        }
        QCOMPARE(names(FolderListing::list(path)), expected);
    }

    // The camera's videos and bitmaps, when asked for: which names, which kind.
    void videoAndBitmapNames_data()
    {
        // kind is the FileEntry kind as an int, or -1 when even the listing with videos and
        // bitmaps must leave the file out. The rows mirror the picture rows: a.avi.AVI counts as a
        // video while CLIP.AVI and clip.avi.txt do not, and a name ending in .jpg stays a camera
        // picture even with .avi inside it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("make");
        QTest::addColumn<int>("kind"); // -1: not listed
        QTest::newRow("video") << "clip.avi" << "video" << int(VideoFile);
        QTest::newRow("bitmap") << "shot.bmp" << "bitmap" << int(BitmapFile);
        QTest::newRow("bitmap of another program") << "other.bmp" << "plain bmp" << int(BitmapFile);
        QTest::newRow("upper-case video") << "CLIP.AVI" << "video" << -1;
        QTest::newRow("avi inside, upper-case extension") << "a.avi.AVI" << "video" << int(VideoFile);
        QTest::newRow("jpg before avi is a video") << "a.jpg.avi" << "video" << int(VideoFile);
        QTest::newRow("hidden") << ".clip.avi" << "video" << -1;
        QTest::newRow("another extension") << "clip.avi.txt" << "video" << -1;
        QTest::newRow("folder") << "dir.avi" << "folder" << -1;
        QTest::newRow("FIFO") << "pipe.bmp" << "fifo" << -1;
        QTest::newRow("avi inside a picture's name stays a picture") << "clip.avi.jpg" << "picture" << int(CameraPicture);
    }

    void videoAndBitmapNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, make);
        QFETCH(int, kind);
        const QString path = folder("kinds");
        const QString file = path + "/" + name;
        if (make == "video")
            QVERIFY(FixtureWriter::writeVideo(file));
        else if (make == "bitmap")
            QVERIFY(FixtureWriter::writeBitmap(file));
        else if (make == "plain bmp")
            QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(file, "BMP"));
        else if (make == "folder")
            QVERIFY(QDir().mkpath(file));
        else if (make == "fifo")
            QVERIFY(makeFifo(file));
        else
            QVERIFY(FixtureWriter::writeCameraPicture(file, picture()));

        // The file is listed twice. Without the option only a camera picture may appear; with it,
        // the named kind must appear, and each listed entry must report camera type Q4815, videos
        // and bitmaps included.
        QCOMPARE(names(FolderListing::list(path)), make == "picture" ? QStringList{name} : QStringList());
        const FolderListing::Result result = FolderListing::list(path, nullptr, true);
        QCOMPARE(names(result), kind < 0 ? QStringList() : QStringList{name});
        if (kind >= 0) {
            QCOMPARE(int(result.entries.first().kind), kind);
            QCOMPARE(result.entries.first().cameraType, QString("Q4815"));
        }
    }

    // Pictures by capture time, bitmaps by theirs, videos by their
    // modification time read as wall-clock time: all on one time line.
    void videosAndBitmapsOrder_data()
    {
        // name, seconds after 1600000000 (a bitmap's or a picture's capture
        // time; for a video its modification time, wall clock)
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QStringList>("expected");
        // Expected order is by offset, descending, whatever the kind: 40, 30, 20, 10, 5 gives
        // w.avi, p1.jpg, v.avi, b.bmp, p2.jpg.
        QTest::newRow("interleaved")
            << QStringList{"p1.jpg", "v.avi", "b.bmp", "p2.jpg", "w.avi"} << QList<int>{30, 20, 10, 5, 40}
            << QStringList{"w.avi", "p1.jpg", "v.avi", "b.bmp", "p2.jpg"};
        QTest::newRow("bitmaps by capture time, not by name")
            << QStringList{"a.bmp", "b.bmp", "c.bmp"} << QList<int>{1, 3, 2}
            << QStringList{"b.bmp", "c.bmp", "a.bmp"};
        QTest::newRow("videos by modification time")
            << QStringList{"a.avi", "b.avi"} << QList<int>{100, 200} << QStringList{"b.avi", "a.avi"};
    }

    void videosAndBitmapsOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(QList<int>, offsets);
        QFETCH(QStringList, expected);
        const QString path = folder("mixed");
        // The UTC instant 1600000000 seconds after the epoch; each video's offset is added to it.
        const QDateTime epoch = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
        for (int i = 0; i < files.size(); ++i) {
            const QString file = path + "/" + files.at(i);
            const qint64 seconds = 1600000000 + offsets.at(i);
            if (file.endsWith(".jpg")) {
                QVERIFY(FixtureWriter::writeCameraPicture(file, picture(seconds * 1000)));
            } else if (file.endsWith(".bmp")) {
                FixtureWriter::BitmapSpec spec;
                spec.captureTimeSeconds = seconds;
                QVERIFY(FixtureWriter::writeBitmap(file, spec));
            } else {
                QVERIFY(FixtureWriter::writeVideo(file));
                // The camera's clock on the local clock of the card.
                const QDateTime wall = epoch.addSecs(offsets.at(i));
                // The UTC date and time fields are reused as local time, so the file's
                // modification time reads on the local clock as the camera's wall-clock time. The
                // listing has to read it back that way for videos to fall between the pictures.
                QVERIFY(setModified(file, QDateTime(wall.date(), wall.time(), Qt::LocalTime)));
            }
            // Modification times against the capture order.
            if (!file.endsWith(".avi"))
                QVERIFY(setModified(file, BaseTime.addSecs(-offsets.at(i))));
        }
        QCOMPARE(names(FolderListing::list(path, nullptr, true)), expected);
    }

    // With the option off the listing is exactly the pictures' listing.
    void optionOffListsPicturesOnly()
    {
        const QString path = folder("off");
        // Five pictures whose capture times repeat 0, 1, 2, 0, 1 seconds after 1600000000 and
        // whose modification times all differ, so ties are broken by modification time.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(FixtureWriter::writeCameraPicture(QString("%1/p%2.jpg").arg(path).arg(i),
                                                      picture(Q_INT64_C(1600000000000) + (i % 3) * 1000)));
            QVERIFY(setModified(QString("%1/p%2.jpg").arg(path).arg(i), BaseTime.addSecs(i)));
        }
        // With avi inside its name, this file must still be listed as a picture while the option
        // is off.
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/clip.avi.jpg", picture()));
        const FolderListing::Result before = FolderListing::list(path);
        QCOMPARE(before.entries.size(), 6);
        QVERIFY(FixtureWriter::writeVideo(path + "/v.avi"));
        QVERIFY(FixtureWriter::writeBitmap(path + "/b.bmp"));
        // Clearing the cache makes the second listing read everything again; an unchanged
        // filesOpened then shows that the new video and bitmap were not opened at all.
        FolderListing::clearCache();
        const FolderListing::Result after = FolderListing::list(path);
        QCOMPARE(names(after), names(before));
        QCOMPARE(after.filesOpened, before.filesOpened);
        for (const FileEntry &entry : after.entries)
            QCOMPARE(int(entry.kind), int(CameraPicture));
        // With the option on: six pictures plus the video and the bitmap.
        QCOMPARE(FolderListing::list(path, nullptr, true).entries.size(), 8);
    }

    // Large enough to be read on several threads: the order is still the
    // capture order, ties resolved as in a small folder.
    void orderOfALargeFolder()
    {
        const QString path = folder("large");
        const int count = 300;
        QStringList expected;
        QByteArray bytes = FixtureWriter::cameraPictureBytes(picture());
        // Position, counted from the end of the fixture bytes, where the test overwrites a
        // big-endian 64-bit capture time in milliseconds. Every file is the same picture with only
        // that field changed.
        const int timeAt = bytes.size() - 4 - 48;
        for (int i = 0; i < count; ++i) {
            // Every tenth picture shares its capture time with the next one.
            const int capture = (i * 7919) % count / 2 * 2;
            qToBigEndian<qint64>(Q_INT64_C(1600000000000) + capture * 1000,
                                 reinterpret_cast<uchar *>(bytes.data()) + timeAt);
            const QString name = QString("p%1.jpg").arg(i, 3, 10, QChar('0'));
            QVERIFY(FixtureWriter::writeBytes(path + "/" + name, bytes));
            // Modification times cycle through seven values, so some pairs with equal capture
            // times also tie on modification and fall back to name order.
            QVERIFY(setModified(path + "/" + name, BaseTime.addSecs(i % 7)));
        }
        // The expected order, built separately with the same rule: capture descending,
        // modification descending, name ascending.
        struct Key
        {
            int capture;
            int modified;
            QString name;
        };
        QVector<Key> keys;
        for (int i = 0; i < count; ++i)
            keys.append({(i * 7919) % count / 2 * 2, i % 7, QString("p%1.jpg").arg(i, 3, 10, QChar('0'))});
        std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
            if (a.capture != b.capture)
                return a.capture > b.capture;
            if (a.modified != b.modified)
                return a.modified > b.modified;
            return a.name < b.name;
        });
        for (const Key &key : qAsConst(keys))
            expected << key.name;
        // The trailing slash must change neither names nor count; filesOpened equal to 300 shows
        // that each file was read once on the cleared cache.
        const FolderListing::Result result = FolderListing::list(path + "/");
        QCOMPARE(result.filesOpened, count);
        QCOMPARE(names(result), expected);
    }

    // Opening a FIFO for reading blocks until a writer comes; a socket or a
    // device is no picture either. None of them is even opened.
    void specialFilesSkippedWithoutOpening()
    {
        const QString path = folder("special");
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/good.jpg", picture()));
        // The FIFO, the socket and both links all end in .jpg, so only their file type, seen
        // through a link as well, can keep them out.
        QVERIFY(makeFifo(path + "/fifo.jpg"));
        QVERIFY(makeSocket(path + "/socket.jpg"));
        QVERIFY(makeFifo(dir.path() + "/elsewhere-fifo"));
        QVERIFY(makeLink(dir.path() + "/elsewhere-fifo", path + "/link-to-fifo.jpg"));
        QVERIFY(makeLink("/dev/zero", path + "/link-to-device.jpg"));

        QFutureWatcher<FolderListing::Result> watcher;
        QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
        // The listing runs on a pool thread so that a blocking open cannot stop the test's own
        // thread; the finished signal is awaited for up to 10 seconds.
        watcher.setFuture(QtConcurrent::run([path]() { return FolderListing::list(path); }));
        if (!finished.wait(10000)) {
            // Give the blocked open a writer, so the test ends instead of hanging.
            for (const QString &fifo : {path + "/fifo.jpg", dir.path() + "/elsewhere-fifo"})
                ::close(::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK));
            watcher.waitForFinished();
            QFAIL("the listing blocked on a special file");
        }
        const FolderListing::Result result = watcher.result();
        QCOMPARE(names(result), QStringList{"good.jpg"});
        // One opened file: none of the special files, and neither target of the two links, was
        // opened.
        QCOMPARE(result.filesOpened, 1);
    }

    // What was read of a file is kept for the run: listing an unchanged
    // folder again opens none of its files; a changed size or time reads
    // the file again.
    void unchangedFilesAreNotOpenedAgain()
    {
        const QString path = folder("again");
        for (const QString &name : {"a.jpg", "b.jpg", "c.jpg"})
            QVERIFY(FixtureWriter::writeCameraPicture(path + "/" + name, picture()));
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/foreign.jpg", picture(0, "Q4816")));
        QVERIFY(FixtureWriter::writeBytes(path + "/plain.jpg", FixtureWriter::makeJpeg(QSize(8, 8))));
        const QString b = path + "/b.jpg";
        QVERIFY(setModified(b, BaseTime));

        FolderListing::Result result = FolderListing::list(path);
        // All five files are read the first time, including foreign.jpg and plain.jpg, which are
        // then left out.
        QCOMPARE(result.filesOpened, 5);
        QCOMPARE(names(result).size(), 3);
        result = FolderListing::list(path);
        // The second listing opens nothing, so rejected files are remembered as well as listed
        // ones.
        QCOMPARE(result.filesOpened, 0);
        QCOMPARE(names(result).size(), 3);

        // Other content of the same size and time: the listing cannot tell,
        // which shows it did not read the file.
        const QByteArray foreign = FixtureWriter::cameraPictureBytes(picture(0, "Q4816"));
        // Holds because a Q4816 picture has the same size as a Q4815 one of the same spec; with a
        // different size the cache would read b again.
        QCOMPARE(foreign.size(), int(QFileInfo(b).size()));
        QVERIFY(FixtureWriter::writeBytes(b, foreign));
        // Writing changed the modification time, so it is set back to the value the cache holds.
        QVERIFY(setModified(b, BaseTime));
        result = FolderListing::list(path);
        QCOMPARE(result.filesOpened, 0);
        QVERIFY(names(result).contains("b.jpg"));

        // A new modification time: read again, and left out now.
        QVERIFY(setModified(b, BaseTime.addSecs(1)));
        result = FolderListing::list(path);
        // Only b.jpg is read again; it is now seen as Q4816 and dropped.
        QCOMPARE(result.filesOpened, 1);
        QVERIFY(!names(result).contains("b.jpg"));

        // A new size with the old time: read again too.
        auto larger = picture(Q_INT64_C(1700000000000));
        larger.previewSize = QSize(64, 48);
        QVERIFY(FixtureWriter::writeCameraPicture(b, larger));
        QVERIFY(QFileInfo(b).size() != foreign.size());
        QVERIFY(setModified(b, BaseTime.addSecs(1)));
        result = FolderListing::list(path);
        QCOMPARE(result.filesOpened, 1);
        // Capture time 1700000000000 ms is later than the others' 1600000000000, so b.jpg comes
        // first.
        QCOMPARE(names(result).first(), QString("b.jpg"));
    }

    void cancelledListingStops()
    {
        const QString path = folder("cancel");
        const QString first = path + "/p000.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(first, picture()));
        // 199 hard links to the first file give 200 names that take no more space than one
        // picture.
        for (int i = 1; i < 200; ++i)
            QCOMPARE(::link(QFile::encodeName(first).constData(),
                            QFile::encodeName(path + QString("/p%1.jpg").arg(i, 3, 10, QChar('0'))).constData()),
                     0);
        // Set before the call, so the listing must report cancellation without opening any file.
        const std::atomic_bool cancel(true);
        const FolderListing::Result result = FolderListing::list(path, &cancel);
        QVERIFY(result.cancelled);
        QVERIFY(result.entries.isEmpty());
        QCOMPARE(result.filesOpened, 0);
    }
};

VELK_TEST_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
