#ifndef ZIPARCHIVE_H
#define ZIPARCHIVE_H

#include "imageanalysisk52_global.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A zip file held in memory as its entries, in their order: office
// documents and the team's report set-up are read whole, changed and
// written anew. Through libzip.
class IMAGEANALYSISK52_EXPORT ZipArchive
{
public:
    // Entries larger than this are refused: a template or a set-up file
    // holds pages and pictures, not gigabytes.
    static constexpr qint64 MaxEntryBytes = 256 * 1024 * 1024;

    bool read(const QString &path, QString *error);
    bool readBytes(const QByteArray &bytes, QString *error);

    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    QByteArray file(const QString &name) const;
    // Replaces or appends an entry.
    void setFile(const QString &name, const QByteArray &bytes);
    void remove(const QString &name);
    QStringList names() const;

    // The archive's bytes. An entry named "mimetype" goes first and
    // uncompressed, as OpenDocument readers expect.
    QByteArray toBytes(QString *error) const;

private:
    int indexOf(const QString &name) const;
    QList<QPair<QString, QByteArray>> entries;
};

#endif // ZIPARCHIVE_H
