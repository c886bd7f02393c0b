#include "voicenotefile.h"

#include "atomicfilewriter.h"

#include <QFileInfo>

QString VoiceNoteFile::format(const SoundNote &note)
{
    return CameraFileReader::isRiffWave(note.bytes) ? QStringLiteral("wav") : QStringLiteral("unknown");
}

QString VoiceNoteFile::fileName(const QString &picturePath, const SoundNote &note)
{
    const QString base = QFileInfo(picturePath).completeBaseName();
    return base + (CameraFileReader::isRiffWave(note.bytes) ? QStringLiteral(".wav") : QStringLiteral(".voice.bin"));
}

bool VoiceNoteFile::write(const SoundNote &note, const QString &path, QString *error)
{
    if (note.state != SoundNote::Present) {
        if (error)
            *error = problem(note);
        return false;
    }
    return AtomicFileWriter::writeFile(path, note.bytes, error);
}

QString VoiceNoteFile::problem(const SoundNote &note)
{
    switch (note.state) {
    case SoundNote::Absent:
        return QStringLiteral("no voice note");
    case SoundNote::BadLength:
        return QStringLiteral("damaged voice note: its length field says %1 bytes, the block holds %2")
            .arg(note.declaredLength)
            .arg(note.blockLength);
    default:
        return QString();
    }
}
