#ifndef PICTURESTATE_H
#define PICTURESTATE_H

#include "imageanalysisk52_global.h"
#include "annotation.h"
#include "buildingcheck.h"
#include "colourscale.h"
#include "finding.h"
#include "isotherm.h"
#include "measurement.h"
#include "objectparameters.h"
#include "measurementalarm.h"
#include "temperaturedifference.h"
#include "thermalpalette.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class ValueDisplay;

// What the user set up on one picture: its measurements, its scale, its
// isotherms and its object parameters, and the finding made from them:
// differences, alarm limits, building conditions and the inspector's texts.
// Kept in the user's data folder under a key made from the
// file's content, so a copy in the album and the original on the camera
// share it, and nothing is ever written to the camera or into the picture.
class IMAGEANALYSISK52_EXPORT PictureState
{
public:
    QList<Measurement> measurements;
    ColourScale scale;
    QList<Isotherm> isotherms;
    // This picture's own object parameters; the global defaults otherwise.
    std::optional<ObjectParameters> parameters;

    // The parameters the picture's values are computed with.
    ObjectParameters objectParameters() const
    {
        return parameters ? *parameters : ObjectParameters::loadDefaults();
    }

    QList<TemperatureDifference> differences;
    QList<MeasurementAlarm> alarms; // one per label at most
    BuildingCheck building;
    Finding finding;
    // Words and arrows drawn over the picture; never part of a value.
    QList<Annotation> annotations;
    // This picture's own palette, set when a set-up was applied with its
    // palette; the page's choice otherwise.
    std::optional<ThermalPalette::Kind> palette;

    bool isEmpty() const
    {
        return measurements.isEmpty() && !scale.manual && isotherms.isEmpty() && !parameters
            && differences.isEmpty() && alarms.isEmpty() && !building.isSet && finding.isEmpty()
            && annotations.isEmpty() && !palette;
    }

    // Removes a measurement with the differences and alarm that name it.
    void removeMeasurement(int index);
    // Renames a measurement everywhere it is named; false (nothing changed)
    // when the name is not a usable label (see Measurement::labelProblem).
    bool renameMeasurement(int index, const QString &label);
    // The isotherms as painted: building checks resolved for the picture's
    // conditions.
    QList<Isotherm> shownIsotherms(const ValueDisplay &display) const
    {
        return building.resolve(isotherms, display);
    }
    // The alarm limits of a label (unset when there are none).
    MeasurementAlarm alarmFor(const QString &label) const;
    void setAlarm(const MeasurementAlarm &alarm);

    QByteArray toJson() const;
    // Refuses (false, *this unchanged) anything that is not a state written
    // by toJson for a frame of frameSize.
    bool fromJson(const QByteArray &json, const QSize &frameSize);

    // The key of a file: a hash of its bytes; empty when it cannot be read.
    static QString keyForFile(const QString &path);
    // Where the states are kept.
    static QString storeFolder();
    static QString storePath(const QString &key);

    enum LoadResult { Loaded, NotStored, Unusable };
    // Unusable: a file is there but holds no state (it is left alone).
    LoadResult load(const QString &key, const QSize &frameSize);
    // An empty state removes the stored file. False when it cannot be
    // written, with the system's reason in error; the earlier file stays.
    bool save(const QString &key, QString *error = nullptr) const;

    bool operator==(const PictureState &other) const;
    bool operator!=(const PictureState &other) const { return !(*this == other); }
};

#endif // PICTURESTATE_H
