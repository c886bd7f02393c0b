/*
 * Shows the last image passed to setFrame, scaled to fit and centred over a dark gray fill.
 * setFrame stores the image and schedules a repaint.
 */
#include "videoframewidget.h"

#include <QPainter>

VideoFrameWidget::VideoFrameWidget(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VideoFrameWidget::setFrame(const QImage &frame)
{
    image = frame;
    update();
}

QSize VideoFrameWidget::sizeHint() const
{
    return image.isNull() ? QSize(640, 480) : image.size();
}

void VideoFrameWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x33, 0x33, 0x33));
    if (image.isNull())
        return;
    const QSize shown = image.size().scaled(size(), Qt::KeepAspectRatio);
    // Example: a 640×480 frame in an 800×400 widget scales to 533×400 and starts at x 133, y 0.
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image);
}
