/*
 * Turns raw values into colours through eight palettes, each a list of colour anchors between 0
 * and 1 that colourAt interpolates linearly. table samples each palette once into 256 colours,
 * built on first use and kept afterwards. level and levelInRange map a value to an index 0 to 255,
 * from integer extremes or a double range, and render and renderRange colour a whole image through
 * that table.
 */
#include "thermalpalette.h"

#include <QCoreApplication>

#include <array>

namespace {

// One stop of a palette: position t and its colour; in each table the positions rise from 0 to 1.
struct Anchor
{
    double t;
    int r, g, b;
};

// Iron: black through violet and red to yellow and white.
const Anchor ironAnchors[] = {
    {0.00, 0, 0, 0},       {0.15, 32, 0, 96},     {0.35, 150, 0, 140},
    {0.55, 220, 60, 30},   {0.75, 250, 160, 0},   {0.90, 255, 225, 60},
    {1.00, 255, 255, 255},
};

// Rainbow: dark blue, blue, cyan, yellow, red, dark red.
const Anchor rainbowAnchors[] = {
    {0.000, 0, 0, 143},    {0.125, 0, 0, 255},    {0.375, 0, 255, 255},
    {0.625, 255, 255, 0},  {0.875, 255, 0, 0},    {1.000, 128, 0, 0},
};

// High-contrast rainbow: two runs through the hues, so that small
// differences show as different colours.
const Anchor rainbowHighContrastAnchors[] = {
    {0.000, 0, 0, 0},      {0.083, 0, 0, 255},    {0.167, 0, 255, 255},
    {0.250, 0, 255, 0},    {0.333, 255, 255, 0},  {0.417, 255, 0, 0},
    {0.500, 255, 0, 255},  {0.583, 0, 0, 255},    {0.667, 0, 255, 255},
    {0.750, 0, 255, 0},    {0.833, 255, 255, 0},  {0.917, 255, 0, 0},
    {1.000, 255, 255, 255},
};

// Lava: near black through purple and red to orange and pale yellow.
const Anchor lavaAnchors[] = {
    {0.00, 10, 10, 30},    {0.25, 70, 10, 90},    {0.50, 200, 20, 20},
    {0.75, 255, 130, 0},   {1.00, 255, 240, 160},
};

// Arctic: blues for the cold part, white, then gold for the warm end.
const Anchor arcticAnchors[] = {
    {0.00, 0, 0, 60},      {0.30, 0, 60, 170},    {0.55, 80, 180, 230},
    {0.75, 235, 235, 235}, {0.90, 255, 200, 60},  {1.00, 255, 140, 0},
};

// Amber: black to amber to a pale, warm white.
const Anchor amberAnchors[] = {
    {0.0, 0, 0, 0}, {0.5, 160, 90, 0}, {0.8, 255, 176, 0}, {1.0, 255, 235, 170},
};

const Anchor whiteHotAnchors[] = {{0.0, 0, 0, 0}, {1.0, 255, 255, 255}};
const Anchor blackHotAnchors[] = {{0.0, 255, 255, 255}, {1.0, 0, 0, 0}};

// Blends the first anchor at or beyond t with the one before it; e.g. lava at t = 0.125 lies
// halfway between its first two anchors, f = 0.5, giving (40, 10, 60).
template <size_t N>
QRgb interpolate(const Anchor (&anchors)[N], double t)
{
    for (size_t i = 1; i < N; ++i) {
        if (t <= anchors[i].t) {
            const Anchor &a = anchors[i - 1];
            const Anchor &b = anchors[i];
            const double f = (t - a.t) / (b.t - a.t);
            return qRgb(qRound(a.r + (b.r - a.r) * f), qRound(a.g + (b.g - a.g) * f),
                        qRound(a.b + (b.b - a.b) * f));
        }
    }
    const Anchor &last = anchors[N - 1];
    return qRgb(last.r, last.g, last.b);
}

QVector<QRgb> buildTable(ThermalPalette::Kind kind)
{
    // Entry i holds the colour at i / 255, so entries 0 and 255 are exactly the palette's two
    // ends.
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = ThermalPalette::colourAt(kind, i / 255.0);
    return table;
}

// The values (width x height, row by row) through levelOf into the table.
template <typename LevelOf>
QImage renderWith(const QVector<qint32> &raw, int width, int height, ThermalPalette::Kind kind, LevelOf levelOf)
{
    // Too few values or a non-positive size gives a null image rather than reading past the list.
    if (width <= 0 || height <= 0 || raw.size() < width * height)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    const QVector<QRgb> &colours = ThermalPalette::table(kind);
    const qint32 *values = raw.constData();
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 keeps one QRgb per pixel, so a scan line can be written as an array of
        // QRgb.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = colours.at(levelOf(values[y * width + x]));
    }
    return image;
}

} // namespace

QList<ThermalPalette::Kind> ThermalPalette::kinds()
{
    // fromKey searches this list, so a kind missing here could not be read back from its key.
    return {Iron, Rainbow, RainbowHighContrast, WhiteHot, BlackHot, Lava, Arctic, Amber};
}

