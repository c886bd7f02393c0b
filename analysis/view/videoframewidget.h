#ifndef VIDEOFRAMEWIDGET_H
#define VIDEOFRAMEWIDGET_H

#include "imageanalysisk52_global.h"

#include <QImage>
#include <QWidget>

// One video frame, fitted into the widget with its aspect kept.
class IMAGEANALYSISK52_EXPORT VideoFrameWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VideoFrameWidget(QWidget *parent = nullptr);

    void setFrame(const QImage &frame);
    const QImage &frame() const { return image; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image;
};

#endif // VIDEOFRAMEWIDGET_H
