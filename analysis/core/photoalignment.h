#ifndef PHOTOALIGNMENT_H
#define PHOTOALIGNMENT_H

#include "imageanalysisk52_global.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// Where the visible photo lies over the infrared frame. The two optics sit
// side by side, so the photo is shifted and scaled against the frame; the
// same holds for every picture of one camera type. At rest the photo
// covers the frame exactly; scale enlarges it around the frame's centre,
// the shift (in frame pixels) moves it.
class IMAGEANALYSISK52_EXPORT PhotoAlignment
{
public:
    double dx = 0;
    double dy = 0;
    double scale = 1;

    static constexpr double MinScale = 0.25;
    static constexpr double MaxScale = 4;

    // The photo's rectangle in frame coordinates.
    QRectF photoRect(const QSize &frameSize) const;
    // A photo pixel position in frame coordinates, and back.
    QPointF toFrame(const QPointF &photoPoint, const QSize &photoSize, const QSize &frameSize) const;
    QPointF toPhoto(const QPointF &framePoint, const QSize &photoSize, const QSize &frameSize) const;

    // The shift that puts photoPoint (photo pixels) onto framePoint (frame
    // coordinates) at the present scale: one pair of matching points.
    PhotoAlignment matching(const QPointF &photoPoint, const QSize &photoSize,
                            const QPointF &framePoint, const QSize &frameSize) const;
    // Scale kept within MinScale..MaxScale, shifts finite.
    PhotoAlignment bounded() const;

    static QString settingsGroup(const QString &cameraType);
    // The camera type's alignment from the program's settings file; at rest
    // when none is stored or it is unusable.
    static PhotoAlignment load(const QString &cameraType);
    static void save(const QString &cameraType, const PhotoAlignment &alignment);

    bool operator==(const PhotoAlignment &other) const;
    bool operator!=(const PhotoAlignment &other) const { return !(*this == other); }
};

#endif // PHOTOALIGNMENT_H
