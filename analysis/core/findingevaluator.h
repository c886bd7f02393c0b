#ifndef FINDINGEVALUATOR_H
#define FINDINGEVALUATOR_H

#include "imageanalysisk52_global.h"
#include "measurementstatistics.h"
#include "overlaypainter.h"
#include "picturestate.h"
#include "severityscheme.h"
#include "temperaturedifference.h"
#include "valuedisplay.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QVector>
#include <QString>

// The numbers of a picture's finding: its differences with their classes,
// the alarms of its measurements and the building checks. The page, the
// reports, the workbooks and the command line all evaluate through here.
class IMAGEANALYSISK52_EXPORT FindingEvaluator
{
public:
    struct DifferenceResult
    {
        bool valid = false;
        QString problem;    // why not valid, translated
        double value = 0;   // in the difference unit (K, or degrees F)
        double kelvin = 0;
        SeverityScheme::Kind scheme = SeverityScheme::Similar;
        SeverityScheme::Class severity = SeverityScheme::None;
    };

    // shownStatistics: one per measurement of state, as the page shows them
    // (see shownStatistics below).
    FindingEvaluator(const ValueDisplay &display, const PictureState &state,
                     const QList<MeasurementStatistics> &shownStatistics,
                     const SeverityScheme &scheme = SeverityScheme());

    // The measurements' statistics as the page shows them, in the unit:
    // object temperatures pixel by pixel, with each measurement's own
    // parameters. The one way from a frame's values to a finding's numbers.
    static QList<MeasurementStatistics> shownStatistics(const ValueDisplay &display, const ThermalFrame &frame,
                                                        const QList<Measurement> &measurements);
    static double statistic(const MeasurementStatistics &shown, TemperatureDifference::Statistic which);
    // The atmospheric temperature of the picture's conditions, in degrees
    // Celsius (the picture's object parameters): the reference of a
    // difference "ref:atm".
    static double atmosphereCelsius(const PictureState &state);
    // "K" for the degree Celsius and kelvin, the degree Fahrenheit sign, or
    // the word for raw values.
    static QString differenceUnitText(const ValueDisplay &display);

    int indexOf(const QString &label) const;
    DifferenceResult difference(const TemperatureDifference &difference) const;
    DifferenceResult difference(int index) const { return difference(state.differences.value(index)); }
    // The worst class of the differences.
    SeverityScheme::Class worstClass() const;
    // The building risks: a surface colder than the dew point, or one whose
    // f_Rsi is under its limit. A surface is a measurement's minimum or the
    // frame's coldest pixel, so a risk isotherm that covers anything is one.
    bool condensationRisk() const;
    bool mouldRisk() const;
    // The class the scheme gives the risks found (None without).
    SeverityScheme::Class riskClass() const;
    // The automatic severity: the worst of the differences and the risks.
    SeverityScheme::Class automaticClass() const;
    // The finding's severity: the one chosen, or the automatic one, but
    // never below the class of a risk it lists.
    SeverityScheme::Class severity(const Finding &finding) const;
    // MeasurementAlarm::Breach flags of a measurement (none without
    // temperatures or limits).
    int alarm(int measurement) const;
    // f_Rsi of a measurement's minimum; NaN without building conditions or
    // temperatures.
    double fRsi(int measurement) const;
    // Dew point of the building conditions in degrees Celsius; NaN without.
    double dewPoint() const;

    // The worst class of the differences whose first side is measurement.
    SeverityScheme::Class labelClass(int measurement) const;
    // Tint and alarm of every measurement's label, for the overlay.
    OverlayPainter::LabelMarks labelMarks() const;

    const SeverityScheme &severityScheme() const { return scheme; }
    const ValueDisplay &valueDisplay() const { return display; }

private:
    double celsius(double shown) const;
    // Celsius of the coldest surfaces checked: measurement minimums and
    // the frame's coldest pixel.
    QVector<double> surfaceCelsius() const;

    ValueDisplay display;
    PictureState state;
    QList<MeasurementStatistics> shown;
    SeverityScheme scheme;
};

#endif // FINDINGEVALUATOR_H
