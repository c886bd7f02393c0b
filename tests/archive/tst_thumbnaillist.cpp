/*
 * Drives the archive page's thumbnail list as a whole: batches loaded while scrolling, sort order,
 * which files are listed, item roles, cancelling a superseded load, the selection buttons,
 * double-click, and thumbnails for pictures, videos and unreadable files. One page from
 * ArchiveTest::startPage serves every test and is deleted in cleanupTestCase; folder() gives each
 * test an empty folder of its own. Loads go through loadFolder with a source flag: -10 and 0 list
 * the folder, and a positive flag empties the page. Scrolling is simulated by calling the
 * on_valueChanged slot by name. Large folders are hard links to one written picture.
 */
#include "testsupport.h"

#include "archiveoptions.h"
#include "archivetesthelpers.h"
#include "thumbnailmaker.h"

#include <QImageReader>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>

#include <unistd.h>

#include <atomic>

namespace {

// A fixed UTC base, so modification offsets do not depend on when or where the test runs.
const QDateTime BaseTime = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

// Mean absolute difference of two pictures of equal size, per channel.
double meanDifference(const QImage &a, const QImage &b)
{
    // Loops over the first image's size, so both images must be the same size. The result lies
    // between 0 and 255: if every channel is off by 3, the result is 3.0.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * x.width() * x.height());
}

} // namespace

class TestThumbnailList : public QObject
{
    Q_OBJECT

private:
    ImageSys *page = nullptr;
    QTemporaryDir dir;

