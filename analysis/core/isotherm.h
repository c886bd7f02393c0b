#ifndef ISOTHERM_H
#define ISOTHERM_H

#include "imageanalysisk52_global.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

// A band of raw values painted in one colour over the palette picture:
// the pixels at or above a value, at or below one, or within an interval
// (both limits included).
class IMAGEANALYSISK52_EXPORT Isotherm
{
public:
    // Condensation and MouldRisk are building checks: their limits follow
    // the picture's building conditions (below the dew point; f_Rsi below
    // its limit), so they are resolved into Above or Below before use
    // (BuildingCheck::resolve) and match nothing as they are.
    enum Mode { Above, Below, Interval, Condensation, MouldRisk };

    Mode mode = Above;
    // Raw values. Above uses low, Below uses high, Interval both
    // (kept low <= high).
    double low = 0;
    double high = 0;
    QColor colour = QColor(0, 255, 0);

    static Isotherm above(double value, const QColor &colour);
    static Isotherm below(double value, const QColor &colour);
    static Isotherm interval(double a, double b, const QColor &colour);

    bool matches(qint32 raw) const
    {
        switch (mode) {
        case Above:
            return raw >= low;
        case Below:
            return raw <= high;
        case Interval:
            return raw >= low && raw <= high;
        case Condensation:
        case MouldRisk:
            return false;
        }
        return false;
    }

    // Share of the values (0..1) in the band.
    double share(const QVector<qint32> &raw) const;

    // Paints the pixels of every band onto picture (the frame's palette
    // picture, same size); a later band wins where bands overlap.
    static void paint(QImage &picture, const QVector<qint32> &raw, const QList<Isotherm> &isotherms);

    // "above", "below", "interval", "condensation", "mould"
    static QString modeName(Mode mode);
    bool isBuildingCheck() const { return mode == Condensation || mode == MouldRisk; }
    // "Condensation risk (below the dew point)" and the like, translated;
    // empty for the other modes.
    static QString buildingCheckText(Mode mode);
    // The colour a new band of a building-check kind starts with: one for
    // each kind, so the two risks tell apart on the picture. Invalid for
    // the other kinds.
    static QColor riskColour(Mode mode);
    static bool modeFromName(const QString &name, Mode *mode);

    bool operator==(const Isotherm &other) const;
    bool operator!=(const Isotherm &other) const { return !(*this == other); }
};

#endif // ISOTHERM_H
