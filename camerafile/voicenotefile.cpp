/*
 * Makes a picture's voice note a file of its own. CameraFileReader's head gives the note's state,
 * offset and length, and format() and fileName() choose by whether the bytes are RIFF/WAVE.
 * write() copies the range through a FileRangeDevice into an AtomicFileWriter, and target is only
 * replaced at commit().
 */
#include "voicenotefile.h"

#include "atomicfilewriter.h"
#include "filerangedevice.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Large enough to copy at disk speed, small enough to never matter in memory.
constexpr qint64 ChunkBytes = 1 << 20;

} // namespace

SoundNote VoiceNoteFile::readHead(const QString &picturePath)
{
    QFile file(picturePath);
    if (!file.open(QIODevice::ReadOnly))
        return SoundNote();
    return CameraFileReader::readSoundNoteHead(file);
}

QString VoiceNoteFile::format(const SoundNote &note)
{
    return CameraFileReader::isRiffWave(note.bytes) ? QStringLiteral("wav") : QStringLiteral("unknown");
}

QString VoiceNoteFile::fileName(const QString &picturePath, const SoundNote &note)
{
    const QString base = QFileInfo(picturePath).completeBaseName();
    return base + (CameraFileReader::isRiffWave(note.bytes) ? QStringLiteral(".wav") : QStringLiteral(".voice.bin"));
}

bool VoiceNoteFile::write(const QString &picturePath, const QString &target, QString *error,
                          const std::function<bool(qint64)> &keepGoing)
{
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Read now, not when the picture was shown: the file may have changed.
    QFile picture(picturePath);
    if (!picture.open(QIODevice::ReadOnly))
        return failed(picture.errorString());
    const SoundNote note = CameraFileReader::readSoundNoteHead(picture);
    // FileRangeDevice opens the file by its path, so this handle is needed only for the head.
    picture.close();
    if (note.state != SoundNote::Present)
        return failed(problem(note));
    FileRangeDevice source(picturePath, note.offset, note.declaredLength);
    if (!source.open(QIODevice::ReadOnly))
        return failed(source.errorString());
    AtomicFileWriter writer(target);
    if (!writer.open())
        return failed(writer.errorString());
    QByteArray chunk;
    qint64 copied = 0;
    while (copied < note.declaredLength) {
        // For a note of 2.5 MiB the chunks are 1 MiB, 1 MiB and 0.5 MiB; none exceeds ChunkBytes,
        // so the int cast holds.
        chunk.resize(int(qMin(ChunkBytes, note.declaredLength - copied)));
        const qint64 got = source.read(chunk.data(), chunk.size());
        // A picture cut short gives -1 with the device's reason; "short read" is only for a count
        // between.
        if (got != chunk.size())
            return failed(got < 0 ? source.errorString() : QStringLiteral("short read"));
        if (!writer.write(chunk))
            return failed(writer.errorString());
        copied += got;
        // Called after each chunk is written, with the running total; a false returns before
        // commit().
        if (keepGoing && !keepGoing(copied))
            return failed(QStringLiteral("cancelled"));
    }
    if (!writer.commit())
        return failed(writer.errorString());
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
    // Present, and any other state, gives an empty string.
    default:
        return QString();
    }
}
