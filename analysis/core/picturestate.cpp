#include "picturestate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace {

constexpr int FormatVersion = 1;
// A state is a few kilobytes; anything much larger is not one of ours.
constexpr qint64 MaxStateBytes = 4 * 1024 * 1024;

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
    return check.forMeasurement(*m).isValid();
}

} // namespace

QByteArray PictureState::toJson() const
{
    QJsonArray items;
    for (const Measurement &m : measurements) {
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
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool PictureState::fromJson(const QByteArray &json, const QSize &frameSize)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (root.value("version").toInt(-1) != FormatVersion)
        return false;

    PictureState state;
    if (!root.value("measurements").isArray())
        return false;
    const QRegularExpression labelForm(QStringLiteral("^(Sp|Bx|El|Li)[1-9][0-9]{0,5}$"));
    for (const QJsonValue &item : root.value("measurements").toArray()) {
        const QString label = item.toObject().value("label").toString();
        Measurement m;
        if (Measurement::parse(item.toObject().value("spec").toString(), frameSize, &m)
            != Measurement::NoProblem)
            return false;
        if (!labelForm.match(label).hasMatch() || !label.startsWith(Measurement::labelPrefix(m.kind)))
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
    *this = state;
    return true;
}

QString PictureState::keyForFile(const QString &path)
{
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/VELKThermal/Analysis");
}

QString PictureState::storePath(const QString &key)
{
    return storeFolder() + QLatin1Char('/') + key + QStringLiteral(".json");
}

PictureState::LoadResult PictureState::load(const QString &key, const QSize &frameSize)
{
    if (key.isEmpty())
        return NotStored;
    QFile file(storePath(key));
    if (!file.exists())
        return NotStored;
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxStateBytes)
        return Unusable;
    return fromJson(file.readAll(), frameSize) ? Loaded : Unusable;
}

bool PictureState::save(const QString &key) const
{
    if (key.isEmpty())
        return false;
    const QString path = storePath(key);
    if (isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(storeFolder()))
        return false;
    QSaveFile file(path);
    const QByteArray bytes = toJson();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool PictureState::operator==(const PictureState &other) const
{
    return measurements == other.measurements && scale == other.scale && isotherms == other.isotherms
        && parameters == other.parameters;
}
