#ifndef VIDEODECODER_H
#define VIDEODECODER_H

#include "camerafile_global.h"
#include "camerafilereader.h"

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
    static constexpr qint64 MaxFramePixels = CameraFileReader::MaxPhotoPixels;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder &) = delete;
    VideoDecoder &operator=(const VideoDecoder &) = delete;

    // False (why in errorString) when OpenCV cannot open the file, it holds
    // no frame, or the container or a JPEG frame's own header declares
    // frames beyond the limit.
    bool open(const QString &path);
    void close();
    bool isOpen() const;
    QString path() const { return filePath; }
    QString errorString() const { return error; }

    int frameCount() const { return count; }
    double fps() const { return rate; }
    QSize frameSize() const { return size; }
    // The frame size the file declares (the container's, or that of the
    // frame refused for its size), also of a video refused for it.
    QSize declaredFrameSize() const { return declared; }
    bool isTooLarge() const { return tooLarge; }
    // Length from the frame count and rate; 0 when the rate is unknown.
    qint64 durationMs() const;

    // Index of the frame last returned; -1 before the first.
    int position() const { return current; }
    // The frame at index (0 .. frameCount()-1); null when it cannot be read.
    QImage frameAt(int index);
    // The frame after position(); null at the end.
    QImage nextFrame();

    // Only the first frame, without counting the frames: for thumbnails and
    // the details panel. With fitInto, a JPEG frame is decoded scaled to fit
    // into it. Null when the file cannot be decoded (why in *why); the
    // frame's own size in *frameSize.
    static QImage firstFrame(const QString &path, const QSize &fitInto = QSize(), QSize *frameSize = nullptr,
                             QString *why = nullptr);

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
    // The frames' undecoded packets, read beside the decoder.
    bool openPackets();
    bool packetAt(int index, cv::Mat *packet);
    // False when frame index is a JPEG whose header declares a size beyond
    // the limit; checked before the frame is decoded.
    bool frameSizeAllowed(int index);
    bool allFrameSizesAllowed();
    QString tooLargeText() const;
    bool readAt(int index, cv::Mat *frame);

    struct Capture;
    std::unique_ptr<Capture> capture;
    QString filePath;
    QString error;
    int count = 0;
    double rate = 0;
    QSize size;
    QSize declared;
    bool tooLarge = false;
    // Every frame's header was checked by open(): reads and seeks need not
    // read the packets beside the decoder again.
    bool framesChecked = false;
    int current = -1;
    // Where the capture would read next, to avoid a seek for the next frame.
    int nextRead = 0;
};

#endif // VIDEODECODER_H
