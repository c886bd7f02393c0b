/*
 * Forwards each frame the picture reports as frameArrived and follows the camera the page opens,
 * turning its errors, an unavailable or unloaded status, and its closing into lost.
 */
#include "cameraframesource.h"

#include "videowidget.h"

#include <QCamera>
#include <QCameraViewfinderSettings>

CameraFrameSource::CameraFrameSource(VideoWidget *picture, QObject *parent)
    : LiveFrameSource(parent)
{
    picture->setFrameListener([this](const QImage &frame) { emit frameArrived(frame); });
}

double CameraFrameSource::frameRate() const
{
    if (!camera)
        return 0;
    const QCameraViewfinderSettings settings = camera->viewfinderSettings();
    // Prefers the maximum viewfinder rate and falls back to the minimum; without a camera the rate
    // is 0.
    return settings.maximumFrameRate() > 0 ? settings.maximumFrameRate() : settings.minimumFrameRate();
}

void CameraFrameSource::cameraOpened(QCamera *opened)
{
    // Dropping the old camera's connections keeps a replaced camera from still reporting lost.
    if (camera)
        disconnect(camera, nullptr, this, nullptr);
    camera = opened;
    connect(opened, QOverload<QCamera::Error>::of(&QCamera::error), this, [this](QCamera::Error error) {
        if (error != QCamera::NoError)
            emit lost();
    });
    connect(opened, &QCamera::statusChanged, this, [this](QCamera::Status status) {
        if (status == QCamera::UnavailableStatus || status == QCamera::UnloadedStatus)
            emit lost();
    });
    emit started();
}

void CameraFrameSource::cameraClosed()
{
    if (camera)
        disconnect(camera, nullptr, this, nullptr);
    camera = nullptr;
    emit lost();
}
