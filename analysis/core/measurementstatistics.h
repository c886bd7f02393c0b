#ifndef MEASUREMENTSTATISTICS_H
#define MEASUREMENTSTATISTICS_H

#include "imageanalysisk52_global.h"
#include "measurement.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

class ThermalFrame;

// What a measurement finds in a frame: the number of pixels used, their
// smallest, largest and mean value, and where the extremes are (the first
// such pixel row by row). The page, the exports and the command line all
// use this one implementation.
class IMAGEANALYSISK52_EXPORT MeasurementStatistics
{
public:
    int count = 0;
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    QPoint minAt{-1, -1};
    QPoint maxAt{-1, -1};
    // Why minimum, maximum and mean are NaN (no value); empty otherwise.
    QString problem;

    bool isEmpty() const { return count == 0; }

    // Raw values of a frame of frameSize, row by row.
    static MeasurementStatistics compute(const QVector<qint32> &raw, const QSize &frameSize,
                                         const Measurement &measurement);
    static MeasurementStatistics compute(const ThermalFrame &frame, const Measurement &measurement);
    // The values along a line from its start to its end, one per pixel on
    // the frame (other kinds give their pixels in the same order as
    // Measurement::forEachPixel).
    static QVector<qint32> profile(const QVector<qint32> &raw, const QSize &frameSize,
                                   const Measurement &measurement);
};

#endif // MEASUREMENTSTATISTICS_H
