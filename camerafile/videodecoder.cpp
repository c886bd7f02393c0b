#include "videodecoder.h"

#include "atomicfilewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <limits>

namespace {

QImage matToImage(const cv::Mat &frame)
{
    if (frame.empty())
        return QImage();
    const int stride = int(frame.step);
    switch (frame.type()) {
    case CV_8UC1:
        return QImage(frame.data, frame.cols, frame.rows, stride, QImage::Format_Grayscale8).copy();
    case CV_8UC3:
        // OpenCV's channels run blue, green, red.
        return QImage(frame.data, frame.cols, frame.rows, stride, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        return QImage(frame.data, frame.cols, frame.rows, stride, QImage::Format_ARGB32).copy();
    default:
        return QImage();
    }
}

QString tr(const char *text)
{
    return QCoreApplication::translate("VideoDecoder", text);
}

// The packet's bytes without a copy; valid while the packet lives.
QByteArray packetBytes(const cv::Mat &packet)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(packet.data), int(packet.total() * packet.elemSize()));
}

bool isJpeg(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xD8");
}

// The size a JPEG frame declares when it is beyond the photos' limit;
// empty otherwise (a header that cannot be read is the decoder's to refuse).
QSize refusedJpegSize(const QByteArray &bytes)
{
    const QSize size = CameraFileReader::jpegSize(bytes);
    return size.isEmpty() || CameraFileReader::isDecodableSize(size, bytes.size()) ? QSize() : size;
}

} // namespace

