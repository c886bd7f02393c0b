/*
 * Reads and writes a picture's set-up as versioned JSON and keeps it in a per-user data folder,
 * under a key taken from the picture file's SHA-1. fromJson() validates every part into a local
 * state and assigns it only when all of it is sound, so a failed read leaves the object unchanged.
 * toJson() writes optional parts only when they are in use. removeMeasurement(),
 * renameMeasurement() and setAlarm() keep the differences and alarms, which refer to measurements
 * by label, in step with the measurement list.
 */
#include "picturestate.h"

#include "atomicfilewriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

namespace {

// fromJson() accepts this version only; a missing or non-integer version reads as -1 and is
// refused.
constexpr int FormatVersion = 1;
// A state is a few kilobytes; anything much larger is not one of ours.
constexpr qint64 MaxStateBytes = 4 * 1024 * 1024;

// Refuses non-numbers, NaN and infinities, leaving *out untouched.
bool finiteNumber(const QJsonValue &value, double *out)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return false;
    *out = value.toDouble();
    return true;
}

// A measurement's own emissivity, reflected temperature and distance.
bool readOverrides(const QJsonObject &item, Measurement *m)
{
    // Member pointers let one loop read all three optional overrides. An absent key leaves its
    // member nullopt; a present one must be a finite number.
    const struct {
        const char *key;
        std::optional<double> Measurement::*member;
    } keys[] = {{"emissivity", &Measurement::emissivity},
                {"reflected", &Measurement::reflected},
                {"distance", &Measurement::distance}};
    ObjectParameters check;
    for (const auto &key : keys) {
        const QJsonValue value = item.value(QLatin1String(key.key));
        if (value.isUndefined())
            continue;
        double number = 0;
        if (!finiteNumber(value, &number))
            return false;
        m->*key.member = number;
    }
    // The overrides are validated against default-constructed parameters, because the picture's
    // own parameters are read only later in fromJson().
    return check.forMeasurement(*m).isValid();
}

bool readStatistic(const QJsonValue &value, TemperatureDifference::Statistic *out)
{
    return TemperatureDifference::statisticFromName(value.toString(), out);
}

// The finding's parts; each is optional, and one that is there must be whole.
bool readFinding(const QJsonObject &root, PictureState *state)
{
    // Differences and alarms may name only measurements already read, so this runs after the
    // measurement list is complete.
    const auto known = [state](const QString &label) {
        for (const Measurement &m : state->measurements) {
            if (m.label == label)
                return true;
        }
        return false;
    };
    if (root.contains("differences")) {
        if (!root.value("differences").isArray())
            return false;
        for (const QJsonValue &value : root.value("differences").toArray()) {
            const QJsonObject item = value.toObject();
            TemperatureDifference d;
            d.label = item.value("label").toString();
            if (!known(d.label) || !readStatistic(item.value("stat"), &d.statistic))
                return false;
            // An "other" key marks a reference to a second measurement. Otherwise "reference"
            // holds either the word atmosphere or a finite typed temperature in Celsius, mirroring
            // toJson().
            if (item.contains("other")) {
                d.reference = TemperatureDifference::OtherMeasurement;
                d.otherLabel = item.value("other").toString();
                if (!known(d.otherLabel) || !readStatistic(item.value("otherStat"), &d.otherStatistic))
                    return false;
            } else if (item.value("reference").toString() == QLatin1String("atmosphere")) {
                d.reference = TemperatureDifference::Atmosphere;
            } else {
                d.reference = TemperatureDifference::TypedTemperature;
                if (!finiteNumber(item.value("reference"), &d.typedCelsius))
                    return false;
            }
            state->differences << d;
        }
    }
    if (root.contains("alarms")) {
        if (!root.value("alarms").isArray())
            return false;
        for (const QJsonValue &value : root.value("alarms").toArray()) {
            const QJsonObject item = value.toObject();
            MeasurementAlarm a;
            a.label = item.value("label").toString();
            a.hasUpper = item.contains("upper");
            a.hasLower = item.contains("lower");
            if (!known(a.label) || (a.hasUpper && !finiteNumber(item.value("upper"), &a.upperCelsius))
                || (a.hasLower && !finiteNumber(item.value("lower"), &a.lowerCelsius)))
                return false;
            // Going through setAlarm means a later entry for the same label replaces or removes
            // the earlier one instead of adding a duplicate.
            state->setAlarm(a);
        }
    }
    if (root.contains("building")) {
        // A building entry that is not an object reads as an empty one, whose missing numbers then
        // refuse the whole state.
        const QJsonObject item = root.value("building").toObject();
        BuildingCheck &b = state->building;
        if (!finiteNumber(item.value("inside"), &b.insideCelsius)
            || !finiteNumber(item.value("outside"), &b.outsideCelsius)
            || !finiteNumber(item.value("humidity"), &b.humidity)
            || !finiteNumber(item.value("fRsiLimit"), &b.fRsiLimit))
            return false;
        b.isSet = true;
    }
    if (root.contains("finding")) {
        const QJsonObject item = root.value("finding").toObject();
        Finding &f = state->finding;
        // The four texts may be missing and then read as empty. Severity and load are optional but
        // must be valid when present, and they mark the finding as overridden or loaded.
        f.location = item.value("location").toString();
        f.notes = item.value("notes").toString();
        f.cause = item.value("cause").toString();
        f.recommendation = item.value("recommendation").toString();
        if (item.contains("severity")) {
            if (!SeverityScheme::classFromName(item.value("severity").toString(), &f.severity))
                return false;
            f.severityOverridden = true;
        }
        if (item.contains("load")) {
            if (!finiteNumber(item.value("load"), &f.loadPercent))
                return false;
            f.hasLoad = true;
        }
    }
    return true;
}

} // namespace

