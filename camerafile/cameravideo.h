#ifndef CAMERAVIDEO_H
#define CAMERAVIDEO_H

#include "camerafile_global.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// A video file decoded frame by frame with OpenCV's video I/O. The camera's
// videos are recordings of its screen: pictures, no radiometric data.
class CAMERAFILE_EXPORT CameraVideo
{
public:
    explicit CameraVideo(const QString &path);
    ~CameraVideo();
    CameraVideo(const CameraVideo &) = delete;
    CameraVideo &operator=(const CameraVideo &) = delete;

    bool isOpen() const;
    // Frames in the file: the container's count, or, where it gives none,
    // the frames there are to read (counted on a capture of its own).
    int frameCount();
    double fps() const;
    QSize frameSize() const;
    // The next frame; null at the end or when it does not decode.
    QImage readFrame();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // CAMERAVIDEO_H
