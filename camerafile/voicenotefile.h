#ifndef VOICENOTEFILE_H
#define VOICENOTEFILE_H

#include "camerafile_global.h"
#include "camerafilereader.h"

#include <QString>

// A picture's voice note as a file of its own: "<name>.wav" when its bytes
// are RIFF/WAVE, otherwise "<name>.voice.bin", byte for byte.
class CAMERAFILE_EXPORT VoiceNoteFile
{
public:
    // "wav" or "unknown".
    static QString format(const SoundNote &note);
    // The file name for the note of the picture at picturePath.
    static QString fileName(const QString &picturePath, const SoundNote &note);
    // Writes the note's bytes to path, replacing it atomically; a note that
    // is not Present is refused. False with the reason on failure.
    static bool write(const SoundNote &note, const QString &path, QString *error);
    // Why a note could not be read whole, for messages; empty when Present.
    static QString problem(const SoundNote &note);
};

#endif // VOICENOTEFILE_H
