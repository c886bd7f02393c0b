#ifndef TRENDINSPECTOR_H
#define TRENDINSPECTOR_H

#include "assethistory.h"
#include "calibration.h"
#include "measurement.h"
#include "temperatureunit.h"

#include <QList>
#include <QString>
#include <QStringList>

class JsonLineWriter;

// thermal-inspect --trend LABEL.STAT: one measurement of --measure followed
// over the visits of each asset (the pictures that share a QR text).
class TrendInspector
{
public:
    static const char *helpText();
    static bool isOption(const QString &arg);
    // Takes --trend X (also "--trend=X") at *i, moving *i past its value;
    // false with *error naming the option on a usage error.
    bool parseOption(const QStringList &args, int *i, QString *error);
    bool isRequested() const { return requested; }

    // One JSON line per QR text, in order of the texts; exit status 1 when
    // a file could not be read (it is left out, with a message), 2 when the
    // label is none of the measurements.
    int run(const QStringList &files, QList<Measurement> measurements, const Calibration &calibration,
            TemperatureUnit::Unit unit, JsonLineWriter &out) const;

private:
    bool requested = false;
    QString label;
    AssetHistory::Statistic statistic = AssetHistory::Maximum;
};

#endif // TRENDINSPECTOR_H
