/*
 * Builds small MJPG AVI files in which each frame is one flat grey level, then checks VideoDecoder
 * and VideoView by reading that grey back to learn which frame came out. The decoder tests step
 * forward, step backward, jump, cut a file in the middle and feed bytes that are no video. The
 * view tests drive the step buttons, the slider, play and export, and check that the controls keep
 * their place. The last test hosts the player in ImageAnalysisK52 and checks that a second
 * analysis replaces it in the shared layout. Every video lives in one temporary folder that lasts
 * as long as the test object.
 */
#include "testsupport.h"

#include "imageanalysisk52.h"
#include "videodecoder.h"
#include "videoview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace {

// Frame i is one grey level, far enough from its neighbours that JPEG
// cannot blur one into another.
int greyOf(int index)
{
    // Frame 0 is grey 10, frame 1 is 30 and frame 12 is 250; frame 13 would be 270, past 255, so
    // only frames 0 to 12 can be told apart.
    return 10 + 20 * index;
}

// Writes an MJPG AVI; with cameraTail the camera's 2058-byte tail (QR text
// field and the unread bytes) follows, as in the camera's own videos.
bool writeVideo(const QString &path, int frames, double fps, QSize size, bool cameraTail)
{
    {
        // The writer sits in its own block so that its destructor finishes and closes the AVI
        // before the tail is appended to the same file.
        cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps,
                               cv::Size(size.width(), size.height()));
        // False when OpenCV cannot open this path with the MJPG codec and this size; the caller's
        // QVERIFY then fails.
        if (!writer.isOpened())
            return false;
        for (int i = 0; i < frames; ++i)
            writer.write(cv::Mat(size.height(), size.width(), CV_8UC3, cv::Scalar::all(greyOf(i))));
    }
    if (!cameraTail)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    QByteArray tail("PUMP-07");
    // The text is padded with zero bytes to exactly 2058 bytes, and a short write returns false.
    tail.append(QByteArray(2058 - tail.size(), '\0'));
    return file.write(tail) == tail.size();
}

// Which frame an image is, from its grey level; -1 when none fits.
int frameIndexOf(const QImage &image)
{
    // A null image maps to -1, so comparing it with any frame index fails.
    if (image.isNull())
        return -1;
    // The frames are flat, so the centre pixel alone is enough to read the grey.
    const int grey = qGray(image.pixel(image.width() / 2, image.height() / 2));
    for (int i = 0; greyOf(i) < 256; ++i) {
        // A tolerance of 6 is under half the step of 20, so a grey matches at most one frame: 37
        // gives frame 1 (30), while 43 is 13 from 30 and 7 from 50 and gives -1.
        if (qAbs(grey - greyOf(i)) <= 6)
            return i;
    }
    return -1;
}

} // namespace

