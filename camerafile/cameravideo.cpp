/*
 * Wraps an OpenCV video capture so the program can open a video, ask its frame count, rate and
 * size, and read frames in order as QImages that own their pixels. The frame count is worked out
 * once and kept; OpenCV exceptions end as a closed capture, a null image or a count of what was
 * grabbed.
 */
#include "cameravideo.h"

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>

namespace {

QImage matToImage(const cv::Mat &frame)
{
    if (frame.empty())
        return QImage();
    const int width = frame.cols;
    const int height = frame.rows;
    const int stride = int(frame.step);
    switch (frame.type()) {
    case CV_8UC1:
        // copy() makes the image own its pixels, which the cv::Mat frees when it goes;
        // rgbSwapped() below likewise returns a new image.
        return QImage(frame.data, width, height, stride, QImage::Format_Grayscale8).copy();
    case CV_8UC3:
        // The frame's channels run blue, green, red.
        return QImage(frame.data, width, height, stride, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        return QImage(frame.data, width, height, stride, QImage::Format_ARGB32).copy();
    default:
        return QImage();
    }
}

} // namespace

struct CameraVideo::Private
{
    std::string path;
    cv::VideoCapture capture;
    // The cached frame count; -1 until frameCount() first works it out.
    int counted = -1;
};

CameraVideo::CameraVideo(const QString &path)
    : d(new Private)
{
    d->path = path.toUtf8().toStdString();
    // OpenCV's exceptions must not cross into Qt code: a file it cannot
    // parse is a file it cannot open.
    try {
        d->capture.open(d->path);
    } catch (const cv::Exception &) {
        d->capture.release();
    }
}

CameraVideo::~CameraVideo() = default;

bool CameraVideo::isOpen() const
{
    return d->capture.isOpened();
}

int CameraVideo::frameCount()
{
    if (!isOpen())
        return 0;
    if (d->counted >= 0)
        return d->counted;
    const double stored = d->capture.get(cv::CAP_PROP_FRAME_COUNT);
    // A stored count that is NaN, below 1 or 1e9 and above is not trusted, and the frames are
    // counted instead.
    if (std::isfinite(stored) && stored >= 1 && stored < 1e9) {
        d->counted = int(stored);
        return d->counted;
    }
    int frames = 0;
    try {
        // A second capture, so counting never moves the position that readFrame() reads from.
        cv::VideoCapture counter(d->path);
        while (counter.isOpened() && counter.grab())
            ++frames;
    } catch (const cv::Exception &) {
    }
    d->counted = frames;
    return frames;
}

double CameraVideo::fps() const
{
    if (!isOpen())
        return 0;
    const double fps = d->capture.get(cv::CAP_PROP_FPS);
    return std::isfinite(fps) && fps > 0 ? fps : 0;
}

QSize CameraVideo::frameSize() const
{
    if (!isOpen())
        return QSize();
    return QSize(int(d->capture.get(cv::CAP_PROP_FRAME_WIDTH)), int(d->capture.get(cv::CAP_PROP_FRAME_HEIGHT)));
}

QImage CameraVideo::readFrame()
{
    if (!isOpen())
        return QImage();
    cv::Mat frame;
    try {
        if (!d->capture.read(frame))
            return QImage();
    } catch (const cv::Exception &) {
        return QImage();
    }
    return matToImage(frame);
}