QString ThermalPalette::key(Kind kind)
{
    switch (kind) {
    case Iron:
        return QStringLiteral("iron");
    case Rainbow:
        return QStringLiteral("rainbow");
    case WhiteHot:
        return QStringLiteral("whiteHot");
    case BlackHot:
        return QStringLiteral("blackHot");
    case RainbowHighContrast:
        return QStringLiteral("rainbowHC");
    case Lava:
        return QStringLiteral("lava");
    case Arctic:
        return QStringLiteral("arctic");
    case Amber:
        return QStringLiteral("amber");
    }
    // A value outside the enum falls back to the iron key.
    return QStringLiteral("iron");
}

bool ThermalPalette::fromKey(const QString &text, Kind *kind)
{
    for (Kind each : kinds()) {
        if (text == key(each)) {
            *kind = each;
            return true;
        }
    }
    return false;
}

QString ThermalPalette::name(Kind kind)
{
    switch (kind) {
    case Iron:
        return QCoreApplication::translate("ImageAnalysisK52", "铁红");
    case Rainbow:
        return QCoreApplication::translate("ImageAnalysisK52", "彩虹");
    case WhiteHot:
        return QCoreApplication::translate("ImageAnalysisK52", "白热");
    case BlackHot:
        return QCoreApplication::translate("ImageAnalysisK52", "黑热");
    case RainbowHighContrast:
        return QCoreApplication::translate("ThermalPalette", "高对比彩虹");
    case Lava:
        return QCoreApplication::translate("ThermalPalette", "熔岩");
    case Arctic:
        return QCoreApplication::translate("ThermalPalette", "极地");
    case Amber:
        return QCoreApplication::translate("ThermalPalette", "琥珀");
    }
    return QString();
}

QRgb ThermalPalette::colourAt(Kind kind, double t)
{
    // Values outside 0..1 take the end colours.
    t = qBound(0.0, t, 1.0);
    switch (kind) {
    case Iron:
        return interpolate(ironAnchors, t);
    case Rainbow:
        return interpolate(rainbowAnchors, t);
    case WhiteHot:
        return interpolate(whiteHotAnchors, t);
    case BlackHot:
        return interpolate(blackHotAnchors, t);
    case RainbowHighContrast:
        return interpolate(rainbowHighContrastAnchors, t);
    case Lava:
        return interpolate(lavaAnchors, t);
    case Arctic:
        return interpolate(arcticAnchors, t);
    case Amber:
        return interpolate(amberAnchors, t);
    }
    return interpolate(ironAnchors, t);
}

const QVector<QRgb> &ThermalPalette::table(Kind kind)
{
    // The list order must match each kind's enum value, since the lookup below indexes by
    // int(kind).
    static const std::array<QVector<QRgb>, KindCount> tables = {
        buildTable(Iron), buildTable(Rainbow), buildTable(WhiteHot), buildTable(BlackHot),
        buildTable(RainbowHighContrast), buildTable(Lava), buildTable(Arctic), buildTable(Amber)};
    const int index = int(kind);
    // An out-of-range kind falls back to the first table.
    return tables[size_t(index >= 0 && index < KindCount ? index : 0)];
}

int ThermalPalette::level(qint32 value, qint32 minimum, qint32 maximum)
{
    // A flat or inverted range maps every value to level 0.
    if (maximum <= minimum)
        return 0;
    // 64-bit: the span of two 32-bit values times 255 does not fit in 32 bits.
    const qint64 span = qint64(maximum) - minimum;
    const qint64 offset = qBound<qint64>(0, qint64(value) - minimum, span);
    // The offset is clamped, so values outside the extremes take 0 or 255, and adding half the
    // span rounds to the nearest level: with extremes 0 and 1000, value 500 gives (127500 + 500) /
    // 1000 = 128.
    return int((offset * 255 + span / 2) / span);
}

int ThermalPalette::levelInRange(qint32 value, double low, double high)
{
    // The negated test also refuses NaN bounds, which compare false.
    if (!(high > low))
        return 0;
    const double t = (double(value) - low) / (high - low);
    // Adding 0.5 before truncating rounds to the nearest level and qBound clips values outside
    // low..high; e.g. low 10, high 20, value 15 gives 127.5 + 0.5, so 128.
    return qBound(0, int(t * 255 + 0.5), 255);
}

QRgb ThermalPalette::colour(Kind kind, qint32 value, qint32 minimum, qint32 maximum)
{
    return table(kind).at(level(value, minimum, maximum));
}

QImage ThermalPalette::render(const QVector<qint32> &raw, int width, int height,
                              qint32 minimum, qint32 maximum, Kind kind)
{
    // render scales to integer extremes, renderRange to a chosen double range; both colour the
    // pixels through renderWith.
    return renderWith(raw, width, height, kind,
                      [minimum, maximum](qint32 v) { return level(v, minimum, maximum); });
}

QImage ThermalPalette::renderRange(const QVector<qint32> &raw, int width, int height,
                                   double low, double high, Kind kind)
{
    return renderWith(raw, width, height, kind, [low, high](qint32 v) { return levelInRange(v, low, high); });
}