QByteArray PictureState::toJson() const
{
    QJsonArray items;
    for (const Measurement &m : measurements) {
        // Each measurement is written as its label and spec text. The overrides are written only
        // when set, so a measurement that follows the picture has no such keys.
        QJsonObject item{{"label", m.label}, {"spec", m.specText()}};
        if (m.emissivity)
            item.insert("emissivity", *m.emissivity);
        if (m.reflected)
            item.insert("reflected", *m.reflected);
        if (m.distance)
            item.insert("distance", *m.distance);
        items.append(item);
    }
    QJsonArray bands;
    for (const Isotherm &iso : isotherms)
        bands.append(QJsonObject{{"mode", Isotherm::modeName(iso.mode)},
                                 {"low", iso.low},
                                 {"high", iso.high},
                                 {"colour", iso.colour.name()}});
    // An automatic scale stores only the flag; fromJson() then keeps the default scale.
    QJsonObject scaleObject{{"manual", scale.manual}};
    if (scale.manual) {
        scaleObject.insert("low", scale.low);
        scaleObject.insert("high", scale.high);
    }
    QJsonObject root{{"version", FormatVersion},
                     {"measurements", items},
                     {"scale", scaleObject},
                     {"isotherms", bands}};
    // Added keys only: a state without them is read as before.
    if (parameters)
        root.insert("objectParameters", parameters->toJson());
    // The finding's parts only when used: a file of a picture without one
    // stays as older versions wrote it.
    if (!differences.isEmpty()) {
        QJsonArray list;
        for (const TemperatureDifference &d : differences) {
            QJsonObject item{{"label", d.label}, {"stat", TemperatureDifference::statisticName(d.statistic)}};
            switch (d.reference) {
            case TemperatureDifference::OtherMeasurement:
                item.insert("other", d.otherLabel);
                item.insert("otherStat", TemperatureDifference::statisticName(d.otherStatistic));
                break;
            case TemperatureDifference::TypedTemperature:
                item.insert("reference", d.typedCelsius);
                break;
            case TemperatureDifference::Atmosphere:
                item.insert("reference", QStringLiteral("atmosphere"));
                break;
            }
            list.append(item);
        }
        root.insert("differences", list);
    }
    if (!alarms.isEmpty()) {
        QJsonArray list;
        for (const MeasurementAlarm &a : alarms) {
            QJsonObject item{{"label", a.label}};
            if (a.hasUpper)
                item.insert("upper", a.upperCelsius);
            if (a.hasLower)
                item.insert("lower", a.lowerCelsius);
            list.append(item);
        }
        root.insert("alarms", list);
    }
    if (building.isSet)
        root.insert("building", QJsonObject{{"inside", building.insideCelsius},
                                            {"outside", building.outsideCelsius},
                                            {"humidity", building.humidity},
                                            {"fRsiLimit", building.fRsiLimit}});
    if (!annotations.isEmpty()) {
        QJsonArray list;
        for (const Annotation &a : annotations)
            list.append(a.toJson());
        root.insert("annotations", list);
    }
    if (palette)
        root.insert("palette", ThermalPalette::key(*palette));
    if (!finding.isEmpty()) {
        QJsonObject item{{"location", finding.location},
                         {"notes", finding.notes},
                         {"cause", finding.cause},
                         {"recommendation", finding.recommendation}};
        if (finding.severityOverridden)
            item.insert("severity", SeverityScheme::className(finding.severity));
        if (finding.hasLoad)
            item.insert("load", finding.loadPercent);
        root.insert("finding", item);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool PictureState::fromJson(const QByteArray &json, const QSize &frameSize)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Malformed JSON, or a top level that is not an object, is refused before any field is read.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (root.value("version").toInt(-1) != FormatVersion)
        return false;

    PictureState state;
    if (!root.value("measurements").isArray())
        return false;
    for (const QJsonValue &item : root.value("measurements").toArray()) {
        const QString label = item.toObject().value("label").toString();
        Measurement m;
        // Any parse problem refuses the whole file rather than dropping that one measurement.
        if (Measurement::parse(item.toObject().value("spec").toString(), frameSize, &m)
            != Measurement::NoProblem)
            return false;
        // The label is checked against the measurements read so far, so a repeated or unusable
        // label refuses the file.
        if (Measurement::labelProblem(label, m.kind, state.measurements) != Measurement::LabelUsable)
            return false;
        m.label = label;
        if (!readOverrides(item.toObject(), &m))
            return false;
        state.measurements << m;
    }

    const QJsonObject scaleObject = root.value("scale").toObject();
    if (!scaleObject.value("manual").isBool())
        return false;
    if (scaleObject.value("manual").toBool()) {
        double low = 0, high = 0;
        // !(low < high) also refuses equal ends; finiteNumber has already caught NaN.
        if (!finiteNumber(scaleObject.value("low"), &low) || !finiteNumber(scaleObject.value("high"), &high)
            || !(low < high))
            return false;
        state.scale = ColourScale::fixed(low, high);
    }

    if (!root.value("isotherms").isArray())
        return false;
    for (const QJsonValue &item : root.value("isotherms").toArray()) {
        const QJsonObject band = item.toObject();
        Isotherm iso;
        const QColor colour(band.value("colour").toString());
        // Each band needs a known mode, a colour QColor can parse, and finite ends with low not
        // above high; equal ends are allowed.
        if (!Isotherm::modeFromName(band.value("mode").toString(), &iso.mode) || !colour.isValid()
            || !finiteNumber(band.value("low"), &iso.low) || !finiteNumber(band.value("high"), &iso.high)
            || iso.low > iso.high)
            return false;
        iso.colour = colour;
        state.isotherms << iso;
    }
    if (root.contains("objectParameters")) {
        ObjectParameters own;
        if (!root.value("objectParameters").isObject()
            || !ObjectParameters::fromJson(root.value("objectParameters").toObject(), ObjectParameters(), &own))
            return false;
        state.parameters = own;
    }
    if (!readFinding(root, &state))
        return false;
    if (root.contains("annotations")) {
        if (!root.value("annotations").isArray())
            return false;
        for (const QJsonValue &item : root.value("annotations").toArray()) {
            Annotation a;
            if (!Annotation::fromJson(item.toObject(), &a))
                return false;
            state.annotations << a;
        }
    }
    if (root.contains("palette")) {
        ThermalPalette::Kind kind;
        // An unknown palette key refuses the file rather than falling back to a default.
        if (!ThermalPalette::fromKey(root.value("palette").toString(), &kind))
            return false;
        state.palette = kind;
    }
    *this = state;
    return true;
}

QString PictureState::keyForFile(const QString &path)
{
    // An unreadable file yields an empty key, for which nothing is loaded or stored. Because the
    // key comes from the content, a copy of the picture elsewhere shares its state and a renamed
    // file keeps it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // SHA-1: a content key, not a signature, and it is computed on every open.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

QString PictureState::storeFolder()
{
    // GenericDataLocation is a per-user data folder; states live in a fixed subfolder of it, one
    // file per key.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/VELKThermal/Analysis");
}

QString PictureState::storePath(const QString &key)
{
    return storeFolder() + QLatin1Char('/') + key + QStringLiteral(".json");
}

PictureState::LoadResult PictureState::load(const QString &key, const QSize &frameSize)
{
    // A missing key or file means no set-up yet (NotStored). A file that cannot be opened, exceeds
    // MaxStateBytes or fails fromJson() is Unusable, and *this is then left as it was.
    if (key.isEmpty())
        return NotStored;
    QFile file(storePath(key));
    if (!file.exists())
        return NotStored;
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxStateBytes)
        return Unusable;
    return fromJson(file.readAll(), frameSize) ? Loaded : Unusable;
}

bool PictureState::save(const QString &key, QString *error) const
{
    if (key.isEmpty())
        return false;
    const QString path = storePath(key);
    // An empty state is not written; its file is removed instead. Success means no file remains,
    // whether it was absent before or is removed now.
    if (isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(storeFolder()))
        return false;
    // The folder is created on demand, and the write itself goes through AtomicFileWriter, whose
    // result is returned.
    return AtomicFileWriter::writeFile(path, toJson(), error);
}

void PictureState::removeMeasurement(int index)
{
    if (index < 0 || index >= measurements.size())
        return;
    // takeAt removes the measurement and hands back its label for the clean-up below.
    const QString label = measurements.takeAt(index).label;
    // A difference that lost a side means nothing, and a later measurement
    // may get the label again.
    for (int i = differences.size() - 1; i >= 0; --i) {
        const TemperatureDifference &d = differences.at(i);
        if (d.label == label || (d.reference == TemperatureDifference::OtherMeasurement && d.otherLabel == label))
            differences.removeAt(i);
    }
    // Both loops walk backwards, so removeAt never shifts an entry still to be checked.
    for (int i = alarms.size() - 1; i >= 0; --i) {
        if (alarms.at(i).label == label)
            alarms.removeAt(i);
    }
}

bool PictureState::renameMeasurement(int index, const QString &label)
{
    if (index < 0 || index >= measurements.size())
        return false;
    const QString old = measurements.at(index).label;
    // Keeping the current label succeeds without the label check, which otherwise runs against the
    // other measurements only.
    if (label == old)
        return true;
    QList<Measurement> others = measurements;
    others.removeAt(index);
    if (Measurement::labelProblem(label, measurements.at(index).kind, others) != Measurement::LabelUsable)
        return false;
    measurements[index].label = label;
    // Differences follow the new label on both of their sides and alarms on theirs, so no
    // reference is left with the old name.
    for (TemperatureDifference &d : differences) {
        if (d.label == old)
            d.label = label;
        if (d.reference == TemperatureDifference::OtherMeasurement && d.otherLabel == old)
            d.otherLabel = label;
    }
    for (MeasurementAlarm &a : alarms) {
        if (a.label == old)
            a.label = label;
    }
    return true;
}

MeasurementAlarm PictureState::alarmFor(const QString &label) const
{
    for (const MeasurementAlarm &a : alarms) {
        if (a.label == label)
            return a;
    }
    // With no alarm for the label, the result is a blank one carrying the label, so callers can
    // edit it and pass it back to setAlarm().
    MeasurementAlarm none;
    none.label = label;
    return none;
}

void PictureState::setAlarm(const MeasurementAlarm &alarm)
{
    for (int i = 0; i < alarms.size(); ++i) {
        if (alarms.at(i).label == alarm.label) {
            // An alarm that is no longer set is removed rather than kept; one that is not set and
            // not yet present is not added.
            if (alarm.isSet())
                alarms[i] = alarm;
            else
                alarms.removeAt(i);
            return;
        }
    }
    if (alarm.isSet())
        alarms << alarm;
}

bool PictureState::operator==(const PictureState &other) const
{
    // Compares every stored part, including the palette and the own parameters.
    return measurements == other.measurements && scale == other.scale && isotherms == other.isotherms
        && parameters == other.parameters
        && differences == other.differences && alarms == other.alarms && building == other.building
        && finding == other.finding && annotations == other.annotations && palette == other.palette;
}
