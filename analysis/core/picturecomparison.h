#ifndef PICTURECOMPARISON_H
#define PICTURECOMPARISON_H

#include "imageanalysisk52_global.h"
#include "measurementstatistics.h"
#include "picturestate.h"
#include "thermalframe.h"
#include "valuedisplay.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

// Two pictures compared, before and after a repair: the values of each
// one's measurements, their difference where both have a measurement of
// the same label, and the picture of A - B pixel by pixel.
class IMAGEANALYSISK52_EXPORT PictureComparison
{
public:
    struct Side
    {
        ThermalFrame frame;
        PictureState state;
        ValueDisplay display;
    };
    struct Row
    {
        QString label;
        bool inFirst = false;
        bool inSecond = false;
        MeasurementStatistics first;  // shown values, in the unit
        MeasurementStatistics second;
        bool both() const { return inFirst && inSecond; }
    };

    // The first picture's labels in order, then those only the second has.
    static QList<Row> rows(const Side &first, const Side &second);
    // A - B of every pixel in the first one's unit (both shown values).
    static QVector<double> pixelDifference(const Side &first, const Side &second);
    // The differences on a scale symmetric around 0 (*limit: its end, at
    // least 1e-9): blue below, white at 0, red above.
    static QImage differencePicture(const QVector<double> &difference, double *limit = nullptr);
    static QColor diverging(double fraction); // -1 .. 1
};

#endif // PICTURECOMPARISON_H
