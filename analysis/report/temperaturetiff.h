#ifndef TEMPERATURETIFF_H
#define TEMPERATURETIFF_H

#include "imageanalysisk52_global.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// A picture's temperatures as a baseline TIFF that radiometric tools read:
// little-endian, one band of 32-bit floats (SampleFormat 3), uncompressed,
// one strip; NaN where a pixel has no value.
class IMAGEANALYSISK52_EXPORT TemperatureTiff
{
public:
    // Empty when values does not hold width x height numbers.
    static QByteArray encode(const QVector<double> &values, int width, int height);
    // Written whole or not at all; false (with the reason) on failure.
    static bool write(const QString &path, const QVector<double> &values, int width, int height,
                      QString *error = nullptr);
};

#endif // TEMPERATURETIFF_H
