#ifndef PHOTOOVERLAY_H
#define PHOTOOVERLAY_H

#include "imageanalysisk52_global.h"
#include "isotherm.h"
#include "photoalignment.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QVector>

// The visible photo laid over the infrared palette picture. The page, the
// PNG export and the report pages all compose through here, so they show
// the same. The photo is placed by the camera type's alignment.
class IMAGEANALYSISK52_EXPORT PhotoOverlay
{
public:
    enum Mode {
        Off,              // the infrared picture alone
        PictureInPicture, // the infrared in a box in the middle, the photo around it
        Blend,            // alpha x infrared + (1 - alpha) x photo
        EdgeDetail,       // the photo's high-pass edges added to the infrared
        IsothermOnly      // the photo, with the infrared where an isotherm holds
    };

    Mode mode = Off;
    // Blend: the infrared's weight. Edge detail: the edges' strength (the
    // high-pass is added 2 x alpha times).
    double alpha = 0.5;
    // Picture-in-picture: the infrared box's share of the width and height.
    double inset = 0.5;
    PhotoAlignment alignment;

    static QList<Mode> modes();
    static QString modeKey(Mode mode);
    static bool modeFromKey(const QString &key, Mode *mode);
    static QString modeName(Mode mode); // translated

    // Whether compose() changes anything for this photo.
    bool isActive(const QImage &photo) const { return mode != Off && !photo.isNull(); }

    // The palette picture (frameSize, isotherms painted) enlarged scale
    // times, pixel for pixel, with the photo laid over as the mode says.
    // raw holds the frame's values row by row (frameSize); it tells where
    // an isotherm holds. The photo's uncovered part is black.
    QImage compose(const QImage &palette, const QImage &photo, const QVector<qint32> &raw,
                   const QList<Isotherm> &isotherms, const QSize &frameSize, int scale = 1) const;

    // The choices kept between pictures and runs (group "analysis"), with
    // the camera type's alignment.
    static PhotoOverlay fromSettings(const QString &cameraType);
    void saveChoice() const;
};

#endif // PHOTOOVERLAY_H
