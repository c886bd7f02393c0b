/*
 * Receives camera frames as a video surface and keeps the newest as a QImage. present converts
 * each frame with frameToImage, turns it when rotate is set, hands it to the frame listener and
 * schedules a repaint. paintEvent then draws it in targetRect. While connected is false,
 * double-clicks and key presses are left unhandled so they reach the parent.
 */
#include "videowidget.h"

#include <QEvent>
#include <QPainter>
#include <QTransform>

namespace {

// The toolkit's conversion has no grey formats; those are copied here.
// Anything else it cannot convert comes back as a null image: no picture.
QImage frameToImage(const QVideoFrame &frame)
{
    const QVideoFrame::PixelFormat format = frame.pixelFormat();
    if (format != QVideoFrame::Format_Y8 && format != QVideoFrame::Format_Y16)
        return frame.image();

    // map is not const, so a copy of the frame is mapped.
    QVideoFrame mapped(frame);
    if (!mapped.map(QAbstractVideoBuffer::ReadOnly))
        return QImage();
    // Y16 has two bytes per pixel, Y8 one.
    const bool wide = format == QVideoFrame::Format_Y16;
    const int width = mapped.width();
    const int height = mapped.height();
    const int lineBytes = mapped.bytesPerLine();
    // The last row needs only width pixels, not a whole line. A 640x480 Y16 frame with 1280-byte
    // lines needs 1280x479 + 1280 = 614400 mapped bytes.
    QImage grey;
    // A short or malformed buffer is not read past its end.
    if (width > 0 && height > 0 && lineBytes >= width * (wide ? 2 : 1)
        && qint64(lineBytes) * (height - 1) + width * (wide ? 2 : 1) <= mapped.mappedBytes()) {
        const QImage view(mapped.bits(), width, height, lineBytes,
                          wide ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
        // Both give an image of its own: the frame's memory goes with unmap.
        grey = wide ? view.convertToFormat(QImage::Format_Grayscale8) : view.copy();
    }
    mapped.unmap();
    return grey;
}

} // namespace

VideoWidget::VideoWidget(QWidget *parent)
    : QWidget(parent)
    , QAbstractVideoSurface(nullptr)
    , connected(false)
    , rotate(false)
{
}

void VideoWidget::setRotate(bool value)
{
    rotate = value;
}

void VideoWidget::setConnected(bool value)
{
    connected = value;
}

void VideoWidget::setFrameListener(std::function<void(const QImage &)> listener)
{
    frameListener = std::move(listener);
}

void VideoWidget::clearImage()
{
    image = QImage();
    update();
}

QList<QVideoFrame::PixelFormat> VideoWidget::supportedPixelFormats(
    QAbstractVideoBuffer::HandleType) const
{
    // Everything the frame conversion understands, so the camera can keep
    // its native format.
    return {
        QVideoFrame::Format_ARGB32, QVideoFrame::Format_ARGB32_Premultiplied,
        QVideoFrame::Format_RGB32, QVideoFrame::Format_RGB24,
        QVideoFrame::Format_RGB565, QVideoFrame::Format_RGB555,
        QVideoFrame::Format_ARGB8565_Premultiplied, QVideoFrame::Format_BGRA32,
        QVideoFrame::Format_BGRA32_Premultiplied, QVideoFrame::Format_BGR32,
        QVideoFrame::Format_BGR24, QVideoFrame::Format_BGR565,
        QVideoFrame::Format_BGR555, QVideoFrame::Format_BGRA5658_Premultiplied,
        QVideoFrame::Format_AYUV444, QVideoFrame::Format_AYUV444_Premultiplied,
        QVideoFrame::Format_YUV444, QVideoFrame::Format_YUV420P,
        QVideoFrame::Format_YV12, QVideoFrame::Format_UYVY,
        QVideoFrame::Format_YUYV, QVideoFrame::Format_NV12,
        QVideoFrame::Format_NV21, QVideoFrame::Format_IMC1,
        QVideoFrame::Format_IMC2, QVideoFrame::Format_IMC3,
        QVideoFrame::Format_IMC4, QVideoFrame::Format_Y8,
        QVideoFrame::Format_Y16, QVideoFrame::Format_Jpeg,
        QVideoFrame::Format_CameraRaw, QVideoFrame::Format_AdobeDng,
    };
}

bool VideoWidget::present(const QVideoFrame &frame)
{
    if (!frame.isValid()) {
        QAbstractVideoSurface::stop();
        return false;
    }
    // A frame that can't be converted leaves image null: the old picture is dropped, and nothing
    // is painted until a good frame comes.
    image = frameToImage(frame);
    if (rotate) {
        // A quarter turn swaps width and height: 640x480 becomes 480x640.
        QTransform turn;
        turn.rotate(-90.0);
        image = image.transformed(turn, Qt::SmoothTransformation);
    }
    // The listener sees the turned image and is not called for a null one.
    if (frameListener && !image.isNull())
        frameListener(image);
    update();
    return true;
}

// Fits the image inside the widget while keeping its aspect ratio, then centres it. A 640x480
// image in an 800x800 widget scales to 800x600, with x = 399 - 399 = 0 and y = 399 - 299 = 100.
QRectF VideoWidget::targetRect(const QSize &imageSize, const QSize &widgetSize)
{
    const QSize scaled = imageSize.scaled(widgetSize, Qt::KeepAspectRatio);
    // Integer halves truncate towards zero, as the centring always has.
    const int x = (widgetSize.width() - 1) / 2 - (scaled.width() - 1) / 2;
    const int y = (widgetSize.height() - 1) / 2 - (scaled.height() - 1) / 2;
    return QRectF(x, y, scaled.width(), scaled.height());
}

void VideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An empty image paints nothing.
    if (image.isNull())
        return;
    painter.drawImage(targetRect(image.size(), size()),
                      image, QRectF(0, 0, image.width(), image.height()));
}

// Returning false leaves the event unhandled, so the toolkit passes it on to the parent.
bool VideoWidget::event(QEvent *event)
{
    // Without a camera the page itself handles double-clicks and keys.
    if (!connected
        && (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::KeyPress))
        return false;
    return QWidget::event(event);
}

// The empty handler leaves the event accepted, so while connected a double-click ends here and
// does not reach the page.
void VideoWidget::mouseDoubleClickEvent(QMouseEvent *)
{
}
