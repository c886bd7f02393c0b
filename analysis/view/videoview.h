#ifndef VIDEOVIEW_H
#define VIDEOVIEW_H

#include "imageanalysisk52_global.h"
#include "videodecoder.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;
class VideoFrameWidget;

// Plays one of the camera's videos on the analysis page: play and pause, a
// position slider, steps of one frame, the rate and length, the current
// frame or a range of frames as PNG. The videos record the camera's screen,
// so the page offers no temperatures on them and says so.
class IMAGEANALYSISK52_EXPORT VideoView : public QWidget
{
    Q_OBJECT

public:
    explicit VideoView(const QString &path, QWidget *parent = nullptr);

    bool isValid() const { return decoder.isOpen(); }
    int frameCount() const { return decoder.frameCount(); }
    double fps() const { return decoder.fps(); }
    // Index of the frame shown; -1 when none is.
    int position() const { return shown; }
    QImage currentFrame() const;
    bool isPlaying() const;

    void play();
    void pause();
    void seek(int index);
    void stepForward();
    void stepBack();

    // The exports behind the buttons, without asking.
    bool exportCurrentFrame(const QString &path, QString *why = nullptr);
    int exportRange(int first, int last, const QString &dir, QString *why = nullptr);
    // "<name>" of <name>.avi, the stem of the exported files.
    QString baseName() const;

signals:
    void positionChanged(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void build();
    void retranslate();
    void showFrame(int index, const QImage &frame);
    void advance();
    void choosePathAndExportFrame();
    void chooseAndExportRange();
    QString timeText(int frameIndex) const;

    VideoDecoder decoder;
    QString filePath;
    int shown = -1;
    QTimer *timer = nullptr;
    QLabel *note = nullptr;
    QLabel *message = nullptr;
    VideoFrameWidget *frameWidget = nullptr;
    QToolButton *playButton = nullptr;
    QToolButton *backButton = nullptr;
    QToolButton *forwardButton = nullptr;
    QSlider *slider = nullptr;
    QLabel *positionLabel = nullptr;
    QLabel *info = nullptr;
    QPushButton *frameButton = nullptr;
    QPushButton *rangeButton = nullptr;
    QLabel *status = nullptr;
};

#endif // VIDEOVIEW_H
