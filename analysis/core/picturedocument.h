#ifndef PICTUREDOCUMENT_H
#define PICTUREDOCUMENT_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "findingevaluator.h"
#include "measurementstatistics.h"
#include "objectparameters.h"
#include "picturestate.h"
#include "statehistory.h"
#include "temperatureunit.h"
#include "thermalframe.h"
#include "thermalpalette.h"
#include "valuedisplay.h"

#include <QObject>

#include <optional>

// One opened camera picture and what the user set up on it: the frame, its
// calibration, the stored state with its undo history, the value display
// and the statistics as they are shown. Every change goes through here; the
// set-up is stored after each one and changed() says which parts moved, so
// the views never keep copies of their own in step.
class IMAGEANALYSISK52_EXPORT PictureDocument : public QObject
{
    Q_OBJECT

public:
    enum Change {
        MeasurementsChanged = 0x01,
        ScaleChanged = 0x02,
        ScaleDragged = 0x04, // a scale not yet final: neither stored nor a step
        IsothermsChanged = 0x08,
        ValuesChanged = 0x10, // calibration, parameters or unit: every number
        FindingChanged = 0x20,
        PaletteChanged = 0x40,
        Everything = 0x7b,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit PictureDocument(const QString &path, QObject *parent = nullptr);

    bool isValid() const { return thermalFrame.isValid(); }
    const ThermalFrame &frame() const { return thermalFrame; }
    const PictureState &state() const { return pictureState; }
    const Calibration &calibration() const { return currentCalibration; }
    ThermalPalette::Kind paletteKind() const { return kind; }
    TemperatureUnit::Unit unit() const { return temperatureUnit; }
    QString unitTemp() const { return unitTempText; }
    QString unitDistence() const { return unitDistenceText; }
    // Raw statistics, one per measurement.
    const QList<MeasurementStatistics> &statistics() const { return stats; }
    // Raw values to object temperatures in the unit, tabulated for this frame.
    const ValueDisplay &valueDisplay() const { return display; }
    // Statistics as shown, one per measurement.
    const QList<MeasurementStatistics> &shownStatistics() const { return shownStats; }
    // With a negative gain the largest raw value is the coldest place.
    bool hotIsLowRaw() const { return !currentCalibration.increasing(); }

    // The file of stored measurements could not be read when the picture
    // was opened and nothing has replaced it yet.
    bool storedStateUnusable() const { return stateUnusable; }
    QString storePath() const;
    // Why the last store failed; empty after a store that worked.
    QString saveProblem() const { return lastSaveProblem; }

    void setPaletteKind(ThermalPalette::Kind value);
    // Re-reads the unit settings; every number follows.
    void reloadUnits();
    void setLocale(const QLocale &locale);
    void setCalibration(const Calibration &calibration);

    // The picture's own parameters, or the global defaults.
    ObjectParameters objectParameters() const;
    // For this picture only, or (picture false) as the defaults of every
    // picture without its own; invalid ones are refused (false).
    bool setObjectParameters(const ObjectParameters &parameters, bool picture);
    void useDefaultParameters();
    // A measurement's own emissivity, reflected temperature (°C) and
    // distance (m); nullopt for the picture's.
    bool setMeasurementParameters(int index, std::optional<double> emissivity, std::optional<double> reflected,
                                  std::optional<double> distance);
    // The same from fields that show the picture's parameters: a field left
    // at the picture's value is no value of the measurement's own.
    bool setMeasurementParameters(int index, const ObjectParameters &fields);

    // Numbers and adds the measurement; refused ones change nothing.
    Measurement::Problem addMeasurement(const Measurement &measurement);
    void removeMeasurement(int index);
    // A measurement moved or resized; only a finished edit is a step.
    void editMeasurement(int index, const Measurement &measurement, bool finished);
    // False when the name cannot be used, with the reason for the user in
    // *why (empty when nothing was to be done).
    bool renameMeasurement(int index, const QString &label, QString *why = nullptr);

    void setScale(const ColourScale &scale, bool finished = true);
    void setIsotherms(const QList<Isotherm> &isotherms);
    void setDifferences(const QList<TemperatureDifference> &differences);
    void setAlarm(const MeasurementAlarm &alarm);
    void setBuilding(const BuildingCheck &building);
    void setFinding(const Finding &finding);
    // The picture's finding evaluated as it is shown.
    FindingEvaluator evaluator() const;

    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    void undo();
    void redo();

signals:
    void changed(PictureDocument::Changes what);
    // One measurement changed in place (a drag); statistics are up to date.
    void measurementEdited(int index);
    void saveFailed(const QString &message);

private:
    void rebuildDisplay();
    void commit(Changes what);
    void store();
    void restore(const PictureState &restored);

    ThermalFrame thermalFrame;
    ThermalPalette::Kind kind = ThermalPalette::Iron;
    QString unitTempText;
    QString unitDistenceText;
    TemperatureUnit::Unit temperatureUnit = TemperatureUnit::Celsius;
    QLocale numberLocale;
    Calibration currentCalibration;
    ObjectParameters defaults;
    QString stateKey;
    PictureState pictureState;
    StateHistory history;
    bool stateUnusable = false;
    QString lastSaveProblem;
    QList<MeasurementStatistics> stats;
    ValueDisplay display;
    QList<MeasurementStatistics> shownStats;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PictureDocument::Changes)

#endif // PICTUREDOCUMENT_H
