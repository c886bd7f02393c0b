/*
 * Tests how thumbnails go through the shared desktop cache: where entries live and how they are
 * named, how they are written, when an entry is trusted or decoded again, and the fail entries
 * kept for files that cannot be decoded. initTestCase points XDG_CACHE_HOME at a temporary folder,
 * so every later test reads and writes there. init waits for background cache writes and clears
 * the in-memory cache, so what one test leaves behind cannot serve the next. The tests read
 * ThumbnailMaker::decodeCount before and after a request to tell a decode apart from a cache hit.
 */
#include "testsupport.h"

#include "fixturewriter.h"
#include "thumbnailcache.h"
#include "thumbnailmaker.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A camera picture with the given preview size and a small photo part. The default 640 x 480
// preview fits the 160 x 120 list size exactly.
FixtureWriter::CameraPictureSpec picture(QSize previewSize = QSize(640, 480))
{
    FixtureWriter::CameraPictureSpec spec;
    spec.previewSize = previewSize;
    spec.photoSize = QSize(16, 12);
    return spec;
}

// Whole seconds, the unit written into and compared with Thumb::MTime.
qint64 mtimeSecs(const QString &path)
{
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

// Returns the permission bits alone, or -1 when stat fails, so a missing file fails the 0600 and
// 0700 checks.
int mode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

QString text(const QString &png, const char *key)
{
    return QImage(png).text(QString::fromLatin1(key));
}

// The keys of the uncompressed text chunks of a PNG, in file order.
QStringList plainTextKeys(const QString &png)
{
    QFile file(png);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringList keys;
    // Skips the 8-byte PNG signature. Each chunk is a 4-byte big-endian length, a 4-byte type, the
    // data and a 4-byte CRC, hence the step of 12 + length. The key ends at the first NUL. The
    // loop stops at the first IDAT, so only text chunks placed before the pixel data are returned.
    for (int at = 8; at + 8 <= bytes.size();) {
        const int length = int(qFromBigEndian<quint32>(bytes.constData() + at));
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "tEXt")
            keys << QString::fromLatin1(bytes.mid(at + 8, length).split('\0').value(0));
        if (type == "IDAT")
            break;
        at += 12 + length;
    }
    return keys;
}

// A thumbnail as a file manager would have written it.
bool writeForeignEntry(const QString &picturePath, const QString &uri, qint64 mtime, QColor colour)
{
    // Uses the same 256 x 192 size as the program's own large entries. Whether the program accepts
    // the entry depends only on the URI and MTime given here.
    QImage image(256, 192, QImage::Format_RGB32);
    image.fill(colour);
    image.setText("Thumb::URI", uri);
    image.setText("Thumb::MTime", QString::number(mtime));
    const QString entry = ThumbnailCache::largePath(picturePath);
    return QDir().mkpath(QFileInfo(entry).path()) && image.save(entry, "png");
}

bool isPlaceholder(const QImage &image)
{
    return image == ThumbnailMaker::placeholderImage();
}

} // namespace

