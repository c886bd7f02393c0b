#ifndef MEDIAINSPECTOR_H
#define MEDIAINSPECTOR_H

#include <QString>
#include <QStringList>

class QIODevice;
class VideoDecoder;

// thermal-inspect's keys and options for what a picture or a video holds
// besides the infrared data: the QR text (the asset tag), the voice note
// (--voice-out) and a video's frames (--frames).
class MediaInspector
{
public:
    static const char *helpText();
    static bool isOption(const QString &arg);
    // Takes --voice-out DIR or --frames DIR (also with "=") at *i, moving *i
    // past its value; false with *error naming the option on a usage error.
    bool parseOption(const QStringList &args, int *i, QString *error);
    bool wantsOutput() const { return !voiceDir.isEmpty() || !framesDir.isEmpty(); }
    QStringList outputFolders() const { return {voiceDir, framesDir}; }

    // Appends "key":value fields for a picture or a video; what could not be
    // read or written goes to problems. False when the file's line must
    // count as failed.
    bool pictureFields(QIODevice &file, const QString &path, QStringList *fields, QStringList *problems);
    bool videoFields(QIODevice &file, const QString &path, QStringList *fields, QStringList *problems);

private:
    bool writeFrames(VideoDecoder &video, QStringList *problems);

    QString voiceDir;
    QString framesDir;
};

#endif // MEDIAINSPECTOR_H
