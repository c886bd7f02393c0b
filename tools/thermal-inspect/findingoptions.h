#ifndef FINDINGOPTIONS_H
#define FINDINGOPTIONS_H

#include "calibration.h"
#include "findingevaluator.h"
#include "measurement.h"
#include "picturestate.h"
#include "temperatureunit.h"

#include <QList>
#include <QString>
#include <QStringList>

// --delta and --building of --measure: the differences and building checks
// of a finding, evaluated as the analysis page does.
class FindingOptions
{
public:
    static bool isOption(const QString &name); // "--delta", "--building"
    static const char *helpText();

    // Keeps an option's value; it is read in prepare(), when the unit is
    // known.
    void take(const QString &name, const QString &value);
    bool isEmpty() const { return deltaTexts.isEmpty() && !buildingGiven; }

    // Checks the values against the --measure items (labelled Sp1, Bx1, ...
    // per kind, in order) and the unit. False with *error naming the option.
    // temperatures: a calibration is given, so typed values are in unit.
    bool prepare(const QList<Measurement> &measurements, bool temperatures,
                 TemperatureUnit::Unit unit, QString *error);

    // JSON members for one picture: fields to add to measurement i, and
    // fields for the line ("dewPoint", "deltas").
    QString measurementFields(const FindingEvaluator &evaluator, int index) const;
    QString pictureFields(const FindingEvaluator &evaluator) const;
    // The picture's measurements evaluated with its conversion.
    FindingEvaluator evaluator(const ValueDisplay &display, const ThermalFrame &frame) const;

private:
    QStringList deltaTexts;
    QString buildingText;
    bool buildingGiven = false; // an empty value is refused, not ignored
    PictureState state;
};

#endif // FINDINGOPTIONS_H