// The desktop's shared thumbnail cache, as the archive list uses it.
class TestThumbnailCache : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir cacheHome;
    QTemporaryDir dir;

    // The same name is reused across data rows, so any earlier content is removed first and each
    // test starts with an empty folder.
    QString folder(const QString &name) const
    {
        const QString path = dir.path() + "/" + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(cacheHome.isValid() && dir.isValid());
        // With XDG_CACHE_HOME unset the folder falls back to the home cache. Once it is set, every
        // later test uses the temporary folder, which lives as long as the test object.
        qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(ThumbnailCache::cacheFolder(), QDir::homePath() + "/.cache/thumbnails");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
        QCOMPARE(ThumbnailCache::cacheFolder(), cacheHome.path() + "/thumbnails");
    }

    void init()
    {
        // Writes queued by the previous test finish before the memory cache is cleared, so they
        // cannot land in the middle of this test.
        ThumbnailMaker::waitForCacheWrites();
        ThumbnailMaker::clearMemoryCache();
    }

    void fileUri_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("uri");
        QTest::newRow("plain") << "/home/jens/photos/me.png" << QByteArray("file:///home/jens/photos/me.png");
        // Rows show which characters are percent-encoded in the URI and which are kept; non-ASCII
        // characters are encoded as their UTF-8 bytes.
        QTest::newRow("space") << "/tmp/a b/c.jpg" << QByteArray("file:///tmp/a%20b/c.jpg");
        QTest::newRow("non-ASCII, as UTF-8")
            << QString::fromUtf8("/tmp/热像/ü.jpg") << QByteArray("file:///tmp/%E7%83%AD%E5%83%8F/%C3%BC.jpg");
        QTest::newRow("kept as they are") << "/t/a+b,c=d@e&f'g(h)i!j$k*l:m~n-o_p.jpg"
                                          << QByteArray("file:///t/a+b,c=d@e&f'g(h)i!j$k*l:m~n-o_p.jpg");
        QTest::newRow("escaped") << "/t/%#?;[]^`{|}\"<>\\.jpg"
                                 << QByteArray("file:///t/%25%23%3F%3B%5B%5D%5E%60%7B%7C%7D%22%3C%3E%5C.jpg");
    }

    void fileUri()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, uri);
        QCOMPARE(ThumbnailCache::fileUri(path), uri);
    }

    void entryNames()
    {
        // The example of the thumbnail standard.
        const QString path = "/home/jens/photos/me.png";
        // The large and fail entries share the file name derived from the picture's URI. Fail
        // entries sit in a folder of the program's own under fail.
        QCOMPARE(ThumbnailCache::largePath(path),
                 cacheHome.path() + "/thumbnails/large/c6ee772d9e49320e97ec29a7eb5b1697.png");
        QCOMPARE(ThumbnailCache::failPath(path),
                 cacheHome.path() + "/thumbnails/fail/VELKThermalCamera/c6ee772d9e49320e97ec29a7eb5b1697.png");
    }

    void decodedPictureIsStored()
    {
        const QString path = folder("store") + "/p.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(path, picture()));
        // Emptying the cache forces a decode, so the entry checked below must be this test's own
        // write.
        QDir(cacheHome.path() + "/thumbnails").removeRecursively();
        const QImage shown = ThumbnailMaker::image(path, 0);
        // The list shows 160 x 120 while the stored entry is 256 x 192: the cache keeps the larger
        // size.
        QCOMPARE(shown.size(), QSize(160, 120));
        QVERIFY(ThumbnailMaker::waitForCacheWrites(10000));

        const QString entry = ThumbnailCache::largePath(path);
        QCOMPARE(QImage(entry).size(), QSize(256, 192));
        QCOMPARE(text(entry, "Thumb::URI"), QString("file://" + path));
        QCOMPARE(text(entry, "Thumb::MTime"), QString::number(mtimeSecs(path)));
        // The order of the text chunks is fixed, and all of them come before the pixel data.
        QCOMPARE(plainTextKeys(entry),
                 (QStringList{"Thumb::URI", "Thumb::MTime", "Thumb::Size", "Software"}));
        QCOMPARE(mode(entry), 0600);
        QCOMPARE(mode(cacheHome.path() + "/thumbnails"), 0700);
        QCOMPARE(mode(cacheHome.path() + "/thumbnails/large"), 0700);
        // Nothing else: no temporary file left behind.
        QCOMPARE(QDir(cacheHome.path() + "/thumbnails/large").entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(entry).fileName()});
        // With the picture's current mtime, load returns the stored entry.
        QVERIFY(ThumbnailCache::load(path, mtimeSecs(path)).size() == QSize(256, 192));
    }

    // A reader never sees half an entry: the new one is written beside the
    // old and renamed over it, so the old file's content stays whole.
    void storeReplacesAtomically()
    {
        const QString path = folder("atomic") + "/p.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(path, picture()));
        QImage red(64, 48, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The mtime passed to store is what load later compares: after the second store, 200 finds
        // blue and 100 finds nothing.
        QVERIFY(ThumbnailCache::store(path, 100, red));
        const QString entry = ThumbnailCache::largePath(path);
        const QString kept = dir.path() + "/kept.png";
        QFile::remove(kept);
        // The hard link keeps the first entry's inode reachable. A write in place would change the
        // bytes read through kept, while a rename over the entry leaves them as they were.
        QCOMPARE(::link(QFile::encodeName(entry).constData(), QFile::encodeName(kept).constData()), 0);
        QFile oldFile(kept);
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        const QByteArray before = oldFile.readAll();

        QImage blue(64, 48, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(ThumbnailCache::store(path, 200, blue));
        oldFile.seek(0);
        QCOMPARE(oldFile.readAll(), before);
        QCOMPARE(ThumbnailCache::load(path, 200).pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(ThumbnailCache::load(path, 100).isNull());
        QCOMPARE(mode(entry), 0600);
    }

    void desktopEntryIsUsed()
    {
        const QString path = folder("desktop") + "/p.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(path, picture()));
        // A foreign entry with the right URI and mtime, which the program must accept as it is.
        QVERIFY(writeForeignEntry(path, "file://" + path, mtimeSecs(path), Qt::red));
        QFile entry(ThumbnailCache::largePath(path));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray bytes = entry.readAll();

        const int decodes = ThumbnailMaker::decodeCount();
        const QImage shown = ThumbnailMaker::image(path, 0);
        // No decode happened: the red entry was scaled down to the list size and shown.
        QCOMPARE(ThumbnailMaker::decodeCount(), decodes);
        QCOMPARE(shown.size(), QSize(160, 120));
        QCOMPARE(shown.pixelColor(80, 60), QColor(Qt::red));
        QVERIFY(ThumbnailMaker::waitForCacheWrites(10000));
        entry.seek(0);
        // A valid foreign entry is not rewritten by the program.
        QCOMPARE(entry.readAll(), bytes);
    }

    void staleEntryIsDecodedAgain_data()
    {
        QTest::addColumn<int>("mtimeShift");
        QTest::addColumn<QString>("uriSuffix");
        // Either a picture mtime one second later than the entry's or a URI naming another file
        // makes the entry stale.
        QTest::newRow("picture changed since") << -1 << "";
        QTest::newRow("entry of another file") << 0 << "x";
    }

    void staleEntryIsDecodedAgain()
    {
        QFETCH(int, mtimeShift);
        QFETCH(QString, uriSuffix);
        const QString path = folder("stale") + "/p.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(path, picture()));
        QVERIFY(writeForeignEntry(path, "file://" + path + uriSuffix, mtimeSecs(path) + mtimeShift, Qt::red));

        const int decodes = ThumbnailMaker::decodeCount();
        const QImage shown = ThumbnailMaker::image(path, 0);
        // Exactly one decode. Its result then replaces the foreign entry with the right MTime and
        // URI.
        QCOMPARE(ThumbnailMaker::decodeCount(), decodes + 1);
        QVERIFY(shown.pixelColor(80, 60) != QColor(Qt::red));
        QVERIFY(ThumbnailMaker::waitForCacheWrites(10000));
        const QString entry = ThumbnailCache::largePath(path);
        QCOMPARE(text(entry, "Thumb::MTime"), QString::number(mtimeSecs(path)));
        QCOMPARE(text(entry, "Thumb::URI"), QString("file://" + path));
    }

    // The list keeps a thumbnail in memory too; a changed picture must not
    // be shown from there either.
    void changedPictureIsDecodedAgain()
    {
        const QString path = folder("changed") + "/p.jpg";
        auto spec = picture();
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        // The first request decodes and stores; the second is served from memory without a decode.
        ThumbnailMaker::image(path, 0);
        QVERIFY(ThumbnailMaker::waitForCacheWrites(10000));
        int decodes = ThumbnailMaker::decodeCount();
        ThumbnailMaker::image(path, 0);
        QCOMPARE(ThumbnailMaker::decodeCount(), decodes);

        // New preview content. The mtime is then pushed 5 seconds ahead, so it differs in whole
        // seconds even if the rewrite happened within the same second.
        spec.previewJpeg = FixtureWriter::makeJpeg(QSize(640, 480), 7);
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QFileInfo(path).lastModified().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        decodes = ThumbnailMaker::decodeCount();
        const QImage shown = ThumbnailMaker::image(path, 0);
        QCOMPARE(ThumbnailMaker::decodeCount(), decodes + 1);
        QImageReader reader(path);
        reader.setScaledSize(QSize(160, 120));
        // The shown thumbnail matches a 160 x 120 decode of the new file, not the remembered old
        // one.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), reader.read().convertToFormat(QImage::Format_RGB32));
    }

    void undecodablePictureGetsAFailEntry()
    {
        const QString path = folder("fail") + "/bad.jpg";
        QVERIFY(FixtureWriter::writeBytes(path, "not a picture at all"));
        int decodes = ThumbnailMaker::decodeCount();
        QVERIFY(isPlaceholder(ThumbnailMaker::image(path, 0)));
        QCOMPARE(ThumbnailMaker::decodeCount(), decodes + 1);
        const QString entry = ThumbnailCache::failPath(path);
        QVERIFY(QFile::exists(entry));
        QCOMPARE(text(entry, "Thumb::URI"), QString("file://" + path));
        QCOMPARE(text(entry, "Thumb::MTime"), QString::number(mtimeSecs(path)));
        QCOMPARE(mode(entry), 0600);
        QCOMPARE(mode(cacheHome.path() + "/thumbnails/fail/VELKThermalCamera"), 0700);
        // A failure writes only the fail entry, never a large entry.
        QVERIFY(!QFile::exists(ThumbnailCache::largePath(path)));

        // Known to fail: not tried again, in this run or the next.
        ThumbnailMaker::clearMemoryCache();
        // With the memory cache empty, the fail entry alone prevents a second decode.
        decodes = ThumbnailMaker::decodeCount();
        QVERIFY(isPlaceholder(ThumbnailMaker::image(path, 0)));
        QCOMPARE(ThumbnailMaker::decodeCount(), decodes);

        // Until it changes.
        QVERIFY(FixtureWriter::writeCameraPicture(path, picture()));
        // A real picture with a later mtime makes the fail entry stale, so one decode runs and
        // yields a proper thumbnail.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QFileInfo(path).lastModified().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(!isPlaceholder(ThumbnailMaker::image(path, 0)));
        QCOMPARE(ThumbnailMaker::decodeCount(), decodes + 1);
    }

    // The marks are the list's own: the desktop's cache gets the bare
    // picture, and a thumbnail handed out twice carries its marks once.
    void marksAreNotStored()
    {
        const QString path = folder("marks");
        auto spec = picture();
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/plain.jpg", spec));
        spec.trailing = FixtureWriter::Trailing::SoundNote;
        spec.soundNoteBytes = 1000;
        spec.qrText = "https://example.org/site";
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/marked.jpg", spec));

        // The expected image is the plain thumbnail with the speaker mark at the top left and the
        // QR mark 32 pixels in from the right edge.
        QImage expected = ThumbnailMaker::image(path + "/plain.jpg", 0);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, QImage(":images/Album/speaker.png"));
            painter.drawImage(expected.width() - 32, 0, QImage(":images/Album/qrcode.png"));
        }
        const QImage marked = ThumbnailMaker::image(path + "/marked.jpg", 0);
        QCOMPARE(marked.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        // A second request, served from memory, carries the marks once and not twice.
        QCOMPARE(ThumbnailMaker::image(path + "/marked.jpg", 0).convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));

        QVERIFY(ThumbnailMaker::waitForCacheWrites(10000));
        const QImage storedPlain(ThumbnailCache::largePath(path + "/plain.jpg"));
        const QImage storedMarked(ThumbnailCache::largePath(path + "/marked.jpg"));
        QVERIFY(!storedPlain.isNull());
        // Both fixtures share the same preview, so equal stored entries show that the marks never
        // reach the cache.
        QCOMPARE(storedMarked.convertToFormat(QImage::Format_RGB32),
                 storedPlain.convertToFormat(QImage::Format_RGB32));

        // Shown from the desktop's cache in a new run: marked again.
        ThumbnailMaker::clearMemoryCache();
        // With memory cleared, the thumbnail comes from the 256 x 192 entry without a decode; it
        // is scaled smoothly to 160 x 120 and the marks are painted again.
        const int decodes = ThumbnailMaker::decodeCount();
        const QImage again = ThumbnailMaker::image(path + "/marked.jpg", 0);
        QCOMPARE(ThumbnailMaker::decodeCount(), decodes);
        QImage fromCache = storedMarked.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&fromCache);
            painter.drawImage(0, 0, QImage(":images/Album/speaker.png"));
            painter.drawImage(expected.width() - 32, 0, QImage(":images/Album/qrcode.png"));
        }
        QCOMPARE(again.convertToFormat(QImage::Format_ARGB32), fromCache.convertToFormat(QImage::Format_ARGB32));
    }

    // A long thin picture still gets a picture, at least one pixel high.
    void extremeShapes_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("listSize");
        QTest::addColumn<QSize>("cacheSize");
        // Each side is at least 1. 2000 x 10 fitted to width 160 gives height 0.8, kept as 1. A 1
        // x 1 picture is enlarged to 120 x 120 for the list but stays 1 x 1 in the cache.
        QTest::newRow("2000 x 10") << QSize(2000, 10) << QSize(160, 1) << QSize(256, 1);
        QTest::newRow("10 x 2000") << QSize(10, 2000) << QSize(1, 120) << QSize(1, 256);
        QTest::newRow("1 x 1") << QSize(1, 1) << QSize(120, 120) << QSize(1, 1);
    }

    void extremeShapes()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, listSize);
        QFETCH(QSize, cacheSize);
        QCOMPARE(ThumbnailMaker::fittedSize(pictureSize), listSize);
        QCOMPARE(ThumbnailCache::largeSize(pictureSize), cacheSize);
        const QString path = folder("shapes") + "/p.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(path, picture(pictureSize)));
        // picture decodes directly, bypassing both caches; image goes through them and also stores
        // the entry.
        QImage direct = ThumbnailMaker::picture(path).toImage();
        QVERIFY(!isPlaceholder(direct));
        QCOMPARE(direct.size(), listSize);
        const QImage shown = ThumbnailMaker::image(path, 0);
        QVERIFY(!isPlaceholder(shown));
        QCOMPARE(shown.size(), listSize);
        QVERIFY(ThumbnailMaker::waitForCacheWrites(10000));
        QCOMPARE(QImage(ThumbnailCache::largePath(path)).size(), cacheSize);
    }
};

VELK_TEST_MAIN(TestThumbnailCache)
#include "tst_thumbnailcache.moc"