    // Looked up by object name on every call, so these always return the page's current widgets.
    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }
    QToolButton *tool(const char *name) const { return page->findChild<QToolButton *>(name); }
    QString folder(const QString &name) const
    {
        const QString path = dir.path() + "/" + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }
    void scrollToEnd()
    {
        // Passes the scroll bar's maximum as if the user had dragged to the bottom. The slot is
        // reached through the meta-object system by name.
        QMetaObject::invokeMethod(page, "on_valueChanged",
                                  Q_ARG(int, list()->verticalScrollBar()->maximum()));
    }
    QList<bool> fileButtonsEnabled() const
    {
        // Copy, cut, delete and rename, in that order, compared against lists of four falses or
        // four trues.
        return {tool("toolButton_copy")->isEnabled(), tool("toolButton_cut")->isEnabled(),
                tool("toolButton_del")->isEnabled(), tool("toolButton_rename")->isEnabled()};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        page = ArchiveTest::startPage();
        QVERIFY(page);
    }

    void cleanupTestCase() { delete page; }

    void batchesWhileScrolling_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QList<int>>("countsAfterEachScroll");
        // Batches hold 128. The first load shows one batch, and each scroll to the end adds
        // another up to the total. A further scroll changes nothing: 300 gives 128, 256, then 300
        // twice.
        QTest::newRow("300") << 300 << QList<int>{128, 256, 300, 300};
        QTest::newRow("exactly 128") << 128 << QList<int>{128, 128};
        QTest::newRow("129") << 129 << QList<int>{128, 129, 129};
        QTest::newRow("none") << 0 << QList<int>{0, 0};
    }

    void batchesWhileScrolling()
    {
        QFETCH(int, pictures);
        QFETCH(QList<int>, countsAfterEachScroll);
        const QString path = folder("batches");
        // One written picture, hard-linked under the other names: the list
        // does not care that they share their content.
        const QString first = path + "/p000.jpg";
        // With no pictures, no file is written and the loop below does not run.
        if (pictures > 0)
            QVERIFY(FixtureWriter::writeCameraPicture(first, ArchiveTest::smallPicture()));
        for (int i = 1; i < pictures; ++i) {
            const QString name = path + QString("/p%1.jpg").arg(i, 3, 10, QChar('0'));
            QCOMPARE(::link(QFile::encodeName(first).constData(), QFile::encodeName(name).constData()), 0);
        }
        // The trailing slash in the path is accepted like a plain path.
        page->loadFolder(path + "/", -10);
        QCOMPARE(page->entries().size(), pictures);
        QCOMPARE(list()->count(), countsAfterEachScroll.first());
        QCOMPARE(page->loadedThumbnails(), countsAfterEachScroll.first());
        for (int i = 1; i < countsAfterEachScroll.size(); ++i) {
            scrollToEnd();
            QCOMPARE(list()->count(), countsAfterEachScroll.at(i));
            QCOMPARE(page->loadedThumbnails(), countsAfterEachScroll.at(i));
        }
    }

    void scrollFarFromEndLoadsNothing()
    {
        const QString path = folder("far");
        const QString first = path + "/p000.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(first, ArchiveTest::smallPicture()));
        for (int i = 1; i < 200; ++i)
            QCOMPARE(::link(QFile::encodeName(first).constData(),
                            QFile::encodeName(path + QString("/p%1.jpg").arg(i, 3, 10, QChar('0'))).constData()), 0);
        page->loadFolder(path, -10);
        QScrollBar *bar = list()->verticalScrollBar();
        QVERIFY(bar->maximum() > 151);
        // 151 from the end loads nothing and 150 loads the rest: the next batch starts within 150
        // of the maximum.
        QMetaObject::invokeMethod(page, "on_valueChanged", Q_ARG(int, bar->maximum() - 151));
        QCOMPARE(list()->count(), 128);
        QMetaObject::invokeMethod(page, "on_valueChanged", Q_ARG(int, bar->maximum() - 150));
        QCOMPARE(list()->count(), 200);
    }

    // A list that does not fill its view has no scroll bar to move: it loads
    // further batches by itself, after a resize as after a load.
    void everyPictureReachableOnALargeWindow()
    {
        const QString path = folder("large");
        const QString first = path + "/p000.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(first, ArchiveTest::smallPicture()));
        for (int i = 1; i < 300; ++i)
            QCOMPARE(::link(QFile::encodeName(first).constData(),
                            QFile::encodeName(path + QString("/p%1.jpg").arg(i, 3, 10, QChar('0'))).constData()), 0);
        page->loadFolder(path, -10);
        QCOMPARE(list()->count(), 128);
        // At the default size the list fills its view, so no further batch loads without a scroll.
        QTest::qWait(200);
        QCOMPARE(list()->count(), 128);

        // A 3840 x 2160 view fits more than 128 thumbnails and has no scroll bar to move, so
        // batches follow by themselves. The generous timeout covers their decodes.
        page->resize(3840, 2160);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 300, 20000);
        QCOMPARE(page->loadedThumbnails(), 300);

        // Loaded at that size from the start: the first batch when the load
        // returns, the rest right after.
        page->loadFolder(path, -10);
        // A load at that size still returns with one batch; the others come from events
        // afterwards.
        QCOMPARE(list()->count(), 128);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 300, 20000);
        // Restores a normal size for later tests and waits for the layout to take it.
        page->resize(1280, 727);
        QTRY_VERIFY(list()->width() < 1280);
    }

    // A load that a newer one (or a refresh of the PC list) takes over
    // stops decoding the thumbnails nobody will see.
    void supersededLoadCancelsItsDecodes_data()
    {
        QTest::addColumn<bool>("byAnotherLoad");
        QTest::newRow("another folder") << true;
        QTest::newRow("refresh of the PC list") << false;
    }

    void supersededLoadCancelsItsDecodes()
    {
        QFETCH(bool, byAnotherLoad);
        // Names of their own: no thumbnail of them is cached yet.
        const QString slow = folder(QStringLiteral("slow-%1").arg(byAnotherLoad));
        // The row's bool is part of the folder names, so the second row's pictures are not in the
        // cache after the first row.
        const QString other = folder(QStringLiteral("other-%1").arg(byAnotherLoad));
        const QString first = slow + "/p000.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(first, ArchiveTest::smallPicture()));
        for (int i = 1; i < 128; ++i)
            QCOMPARE(::link(QFile::encodeName(first).constData(),
                            QFile::encodeName(slow + QString("/p%1.jpg").arg(i, 3, 10, QChar('0'))).constData()), 0);
        QVERIFY(FixtureWriter::writeCameraPicture(other + "/b.jpg", ArchiveTest::smallPicture()));

        std::atomic_int decoded(0);
        // Called for each decode. The first decode of the slow folder queues the takeover on the
        // page's thread. The 20 ms sleep per decode would make all 128 take about 2.5 s on one
        // thread.
        ThumbnailMaker::setDecodeObserver([&](const QString &path) {
            if (!path.startsWith(slow))
                return;
            if (decoded.fetch_add(1) == 0) {
                QMetaObject::invokeMethod(page, [&]() {
                    if (byAnotherLoad)
                        page->loadFolder(other, -10);
                    else
                        QMetaObject::invokeMethod(page, "on_pcUpData_clicked");
                }, Qt::QueuedConnection);
            }
            // Slow enough that all 128 would take seconds.
            QThread::msleep(20);
        });
        page->loadFolder(slow, -10);
        ThumbnailMaker::setDecodeObserver(nullptr);
        // Decodes still under way finish; the cancelled ones never start.
        QThreadPool::globalInstance()->waitForDone();
        // Well under 32 of the 128 decodes ran, so the others were cancelled before they started.
        QVERIFY2(decoded.load() < 32, qPrintable(QString::number(decoded.load())));
        // Refreshing the PC list leaves the list empty, while the other load shows its own
        // picture.
        QCOMPARE(ArchiveTest::shownNames(list()), byAnotherLoad ? QStringList{"b.jpg"} : QStringList());
    }

    void orderNewestCaptureFirst_data()
    {
        // name, capture time (s after 1600000000), modification (s after BaseTime)
        QTest::addColumn<QStringList>("names");
        // Offsets are seconds: capture time after 1600000000, modification after BaseTime.
        QTest::addColumn<QList<int>>("captureOffsets");
        QTest::addColumn<QList<int>>("modifiedOffsets");
        QTest::addColumn<QStringList>("expected");
        // Newest capture first: captures 10, 30 and 20 give b, c, a, whatever the modification
        // order.
        QTest::newRow("capture time, not modification")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QList<int>{10, 30, 20} << QList<int>{3, 2, 1}
            << QStringList{"b.jpg", "c.jpg", "a.jpg"};
        // d, with capture 9, comes first. The three ties at 5 follow by newest modification: b
        // (3), c (2), a (1).
        QTest::newRow("equal capture times keep newest modification first")
            << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"} << QList<int>{5, 5, 5, 9}
            << QList<int>{1, 3, 2, 0} << QStringList{"d.jpg", "b.jpg", "c.jpg", "a.jpg"};
        // Uppercase sorts before lowercase, so B precedes a. z, with the older capture 4, comes
        // last despite its newest modification.
        QTest::newRow("equal capture and modification times go by name, case first")
            << QStringList{"c.jpg", "b.jpg", "B.jpg", "a.jpg", "z.jpg"} << QList<int>{5, 5, 5, 5, 4}
            << QList<int>{2, 2, 2, 2, 9} << QStringList{"B.jpg", "a.jpg", "b.jpg", "c.jpg", "z.jpg"};
        // The name holds avi, so its capture 99 is read as 0, and x.jpg with capture 1 goes first.
        QTest::newRow("avi in the name sorts with capture time 0")
            << QStringList{"clip.avi.jpg", "x.jpg"} << QList<int>{99, 1} << QList<int>{5, 1}
            << QStringList{"x.jpg", "clip.avi.jpg"};
        QTest::newRow("spaces, non-Latin and long names")
            << QStringList{"with space.jpg", QString::fromUtf8("热像图.jpg"), QString(246, 'n') + ".jpg"}
            << QList<int>{1, 2, 3} << QList<int>{1, 2, 3}
            << QStringList{QString(246, 'n') + ".jpg", QString::fromUtf8("热像图.jpg"), "with space.jpg"};
    }

    void orderNewestCaptureFirst()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, captureOffsets);
        QFETCH(QList<int>, modifiedOffsets);
        QFETCH(QStringList, expected);
        const QString path = folder("order");
        for (int i = 0; i < names.size(); ++i) {
            const QString file = path + "/" + names.at(i);
            // Capture time in milliseconds: the seconds value times 1000.
            const qint64 capture = (Q_INT64_C(1600000000) + captureOffsets.at(i)) * 1000;
            QVERIFY(FixtureWriter::writeCameraPicture(file, ArchiveTest::smallPicture(capture)));
            QVERIFY(ArchiveTest::setModified(file, BaseTime.addSecs(modifiedOffsets.at(i))));
        }
        page->loadFolder(path + "/", -10);
        QCOMPARE(ArchiveTest::shownNames(list()), expected);
    }

    void onlyCameraPicturesListed()
    {
        const QString path = folder("filter");
        const auto camera = ArchiveTest::smallPicture();
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/good.jpg", camera));
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/upper.JPG", camera));
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/picture.jpeg", camera));
        auto other = camera;
        // A picture from another camera type is not listed.
        other.cameraType = "Q4816";
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/othercamera.jpg", other));
        // A plain JPEG, an empty file and a camera picture cut short.
        QVERIFY(FixtureWriter::writeBytes(path + "/plain.jpg", FixtureWriter::makeJpeg(QSize(64, 48))));
        // The empty file, the truncated picture, the bitmap, the folder with a .jpg name and the
        // plain JPEG are all left out.
        QVERIFY(FixtureWriter::writeBytes(path + "/empty.jpg", QByteArray()));
        const QByteArray whole = FixtureWriter::cameraPictureBytes(camera);
        QVERIFY(FixtureWriter::writeBytes(path + "/truncated.jpg", whole.left(whole.size() / 2)));
        QVERIFY(FixtureWriter::writeBitmap(path + "/still.bmp"));
        QVERIFY(QDir(path).mkpath("folder.jpg"));
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/locked.jpg", camera));
        // All permissions are removed, so the file cannot be read unless the process runs as root.
        QFile(path + "/locked.jpg").setPermissions(QFileDevice::Permissions());
        page->loadFolder(path, -10);
        QStringList expected{"good.jpg"};
        if (geteuid() == 0) // root reads a file without read permission
            expected << "locked.jpg";
        QStringList shown = ArchiveTest::shownNames(list());
        shown.sort();
        QCOMPARE(shown, expected);
    }

    // With the settings' option the camera's videos and bitmaps are listed
    // among the pictures, by time, each with its own thumbnail.
    // A damaged video is listed like any other, without a frame: the
    // listing and its thumbnails go on past it.
    void damagedVideosAreListedWithoutAFrame()
    {
        // Two kinds of damaged video, next to a good one and a picture.
        const QString path = folder("damaged");
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/good.jpg", ArchiveTest::smallPicture()));
        QVERIFY(FixtureWriter::writeDamagedVideo(path + "/cut.avi", FixtureWriter::DamagedVideo::HeaderOnly));
        QVERIFY(FixtureWriter::writeDamagedVideo(path + "/noise.avi", FixtureWriter::DamagedVideo::RandomBytes));
        QVERIFY(FixtureWriter::writeVideo(path + "/clip.avi"));
        // The option only affects loads made while it is set; it is reset at once so later tests
        // see the default.
        ArchiveOptions::setShowVideosAndBitmaps(true);
        page->loadFolder(path, -10);
        ArchiveOptions::setShowVideosAndBitmaps(false);
        QStringList shown = ArchiveTest::shownNames(list());
        shown.sort();
        QCOMPARE(shown, (QStringList{"clip.avi", "cut.avi", "good.jpg", "noise.avi"}));
        for (const char *name : {"cut.avi", "noise.avi"}) {
            QVERIFY2(ThumbnailMaker::firstVideoFrame(path + "/" + name).isNull(), name);
            // Without a frame, video still returns a thumbnail that is not null.
            QVERIFY(!ThumbnailMaker::video(path + "/" + name).isNull());
        }
        QVERIFY(!ThumbnailMaker::firstVideoFrame(path + "/clip.avi").isNull());
    }

    void videosAndBitmapsWithTheOption()
    {
        const QString path = folder("mixed");
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/good.jpg",
                                                  ArchiveTest::smallPicture(Q_INT64_C(1600000030000))));
        FixtureWriter::VideoSpec video;
        video.qrText = "PUMP-7";
        QVERIFY(FixtureWriter::writeVideo(path + "/clip.avi", video));
        // The clip's modification time is set to the local time with the same clock reading as
        // second 20 UTC, which places it between the picture at 30 and the bitmap at 10 in
        // newest-first order.
        const QDateTime wall = QDateTime::fromSecsSinceEpoch(1600000020, Qt::UTC);
        QFile clip(path + "/clip.avi");
        QVERIFY(clip.open(QIODevice::ReadWrite));
        QVERIFY(clip.setFileTime(QDateTime(wall.date(), wall.time(), Qt::LocalTime),
                                 QFileDevice::FileModificationTime));
        clip.close();
        FixtureWriter::BitmapSpec bitmap;
        bitmap.captureTimeSeconds = 1600000010;
        QVERIFY(FixtureWriter::writeBitmap(path + "/still.bmp", bitmap));

        page->loadFolder(path, -10);
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"good.jpg"});

        ArchiveOptions::setShowVideosAndBitmaps(true);
        page->loadFolder(path, -10);
        ArchiveOptions::setShowVideosAndBitmaps(false);
        QCOMPARE(ArchiveTest::shownNames(list()), (QStringList{"good.jpg", "clip.avi", "still.bmp"}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list()->item(i)->data(Qt::UserRole).toString(), QString("Q4815"));
        const QImage videoIcon = list()->item(1)->icon().pixmap(160, 120).toImage();
        QCOMPARE(videoIcon.convertToFormat(QImage::Format_ARGB32),
                 ThumbnailMaker::video(path + "/clip.avi").toImage().convertToFormat(QImage::Format_ARGB32));
        // The bitmap's own picture, without marks read from its bytes.
        const QImage bitmapIcon = list()->item(2)->icon().pixmap(160, 120).toImage();
        // The fixture bitmap's colour appears both in the corner and at the centre, so no mark is
        // drawn over the corner.
        QCOMPARE(bitmapIcon.size(), QSize(160, 120));
        QCOMPARE(bitmapIcon.pixel(2, 2), qRgb(30, 90, 160));
        QCOMPARE(bitmapIcon.pixel(80, 60), qRgb(30, 90, 160));

        // With the option off again, the same folder lists only the picture.
        page->loadFolder(path, -10);
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"good.jpg"});
    }

    void itemRoles()
    {
        const QString path = folder("roles");
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/one.jpg", ArchiveTest::smallPicture()));
        page->loadFolder(path + "/", -10);
        QCOMPARE(list()->count(), 1);
        QListWidgetItem *item = list()->item(0);
        QVERIFY(!item->icon().isNull());
        QCOMPARE(item->data(Qt::FontRole).value<QFont>().family(), QString("agency fb"));
        QCOMPARE(item->data(Qt::FontRole).value<QFont>().pointSize(), 11);
        QCOMPARE(item->text(), QString("one.jpg"));
        QCOMPARE(item->data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0, 255));
        // The item is 20 pixels taller than the icon size set on the list below.
        QCOMPARE(item->sizeHint(), QSize(157, 130));
        QCOMPARE(item->data(Qt::WhatsThisRole).toString(), path + "/one.jpg");
        QCOMPARE(item->data(Qt::UserRole).toString(), QString("Q4815"));
        QCOMPARE(item->toolTip(), QString("one.jpg"));
        QCOMPARE(list()->viewMode(), QListView::IconMode);
        QCOMPARE(list()->iconSize(), QSize(157, 110));
        QCOMPARE(list()->movement(), QListView::Static);
    }

    void positiveSourceFlagListsNothing()
    {
        const QString path = folder("flag");
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/one.jpg", ArchiveTest::smallPicture()));
        page->loadFolder(path, -10);
        QCOMPARE(list()->count(), 1);
        // A positive flag empties both the list and the entries; flag 0 lists the folder again.
        page->loadFolder(path, 1);
        QCOMPARE(list()->count(), 0);
        QVERIFY(page->entries().isEmpty());
        page->loadFolder(path, 0);
        QCOMPARE(list()->count(), 1);
    }

    void missingOrVanishingFolder()
    {
        page->loadFolder(dir.path() + "/does-not-exist/", -10);
        QCOMPARE(list()->count(), 0);
        const QString path = folder("vanish");
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/one.jpg", ArchiveTest::smallPicture()));
        // Gone while the load lets events through.
        QTimer::singleShot(0, [path]() { QDir(path).removeRecursively(); });
        // The zero-delay timer fires while the load processes events, removing the folder
        // mid-load; the list ends empty.
        page->loadFolder(path, -10);
        QCOMPARE(list()->count(), 0);
    }

    void loadStartedDuringLoadWins()
    {
        const QString first = folder("first");
        const QString second = folder("second");
        QVERIFY(FixtureWriter::writeCameraPicture(first + "/a.jpg", ArchiveTest::smallPicture()));
        QVERIFY(FixtureWriter::writeCameraPicture(second + "/b.jpg", ArchiveTest::smallPicture()));
        // This load starts from inside the first one and its folder is what remains shown.
        QTimer::singleShot(0, page, [this, second]() { page->loadFolder(second, -10); });
        page->loadFolder(first, -10);
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"b.jpg"});
    }

    // Lists of more than a thousand entries are freed on a pool thread: when
    // the next folder is listed, when a positive flag empties the page and
    // when a newer load supersedes a batch that still holds the old list.
    void largeListsReplacedAndEmptied()
    {
        const QString large = folder("thousands");
        const QString small = folder("one");
        const int pictures = 1500;
        const QString first = large + "/p0000.jpg";
        QVERIFY(FixtureWriter::writeCameraPicture(first, ArchiveTest::smallPicture()));
        for (int i = 1; i < pictures; ++i) {
            const QString name = large + QString("/p%1.jpg").arg(i, 4, 10, QChar('0'));
            QCOMPARE(::link(QFile::encodeName(first).constData(), QFile::encodeName(name).constData()), 0);
        }
        QVERIFY(FixtureWriter::writeCameraPicture(small + "/b.jpg", ArchiveTest::smallPicture()));

        // Loads the large list over itself once, then empties it with a positive flag.
        page->loadFolder(large, -10);
        QCOMPARE(page->entries().size(), pictures);
        page->loadFolder(large, -10);
        QCOMPARE(page->entries().size(), pictures);
        // The hard links share capture and modification times, so the name decides the order and
        // p1499.jpg comes last.
        QCOMPARE(page->entries().last().info.fileName(), QString("p1499.jpg"));
        page->loadFolder(large, 1);
        QVERIFY(page->entries().isEmpty());
        QCOMPARE(list()->count(), 0);

        page->loadFolder(large, -10);
        // The next batch's first decode starts a load of another folder.
        std::atomic_bool asked(false);
        // The first decode of the next batch queues a load of the small folder, so the batch is
        // superseded while it still holds the large list.
        ThumbnailMaker::setDecodeObserver([&](const QString &path) {
            if (path.startsWith(large) && !asked.exchange(true))
                QMetaObject::invokeMethod(page, [&]() { page->loadFolder(small, -10); },
                                          Qt::QueuedConnection);
        });
        scrollToEnd();
        ThumbnailMaker::setDecodeObserver(nullptr);
        QVERIFY(asked.load());
        QCOMPARE(ArchiveTest::shownNames(list()), QStringList{"b.jpg"});
        QCOMPARE(page->entries().size(), 1);
        page->loadFolder(large, -10);
        // A fresh load of the large folder afterwards starts again with one batch of 128.
        QCOMPARE(list()->count(), 128);
        QCOMPARE(page->entries().size(), pictures);
    }

    void selectionButtons()
    {
        page->loadFolder(folder("empty"), -10);
        QCOMPARE(list()->count(), 0);
        const QList<bool> off{false, false, false, false};
        const QList<bool> on{true, true, true, true};
        // Selecting all in an empty list leaves all four buttons off.
        QTest::mouseClick(tool("toolButton_all"), Qt::LeftButton);
        QCOMPARE(fileButtonsEnabled(), off);

        const QString path = folder("select");
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/a.jpg", ArchiveTest::smallPicture(1000)));
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/b.jpg", ArchiveTest::smallPicture(2000)));
        page->loadFolder(path, -10);
        QCOMPARE(fileButtonsEnabled(), off);
        QTest::mouseClick(tool("toolButton_all"), Qt::LeftButton);
        QCOMPARE(list()->selectedItems().size(), 2);
        QCOMPARE(fileButtonsEnabled(), on);
        QTest::mouseClick(tool("toolButton_allcancel"), Qt::LeftButton);
        QCOMPARE(list()->selectedItems().size(), 0);
        QCOMPARE(fileButtonsEnabled(), off);

        // Clicking an item enables them; ctrl-clicking it away disables them.
        const QPoint centre = list()->visualItemRect(list()->item(0)).center();
        // A plain click selects the item; a ctrl-click on it deselects it again.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(fileButtonsEnabled(), on);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier, centre);
        QCOMPARE(list()->selectedItems().size(), 0);
        QCOMPARE(fileButtonsEnabled(), off);
    }

    void doubleClickAsksForAnalysis()
    {
        const QString path = folder("double");
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/a.jpg", ArchiveTest::smallPicture()));
        page->loadFolder(path, -10);
        QSignalSpy spy(page, &ImageSys::imageSysAnalysis);
        QListWidgetItem *item = list()->item(0);
        const QPoint centre = list()->visualItemRect(item).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centre);
        auto *name = page->findChild<QWidget *>("messName");
        // The details area shows the clicked name in its mRawText property.
        QCOMPARE(name->property("mRawText").toString(), QString("a.jpg"));
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(spy.count(), 1);
        // The signal carries the full path and the camera type.
        QCOMPARE(spy.at(0).at(0).toString(), path + "/a.jpg");
        QCOMPARE(spy.at(0).at(1).toString(), QString("Q4815"));
        // The details empty shortly after, not at once.
        QCOMPARE(name->property("mRawText").toString(), QString("a.jpg"));
        // The details clear within a second, and the modification time clears with the name.
        QTRY_COMPARE_WITH_TIMEOUT(name->property("mRawText").toString(), QString(), 1000);
        QCOMPARE(page->findChild<QWidget *>("messModificationTimeV")->property("mRawText").toString(),
                 QString());

        // A file that has vanished is not offered for analysis.
        QVERIFY(QFile::remove(path + "/a.jpg"));
        // The file is gone, so a double-click on the same spot emits nothing.
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(spy.count(), 1);
    }

    void pictureThumbnail_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("thumbnailSize");
        // Fitted into 160 x 120 with the aspect ratio kept: 400 x 100 becomes 160 x 40 and 90 x
        // 360 becomes 30 x 120, while 80 x 60 is enlarged to 160 x 120.
        QTest::newRow("4:3") << QSize(640, 480) << QSize(160, 120);
        QTest::newRow("wide") << QSize(400, 100) << QSize(160, 40);
        QTest::newRow("tall") << QSize(90, 360) << QSize(30, 120);
        QTest::newRow("small is enlarged") << QSize(80, 60) << QSize(160, 120);
    }

    void pictureThumbnail()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, thumbnailSize);
        const QString path = folder("thumb") + "/p.jpg";
        auto spec = ArchiveTest::smallPicture();
        spec.previewSize = pictureSize;
        QVERIFY(FixtureWriter::writeCameraPicture(path, spec));
        const QImage thumbnail = ThumbnailMaker::picture(path).toImage();
        QCOMPARE(thumbnail.size(), thumbnailSize);
        // Decoding at the final size looks like decoding in full and scaling.
        const QImage reference = QImage(path).scaled(160, 120, Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation);
        QCOMPARE(reference.size(), thumbnailSize);
        // A mean channel difference below 6 on the 0 to 255 scale counts as the same picture.
        QVERIFY2(meanDifference(thumbnail, reference) < 6.0,
                 qPrintable(QString::number(meanDifference(thumbnail, reference))));
    }

    void overlayMarks_data()
    {
        QTest::addColumn<bool>("soundNote");
        QTest::addColumn<bool>("qrText");
        QTest::newRow("none") << false << false;
        QTest::newRow("sound note") << true << false;
        QTest::newRow("qr text") << false << true;
        QTest::newRow("both") << true << true;
    }

    void overlayMarks()
    {
        QFETCH(bool, soundNote);
        QFETCH(bool, qrText);
        const QString path = folder("marks");
        auto spec = ArchiveTest::smallPicture();
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/plain.jpg", spec));
        if (soundNote) {
            spec.trailing = FixtureWriter::Trailing::SoundNote;
            spec.soundNoteBytes = 1000;
        }
        if (qrText)
            spec.qrText = "https://example.org/site";
        QVERIFY(FixtureWriter::writeCameraPicture(path + "/marked.jpg", spec));
        QImage expected = ThumbnailMaker::picture(path + "/plain.jpg").toImage();
        // If a mark resource failed to load, nothing would be painted over expected, so these
        // checks keep the comparison meaningful.
        QVERIFY(!QImage(":images/Album/speaker.png").isNull());
        QVERIFY(!QImage(":images/Album/qrcode.png").isNull());
        {
            QPainter painter(&expected);
            if (soundNote)
                painter.drawImage(0, 0, QImage(":images/Album/speaker.png"));
            // The QR mark in the other corner, so it hides no other mark.
            if (qrText)
                painter.drawImage(expected.width() - 32, 0, QImage(":images/Album/qrcode.png"));
        }
        const QImage marked = ThumbnailMaker::picture(path + "/marked.jpg").toImage();
        QCOMPARE(marked.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }

    void videoThumbnail()
    {
        const QString path = folder("video");
        FixtureWriter::VideoSpec spec;
        spec.frameSize = QSize(320, 240);
        QVERIFY(FixtureWriter::writeVideo(path + "/clip.avi", spec));
        spec.qrText = "qr";
        QVERIFY(FixtureWriter::writeVideo(path + "/qr.avi", spec));
        const QImage plain = ThumbnailMaker::video(path + "/clip.avi").toImage();
        QCOMPARE(plain.size(), QSize(160, 120));
        QVERIFY(!ThumbnailMaker::firstVideoFrame(path + "/clip.avi").isNull());
        // The plain video's thumbnail has the video mark already; the QR
        // mark goes into a corner of its own, leaving it in sight.
        QImage expected = plain;
        {
            // Only the QR mark is added, drawn over the plain video thumbnail that already has its
            // own mark.
            QPainter painter(&expected);
            painter.drawImage(expected.width() - 32, 0, QImage(":images/Album/qrcode.png"));
        }
        QCOMPARE(ThumbnailMaker::video(path + "/qr.avi").toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }

    void unreadableFilesShowThePlaceholder_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QByteArray>("content");
        // The missing rows write no file. The path ends in .jpg in every row, so the flag, 0 or 2,
        // chooses how the file is read.
        QTest::newRow("missing picture") << 0 << QByteArray();
        QTest::newRow("missing video") << 2 << QByteArray();
        QTest::newRow("not a picture") << 0 << QByteArray("not a picture at all");
        QTest::newRow("not a video") << 2 << QByteArray("not a video at all");
    }

    void unreadableFilesShowThePlaceholder()
    {
        QFETCH(int, flag);
        QFETCH(QByteArray, content);
        const QString path = folder("bad") + "/bad.jpg";
        if (!content.isEmpty())
            QVERIFY(FixtureWriter::writeBytes(path, content));
        // Whether the file is missing or not readable as the flag asks, create returns the same
        // placeholder.
        const QPixmap thumbnail = ThumbnailMaker::create(path, qint8(flag));
        QCOMPARE(thumbnail.toImage(), ThumbnailMaker::placeholder().toImage());
    }
};

VELK_TEST_MAIN(TestThumbnailList)
#include "tst_thumbnaillist.moc"
