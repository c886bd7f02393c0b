#ifndef TRENDWORKBOOK_H
#define TRENDWORKBOOK_H

#include "imageanalysisk52_global.h"
#include "assethistory.h"

#include <QList>
#include <QString>

// An asset's trend as an Excel workbook: the asset and the quantity on top,
// then one row per visit with the file, the capture time (a date cell),
// its milliseconds and the value as a number (empty where the picture
// lacks the measurement).
class IMAGEANALYSISK52_EXPORT TrendWorkbook
{
public:
    // Written under a temporary name beside path and renamed over it when
    // complete. False with the reason on failure.
    static bool write(const QString &path, const QString &qrText, const QString &valueTitle,
                      const QList<AssetHistory::Point> &points, QString *error = nullptr);
};

#endif // TRENDWORKBOOK_H
