#ifndef LIVECAPTURE_H
#define LIVECAPTURE_H

#include "velkcore_global.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class LiveFrameSource;

// Snapshots and recordings of the live view, and the watch for a camera
// that sends nothing. Frames come from a LiveFrameSource.
//
// A snapshot is the newest frame as a PNG. A recording is an MJPEG AVI of
// every frame that arrives, at the source's frame rate (or DefaultFps when
// it does not know it), written under a hidden name and given its own name
// when it stops, so a half-written file is never listed. When the source
// is lost (the camera is unplugged) the recording stops and is closed: the
// file stays playable.
class VELKCORE_EXPORT LiveCapture : public QObject
{
    Q_OBJECT

public:
    static constexpr int NoFrameTimeoutMs = 3000;
    static constexpr double DefaultFps = 25.0;

    explicit LiveCapture(LiveFrameSource *source, QObject *parent = nullptr);
    ~LiveCapture() override;

    bool hasFrame() const { return !lastFrame.isNull(); }
    QImage currentFrame() const { return lastFrame; }

    // The path written, or empty with the reason. Named by the local time.
    QString snapshot(const QString &folder, QString *error);

    // Starts a recording into folder; it opens its file with the next frame.
    bool startRecording(const QString &folder, QString *error);
    // Closes the file; returns its path (empty when nothing was recorded).
    QString stopRecording();
    bool isRecording() const { return recording; }
    qint64 recordingElapsedMs() const;
    int recordedFrames() const { return framesWritten; }

    // Names made from the local time: "<prefix>_yyyyMMdd_hhmmss<suffix>",
    // with "_1", "_2", ... before the suffix when taken.
    static QString freeName(const QString &folder, const QString &prefix, const QString &suffix,
                            const QDateTime &time);

signals:
    // No frame for NoFrameTimeoutMs since the camera was opened or since
    // the last frame; framesFlowing follows when one comes.
    void noFrames();
    void framesFlowing();
    void recordingStarted(const QString &path);
    // reason is empty when the user stopped it.
    void recordingStopped(const QString &path, const QString &reason);

private:
    void onStarted();
    void onFrame(const QImage &frame);
    void onLost();
    bool writeFrame(const QImage &frame);
    QString finishRecording();

    QPointer<LiveFrameSource> source;
    QImage lastFrame;
    QTimer watchdog;
    bool starving = false;

    struct Writer;
    std::unique_ptr<Writer> writer;
    bool recording = false;
    QString recordFolder;
    QString recordPath;  // the name it gets when it stops
    QString partPath;    // the hidden name it is written under
    QElapsedTimer recordClock;
    int framesWritten = 0;
};

#endif // LIVECAPTURE_H
