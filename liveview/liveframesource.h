#ifndef LIVEFRAMESOURCE_H
#define LIVEFRAMESOURCE_H

#include "velkcore_global.h"

#include <QImage>
#include <QObject>

// Where the live view's frames come from: the camera, or in tests a source
// of synthetic frames. A source says when frames should start coming
// (a camera was opened) and when they stopped for good (it went away).
class VELKCORE_EXPORT LiveFrameSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Frames per second the source delivers; 0 when it does not know.
    virtual double frameRate() const { return 0; }

signals:
    void started();
    void frameArrived(const QImage &frame);
    void lost();
};

#endif // LIVEFRAMESOURCE_H
