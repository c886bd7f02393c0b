#include "voicenotefile.h"

#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(note.bytes) != note.bytes.size() || !out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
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
