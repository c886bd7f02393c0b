#ifndef ALIGNMENTVIEW_H
#define ALIGNMENTVIEW_H

#include "imageanalysisk52_global.h"
#include "photoalignment.h"

#include <QImage>
#include <QWidget>

// The infrared and the photo blended half and half, to line them up: a
// drag moves the photo, the wheel scales it. For a pair of matching points,
// the first click marks a place in the photo, the second the same place in
// the infrared; the photo is then shifted so that the two meet.
class IMAGEANALYSISK52_EXPORT AlignmentView : public QWidget
{
    Q_OBJECT

public:
    explicit AlignmentView(QWidget *parent = nullptr);

    void setPictures(const QImage &palette, const QImage &photo);
    void setAlignment(const PhotoAlignment &alignment);
    const PhotoAlignment &alignment() const { return current; }

    // Waits for the two clicks of a pair of matching points.
    void startPicking();
    bool isPicking() const { return pickStep > 0; }
    void cancelPicking();

    // Frame coordinates of a widget position, and back.
    QPointF toFrame(const QPointF &position) const;
    QPointF fromFrame(const QPointF &framePoint) const;

    QSize sizeHint() const override;

signals:
    // While dragging (finished false) and once at the end (finished true).
    void alignmentChanged(const PhotoAlignment &alignment, bool finished);
    // 1 after the photo's point, 0 when the pair is complete or cancelled.
    void pickingStep(int step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QRectF frameRect() const;
    void rebuild();

    QImage palette;
    QImage photo;
    QImage blended;
    bool blendedStale = false;
    PhotoAlignment current;
    bool dragging = false;
    QPointF pressFrame;
    PhotoAlignment pressAlignment;
    int pickStep = 0;
    QPointF photoPoint; // photo pixels, after the first click
};

#endif // ALIGNMENTVIEW_H
