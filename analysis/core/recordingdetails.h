#ifndef RECORDINGDETAILS_H
#define RECORDINGDETAILS_H

#include "imageanalysisk52_global.h"
#include "camerafilereader.h"

#include <QString>

// How the page and the reports name what the camera recorded beside the
// picture: the voice note (with its length) and the QR-code text.
class IMAGEANALYSISK52_EXPORT RecordingDetails
{
public:
    // "None", "WAV, 3.2 s (25 644 bytes)", "unknown format, 1000 bytes", or
    // why it is damaged.
    static QString voiceNoteText(const SoundNote &note);
    // The text, or "None".
    static QString qrText(const QString &text);
    static QString durationText(qint64 ms);
};

#endif // RECORDINGDETAILS_H
