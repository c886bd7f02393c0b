/*
 * Composes the palette picture with the visible photo in one of several modes, scaling both to
 * frameSize times scale. compose builds a black canvas with the photo placed by the alignment,
 * then lays the infrared picture over it per mode: a centred inset, a per-pixel blend, the photo's
 * edges added to the infrared, or infrared only where an isotherm matches the raw value. Modes map
 * to stored keys and shown names through modes(), modeKey and modeName; fromSettings and
 * saveChoice read and write the mode, alpha and inset, and fromSettings also loads the camera
 * type's alignment.
 */
#include "photooverlay.h"

#include "analysissettings.h"
#include "settingswriter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSettings>

#include <cmath>

namespace {

const char *const ModeKey = "analysis/overlayMode";
const char *const AlphaKey = "analysis/overlayAlpha";
const char *const InsetKey = "analysis/overlayInset";

int clampByte(double value)
{
    // Rounds to the nearest integer and clamps to a colour channel's 0..255, so arithmetic that
    // overshoots saturates instead of wrapping.
    return qBound(0, int(std::lround(value)), 255);
}

// The photo placed by the alignment on a black canvas of size.
QImage photoLayer(const QImage &photo, const PhotoAlignment &alignment, const QSize &frameSize, int scale)
{
    // Parts of the canvas the photo does not cover stay black.
    QImage layer(frameSize * scale, QImage::Format_RGB32);
    layer.fill(Qt::black);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF rect = alignment.photoRect(frameSize);
    painter.drawImage(QRectF(rect.topLeft() * scale, rect.size() * scale), photo);
    return layer;
}

} // namespace

QList<PhotoOverlay::Mode> PhotoOverlay::modes()
{
    // The order here is the order modeFromKey searches.
    return {Off, PictureInPicture, Blend, EdgeDetail, IsothermOnly};
}

QString PhotoOverlay::modeKey(Mode mode)
{
    switch (mode) {
    case PictureInPicture: return QStringLiteral("pip");
    case Blend: return QStringLiteral("blend");
    case EdgeDetail: return QStringLiteral("edges");
    case IsothermOnly: return QStringLiteral("isotherm");
    case Off: break;
    }
    // Off and any value outside the switch store as "off".
    return QStringLiteral("off");
}

bool PhotoOverlay::modeFromKey(const QString &key, Mode *mode)
{
    for (Mode each : modes()) {
        if (modeKey(each) == key) {
            *mode = each;
            return true;
        }
    }
    // When no key matches, *mode is left as it was, so a caller's default survives an unknown or
    // empty key.
    return false;
}

QString PhotoOverlay::modeName(Mode mode)
{
    switch (mode) {
    case PictureInPicture: return QCoreApplication::translate("PhotoOverlay", "画中画");
    case Blend: return QCoreApplication::translate("PhotoOverlay", "融合");
    case EdgeDetail: return QCoreApplication::translate("PhotoOverlay", "边缘细节");
    case IsothermOnly: return QCoreApplication::translate("PhotoOverlay", "仅等温线处显示红外");
    case Off: break;
    }
    return QCoreApplication::translate("PhotoOverlay", "仅红外");
}

