#include "testsupport.h"

#include "currentsettings.h"
#include "livecapture.h"
#include "livecapturebar.h"
#include "liveframesource.h"
#include "ondavi.h"
#include "videowidget.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVideoFrame>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace {

// Synthetic frames instead of a camera.
class SyntheticSource : public LiveFrameSource
{
public:
    double rate = 10.0;
    double frameRate() const override { return rate; }
    void start() { emit started(); }
    void push(const QImage &frame) { emit frameArrived(frame); }
    void unplug() { emit lost(); }
};

// Frame i: a flat colour that tells it apart, red rising with i.
QImage frame(int i, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(qMin(255, 20 + 10 * i), 100, 200));
    return image;
}

struct Played
{
    int frames = 0;
    double fps = 0;
    QSize size;
    QList<int> reds; // red at the centre of each frame
};

// The recording read back with OpenCV, frame by frame.
Played play(const QString &path)
{
    Played played;
    cv::VideoCapture capture(path.toStdString());
    if (!capture.isOpened())
        return played;
    played.fps = capture.get(cv::CAP_PROP_FPS);
    cv::Mat mat;
    while (capture.read(mat)) {
        ++played.frames;
        played.size = QSize(mat.cols, mat.rows);
        const cv::Vec3b bgr = mat.at<cv::Vec3b>(mat.rows / 2, mat.cols / 2);
        played.reds << bgr[2];
    }
    return played;
}

QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestLiveCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        static QObject owner;
        initCurrentSettings(&owner);
    }

    void snapshotOfTheNewestFrame()
    {
        QTemporaryDir dir;
        SyntheticSource source;
        LiveCapture capture(&source);
        QString error;
        QVERIFY(capture.snapshot(dir.path(), &error).isEmpty());
        QVERIFY(!error.isEmpty());

        source.start();
        source.push(frame(1));
        source.push(frame(7, QSize(80, 60)));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QString first = capture.snapshot(dir.path() + "/new", &error);
        const QString second = capture.snapshot(dir.path() + "/new", &error);
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QVERIFY2(!first.isEmpty(), qPrintable(error));
        // Named by the local time; a second one in the same second gets "_1".
        const QRegularExpressionMatch name =
            QRegularExpression("^Snapshot_(\\d{8}_\\d{6})(_1)?\\.png$").match(QFileInfo(first).fileName());
        QVERIFY2(name.hasMatch(), qPrintable(first));
        const QDateTime stamp = QDateTime::fromString(name.captured(1), "yyyyMMdd_HHmmss");
        QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);
        QVERIFY(second != first && QFile::exists(second));
        const QImage saved(first);
        QCOMPARE(saved.size(), QSize(80, 60));
        QCOMPARE(saved.pixel(40, 30), frame(7).pixel(0, 0));
        QCOMPARE(files(dir.path() + "/new").size(), 2);
    }

    // Every injected frame is one frame of the file, in order, at the
    // source's rate; nothing is left under the hidden name.
    void recordingPlaysBack_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("stopped by the user") << 12 << false;
        QTest::newRow("camera unplugged") << 5 << true;
    }

    void recordingPlaysBack()
    {
        QFETCH(int, frames);
        QFETCH(bool, unplugged);
        QTemporaryDir dir;
        SyntheticSource source;
        LiveCapture capture(&source);
        QSignalSpy stopped(&capture, &LiveCapture::recordingStopped);
        source.start();
        source.push(frame(0));
        QString error;
        QVERIFY(capture.startRecording(dir.path(), &error));
        QVERIFY(capture.isRecording());
        for (int i = 0; i < frames; ++i)
            source.push(frame(i));
        QCOMPARE(capture.recordedFrames(), frames);
        QString path;
        if (unplugged) {
            source.unplug();
            QCOMPARE(stopped.count(), 1);
            path = stopped.at(0).at(0).toString();
            QVERIFY(!stopped.at(0).at(1).toString().isEmpty());
        } else {
            path = capture.stopRecording();
            QCOMPARE(stopped.count(), 1);
            QVERIFY(stopped.at(0).at(1).toString().isEmpty());
        }
        QVERIFY(!capture.isRecording());
        QVERIFY(QRegularExpression("^Recording_\\d{8}_\\d{6}\\.avi$").match(QFileInfo(path).fileName()).hasMatch());
        QCOMPARE(files(dir.path()), QStringList{QFileInfo(path).fileName()});

        const Played played = play(path);
        QCOMPARE(played.frames, frames);
        QCOMPARE(played.size, QSize(64, 48));
        QCOMPARE(played.fps, 10.0);
        for (int i = 0; i < frames; ++i)
            QVERIFY2(qAbs(played.reds.at(i) - (20 + 10 * i)) <= 8, qPrintable(QString::number(i)));
        // Frames after the end are not recorded.
        source.push(frame(99));
        QCOMPARE(play(path).frames, frames);
    }

    void recordingDetails()
    {
        QTemporaryDir dir;
        SyntheticSource source;
        source.rate = 0; // unknown: the default rate
        LiveCapture capture(&source);
        QString error;
        // No frame came: nothing is written.
        QVERIFY(capture.startRecording(dir.path(), &error));
        QCOMPARE(capture.stopRecording(), QString());
        QCOMPARE(files(dir.path()), QStringList());

        // A frame of another size (a turned picture) is fitted to the first.
        QVERIFY(capture.startRecording(dir.path(), &error));
        source.push(frame(1));
        source.push(frame(2, QSize(48, 64)));
        source.push(frame(3));
        const QString path = capture.stopRecording();
        const Played played = play(path);
        QCOMPARE(played.frames, 3);
        QCOMPARE(played.size, QSize(64, 48));
        QCOMPARE(played.fps, LiveCapture::DefaultFps);

        // A folder that cannot be made is refused with its name.
        QFile blocker(dir.path() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!capture.startRecording(dir.path() + "/file/sub", &error));
        QVERIFY(error.contains("sub"));
    }

    // After 3 s without a frame the bar says so and what to check; the
    // first frame takes the hint away.
    void noFrameHint()
    {
        SyntheticSource source;
        LiveCaptureBar bar(&source);
        auto *status = bar.findChild<QLabel *>("liveStatus");
        QSignalSpy starving(bar.capture(), &LiveCapture::noFrames);
        source.start();
        QTest::qWait(LiveCapture::NoFrameTimeoutMs - 1000);
        QCOMPARE(starving.count(), 0);
        QVERIFY(starving.wait(3000));
        QVERIFY(status->text().contains("/dev/video"));
        QVERIFY(!bar.findChild<QToolButton *>("snapshot")->isEnabled());
        source.push(frame(1));
        QCOMPARE(status->text(), QString());
        QVERIFY(bar.findChild<QToolButton *>("snapshot")->isEnabled());
        // Frames keep coming: no hint.
        for (int i = 0; i < 8; ++i) {
            QTest::qWait(400);
            source.push(frame(i));
        }
        QCOMPARE(starving.count(), 1);
        // A camera that went away is no camera that sends nothing.
        source.unplug();
        QTest::qWait(LiveCapture::NoFrameTimeoutMs + 300);
        QCOMPARE(starving.count(), 1);
    }

    // The page's camera picture feeds the bar; Record shows the time
    // recorded, and the device leaving stops the recording cleanly.
    void liveViewPage()
    {
        QTemporaryDir album;
        setCurrentFolderPath(album.path());
        Ondavi page;
        auto *bar = page.findChild<LiveCaptureBar *>();
        QVERIFY(bar);
        VideoWidget *picture = nullptr;
        for (QWidget *child : page.findChildren<QWidget *>()) {
            if (auto *video = dynamic_cast<VideoWidget *>(child))
                picture = video;
        }
        QVERIFY(picture);
        auto *record = bar->findChild<QToolButton *>("record");
        QVERIFY(!record->isEnabled());
        QVERIFY(picture->present(QVideoFrame(frame(3))));
        QVERIFY(record->isEnabled());
        bar->findChild<QToolButton *>("snapshot")->click();
        QCOMPARE(files(album.path()).filter(QRegularExpression("^Snapshot_.*\\.png$")).size(), 1);

        record->click();
        QVERIFY(bar->capture()->isRecording());
        QCOMPARE(record->text(), QString::fromUtf8("停止录制"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(picture->present(QVideoFrame(frame(i))));
        QTRY_VERIFY(bar->findChild<QLabel *>("recordElapsed")->text().contains("00:00:0"));
        record->click();
        QVERIFY(!bar->capture()->isRecording());
        const QStringList recordings = files(album.path()).filter(QRegularExpression("^Recording_.*\\.avi$"));
        QCOMPARE(recordings.size(), 1);
        QCOMPARE(play(album.path() + "/" + recordings.first()).frames, 4);
        QVERIFY(bar->findChild<QLabel *>("liveStatus")->text().contains(recordings.first()));
    }
};

VELK_TEST_MAIN(TestLiveCapture)
#include "tst_livecapture.moc"
