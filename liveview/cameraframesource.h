#ifndef CAMERAFRAMESOURCE_H
#define CAMERAFRAMESOURCE_H

#include "liveframesource.h"
#include "velkcore_global.h"

#include <QPointer>

class QCamera;
class VideoWidget;

// The Qt Multimedia camera as a frame source: the frames are the ones its
// viewfinder, the live page's picture, receives. The page tells it when it
// opens and closes a camera; a camera that fails or stops (unplugged) is
// lost as well.
class VELKCORE_EXPORT CameraFrameSource : public LiveFrameSource
{
    Q_OBJECT

public:
    CameraFrameSource(VideoWidget *picture, QObject *parent = nullptr);

    double frameRate() const override;

    void cameraOpened(QCamera *camera);
    void cameraClosed();

private:
    QPointer<QCamera> camera;
};

#endif // CAMERAFRAMESOURCE_H
