/*
 * Writes one JSON object per line and spells its values. Both constructors set UTF-8 on the
 * stream. writeObject wraps members in braces, ends the line and flushes. The static helpers only
 * compose text and check nothing, so callers must nest them correctly.
 */
#include "jsonlinewriter.h"

#include <QLocale>
#include <QPoint>

#include <cmath>

JsonLineWriter::JsonLineWriter(FILE *file)
    : out(file)
{
    out.setCodec("UTF-8");
}

JsonLineWriter::JsonLineWriter(QIODevice *device)
    : out(device)
{
    out.setCodec("UTF-8");
}

void JsonLineWriter::writeObject(const QString &members)
{
    out << '{' << members << "}\n";
    out.flush();
}

void JsonLineWriter::writeObject(const QStringList &fields)
{
    writeObject(fields.join(QLatin1Char(',')));
}

QString JsonLineWriter::string(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            // U+2028 and U+2029 end a line in JavaScript.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString JsonLineWriter::boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// QString::number does not use the locale, so the decimal point is always "." and, for example,
// 0.1 prints as "0.1".
QString JsonLineWriter::number(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString JsonLineWriter::point(const QPoint &point)
{
    return QStringLiteral("[%1,%2]").arg(point.x()).arg(point.y());
}

QString JsonLineWriter::strings(const QStringList &texts)
{
    QStringList items;
    for (const QString &text : texts)
        items << string(text);
    return array(items);
}

QString JsonLineWriter::array(const QStringList &items)
{
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString JsonLineWriter::object(const QStringList &fields)
{
    return QLatin1Char('{') + fields.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The key is written without escaping, so it must contain no quote or backslash.
QString JsonLineWriter::field(const char *key, const QString &value)
{
    return QLatin1Char('"') + QLatin1String(key) + QLatin1String("\":") + value;
}
