// libFuzzer target: any bytes, under every file kind, through every reader
// function. Built and run by tools/fuzz-reader.sh, outside the main build.
// The bytes are read in memory: writing each input to a file made the
// file system, not the reader, the bottleneck.

#include "camerafilereader.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

const qint32 zeroFrame[CameraFileReader::FramePixels] = {};

void checkFrameImage(const QImage &image)
{
    if (image.width() != CameraFileReader::FrameWidth || image.height() != CameraFileReader::FrameHeight)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Decoders complain about every broken photo; that is not a finding.
    qInstallMessageHandler(quiet);
    checkFrameImage(CameraFileReader::infraredImageFromRaw(
        QVector<qint32>(CameraFileReader::FramePixels, 0)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No copy: a read past the input is then caught by the sanitizer.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer file;
    file.setData(bytes);
    if (!file.open(QIODevice::ReadOnly))
        abort();

    CameraFileReader::fileKindForName(QString::fromUtf8(reinterpret_cast<const char *>(data),
                                                        int(qMin<size_t>(size, 64))));
    const FileKind kinds[] = {CameraPicture, VideoFile, BitmapFile, OtherFile, FileKind(5),
                              FileKind(-128)};
    for (FileKind kind : kinds) {
        CameraFileReader::locateField(file, 48, kind);
        CameraFileReader::readCaptureTime(file, kind);
        CameraFileReader::readCameraType(file, kind);
        if (CameraFileReader::hasQrText(file, kind) == CameraFileReader::readQrText(file, kind).isEmpty())
            abort();
    }
    // The listing's combined read must agree with the two separate ones.
    qint64 time = 0;
    if (CameraFileReader::readCameraTypeAndTime(file, &time)
            != CameraFileReader::readCameraType(file, CameraPicture)
        || time != CameraFileReader::readCaptureTime(file, CameraPicture))
        abort();
    // Most inputs hold no part of the frame, which then reads as zeros and
    // maps the same way every time: mapped once at start, not per input.
    const QVector<qint32> raw = CameraFileReader::readInfraredRawValues(file);
    if (raw.size() != CameraFileReader::FramePixels)
        abort();
    if (std::memcmp(raw.constData(), zeroFrame, sizeof zeroFrame) != 0)
        checkFrameImage(CameraFileReader::infraredImageFromRaw(raw));
    if (CameraFileReader::readVisiblePhotoBytes(file).size() > qint64(size))
        abort();
    CameraFileReader::readVisiblePhoto(file);
    CameraFileReader::readResolutionText(file);
    CameraFileReader::readRemarkText(file);
    const SoundNote note = CameraFileReader::readSoundNote(file);
    // A note read whole always carries the speaker mark; the mark alone
    // may stand on a length that points outside the file.
    if ((note.state == SoundNote::Present && !CameraFileReader::hasSoundNote(file))
        || note.bytes.size() > qint64(size))
        abort();
    CameraFileReader::waveDurationMs(bytes);
    // The head alone, as the details panel reads a note: never more than
    // asked for, whatever the note declares.
    const SoundNote head = CameraFileReader::readSoundNoteHead(file, 64);
    if (head.state != note.state || head.bytes.size() > 64 || head.declaredLength != note.declaredLength)
        abort();
    CameraFileReader::waveDurationMs(head.bytes, head.declaredLength);
    CameraFileReader::readVisiblePhoto(file, QSize(160, 120));
    // The input as a video's JPEG frame: its header is checked before a
    // thumbnail of it is decoded, and the check agrees with the decode.
    QSize declared;
    const QImage frame = CameraFileReader::readJpeg(bytes, QSize(160, 120), &declared);
    if (declared != CameraFileReader::jpegSize(bytes)
        || (!frame.isNull() && !CameraFileReader::isDecodableSize(declared, bytes.size())))
        abort();
    return 0;
}
