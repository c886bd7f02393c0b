/*
 * Builds, moves, serializes and validates annotations. label() and arrow() are the factories;
 * arrow() reuses label() and then adds the tip. translate() shifts both points, including the
 * unused tip of a text label, which toJson() and operator== ignore. toJson() writes the tip fields
 * only for arrows and the colour only when one is set. fromJson() accepts only what toJson could
 * have written and ends with isUsable().
 */
#include "annotation.h"

#include "measurement.h"

#include <QJsonValue>

Annotation Annotation::label(const QPoint &at, const QString &text)
{
    Annotation a;
    a.kind = Text;
    a.at = at;
    a.text = text;
    return a;
}

Annotation Annotation::arrow(const QPoint &tip, const QPoint &at, const QString &text)
{
    Annotation a = label(at, text);
    a.kind = Arrow;
    a.tip = tip;
    return a;
}

void Annotation::translate(const QPoint &offset)
{
    at += offset;
    tip += offset;
}

QJsonObject Annotation::toJson() const
{
    QJsonObject json{{"kind", kind == Arrow ? QStringLiteral("arrow") : QStringLiteral("text")},
                     {"text", text},
                     {"x", at.x()},
                     {"y", at.y()},
                     {"size", size}};
    if (kind == Arrow) {
        json.insert("tipX", tip.x());
        json.insert("tipY", tip.y());
    }
    if (colour.isValid())
        json.insert("colour", colour.name());
    return json;
}

bool Annotation::fromJson(const QJsonObject &json, Annotation *out)
{
    const auto integer = [&json](const char *key, int *value) {
        const QJsonValue v = json.value(QLatin1String(key));
        // Only whole JSON numbers that fit an int pass: 12 passes, while 12.5 fails because
        // toInt() does not give back 12.5, and the string "12" fails because it is not a double.
        if (!v.isDouble() || v.toDouble() != double(v.toInt()))
            return false;
        *value = v.toInt();
        return true;
    };
    Annotation a;
    const QString kind = json.value("kind").toString();
    if (kind == QLatin1String("arrow"))
        a.kind = Arrow;
    else if (kind != QLatin1String("text"))
        return false;
    if (!json.value("text").isString())
        return false;
    a.text = json.value("text").toString();
    int x = 0, y = 0;
    if (!integer("x", &x) || !integer("y", &y) || !integer("size", &a.size))
        return false;
    a.at = QPoint(x, y);
    if (a.kind == Arrow) {
        if (!integer("tipX", &x) || !integer("tipY", &y))
            return false;
        a.tip = QPoint(x, y);
    }
    if (json.contains("colour")) {
        // A colour name QColor cannot parse gives an invalid colour, and rejecting it here keeps
        // an invalid colour meaning only the default.
        a.colour = QColor(json.value("colour").toString());
        if (!a.colour.isValid())
            return false;
    }
    if (!a.isUsable())
        return false;
    *out = a;
    return true;
}

bool Annotation::isUsable() const
{
    const auto near = [](const QPoint &p) {
        return qAbs(p.x()) <= Measurement::MaxCoordinate && qAbs(p.y()) <= Measurement::MaxCoordinate;
    };
    // trimmed() rejects text of spaces only, while the length limit counts the untrimmed text.
    // near() bounds each coordinate by Measurement::MaxCoordinate in absolute value, and the tip
    // is checked only for arrows.
    return !text.trimmed().isEmpty() && text.size() <= MaxTextLength && size >= MinSize && size <= MaxSize
        && near(at) && (kind == Text || near(tip));
}

bool Annotation::operator==(const Annotation &other) const
{
    return kind == other.kind && text == other.text && at == other.at
        && (kind == Text || tip == other.tip) && colour == other.colour && size == other.size;
}
