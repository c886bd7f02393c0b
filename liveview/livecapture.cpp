/*
 * Turns a LiveFrameSource's frames into snapshots and recordings, and watches for a camera that
 * stops sending. Each frame goes to onFrame, which keeps it as lastFrame and restarts the
 * single-shot watchdog. While recording is set, onFrame also hands the frame to writeFrame.
 * startRecording only picks the names and raises the flag; the first frame after it opens the
 * video file at that frame's size. finishRecording closes the stream and renames the hidden part
 * file to its visible name; stopRecording, onLost and the destructor all end there.
 */
#include "livecapture.h"

#include "atomicfilewriter.h"
#include "liveframesource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

// Exists from the first recorded frame until the recording is closed or fails to open; size is
// that first frame's size, and every later frame is fitted to it.
struct LiveCapture::Writer
{
    cv::VideoWriter video;
    QSize size;
};

LiveCapture::LiveCapture(LiveFrameSource *frameSource, QObject *parent)
    : QObject(parent)
    , source(frameSource)
{
    // Every frame restarts it, so it fires only after NoFrameTimeoutMs with no frame; starving
    // makes framesFlowing follow exactly once when frames resume.
    watchdog.setSingleShot(true);
    watchdog.setInterval(NoFrameTimeoutMs);
    connect(&watchdog, &QTimer::timeout, this, [this]() {
        starving = true;
        emit noFrames();
    });
    connect(frameSource, &LiveFrameSource::started, this, &LiveCapture::onStarted);
    connect(frameSource, &LiveFrameSource::frameArrived, this, &LiveCapture::onFrame);
    connect(frameSource, &LiveFrameSource::lost, this, &LiveCapture::onLost);
}

LiveCapture::~LiveCapture()
{
    // A recording still open is closed, so what was recorded stays playable.
    finishRecording();
}

// A newly started source drops the old picture, so a snapshot can't save a frame from the previous
// camera. It also arms the watchdog, so a camera that never sends still raises noFrames.
void LiveCapture::onStarted()
{
    lastFrame = QImage();
    starving = false;
    watchdog.start();
}

void LiveCapture::onFrame(const QImage &frame)
{
    if (frame.isNull())
        return;
    lastFrame = frame;
    watchdog.start();
    if (starving) {
        starving = false;
        emit framesFlowing();
    }
    if (recording)
        writeFrame(frame);
}

void LiveCapture::onLost()
{
    // Stopping the watchdog keeps noFrames from firing after the camera is gone; an open recording
    // is reported with a reason, its path empty when no frame was written.
    watchdog.stop();
    starving = false;
    lastFrame = QImage();
    if (!recording)
        return;
    const QString path = finishRecording();
    emit recordingStopped(path, tr("相机已断开，录制已停止。"));
}

QString LiveCapture::freeName(const QString &folder, const QString &prefix, const QString &suffix,
                              const QDateTime &time)
{
    const QDir dir(folder);
    const QString stem = prefix + QLatin1Char('_') + time.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString name = stem + suffix;
    // Counts up until neither the name nor its dot-prefixed form exists, so a new name can't land
    // on a recording still being written under its hidden name. With Recording_<stamp>.avi taken,
    // the next tries are Recording_<stamp>_1.avi, then _2. The stamp has one-second resolution, so
    // calls within the same second share a stem.
    for (int n = 1; QFileInfo::exists(dir.filePath(name)) || QFileInfo::exists(dir.filePath(QLatin1Char('.') + name)); ++n)
        name = stem + QLatin1Char('_') + QString::number(n) + suffix;
    return dir.filePath(name);
}

// On any failure the path is empty and the reason goes to error when error is not null.
QString LiveCapture::snapshot(const QString &folder, QString *error)
{
    if (lastFrame.isNull()) {
        if (error)
            *error = tr("还没有来自相机的画面。");
        return QString();
    }
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = tr("无法创建文件夹 %1。").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    const QString path = freeName(folder, QStringLiteral("Snapshot"), QStringLiteral(".png"),
                                  QDateTime::currentDateTime());
    QString why;
    if (!AtomicFileWriter::writeImage(path, lastFrame, "PNG", &why)) {
        if (error)
            *error = tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(path), why);
        return QString();
    }
    return path;
}

bool LiveCapture::startRecording(const QString &folder, QString *error)
{
    if (recording)
        return true;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = tr("无法创建文件夹 %1。").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    recordFolder = folder;
    recordPath = freeName(folder, QStringLiteral("Recording"), QStringLiteral(".avi"),
                          QDateTime::currentDateTime());
    // Hidden while written: the archive lists no name that starts with a dot.
    partPath = QFileInfo(recordPath).dir().filePath(QLatin1Char('.') + QFileInfo(recordPath).fileName());
    framesWritten = 0;
    recording = true;
    recordClock.start();
    emit recordingStarted(recordPath);
    return true;
}

bool LiveCapture::writeFrame(const QImage &frame)
{
    // Opened lazily so the stream takes the first frame's size; a source whose frameRate is 0 gets
    // DefaultFps.
    if (!writer) {
        writer = std::make_unique<Writer>();
        writer->size = frame.size();
        const double fps = source && source->frameRate() > 0 ? source->frameRate() : DefaultFps;
        try {
            writer->video.open(QFile::encodeName(partPath).toStdString(),
                               cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps,
                               cv::Size(frame.width(), frame.height()));
        } catch (const cv::Exception &) {
        }
        // An OpenCV exception and a plain failure to open both end here. The recording stops at
        // once, its part file is removed, and recordingStopped carries an empty path with the
        // reason.
        if (!writer->video.isOpened()) {
            writer.reset();
            const QString path = recordPath;
            recording = false;
            QFile::remove(partPath);
            emit recordingStopped(QString(), tr("无法写入 %1。").arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    // The stream keeps one size; a frame of another (a turned picture) is fitted.
    QImage rgb = frame.size() == writer->size
        ? frame.convertToFormat(QImage::Format_RGB888)
        : frame.scaled(writer->size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB888);
    // OpenCV wants blue, green, red.
    rgb = rgb.rgbSwapped();
    // The Mat wraps rgb's pixels without copying, so rgb must live until the write. The step of
    // bytesPerLine covers row padding: 641 pixels of 3 bytes are 1923 bytes, but a Qt scanline is
    // padded to 1924.
    const cv::Mat mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                      size_t(rgb.bytesPerLine()));
    writer->video.write(mat);
    ++framesWritten;
    return true;
}

qint64 LiveCapture::recordingElapsedMs() const
{
    return recording ? recordClock.elapsed() : 0;
}

QString LiveCapture::stopRecording()
{
    if (!recording)
        return QString();
    const QString path = finishRecording();
    emit recordingStopped(path, QString());
    return path;
}

QString LiveCapture::finishRecording()
{
    if (!recording)
        return QString();
    recording = false;
    if (!writer) {
        // Not one frame came: there is nothing to keep.
        return QString();
    }
    // Release writes the index: only then does the file play.
    writer->video.release();
    writer.reset();
    if (QFile::rename(partPath, recordPath))
        return recordPath;
    // The name was taken meanwhile: another one, never the recording lost.
    const QString other = freeName(recordFolder, QStringLiteral("Recording"), QStringLiteral(".avi"),
                                   QDateTime::currentDateTime());
    if (QFile::rename(partPath, other))
        return other;
    // Both renames failed, so the file stays under its hidden name and that path is returned.
    return partPath;
}
