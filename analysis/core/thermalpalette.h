#ifndef THERMALPALETTE_H
#define THERMALPALETTE_H

#include "imageanalysisk52_global.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <QVector>

// False-colour palettes for raw infrared frames. Each palette is a table of
// 256 colours from cold (0) to hot (255), computed from a few anchor colours.
class IMAGEANALYSISK52_EXPORT ThermalPalette
{
public:
    // Values are kept: stored choices and callers use them.
    enum Kind { Iron, Rainbow, WhiteHot, BlackHot, RainbowHighContrast, Lava, Arctic, Amber };
    static constexpr int KindCount = 8;

    // In the order offered to the user.
    static QList<Kind> kinds();
    // Shown to the user, translated.
    static QString name(Kind kind);
    // A stable name for the settings ("iron", "rainbowHC", ...).
    static QString key(Kind kind);
    static bool fromKey(const QString &key, Kind *kind);

    // Colour at position t of the palette, 0 cold .. 1 hot (clamped).
    static QRgb colourAt(Kind kind, double t);
    static const QVector<QRgb> &table(Kind kind);

    // Table index of a raw value within [minimum, maximum], rounded; values
    // outside are clamped. A frame without contrast (minimum == maximum)
    // maps to 0.
    static int level(qint32 value, qint32 minimum, qint32 maximum);
    static QRgb colour(Kind kind, qint32 value, qint32 minimum, qint32 maximum);

    // As level(), for a scale with fractional limits (a scale typed as
    // temperatures): the share of [low, high], rounded; 0 when high <= low.
    // Named apart so that mixed int and double arguments are not ambiguous.
    static int levelInRange(qint32 value, double low, double high);

    // The raw values (width x height, row by row) as a picture.
    static QImage render(const QVector<qint32> &raw, int width, int height,
                         qint32 minimum, qint32 maximum, Kind kind);
    static QImage renderRange(const QVector<qint32> &raw, int width, int height,
                              double low, double high, Kind kind);
};

#endif // THERMALPALETTE_H
