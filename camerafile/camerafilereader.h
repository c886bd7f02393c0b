#ifndef CAMERAFILEREADER_H
#define CAMERAFILEREADER_H

#include "camerafile_global.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

class QIODevice;

// The trailing block of a camera picture read as a sound note.
struct SoundNote
{
    enum State : qint8 {
        Absent,    // no trailing block inside the file
        Present,   // the stored length matches the block: bytes hold the note
        BadLength  // a trailing block whose length field does not match it
    };
    State state = Absent;
    // The note byte for byte, or only its first bytes when read by its
    // head; empty unless Present.
    QByteArray bytes;
    qint64 declaredLength = 0; // the length field L as stored
    qint64 blockLength = 0;    // the bytes the block really has after L (N - 4)
    qint64 offset = -1;        // where the note's bytes start in the file, when Present
};

// Where a RIFF/WAVE sound keeps its samples and how they are laid out, as
// its "fmt " and "data" chunks say.
struct WaveLayout
{
    quint16 formatTag = 0; // 1 integer PCM, 3 floating point
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 bitsPerSample = 0;
    qint64 dataOffset = -1; // from the start of the sound
    qint64 dataBytes = -1;  // cut to the bytes the sound has
    bool isValid() const { return byteRate != 0 && dataOffset >= 0 && dataBytes >= 0; }
};

// How distances to the camera's fields are measured in a file.
// Other codes are accepted and measured like a video.
enum FileKind : qint8 {
    CameraPicture = 0,
    VideoFile = 1,
    BitmapFile = 2,
    OtherFile = -1
};

// Reads the data the thermal camera stores in its files. Every function
// takes an open, readable, random-access device (a file, or a QBuffer over
// bytes already in memory), moves its position freely and keeps no
// state. Nothing here reports an error: bytes that lie outside the file
// read as zero, so a damaged or foreign file gives empty texts, zero
// numbers and null images, never a read outside the file or an allocation
// sized by a length stored in it.
class CAMERAFILE_EXPORT CameraFileReader
{
public:
    static constexpr int FrameWidth = 320;
    static constexpr int FrameHeight = 240;
    static constexpr int FramePixels = FrameWidth * FrameHeight;

    // The kind the program gives a file name (".avi", then ".jpg", then
    // ".bmp", case-sensitive); OtherFile when none matches.
    static FileKind fileKindForName(const QString &fileName);

    // Offset of the field that lies `distance` bytes before the end of the
    // kind's data; for a camera picture this reads the trailing count N.
    static qint64 locateField(QIODevice &file, qint64 distance, FileKind kind);

    // Milliseconds since 1970-01-01T00:00:00 UTC; 0 for videos and other
    // kinds (nothing is read for them).
    static qint64 readCaptureTime(QIODevice &file, FileKind kind);
    static QString readCameraType(QIODevice &file, FileKind kind);
    // readCameraType and readCaptureTime of a camera picture at once, for a
    // folder listing that needs both of every file: the two fields lie 20
    // bytes apart, and a picture without a trailing block has both in its
    // last 72 bytes, so one read of the file's tail usually does.
    static QString readCameraTypeAndTime(QIODevice &file, qint64 *captureTime);

    // The 320 x 240 infrared frame as a grey RGB888 picture. A frame whose
    // values are all equal comes out black.
    static QImage readInfraredImage(QIODevice &file);
    // The frame's raw values (the second integer of each record), row by row.
    static QVector<qint32> readInfraredRawValues(QIODevice &file);
    // Grey mapping of raw values; `raw` must hold FramePixels values.
    static QImage infraredImageFromRaw(const QVector<qint32> &raw);

    // The visible-light photo decoded as JPEG; null when it cannot be. With
    // fitInto, a larger photo is decoded scaled to fit into it.
    static QImage readVisiblePhoto(QIODevice &file, const QSize &fitInto = QSize());
    // The photo's bytes exactly as stored; empty when its length prefix
    // does not fit inside the file.
    static QByteArray readVisiblePhotoBytes(QIODevice &file);

    static QString readResolutionText(QIODevice &file);
    static QString readRemarkText(QIODevice &file);
    static bool hasQrText(QIODevice &file, FileKind kind);
    // The 1970-byte QR-code text (the asset tag); pictures and videos.
    static QString readQrText(QIODevice &file, FileKind kind);
    static bool hasSoundNote(QIODevice &file);
    // The sound note's bytes. A length field that disagrees with its block
    // (larger than the file, negative) gives BadLength and no bytes: such a
    // note is reported, never handed on cut or padded. A trailing count
    // that reaches outside the file gives Absent, as does none.
    static SoundNote readSoundNote(QIODevice &file);
    // The same, but bytes holds at most the note's first headBytes: its
    // length and format without reading a note that may be huge. Playing
    // and exporting stream the rest from offset.
    static SoundNote readSoundNoteHead(QIODevice &file, int headBytes = 4096);
    // Whether bytes start as a RIFF/WAVE file ("RIFF", size, "WAVE").
    static bool isRiffWave(const QByteArray &bytes);
    // Length of a RIFF/WAVE sound from its "fmt " byte rate and its "data"
    // size (cut to the bytes present); -1 when it cannot be told.
    static qint64 waveDurationMs(const QByteArray &bytes);
    // The same from the sound's first bytes and its whole size.
    static qint64 waveDurationMs(const QByteArray &head, qint64 totalBytes);
    // The chunks of a RIFF/WAVE sound from its first bytes and its whole
    // size; not valid when they do not lie in head.
    static WaveLayout waveLayout(const QByteArray &head, qint64 totalBytes);
    // Whether a picture of declared size, stored in bytes, is worth
    // decoding: at most MaxPhotoPixels, and no more pixels than its bytes
    // can hold. A size is checked before anything is allocated for it.
    static bool isDecodableSize(const QSize &declared, qint64 bytes);
    static constexpr qint64 MaxPhotoPixels = 50 * 1000 * 1000;
    // The size a JPEG's frame header declares, read without decoding.
    static QSize jpegSize(const QByteArray &jpeg);
    // A JPEG held in memory, decoded only when isDecodableSize allows the
    // size it declares (given in *declared, also when refused); with
    // fitInto, a larger one is decoded scaled to fit into it.
    static QImage readJpeg(const QByteArray &jpeg, const QSize &fitInto = QSize(), QSize *declared = nullptr);
};

#endif // CAMERAFILEREADER_H
