#ifndef APPLYHISTORY_H
#define APPLYHISTORY_H

#include "imageanalysisk52_global.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The set-ups as they were before each "apply set-up", so that one undo
// gives every target back its stored set-up byte for byte. Kept on disk
// beside the set-ups (the command line undoes what the page applied, and
// the other way round); only the last MaxApplies applies are kept.
class IMAGEANALYSISK52_EXPORT ApplyHistory
{
public:
    static constexpr int MaxApplies = 10;

    struct Entry
    {
        QString file;       // the picture, as it was named when applied
        QString key;        // its set-up's key (PictureState::keyForFile)
        bool existed = false;
        QByteArray bytes;   // the stored set-up before, when it existed
    };

    static QString folder();
    // Stores one apply as the newest and drops the oldest beyond
    // MaxApplies. False when it cannot be written.
    static bool record(const QList<Entry> &entries);
    // The kept applies, oldest first, by their file names.
    static QStringList applies();
    static bool read(const QString &apply, QList<Entry> *entries);

    // Gives back every target of the newest apply (the last one applied
    // first, so a picture named twice ends as it began) and forgets the
    // apply. restored lists what was given back; false when something
    // could not be written (the apply is then kept).
    static bool undoLast(QList<Entry> *restored, QString *error = nullptr);

    enum FileUndo { Restored, NothingToUndo, NotReadable, NotWritten };
    // The set-up of one picture from before the last apply that changed it;
    // that apply forgets the picture.
    static FileUndo undoFile(const QString &file);

    // Writes entry's bytes back (or removes the set-up that did not exist).
    static bool restore(const Entry &entry);

private:
    static bool write(const QString &path, const QList<Entry> &entries);
};

#endif // APPLYHISTORY_H
