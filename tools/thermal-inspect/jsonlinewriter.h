#ifndef JSONLINEWRITER_H
#define JSONLINEWRITER_H

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

class QIODevice;
class QPoint;

// thermal-inspect's output: one JSON object per line, in UTF-8, flushed at
// once so that a reader sees each file's line while the next is read. The
// static helpers spell the values; every line of the tool is built with
// them, so that a text is escaped one way only.
class JsonLineWriter
{
public:
    explicit JsonLineWriter(FILE *out = stdout);
    explicit JsonLineWriter(QIODevice *device);

    // {members}: members is what goes between the braces.
    void writeObject(const QString &members);
    void writeObject(const QStringList &fields);

    static QString string(const QString &text);
    static QString boolean(bool value);
    // Shortest round-trip form; null where no finite value exists.
    static QString number(double value);
    static QString point(const QPoint &point);
    static QString strings(const QStringList &texts);
    static QString array(const QStringList &items);
    static QString object(const QStringList &fields);
    // "key":value
    static QString field(const char *key, const QString &value);

private:
    QTextStream out;
};

#endif // JSONLINEWRITER_H