QImage PhotoOverlay::compose(const QImage &palette, const QImage &photo, const QVector<qint32> &raw,
                             const QList<Isotherm> &isotherms, const QSize &frameSize, int scale) const
{
    scale = qMax(1, scale);
    const QSize size = frameSize * scale;
    QImage ir = palette.convertToFormat(QImage::Format_RGB32);
    // FastTransformation repeats each frame pixel as a scale x scale block, so every output pixel
    // maps back to one raw value.
    if (ir.size() != size)
        ir = ir.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Without an active photo, or with a palette not at frame size, the infrared picture is
    // returned alone.
    if (!isActive(photo) || palette.size() != frameSize)
        return ir;
    QImage out = photoLayer(photo, alignment, frameSize, scale);
    const int w = size.width();
    const int h = size.height();

    switch (mode) {
    case PictureInPicture: {
        const double share = qBound(0.0, inset, 1.0);
        const int iw = int(std::lround(w * share));
        const int ih = int(std::lround(h * share));
        QPainter painter(&out);
        // Example: width 640 with inset 0.5 gives a 320 wide box starting at x 160, so the inset
        // is centred.
        const QRect box((w - iw) / 2, (h - ih) / 2, iw, ih);
        painter.drawImage(box.topLeft(), ir, box);
        break;
    }
    case Blend: {
        const double a = qBound(0.0, alpha, 1.0);
        for (int y = 0; y < h; ++y) {
            const QRgb *i = reinterpret_cast<const QRgb *>(ir.constScanLine(y));
            QRgb *o = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // alpha weighs the infrared and 1 - alpha the photo: alpha 0.7 gives 0.7 of the
                // infrared and 0.3 of the photo.
                o[x] = qRgb(clampByte(a * qRed(i[x]) + (1 - a) * qRed(o[x])),
                            clampByte(a * qGreen(i[x]) + (1 - a) * qGreen(o[x])),
                            clampByte(a * qBlue(i[x]) + (1 - a) * qBlue(o[x])));
            }
        }
        break;
    }
    case EdgeDetail: {
        // High-pass: each grey value less the mean of its 3 x 3
        // neighbourhood (edge pixels repeated at the border).
        QVector<int> grey(w * h);
        for (int y = 0; y < h; ++y) {
            const QRgb *o = reinterpret_cast<const QRgb *>(out.constScanLine(y));
            for (int x = 0; x < w; ++x)
                grey[y * w + x] = qGray(o[x]);
        }
        // alpha 0.5 gives gain 1: a photo grey of 200 whose neighbourhood mean is 150 adds 50 to
        // each infrared channel.
        const double gain = 2 * qBound(0.0, alpha, 1.0);
        for (int y = 0; y < h; ++y) {
            const QRgb *i = reinterpret_cast<const QRgb *>(ir.constScanLine(y));
            QRgb *o = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    for (int nx = x - 1; nx <= x + 1; ++nx)
                        sum += grey[qBound(0, ny, h - 1) * w + qBound(0, nx, w - 1)];
                }
                const double edge = gain * (grey[y * w + x] - sum / 9.0);
                o[x] = qRgb(clampByte(qRed(i[x]) + edge), clampByte(qGreen(i[x]) + edge),
                            clampByte(qBlue(i[x]) + edge));
            }
        }
        break;
    }
    case IsothermOnly: {
        if (raw.size() != frameSize.width() * frameSize.height())
            break;
        for (int y = 0; y < h; ++y) {
            const QRgb *i = reinterpret_cast<const QRgb *>(ir.constScanLine(y));
            QRgb *o = reinterpret_cast<QRgb *>(out.scanLine(y));
            // Dividing by scale finds the frame row and column behind each output pixel.
            const qint32 *row = raw.constData() + (y / scale) * frameSize.width();
            for (int x = 0; x < w; ++x) {
                const qint32 value = row[x / scale];
                for (const Isotherm &iso : isotherms) {
                    // The first matching isotherm is enough to show the infrared; pixels matching
                    // none keep the photo.
                    if (iso.matches(value)) {
                        o[x] = i[x];
                        break;
                    }
                }
            }
        }
        break;
    }
    case Off:
        break;
    }
    return out;
}

PhotoOverlay PhotoOverlay::fromSettings(const QString &cameraType)
{
    PhotoOverlay overlay;
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    modeFromKey(settings.value(QLatin1String(ModeKey)).toString(), &overlay.mode);
    bool ok = false;
    const double alpha = settings.value(QLatin1String(AlphaKey)).toString().toDouble(&ok);
    // A stored alpha that fails to parse or is not finite keeps the default; one that parses is
    // clamped to 0..1.
    if (ok && std::isfinite(alpha))
        overlay.alpha = qBound(0.0, alpha, 1.0);
    const double inset = settings.value(QLatin1String(InsetKey)).toString().toDouble(&ok);
    if (ok && std::isfinite(inset))
        overlay.inset = qBound(0.1, inset, 1.0);
    overlay.alignment = PhotoAlignment::load(cameraType);
    return overlay;
}

void PhotoOverlay::saveChoice() const
{
    QSettings settings(AnalysisSettings::settingsFile(), QSettings::IniFormat);
    // Only the mode, alpha and inset are written here; the alignment is not.
    settings.setValue(QLatin1String(ModeKey), modeKey(mode));
    settings.setValue(QLatin1String(AlphaKey), QString::number(alpha, 'g', 17));
    settings.setValue(QLatin1String(InsetKey), QString::number(inset, 'g', 17));
    SettingsWriter::sync(settings);
}