class TestVideoView : public QObject
{
    Q_OBJECT

private:
    // Shared by every test in the object; export.avi, written by the first row of exportsFrames,
    // is reused by the later rows.
    QTemporaryDir dir;

private slots:
    void decoderSteps_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("fps");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cameraTail");
        // The rows differ in frame count, rate, size and camera tail; with one frame, frames / 2
        // and frames / 3 below are both 0.
        QTest::newRow("camera screen") << 12 << 25.0 << QSize(320, 240) << true;
        QTest::newRow("plain AVI, odd size") << 7 << 10.0 << QSize(176, 144) << false;
        QTest::newRow("one frame") << 1 << 30.0 << QSize(64, 48) << true;
    }

    void decoderSteps()
    {
        QFETCH(int, frames);
        QFETCH(double, fps);
        QFETCH(QSize, size);
        QFETCH(bool, cameraTail);
        // The data tag names the file, so each row writes its own video.
        const QString path = dir.filePath(QString("steps_%1.avi").arg(QTest::currentDataTag()));
        QVERIFY(writeVideo(path, frames, fps, size, cameraTail));

        VideoDecoder decoder;
        QVERIFY2(decoder.open(path), qPrintable(decoder.errorString()));
        QCOMPARE(decoder.frameCount(), frames);
        QCOMPARE(decoder.fps(), fps);
        QCOMPARE(decoder.frameSize(), size);
        // Duration is frames / fps in milliseconds, rounded: 12 frames at 25 fps give 480, 7 at 10
        // fps give 700, and 1 at 30 fps gives 33.33, rounded to 33.
        QCOMPARE(decoder.durationMs(), qint64(qRound(frames * 1000.0 / fps)));

        // Forward one by one, then backward one by one, then jumps.
        for (int i = 0; i < frames; ++i)
            QCOMPARE(frameIndexOf(decoder.nextFrame()), i);
        // Past the last frame nextFrame gives a null image; it does not wrap to frame 0.
        QVERIFY(decoder.nextFrame().isNull());
        for (int i = frames - 1; i >= 0; --i)
            QCOMPARE(frameIndexOf(decoder.frameAt(i)), i);
        // Jumps go to the end, back to the start and then into the middle, so the decoder must
        // seek both ways; with 12 frames they are 11, 0, 6 and 4.
        for (int i : {frames - 1, 0, frames / 2, frames / 3})
            QCOMPARE(frameIndexOf(decoder.frameAt(i)), i);
        // One past the end and a negative index both give a null image.
        QVERIFY(decoder.frameAt(frames).isNull());
        QVERIFY(decoder.frameAt(-1).isNull());
    }

    void exportsFrames_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("expected");
        // The rows cover the whole range, a slice, bounds outside the 10 frames that are clipped
        // to 0..9, one frame, and first past last, which writes nothing.
        QTest::newRow("all") << 0 << 9 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("middle") << 3 << 5 << QList<int>{3, 4, 5};
        QTest::newRow("clipped at both ends") << -4 << 40 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("one") << 9 << 9 << QList<int>{9};
        QTest::newRow("empty") << 6 << 5 << QList<int>{};
    }

    void exportsFrames()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, expected);
        const QString path = dir.filePath("export.avi");
        // Only the first row writes the video; the later rows find it in the shared folder.
        if (!QFile::exists(path))
            QVERIFY(writeVideo(path, 10, 15.0, QSize(200, 150), true));
        // A fresh output folder for each row, so the listing holds only this row's frames; the
        // test does not create the frames subfolder before the call.
        QTemporaryDir out;
        VideoView view(path);
        QVERIFY(view.isValid());
        QString why;
        // exportRange returns the number of frames written; why is not checked here.
        QCOMPARE(view.exportRange(first, last, out.filePath("frames"), &why), expected.size());
        const QStringList files = QDir(out.filePath("frames")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // Each name is the video's base name, then the frame index padded to six digits, then
            // .png: frame 3 becomes export.000003.png, so sorting by name follows frame order.
            QCOMPARE(files.at(i), QString("export.%1.png").arg(expected.at(i), 6, 10, QChar('0')));
            const QImage frame(QDir(out.filePath("frames")).filePath(files.at(i)));
            // Exported frames keep the video's full size.
            QCOMPARE(frame.size(), QSize(200, 150));
            QCOMPARE(frameIndexOf(frame), expected.at(i));
        }
    }

    void viewPlaysAndSteps()
    {
        const QString path = dir.filePath("play.avi");
        QVERIFY(writeVideo(path, 8, 50.0, QSize(160, 120), true));
        VideoView view(path);
        view.show();
        QCOMPARE(view.frameCount(), 8);
        QCOMPARE(view.position(), 0);
        QCOMPARE(frameIndexOf(view.currentFrame()), 0);
        // The page says these are no radiometric frames.
        QVERIFY(!view.findChild<QLabel *>("videoNote")->text().isEmpty());
        // The info label carries the frame size; 160 is the width.
        QVERIFY(view.findChild<QLabel *>("videoInfo")->text().contains("160"));

        auto *forward = view.findChild<QToolButton *>("videoStepForward");
        auto *back = view.findChild<QToolButton *>("videoStepBack");
        // At frame 0 there is nothing before it, so the back button starts disabled.
        QVERIFY(!back->isEnabled());
        forward->click();
        forward->click();
        QCOMPARE(view.position(), 2);
        QCOMPARE(frameIndexOf(view.currentFrame()), 2);
        back->click();
        QCOMPARE(frameIndexOf(view.currentFrame()), 1);

        auto *slider = view.findChild<QSlider *>("videoPosition");
        QCOMPARE(slider->maximum(), 7);
        // Setting the slider seeks the view with no button involved.
        slider->setValue(6);
        QCOMPARE(frameIndexOf(view.currentFrame()), 6);

        // Plays to the end and stops there; play again starts over.
        view.play();
        // QTRY processes events between its checks, so the player can advance from 6 to 7 and then
        // stop by itself.
        QTRY_COMPARE(view.position(), 7);
        QTRY_VERIFY(!view.isPlaying());
        QCOMPARE(frameIndexOf(view.currentFrame()), 7);
        // At the last frame the forward step is disabled.
        QVERIFY(!forward->isEnabled());
        view.play();
        // Play from the last frame starts over at once, before any event is processed.
        QVERIFY(view.position() < 7);
        view.pause();

        view.seek(4);
        const QString png = dir.filePath("current.png");
        // exportCurrentFrame writes the frame on show at full size to the path the caller gives.
        QVERIFY(view.exportCurrentFrame(png));
        QCOMPARE(frameIndexOf(QImage(png)), 4);
        QCOMPARE(QImage(png).size(), QSize(160, 120));
    }

    // Play/Pause and a position counting up to more digits do not move the
    // slider under the pointer.
    void controlsStayInPlace()
    {
        const QString path = dir.filePath("long.avi");
        // 120 frames, so the position count goes from two digits to three; no frame is identified
        // by grey here, only the slider's place is checked.
        QVERIFY(writeVideo(path, 120, 50.0, QSize(160, 120), true));
        VideoView view(path);
        view.resize(900, 600);
        view.show();
        // The slider's geometry is read only after the window has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *slider = view.findChild<QSlider *>("videoPosition");
        const QRect placed = slider->geometry();
        view.seek(110);
        // processEvents lets the layout react to the new position text before the slider's
        // rectangle is read again.
        QCoreApplication::processEvents();
        QCOMPARE(slider->geometry(), placed);
        view.play();
        QCoreApplication::processEvents();
        QCOMPARE(slider->geometry(), placed);
        view.pause();
        view.seek(0);
        QCoreApplication::processEvents();
        QCOMPARE(slider->geometry(), placed);
    }

    // A copy broken off in the middle: its header still promises every
    // frame. What decodes is counted and shown; nothing past it is.
    void cutVideoCountsTheFramesThatDecode()
    {
        const QString path = dir.filePath("cut.avi");
        // No camera tail, so the bytes cut off below belong to the video itself.
        QVERIFY(writeVideo(path, 12, 10.0, QSize(64, 48), false));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The first "movi" marks where the frame data starts; everything before it is the header,
        // which still lists 12 frames.
        const qint64 frames = file.readAll().indexOf("movi");
        QVERIFY(frames > 0);
        // Keeps the header and about half of the bytes after it.
        QVERIFY(file.resize(frames + (file.size() - frames) / 2));
        file.close();

        VideoDecoder decoder;
        QVERIFY2(decoder.open(path), qPrintable(decoder.errorString()));
        const int count = decoder.frameCount();
        // The count must come from the frames that decode, not from the header: at least 1 and
        // fewer than the 12 written. On failure the message shows the count.
        QVERIFY2(count >= 1 && count < 12, qPrintable(QString::number(count)));
        for (int i = count - 1; i >= 0; --i)
            QCOMPARE(frameIndexOf(decoder.frameAt(i)), i);
        QVERIFY(decoder.frameAt(count).isNull());
        // firstFrame is called statically with a path and still finds frame 0 in the cut file.
        QCOMPARE(frameIndexOf(VideoDecoder::firstFrame(path)), 0);
    }

    void unreadableVideo_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("not a video at all\n");
        QTest::newRow("empty") << QByteArray();
        // Sixteen bytes of an AVI header with nothing after it; the explicit length keeps the
        // embedded zero bytes.
        QTest::newRow("RIFF header only") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16);
    }

    void unreadableVideo()
    {
        QFETCH(QByteArray, bytes);
        // Spaces in the data tag become underscores in the file name.
        const QString path = dir.filePath(QString("broken_%1.avi").arg(QTest::currentDataTag()).replace(' ', '_'));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        VideoDecoder decoder;
        QVERIFY(!decoder.open(path));
        // The error names the file with the platform's separators.
        QVERIFY(decoder.errorString().contains(QDir::toNativeSeparators(path)));
        VideoView view(path);
        QVERIFY(!view.isValid());
        QVERIFY(view.findChild<QLabel *>("analysisMessage")->text().contains(QDir::toNativeSeparators(path)));
        // play and stepForward on an invalid view change nothing; the position stays -1.
        view.play();
        view.stepForward();
        QCOMPARE(view.position(), -1);
    }

    void analysisPlaysVideos()
    {
        const QString video = dir.filePath("host.avi");
        QVERIFY(writeVideo(video, 3, 10.0, QSize(64, 48), true));
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        auto *analysis = new ImageAnalysisK52(&page, layout, video);
        // Each analysis is closed and then built, in this order, here and again for the second one
        // below.
        analysis->closeImageAnalysis();
        analysis->CreatImageAnalysis();
        QVERIFY(qobject_cast<VideoView *>(analysis->view()));
        // The player is the layout's single item.
        QCOMPARE(layout->count(), 1);
        // A later analysis replaces the player; the unit change reaches
        // a player without harm.
        emit analysis->loadConfigAnalysisSignals(1);
        // missing.jpg is never written, so the second analysis gets a path to no existing file.
        auto *next = new ImageAnalysisK52(&page, layout, dir.filePath("missing.jpg"));
        next->closeImageAnalysis();
        next->CreatImageAnalysis();
        QCOMPARE(layout->count(), 1);
        // After the second build the first analysis has no view, and the layout's single item is
        // not a VideoView.
        QVERIFY(!analysis->view());
        QVERIFY(!qobject_cast<VideoView *>(next->view()));
    }
};

VELK_TEST_MAIN(TestVideoView)
#include "tst_videoview.moc"
