/*
 * Places the visible photo over the infrared frame with a shift and a scale about the frame's
 * centre, and converts points between photo pixels and frame coordinates through that rectangle.
 * matching adjusts only the shift, so one pair of points lines up at the current scale. bounded
 * repairs non-finite values and clamps the scale; load and save both pass through it, and store
 * each camera type's values as 17-digit strings in its own settings group.
 */
#include "photoalignment.h"

#include "analysissettings.h"
#include "settingswriter.h"

#include <QSettings>

#include <cmath>

QRectF PhotoAlignment::photoRect(const QSize &frameSize) const
{
    const double w = frameSize.width() * scale;
    const double h = frameSize.height() * scale;
    // Example: frame 320 x 240, scale 1.25, dx 4 gives width 400 and left 160 + 4 - 200 = -36.
    return QRectF(frameSize.width() / 2.0 + dx - w / 2, frameSize.height() / 2.0 + dy - h / 2, w, h);
}

QPointF PhotoAlignment::toFrame(const QPointF &photoPoint, const QSize &photoSize, const QSize &frameSize) const
{
    const QRectF rect = photoRect(frameSize);
    return QPointF(rect.left() + photoPoint.x() * rect.width() / photoSize.width(),
                   rect.top() + photoPoint.y() * rect.height() / photoSize.height());
}

QPointF PhotoAlignment::toPhoto(const QPointF &framePoint, const QSize &photoSize, const QSize &frameSize) const
{
    const QRectF rect = photoRect(frameSize);
    // This is the exact inverse of toFrame; it divides by the rectangle's size, which bounded
    // keeps non-zero for a non-empty frame.
    return QPointF((framePoint.x() - rect.left()) * photoSize.width() / rect.width(),
                   (framePoint.y() - rect.top()) * photoSize.height() / rect.height());
}

PhotoAlignment PhotoAlignment::matching(const QPointF &photoPoint, const QSize &photoSize,
                                        const QPointF &framePoint, const QSize &frameSize) const
{
    PhotoAlignment out = *this;
    const QPointF now = toFrame(photoPoint, photoSize, frameSize);
    // Adding the gap between where the photo point now lands and where it should land moves the
    // whole photo by that amount; the scale is kept.
    out.dx += framePoint.x() - now.x();
    out.dy += framePoint.y() - now.y();
    return out.bounded();
}

PhotoAlignment PhotoAlignment::bounded() const
{
    PhotoAlignment out = *this;
    // An infinite or NaN scale returns to 1 before clamping, since clamping NaN gives no usable
    // result.
    if (!std::isfinite(out.scale))
        out.scale = 1;
    out.scale = qBound(MinScale, out.scale, MaxScale);
    if (!std::isfinite(out.dx))
        out.dx = 0;
    if (!std::isfinite(out.dy))
        out.dy = 0;
    return out;
}

QString PhotoAlignment::settingsGroup(const QString &cameraType)
{
    return QStringLiteral("alignment_") + cameraType;
}

PhotoAlignment PhotoAlignment::load(const QString &cameraType)
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup(cameraType));
    bool okX = false, okY = false, okScale = false;
    PhotoAlignment out;
    out.dx = settings.value(QStringLiteral("dx")).toString().toDouble(&okX);
    out.dy = settings.value(QStringLiteral("dy")).toString().toDouble(&okY);
    out.scale = settings.value(QStringLiteral("scale")).toString().toDouble(&okScale);
    if (!okX || !okY || !okScale)
        return PhotoAlignment();
    return out.bounded();
}

void PhotoAlignment::save(const QString &cameraType, const PhotoAlignment &alignment)
{
    const PhotoAlignment value = alignment.bounded();
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup(cameraType));
    // 17 significant digits are enough for every double to read back unchanged, so save followed
    // by load compares equal.
    settings.setValue(QStringLiteral("dx"), QString::number(value.dx, 'g', 17));
    settings.setValue(QStringLiteral("dy"), QString::number(value.dy, 'g', 17));
    settings.setValue(QStringLiteral("scale"), QString::number(value.scale, 'g', 17));
    settings.endGroup();
    SettingsWriter::sync(settings);
}

bool PhotoAlignment::operator==(const PhotoAlignment &other) const
{
    // Exact comparison; values that differ only by rounding count as different.
    return dx == other.dx && dy == other.dy && scale == other.scale;
}
