#ifndef VOICENOTEFILE_H
#define VOICENOTEFILE_H

#include "camerafile_global.h"
#include "camerafilereader.h"

#include <QString>

#include <functional>

// A picture's voice note as a file of its own: "<name>.wav" when its bytes
// are RIFF/WAVE, otherwise "<name>.voice.bin", byte for byte.
class CAMERAFILE_EXPORT VoiceNoteFile
{
public:
    // The note of the picture at picturePath by its head: length, format
    // and where it lies, without reading the note. Absent when the file
    // cannot be opened.
    static SoundNote readHead(const QString &picturePath);
    // "wav" or "unknown".
    static QString format(const SoundNote &note);
    // The file name for the note of the picture at picturePath.
    static QString fileName(const QString &picturePath, const SoundNote &note);
    // Copies the note of the picture at picturePath to target in chunks,
    // replacing it atomically; a note that is not Present, or a picture cut
    // short while it is copied, is refused and target stays as it was.
    // keepGoing, when given, is asked with the bytes copied after each
    // chunk; false gives up. False with the reason on failure.
    static bool write(const QString &picturePath, const QString &target, QString *error,
                      const std::function<bool(qint64 copied)> &keepGoing = {});
    // Why a note could not be read whole, for messages; empty when Present.
    static QString problem(const SoundNote &note);
};

#endif // VOICENOTEFILE_H
