#ifndef VIDEODECODER_H
#define VIDEODECODER_H

#include "camerafile_global.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace cv {
class Mat;
}

// Frames of one video file through OpenCV's video I/O: the archive's
// thumbnails and details, the analysis page's player and thermal-inspect
// all read videos here. Seeks go by frame index, so a step forward or back
// lands on exactly that frame. A damaged file is refused, never fatal. The
// camera's videos are recordings of its screen: their frames are pictures,
// not radiometric values.
class CAMERAFILE_EXPORT VideoDecoder
{
public:
    // The photos' limit: a small file may declare frames of any size, and
    // decoding one costs several bytes per pixel.
    static constexpr qint64 MaxFramePixels = 50 * 1000 * 1000;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder &) = delete;
    VideoDecoder &operator=(const VideoDecoder &) = delete;

    // False (why in errorString) when OpenCV cannot open the file or it
    // holds no frame.
    bool open(const QString &path);
    void close();
    bool isOpen() const;
    QString path() const { return filePath; }
    QString errorString() const { return error; }

    int frameCount() const { return count; }
    double fps() const { return rate; }
    QSize frameSize() const { return size; }
    // The frame size the file declares, also of a video refused for it.
    QSize declaredFrameSize() const { return declared; }
    bool isTooLarge() const { return qint64(declared.width()) * declared.height() > MaxFramePixels; }
    // Length from the frame count and rate; 0 when the rate is unknown.
    qint64 durationMs() const;

    // Index of the frame last returned; -1 before the first.
    int position() const { return current; }
    // The frame at index (0 .. frameCount()-1); null when it cannot be read.
    QImage frameAt(int index);
    // The frame after position(); null at the end.
    QImage nextFrame();

    // Only the first frame, without counting the frames: for thumbnails and
    // the details panel. Null when the file cannot be decoded.
    static QImage firstFrame(const QString &path);

    // One frame as PNG, written atomically.
    bool exportFrame(int index, const QString &path, QString *why = nullptr);
    // Frames first..last (clipped to the video) as dir/<baseName>.NNNNNN.png,
    // NNNNNN the frame index; returns how many were written and stops at the
    // first that cannot be written (why in *why).
    int exportRange(int first, int last, const QString &dir, const QString &baseName,
                    QString *why = nullptr);
    static QString frameFileName(const QString &baseName, int index);

private:
    bool reopen();
    // Reads the declared size; false when it is beyond MaxFramePixels.
    bool declaredSizeAllowed();
    bool readAt(int index, cv::Mat *frame);

    struct Capture;
    std::unique_ptr<Capture> capture;
    QString filePath;
    QString error;
    int count = 0;
    double rate = 0;
    QSize size;
    QSize declared;
    int current = -1;
    // Where the capture would read next, to avoid a seek for the next frame.
    int nextRead = 0;
};

#endif // VIDEODECODER_H
