#include "camerafilereader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Distances before the end T of a camera picture's block.
constexpr qint64 PhotoLengthDistance = 618462;  // M, then the frame
constexpr qint64 PhotoPrefixDistance = 618466;  // + M: the photo's length prefix
constexpr qint64 FrameDistance = 618458;
constexpr qint64 FrameBytes = qint64(CameraFileReader::FramePixels) * 8;
constexpr qint64 RemarkDistance = 4058;
constexpr int RemarkBytes = 2000;
constexpr qint64 QrDistance = 2058;
constexpr int QrBytes = 1970;
constexpr qint64 CameraTypeDistance = 68;
constexpr int CameraTypeBytes = 10;
constexpr qint64 CaptureTimeDistance = 48;
constexpr qint64 ResolutionDistance = 10;
constexpr int ResolutionBytes = 10;
constexpr qint64 BitmapTimeDistance = 52;

// A photo is decoded only when its declared size is plausible: a corrupt
// header must not make the decoder allocate gigabytes.
constexpr qint64 MaxPixelsPerPhotoByte = 4096;

constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 Int64Min = std::numeric_limits<qint64>::min();

// Offsets come from lengths stored in the file or given by callers;
// saturate instead of overflowing.
qint64 subSat(qint64 a, qint64 b)
{
    if (b > 0 && a < Int64Min + b)
        return Int64Min;
    if (b < 0 && a > Int64Max + b)
        return Int64Max;
    return a - b;
}

