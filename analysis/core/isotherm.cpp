/*
 * Builds isotherm bands, measures the share of raw values inside a band, paints bands over a
 * palette picture and maps modes to and from their text names. Raw integer values are tested
 * against the double limits low and high through matches. interval stores its limits ordered low
 * to high whatever order they are given in. The building-check modes match nothing here, so share
 * gives 0 for them and paint leaves their pixels alone.
 */
#include "isotherm.h"

#include <QCoreApplication>

// Both limits get the value, so switching mode later to Below or Interval still finds a usable
// limit.
Isotherm Isotherm::above(double value, const QColor &colour)
{
    Isotherm iso;
    iso.mode = Above;
    iso.low = iso.high = value;
    iso.colour = colour;
    return iso;
}

Isotherm Isotherm::below(double value, const QColor &colour)
{
    Isotherm iso = above(value, colour);
    iso.mode = Below;
    return iso;
}

// The limits may come in either order: interval(30, 20) stores low 20 and high 30.
Isotherm Isotherm::interval(double a, double b, const QColor &colour)
{
    Isotherm iso;
    iso.mode = Interval;
    iso.low = qMin(a, b);
    iso.high = qMax(a, b);
    iso.colour = colour;
    return iso;
}

// An empty list returns 0 before the division; for example, values {10, 20, 30} with above(20)
// give 2 of 3, about 0.667.
double Isotherm::share(const QVector<qint32> &raw) const
{
    if (raw.isEmpty())
        return 0;
    int inside = 0;
    for (qint32 v : raw)
        inside += matches(v) ? 1 : 0;
    return double(inside) / raw.size();
}

void Isotherm::paint(QImage &picture, const QVector<qint32> &raw, const QList<Isotherm> &isotherms)
{
    if (isotherms.isEmpty() || picture.isNull())
        return;
    // Other formats store pixels differently, and the loop below reads each scan line as one QRgb
    // per pixel.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width();
    const int height = picture.height();
    // raw must hold at least one value per pixel, row by row; a shorter list leaves the picture
    // unpainted, though it may already have been converted.
    if (raw.size() < width * height)
        return;
    const qint32 *values = raw.constData();
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const qint32 v = values[y * width + x];
            // Going from the last band to the first and stopping at the first match lets a later
            // band win where bands overlap.
            for (int i = isotherms.size() - 1; i >= 0; --i) {
                if (isotherms.at(i).matches(v)) {
                    line[x] = isotherms.at(i).colour.rgb();
                    break;
                }
            }
        }
    }
}

// Above falls through to the final return, which also catches any value outside the enum.
QString Isotherm::modeName(Mode mode)
{
    switch (mode) {
    case Below:
        return QStringLiteral("below");
    case Interval:
        return QStringLiteral("interval");
    case Condensation:
        return QStringLiteral("condensation");
    case MouldRisk:
        return QStringLiteral("mould");
    case Above:
        break;
    }
    return QStringLiteral("above");
}

// Names match case-sensitively, and *mode is written only on a match.
bool Isotherm::modeFromName(const QString &name, Mode *mode)
{
    for (Mode each : {Above, Below, Interval, Condensation, MouldRisk}) {
        if (name == modeName(each)) {
            *mode = each;
            return true;
        }
    }
    return false;
}

// The limits are compared as exact doubles.
bool Isotherm::operator==(const Isotherm &other) const
{
    return mode == other.mode && low == other.low && high == other.high && colour == other.colour;
}

QColor Isotherm::riskColour(Mode mode)
{
    if (mode == Condensation)
        return QColor(0x00, 0xB0, 0xFF); // water blue
    if (mode == MouldRisk)
        return QColor(0x9A, 0xCD, 0x32); // mould green
    return QColor();
}

QString Isotherm::buildingCheckText(Mode mode)
{
    if (mode == Condensation)
        return QCoreApplication::translate("IsothermPanel", "结露风险（低于露点）");
    if (mode == MouldRisk)
        return QCoreApplication::translate("IsothermPanel", "霉变风险（f_Rsi 低于限值）");
    return QString();
}