struct VideoDecoder::Capture
{
    cv::VideoCapture video;
    // FFmpeg's packets as stored, not decoded: an MJPEG frame's header
    // may declare another size than the container does.
    cv::VideoCapture packets;
    // Index of the packet that packets reads next.
    int nextPacket = 0;
};

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::open(const QString &path)
{
    close();
    filePath = path;
    if (!QFileInfo(path).isFile()) {
        error = tr("文件不存在：%1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    capture = std::make_unique<Capture>();
    if (!reopen()) {
        capture.reset();
        error = tr("OpenCV 无法打开此视频：%1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    openPackets();
    if (!declaredSizeAllowed() || !allFrameSizesAllowed()) {
        capture.reset();
        error = tooLargeText();
        return false;
    }
    framesChecked = true;
    capture->packets.release();
    rate = capture->video.get(cv::CAP_PROP_FPS);
    if (!std::isfinite(rate) || rate <= 0 || rate > 1000)
        rate = 0;
    const double stated = capture->video.get(cv::CAP_PROP_FRAME_COUNT);
    count = std::isfinite(stated) && stated > 0 && stated < 1e8 ? int(std::lround(stated)) : 0;
    cv::Mat first;
    if (!readAt(0, &first)) {
        capture.reset();
        count = 0;
        error = tr("此视频中没有可读取的帧：%1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    size = QSize(first.cols, first.rows);
    // A header may hold no count, or promise frames the file does not
    // hold: then count them by reading through once.
    if (count <= 0 || frameAt(count - 1).isNull()) {
        cv::Mat skipped;
        count = 0;
        if (!reopen()) {
            close();
            error = tr("OpenCV 无法打开此视频：%1").arg(QDir::toNativeSeparators(path));
            return false;
        }
        while (readAt(count, &skipped))
            ++count;
    }
    current = -1;
    error.clear();
    return true;
}

void VideoDecoder::close()
{
    capture.reset();
    count = 0;
    rate = 0;
    size = QSize();
    declared = QSize();
    tooLarge = false;
    framesChecked = false;
    current = -1;
    nextRead = 0;
}

bool VideoDecoder::isOpen() const
{
    return capture != nullptr;
}

qint64 VideoDecoder::durationMs() const
{
    return rate > 0 ? qint64(std::llround(count * 1000.0 / rate)) : 0;
}

QImage VideoDecoder::firstFrame(const QString &path, const QSize &fitInto, QSize *frameSize, QString *why)
{
    if (frameSize)
        *frameSize = QSize();
    if (!QFileInfo(path).isFile())
        return QImage();
    VideoDecoder decoder;
    decoder.filePath = path;
    decoder.capture = std::make_unique<Capture>();
    decoder.openPackets();
    const auto refused = [&] {
        if (why && decoder.tooLarge)
            *why = decoder.tooLargeText();
        return QImage();
    };
    if (!decoder.reopen() || !decoder.declaredSizeAllowed())
        return refused();
    cv::Mat packet;
    if (fitInto.isValid() && decoder.packetAt(0, &packet) && isJpeg(packetBytes(packet))) {
        // Decoded scaled by the JPEG decoder: a thumbnail never needs the
        // frame at full size.
        QSize declared;
        const QImage image = CameraFileReader::readJpeg(packetBytes(packet), fitInto, &declared);
        if (!image.isNull()) {
            if (frameSize)
                *frameSize = declared;
            return image;
        }
        // A frame Qt cannot decode (an MJPEG frame without its Huffman
        // tables) goes to OpenCV, after the same size check.
    }
    cv::Mat frame;
    if (!decoder.readAt(0, &frame))
        return refused();
    if (frameSize)
        *frameSize = QSize(frame.cols, frame.rows);
    return matToImage(frame);
}

bool VideoDecoder::declaredSizeAllowed()
{
    // The container's header says it before a frame is decoded.
    const double width = capture->video.get(cv::CAP_PROP_FRAME_WIDTH);
    const double height = capture->video.get(cv::CAP_PROP_FRAME_HEIGHT);
    declared = std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0 && width < 1e9 && height < 1e9
        ? QSize(int(width), int(height))
        : QSize();
    tooLarge = qint64(declared.width()) * declared.height() > MaxFramePixels;
    return !tooLarge;
}

bool VideoDecoder::openPackets()
{
    capture->packets.release();
    capture->nextPacket = 0;
    try {
        if (capture->packets.open(filePath.toUtf8().toStdString(), cv::CAP_FFMPEG)
            && capture->packets.set(cv::CAP_PROP_FORMAT, -1))
            return true;
    } catch (const cv::Exception &) {
    }
    // Without FFmpeg's packets only the container's size is checked.
    capture->packets.release();
    return false;
}

bool VideoDecoder::packetAt(int index, cv::Mat *packet)
{
    if (!capture->packets.isOpened() || index < 0)
        return false;
    try {
        // Seeks are unreliable on packets: read forward, from the start
        // for an earlier one.
        if (index < capture->nextPacket && !openPackets())
            return false;
        for (; capture->nextPacket < index; ++capture->nextPacket) {
            if (!capture->packets.grab()) {
                capture->nextPacket = std::numeric_limits<int>::max();
                return false;
            }
        }
        if (!capture->packets.read(*packet) || packet->empty()) {
            capture->nextPacket = std::numeric_limits<int>::max();
            return false;
        }
        ++capture->nextPacket;
    } catch (const cv::Exception &) {
        capture->nextPacket = std::numeric_limits<int>::max();
        return false;
    }
    return true;
}

bool VideoDecoder::frameSizeAllowed(int index)
{
    cv::Mat packet;
    if (!packetAt(index, &packet))
        return true; // no packet: the decoder finds no frame either
    const QSize refused = refusedJpegSize(packetBytes(packet));
    if (refused.isEmpty())
        return true; // other codecs: the container's size holds
    declared = refused;
    tooLarge = true;
    error = tooLargeText();
    return false;
}

bool VideoDecoder::allFrameSizesAllowed()
{
    bool allowed = true;
    cv::Mat packet;
    for (int i = 0; allowed && packetAt(i, &packet) && isJpeg(packetBytes(packet)); ++i) {
        const QSize refused = refusedJpegSize(packetBytes(packet));
        if (!refused.isEmpty()) {
            declared = refused;
            tooLarge = true;
            allowed = false;
        }
    }
    return allowed;
}

QString VideoDecoder::tooLargeText() const
{
    return tr("此视频的帧过大（%1 x %2 像素，上限为 5000 万像素）：%3")
        .arg(declared.width())
        .arg(declared.height())
        .arg(QDir::toNativeSeparators(filePath));
}

bool VideoDecoder::reopen()
{
    // FFmpeg seeks by frame index, and OpenCV's own MJPEG reader is exact
    // too. Other backends are left out: GStreamer's seeks do not land on
    // the frame asked for, and the image-sequence backend takes a name with
    // digits for a pattern of files. A backend that throws on a damaged
    // file counts as "cannot open".
    capture->video.release();
    for (const int api : {int(cv::CAP_FFMPEG), int(cv::CAP_OPENCV_MJPEG)}) {
        try {
            if (capture->video.open(filePath.toUtf8().toStdString(), api))
                break;
        } catch (const cv::Exception &) {
        }
    }
    nextRead = 0;
    return capture->video.isOpened();
}

bool VideoDecoder::readAt(int index, cv::Mat *frame)
{
    if (!framesChecked && !frameSizeAllowed(index))
        return false;
    const int from = nextRead;
    nextRead = -1; // unknown after a failed seek or read
    try {
        // From the start by reopening: FFmpeg cannot seek back to the
        // first frame of a one-frame video.
        if (index != from && (index == 0 ? !reopen() : !capture->video.set(cv::CAP_PROP_POS_FRAMES, index)))
            return false;
        nextRead = -1;
        if (!capture->video.read(*frame) || frame->empty())
            return false;
    } catch (const cv::Exception &) {
        return false;
    }
    nextRead = index + 1;
    return true;
}

QImage VideoDecoder::frameAt(int index)
{
    if (!capture || index < 0 || (count > 0 && index >= count))
        return QImage();
    cv::Mat frame;
    if (!readAt(index, &frame)) {
        if (tooLarge)
            return QImage();
        // A backend whose seek failed: read forward from the start.
        if (!reopen())
            return QImage();
        for (int i = 0; i <= index; ++i) {
            if (!readAt(i, &frame))
                return QImage();
        }
    }
    current = index;
    return matToImage(frame);
}

QImage VideoDecoder::nextFrame()
{
    return frameAt(current + 1);
}

QString VideoDecoder::frameFileName(const QString &baseName, int index)
{
    return QStringLiteral("%1.%2.png").arg(baseName).arg(index, 6, 10, QLatin1Char('0'));
}

bool VideoDecoder::exportFrame(int index, const QString &path, QString *why)
{
    const QImage image = frameAt(index);
    if (image.isNull()) {
        if (why)
            *why = tr("无法读取第 %1 帧").arg(index);
        return false;
    }
    QString reason;
    if (!AtomicFileWriter::writeImage(path, image, "PNG", &reason)) {
        if (why)
            *why = tr("无法保存文件：%1").arg(QDir::toNativeSeparators(path)) + QStringLiteral(": ") + reason;
        return false;
    }
    return true;
}

int VideoDecoder::exportRange(int first, int last, const QString &dir, const QString &baseName,
                              QString *why)
{
    first = qMax(0, first);
    last = qMin(last, count - 1);
    if (!QDir().mkpath(dir)) {
        if (why)
            *why = tr("无法创建文件夹：%1").arg(QDir::toNativeSeparators(dir));
        return 0;
    }
    int written = 0;
    for (int i = first; i <= last; ++i) {
        if (!exportFrame(i, QDir(dir).filePath(frameFileName(baseName, i)), why))
            break;
        ++written;
    }
    return written;
}
