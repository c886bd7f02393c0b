/*
 * Parses the two output-folder options and builds the JSON fields for the extra content of
 * pictures and videos. For a picture these are the QR text and voice note; for a video, the QR
 * text, frame geometry and frames. parseOption() fills voiceDir or framesDir. pictureFields() and
 * videoFields() read from the open device, and only when the matching folder is set do they create
 * it and write the note or the frames. Problems are appended as text. A false return marks the
 * file's line as failed, and the fields gathered so far stay in place.
 */
#include "mediainspector.h"

#include "atomicfilewriter.h"
#include "camerafilereader.h"
#include "jsonlinewriter.h"
#include "videodecoder.h"
#include "voicenotefile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

const char *const VoiceOutOption = "--voice-out";
const char *const FramesOption = "--frames";

// QDir::mkpath also succeeds when the folder already exists, so calling this once per file is
// harmless.
bool ensureFolder(const QString &folder, QStringList *problems)
{
    if (QDir().mkpath(folder))
        return true;
    *problems << QStringLiteral("%1: cannot create the folder").arg(folder);
    return false;
}

} // namespace

const char *MediaInspector::helpText()
{
    return "\n"
           "Voice notes, QR texts and videos:\n"
           "  qrText        the QR-code text, the asset tag (picture, video)\n"
           "  soundNoteBytes  the voice note's length in bytes (picture with a note)\n"
           "  soundNoteFormat \"wav\" when its bytes are RIFF/WAVE, else \"unknown\"\n"
           "  soundNoteError  a trailing block whose length field does not match\n"
           "                its size: the note is reported, never written\n"
           "  frameCount, fps, width, height  of a video, as OpenCV decodes it;\n"
           "                a video it cannot open is reported on stderr and\n"
           "                counts as not read\n"
           "  --voice-out DIR  write each picture's voice note into DIR as\n"
           "                <name>.wav or <name>.voice.bin, byte for byte\n"
           "  --frames DIR  write each video's frames into DIR as\n"
           "                <name>.NNNNNN.png, numbered from 000000\n";
}

bool MediaInspector::isOption(const QString &arg)
{
    for (const char *name : {VoiceOutOption, FramesOption}) {
        // Accepts the bare name or "name=value", but not a longer option that only shares the
        // prefix, such as "--framesX".
        if (arg == QLatin1String(name) || arg.startsWith(QLatin1String(name) + QLatin1Char('=')))
            return true;
    }
    return false;
}

bool MediaInspector::parseOption(const QStringList &args, int *i, QString *error)
{
    const QString &arg = args.at(*i);
    // The split is at the first '=', so "--frames=out=1" gives the name "--frames" and the value
    // "out=1". Without '=', the next argument is consumed whatever it is, even one starting with
    // "--".
    const int equals = arg.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? arg : arg.left(equals);
    QString value;
    if (equals >= 0)
        value = arg.mid(equals + 1);
    else if (*i + 1 < args.size())
        value = args.at(++*i);
    // An empty value, from "--frames=" or from the option being the last argument, is a usage
    // error.
    if (value.isEmpty()) {
        *error = name + QLatin1String(" needs a folder");
        return false;
    }
    (name == QLatin1String(VoiceOutOption) ? voiceDir : framesDir) = value;
    return true;
}

bool MediaInspector::pictureFields(QIODevice &file, const QString &path, QStringList *fields,
                                   QStringList *problems)
{
    *fields << JsonLineWriter::field("qrText", JsonLineWriter::string(CameraFileReader::readQrText(file, CameraPicture)));
    // The head only: --voice-out streams the note from the file.
    const SoundNote note = CameraFileReader::readSoundNoteHead(file);
    if (note.state == SoundNote::Absent)
        return true;
    // A note whose length field does not match its size is always reported as a field.
    if (note.state == SoundNote::BadLength) {
        const QString problem = VoiceNoteFile::problem(note);
        *fields << JsonLineWriter::field("soundNoteError", JsonLineWriter::string(problem));
        // The bad note fails the line only when it was to be written to a folder; otherwise the
        // error field is enough.
        if (voiceDir.isEmpty())
            return true;
        *problems << problem + QStringLiteral(", not written");
        return false;
    }
    *fields << JsonLineWriter::field("soundNoteBytes", QString::number(note.declaredLength))
            << JsonLineWriter::field("soundNoteFormat", JsonLineWriter::string(VoiceNoteFile::format(note)));
    if (voiceDir.isEmpty())
        return true;
    if (!ensureFolder(voiceDir, problems))
        return false;
    const QString target = QDir(voiceDir).filePath(VoiceNoteFile::fileName(path, note));
    QString error;
    if (!VoiceNoteFile::write(path, target, &error)) {
        *problems << QStringLiteral("%1: cannot write: %2").arg(target, error);
        return false;
    }
    return true;
}

bool MediaInspector::videoFields(QIODevice &file, const QString &path, QStringList *fields,
                                 QStringList *problems)
{
    *fields << JsonLineWriter::field("qrText", JsonLineWriter::string(CameraFileReader::readQrText(file, VideoFile)));
    VideoDecoder video;
    // When the frame size is over the limit, the problem names the declared size, for example
    // "frames of 10000 x 8000 pixels". Any other open failure gets the generic message. Either
    // way, no fields beyond qrText are added.
    if (!video.open(path)) {
        *problems << (video.isTooLarge() ? QStringLiteral("frames of %1 x %2 pixels are beyond the limit of 50 megapixels")
                                               .arg(video.declaredFrameSize().width())
                                               .arg(video.declaredFrameSize().height())
                                         : QStringLiteral("OpenCV cannot open this video"));
        return false;
    }
    const QSize size = video.frameSize();
    *fields << JsonLineWriter::field("frameCount", QString::number(video.frameCount()))
            << JsonLineWriter::field("fps", JsonLineWriter::number(video.fps()))
            << JsonLineWriter::field("width", QString::number(size.width()))
            << JsonLineWriter::field("height", QString::number(size.height()));
    if (framesDir.isEmpty())
        return true;
    // Frames are decoded and written only when --frames was given; the header fields above need no
    // decoding.
    return writeFrames(video, problems);
}

bool MediaInspector::writeFrames(VideoDecoder &video, QStringList *problems)
{
    if (!ensureFolder(framesDir, problems))
        return false;
    const QDir dir(framesDir);
    const QString base = QFileInfo(video.path()).completeBaseName();
    int written = 0;
    // Decoding starts at frame 0 and stops at the first null image. written both counts the frames
    // and numbers their file names, so the first frame is 000000.
    for (QImage frame = video.frameAt(0); !frame.isNull(); frame = video.nextFrame()) {
        const QString target = dir.filePath(VideoDecoder::frameFileName(base, written));
        QString why;
        // The first write failure ends the loop, and the frames already written stay in the
        // folder.
        if (!AtomicFileWriter::writeImage(target, frame, "PNG", &why)) {
            *problems << QStringLiteral("%1: cannot write: %2").arg(target, why);
            return false;
        }
        ++written;
    }
    // A decoder that stops early fails the line even though the frames it did give were written.
    // For example, 90 decoded of 100 declared frames gives "only 90 of 100 frames could be
    // decoded".
    if (written < video.frameCount()) {
        *problems << QStringLiteral("only %1 of %2 frames could be decoded").arg(written).arg(video.frameCount());
        return false;
    }
    return true;
}