// Copies the bytes of [offset, offset + length) that lie inside the file to
// dest + (their distance from offset); the rest of dest is left untouched.
// Returns false when the read itself failed. `size` is the device's size,
// asked once per operation: for a file every size() is a system call.
bool readInto(QIODevice &file, qint64 size, qint64 offset, char *dest, qint64 length)
{
    if (length <= 0 || offset >= size || offset <= -length)
        return true;
    // A pipe or socket has no offsets to read at.
    if (file.isSequential())
        return false;
    const qint64 begin = qMax<qint64>(offset, 0);
    const qint64 end = qMin(size, offset + length); // no overflow: offset < size
    if (!file.seek(begin))
        return false;
    const qint64 want = end - begin;
    qint64 done = 0;
    while (done < want) {
        const qint64 got = file.read(dest + (begin - offset) + done, want - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// A small fixed-size field; bytes outside the file read as zero.
QByteArray readField(QIODevice &file, qint64 size, qint64 offset, int length)
{
    QByteArray bytes(length, '\0');
    readInto(file, size, offset, bytes.data(), length);
    return bytes;
}

qint32 readInt32(QIODevice &file, qint64 size, qint64 offset)
{
    uchar b[4] = {0, 0, 0, 0};
    readInto(file, size, offset, reinterpret_cast<char *>(b), 4);
    return qFromBigEndian<qint32>(b);
}

QString readText(QIODevice &file, qint64 size, qint64 offset, int length)
{
    const QByteArray bytes = readField(file, size, offset, length);
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}

qint32 trailingCount(QIODevice &file, qint64 size)
{
    return readInt32(file, size, size - 4);
}

// Offset of the field `distance` bytes before the end of the kind's data.
qint64 fieldAt(QIODevice &file, qint64 size, qint64 distance, FileKind kind)
{
    switch (kind) {
    case CameraPicture:
        return subSat(size - 4 - trailingCount(file, size), distance);
    case BitmapFile:
        return subSat(subSat(size, distance), 4);
    default:
        return subSat(size, distance);
    }
}

// End T of a camera picture's block.
qint64 blockEnd(QIODevice &file, qint64 size)
{
    return fieldAt(file, size, 0, CameraPicture);
}

} // namespace

FileKind CameraFileReader::fileKindForName(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    if (name.contains(QLatin1String(".avi")))
        return VideoFile;
    if (name.contains(QLatin1String(".jpg")))
        return CameraPicture;
    if (name.contains(QLatin1String(".bmp")))
        return BitmapFile;
    return OtherFile;
}

qint64 CameraFileReader::locateField(QIODevice &file, qint64 distance, FileKind kind)
{
    return fieldAt(file, file.size(), distance, kind);
}

qint64 CameraFileReader::readCaptureTime(QIODevice &file, FileKind kind)
{
    uchar b[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    if (kind == CameraPicture) {
        const qint64 size = file.size();
        readInto(file, size, fieldAt(file, size, CaptureTimeDistance, kind),
                 reinterpret_cast<char *>(b), 8);
        return qFromBigEndian<qint64>(b);
    }
    if (kind == BitmapFile) {
        const qint64 size = file.size();
        readInto(file, size, size - BitmapTimeDistance, reinterpret_cast<char *>(b), 8);
        // Seconds; a value too large for milliseconds wraps like the camera's
        // own 64-bit arithmetic would, without undefined behaviour.
        return qint64(quint64(qFromLittleEndian<qint64>(b)) * 1000u);
    }
    return 0;
}

QString CameraFileReader::readCameraType(QIODevice &file, FileKind kind)
{
    const qint64 size = file.size();
    return readText(file, size, fieldAt(file, size, CameraTypeDistance, kind), CameraTypeBytes);
}

QString CameraFileReader::readCameraTypeAndTime(QIODevice &file, qint64 *captureTime)
{
    constexpr int FieldsBytes = int(CameraTypeDistance - CaptureTimeDistance) + 8;
    constexpr int TailBytes = int(CameraTypeDistance) + 4;
    const qint64 size = file.size();
    // Bytes outside the file stay zero, as in the separate reads.
    char tail[TailBytes] = {};
    readInto(file, size, size - TailBytes, tail, TailBytes);
    const qint32 n = qFromBigEndian<qint32>(tail + TailBytes - 4);
    char fields[FieldsBytes] = {};
    if (n == 0)
        std::memcpy(fields, tail, FieldsBytes);
    else
        readInto(file, size, subSat(size - 4 - n, CameraTypeDistance), fields, FieldsBytes);
    if (captureTime)
        *captureTime = qFromBigEndian<qint64>(fields + (CameraTypeDistance - CaptureTimeDistance));
    const int end = int(std::find(fields, fields + CameraTypeBytes, '\0') - fields);
    return QString::fromUtf8(fields, end);
}

QVector<qint32> CameraFileReader::readInfraredRawValues(QIODevice &file)
{
    // Most files that are not the camera's hold no part of a frame: they
    // all share one frame of zeros instead of filling one each.
    static const QVector<qint32> zeroFrame(FramePixels, 0);
    const qint64 size = file.size();
    const qint64 start = subSat(blockEnd(file, size), FrameDistance);
    if (start >= size || start <= -FrameBytes)
        return zeroFrame;

    // One read of the part of the frame that lies inside the file; the
    // buffer is never larger than the file.
    const qint64 begin = qMax<qint64>(start, 0);
    const qint64 end = qMin(size, start + FrameBytes);
    QByteArray block(int(end - begin), Qt::Uninitialized);
    if (!readInto(file, size, begin, block.data(), block.size()))
        return zeroFrame;
    QVector<qint32> raw = zeroFrame;

    const uchar *data = reinterpret_cast<const uchar *>(block.constData());
    const qint64 skip = begin - start; // frame bytes before the file's start
    qint32 *out = raw.data();
    // Only the records whose value overlaps the bytes read.
    const qint64 first = skip / 8;
    const qint64 past = block.size() + skip - 4 > 0 ? (block.size() + skip + 3) / 8 : 0;
    for (int i = int(qMin<qint64>(first, FramePixels)), last = int(qMin<qint64>(past, FramePixels));
         i < last; ++i) {
        const qint64 at = qint64(i) * 8 + 4 - skip;
        if (at >= 0 && at + 4 <= block.size()) {
            out[i] = qFromBigEndian<qint32>(data + at);
        } else {
            uchar b[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                if (at + k >= 0 && at + k < block.size())
                    b[k] = data[at + k];
            }
            out[i] = qFromBigEndian<qint32>(b);
        }
    }
    return raw;
}

QImage CameraFileReader::infraredImageFromRaw(const QVector<qint32> &raw)
{
    QImage image(FrameWidth, FrameHeight, QImage::Format_RGB888);
    if (raw.size() != FramePixels || image.isNull())
        return QImage();

    quint32 min = std::numeric_limits<quint32>::max();
    quint32 max = 0;
    for (qint32 v : raw) {
        min = qMin(min, quint32(v));
        max = qMax(max, quint32(v));
    }
    const quint32 range = max - min;
    if (range == 0) {
        // All-equal frames (such as one read past the end of the file) have
        // no range to spread: they come out black.
        image.fill(Qt::black);
        return image;
    }
    const qint32 *values = raw.constData();
    for (int y = 0; y < FrameHeight; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < FrameWidth; ++x) {
            const quint32 p = quint32(values[y * FrameWidth + x]) & 0xFFFFu;
            const quint8 g = quint8(((p - min) * 255u) / range);
            line[3 * x] = line[3 * x + 1] = line[3 * x + 2] = g;
        }
    }
    return image;
}

QImage CameraFileReader::readInfraredImage(QIODevice &file)
{
    return infraredImageFromRaw(readInfraredRawValues(file));
}

QByteArray CameraFileReader::readVisiblePhotoBytes(QIODevice &file)
{
    const qint64 size = file.size();
    const qint64 end = blockEnd(file, size);
    const qint32 m = readInt32(file, size, subSat(end, PhotoLengthDistance));
    const qint64 prefixAt = subSat(subSat(end, PhotoPrefixDistance), m);
    // The prefix must lie wholly inside the file, and the bytes it counts
    // too: a stored length is never trusted beyond the file's own size.
    if (prefixAt < 0 || prefixAt > size - 4)
        return QByteArray();
    const quint32 length = quint32(readInt32(file, size, prefixAt));
    if (length == 0xFFFFFFFFu || qint64(length) > size - prefixAt - 4
        || qint64(length) > std::numeric_limits<int>::max() - 32)
        return QByteArray();
    QByteArray bytes(int(length), Qt::Uninitialized);
    if (!readInto(file, size, prefixAt + 4, bytes.data(), length))
        return QByteArray();
    return bytes;
}

QImage CameraFileReader::readVisiblePhoto(QIODevice &file, const QSize &fitInto)
{
    return readJpeg(readVisiblePhotoBytes(file), fitInto);
}

QSize CameraFileReader::jpegSize(const QByteArray &jpeg)
{
    // Walks the marker segments up to the first frame header; cheap enough
    // for every frame of a long video.
    const auto byte = [&jpeg](int at) { return uchar(jpeg.at(at)); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return QSize();
    int at = 2;
    while (at + 4 <= jpeg.size()) {
        if (byte(at) != 0xFF)
            return QSize();
        const uchar marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return QSize(); // end of image or scan before any frame header
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const int length = (byte(at + 2) << 8) | byte(at + 3);
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (length < 8 || at + 9 > jpeg.size())
                return QSize();
            return QSize((byte(at + 7) << 8) | byte(at + 8), (byte(at + 5) << 8) | byte(at + 6));
        }
        if (length < 2)
            return QSize();
        at += 2 + length;
    }
    return QSize();
}

QImage CameraFileReader::readJpeg(const QByteArray &jpeg, const QSize &fitInto, QSize *declaredSize)
{
    if (declaredSize)
        *declaredSize = QSize();
    QBuffer buffer;
    buffer.setData(jpeg);
    if (jpeg.isEmpty() || !buffer.open(QIODevice::ReadOnly))
        return QImage();
    QSize declared = jpegSize(jpeg);
    if (declaredSize)
        *declaredSize = declared;
    if (!isDecodableSize(declared, jpeg.size()))
        return QImage();
    // The decoder's own reading of the header must agree.
    QImageReader reader(&buffer, "JPEG");
    declared = reader.size();
    if (!isDecodableSize(declared, jpeg.size()))
        return QImage();
    // The JPEG decoder scales while it decodes: a large picture shown small
    // never exists at full size.
    if (fitInto.isValid() && (declared.width() > fitInto.width() || declared.height() > fitInto.height()))
        reader.setScaledSize(declared.scaled(fitInto, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

bool CameraFileReader::isDecodableSize(const QSize &declared, qint64 bytes)
{
    const qint64 pixels = qint64(declared.width()) * declared.height();
    return !declared.isEmpty() && pixels <= MaxPhotoPixels && pixels <= MaxPixelsPerPhotoByte * bytes;
}

QString CameraFileReader::readResolutionText(QIODevice &file)
{
    const qint64 size = file.size();
    return readText(file, size, subSat(blockEnd(file, size), ResolutionDistance), ResolutionBytes);
}

QString CameraFileReader::readRemarkText(QIODevice &file)
{
    const qint64 size = file.size();
    return readText(file, size, subSat(blockEnd(file, size), RemarkDistance), RemarkBytes);
}

bool CameraFileReader::hasQrText(QIODevice &file, FileKind kind)
{
    // Only emptiness matters: a text is empty exactly when its first byte is zero.
    char first = 0;
    const qint64 size = file.size();
    readInto(file, size, fieldAt(file, size, QrDistance, kind), &first, 1);
    return first != 0;
}

QString CameraFileReader::readQrText(QIODevice &file, FileKind kind)
{
    const qint64 size = file.size();
    return readText(file, size, fieldAt(file, size, QrDistance, kind), QrBytes);
}

bool CameraFileReader::hasSoundNote(QIODevice &file)
{
    const qint64 size = file.size();
    const qint32 n = trailingCount(file, size);
    if (n == 0)
        return false;
    const qint32 l = readInt32(file, size, size - 4 - qint64(n));
    return qint64(l) + 4 == qint64(n);
}

SoundNote CameraFileReader::readSoundNote(QIODevice &file)
{
    // Whole notes are for small files; a QByteArray holds no more anyway.
    SoundNote note = readSoundNoteHead(file, std::numeric_limits<int>::max() - 32);
    if (note.state == SoundNote::Present && note.bytes.size() < note.declaredLength) {
        note.state = SoundNote::BadLength;
        note.bytes.clear();
        note.offset = -1;
    }
    return note;
}

SoundNote CameraFileReader::readSoundNoteHead(QIODevice &file, int headBytes)
{
    SoundNote note;
    const qint64 size = file.size();
    const qint32 n = trailingCount(file, size);
    // A count that reaches outside the file describes no block at all (the
    // file is no camera picture); one inside it is a block to account for.
    if (n <= 0 || qint64(n) > size - 4)
        return note;
    note.state = SoundNote::BadLength;
    note.blockLength = qint64(n) - 4;
    if (n < 4)
        return note;
    const qint64 lengthAt = size - 4 - qint64(n);
    const qint32 l = readInt32(file, size, lengthAt);
    note.declaredLength = l;
    // The bytes are exactly the ones between L and N.
    if (l < 0 || qint64(l) + 4 != qint64(n))
        return note;
    const int head = qBound(0, qMin(l, headBytes), l);
    QByteArray bytes(head, Qt::Uninitialized);
    if (!readInto(file, size, lengthAt + 4, bytes.data(), head))
        return note;
    note.state = SoundNote::Present;
    note.bytes = bytes;
    note.offset = lengthAt + 4;
    return note;
}

bool CameraFileReader::isRiffWave(const QByteArray &bytes)
{
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

qint64 CameraFileReader::waveDurationMs(const QByteArray &bytes)
{
    return waveDurationMs(bytes, bytes.size());
}

qint64 CameraFileReader::waveDurationMs(const QByteArray &bytes, qint64 totalBytes)
{
    const WaveLayout wave = waveLayout(bytes, totalBytes);
    if (!wave.isValid())
        return -1;
    return wave.dataBytes * 1000 / wave.byteRate;
}

WaveLayout CameraFileReader::waveLayout(const QByteArray &bytes, qint64 totalBytes)
{
    WaveLayout wave;
    if (!isRiffWave(bytes))
        return wave;
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    // Chunks: 4-byte id, 32-bit little-endian size, data padded to even.
    for (qint64 at = 12; at + 8 <= size;) {
        const QByteArray id = bytes.mid(int(at), 4);
        const qint64 chunk = qFromLittleEndian<quint32>(data + at + 4);
        const qint64 body = at + 8;
        if (id == "fmt " && chunk >= 16 && body + 16 <= size) {
            wave.formatTag = qFromLittleEndian<quint16>(data + body);
            wave.channels = qFromLittleEndian<quint16>(data + body + 2);
            wave.sampleRate = qFromLittleEndian<quint32>(data + body + 4);
            wave.byteRate = qFromLittleEndian<quint32>(data + body + 8);
            wave.bitsPerSample = qFromLittleEndian<quint16>(data + body + 14);
        } else if (id == "data") {
            wave.dataOffset = body;
            // A recording cut short keeps the size it was meant to have.
            wave.dataBytes = qMin(chunk, totalBytes - body);
        }
        if (wave.byteRate != 0 && wave.dataOffset >= 0)
            break;
        at = body + chunk + (chunk & 1);
    }
    return wave;
}
