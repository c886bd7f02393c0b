/*
 * Builds test input files in the camera's formats. cameraPictureBytes writes, in order, a preview
 * JPEG, a big-endian length, the photo JPEG, the length again, a 320 by 240 frame of 8-byte
 * records holding two big-endian 32-bit values, fixed-width text fields separated by non-zero
 * filler, the capture time and a trailing block followed by its length. Optional overrides let a
 * test write lengths that disagree with the data. writeVideo appends a QR text tail to an MJPG
 * video, writeDamagedVideo writes random bytes or a video cut short, writeBitmap adds a time
 * trailer to a BMP, and makeWave builds a mono 16-bit WAV.
 */
#include "fixturewriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>

namespace FixtureWriter {

namespace {

void appendInt32(QByteArray &out, qint32 v)
{
    // Big-endian, as the picture format stores every length and frame value.
    uchar b[4];
    qToBigEndian(v, b);
    out.append(reinterpret_cast<const char *>(b), 4);
}

// Writes exactly length bytes: longer text is cut, and shorter text is padded with NULs, so
// "Q4815" in 10 bytes takes 5 text bytes and 5 NULs.
void appendField(QByteArray &out, const QByteArray &text, int length)
{
    out.append(text.left(length));
    out.append(QByteArray(length - qMin(length, text.size()), '\0'));
}

// Bytes the reader must skip: non-zero, so a misplaced read shows.
void appendUnread(QByteArray &out, int length)
{
    out.append(QByteArray(length, '\x5A'));
}

} // namespace

// A ramp of 7000 + 2x + y plus a Gaussian spot of height 1800 and sigma 30 centred on (200, 90).
// At the centre this gives 7000 + 400 + 90 + 1800 = 9290; the cast truncates the fraction.
qint32 defaultRawValue(int x, int y)
{
    const double dx = x - 200.0, dy = y - 90.0;
    const double spot = 1800.0 * std::exp(-(dx * dx + dy * dy) / (2 * 30.0 * 30.0));
    return qint32(7000 + x * 2 + y + spot);
}

// The seed shifts the hues and the ellipse centres, so different seeds give different bytes.
// qMax(1, ...) keeps the modulo off zero for an empty size, and the painter is ended before the
// image is saved.
QByteArray makeJpeg(QSize size, int seed, int quality)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 180, 230));
    gradient.setColorAt(1, QColor::fromHsv((seed * 47 + 150) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 3));
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPoint((i * 53 + seed * 17) % qMax(1, size.width()),
                                   (i * 37 + seed * 29) % qMax(1, size.height())),
                            10 + i * 3, 8 + i * 2);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

QByteArray cameraPictureBytes(const CameraPictureSpec &spec)
{
    QByteArray out = spec.previewJpeg.isEmpty() ? makeJpeg(spec.previewSize, 1) : spec.previewJpeg;
    // A negative previewBytes keeps the preview as it is. Otherwise the preview is cut or
    // NUL-padded to exactly that size, so a 5000-byte JPEG with previewBytes 6000 gains 1000 NULs.
    if (spec.previewBytes >= 0) {
        if (out.size() > spec.previewBytes)
            out.truncate(int(spec.previewBytes));
        else
            out.append(QByteArray(int(spec.previewBytes - out.size()), '\0'));
    }

    const QByteArray photo = spec.photo.isEmpty() ? makeJpeg(spec.photoSize, 2) : spec.photo;
    // The prefix override is unsigned and is reinterpreted as qint32, so a test can write a length
    // whose top bit is set.
    appendInt32(out, qint32(spec.photoPrefixOverride.value_or(quint32(photo.size()))));
    out.append(photo);
    appendInt32(out, spec.photoLengthOverride.value_or(photo.size()));

    // The frame takes 320 * 240 * 8 = 614400 bytes, grown in place and filled row by row.
    const int frameStart = out.size();
    out.resize(frameStart + 320 * 240 * 8);
    uchar *frame = reinterpret_cast<uchar *>(out.data()) + frameStart;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            uchar *record = frame + (y * 320 + x) * 8;
            qToBigEndian(spec.firstValue ? spec.firstValue(x, y) : qint32(x * 1000 + y), record);
            qToBigEndian(spec.rawValue ? spec.rawValue(x, y) : defaultRawValue(x, y), record + 4);
        }
    }

    // After the frame come 4058 bytes: remark 2000, QR text 1970, filler 20, camera type 10,
    // filler 10, 8-byte big-endian time, filler 30 and resolution 10.
    appendField(out, spec.remark, 2000);
    appendField(out, spec.qrText, 1970);
    appendUnread(out, 20);
    appendField(out, spec.cameraType, 10);
    appendUnread(out, 10);
    uchar time[8];
    qToBigEndian(spec.captureTimeMs, time);
    out.append(reinterpret_cast<const char *>(time), 8);
    appendUnread(out, 30);
    appendField(out, spec.resolution, 10);

    QByteArray block;
    switch (spec.trailing) {
    case Trailing::None:
        break;
    case Trailing::SoundNote:
        // Explicit soundNote bytes win; only without them are soundNoteBytes bytes of the pattern
        // i * 7 written, wrapping in char.
        if (!spec.soundNote.isEmpty()) {
            appendInt32(block, spec.soundNoteLengthOverride.value_or(spec.soundNote.size()));
            block.append(spec.soundNote);
            break;
        }
        appendInt32(block, spec.soundNoteLengthOverride.value_or(spec.soundNoteBytes));
        for (int i = 0; i < spec.soundNoteBytes; ++i)
            block.append(char(i * 7));
        break;
    case Trailing::Arbitrary:
        block = spec.trailingBlock;
        break;
    }
    out.append(block);
    // By default the count is the whole block size, including a sound note's own 4-byte length:
    // 100 note bytes give a count of 104, and Trailing::None gives 0.
    appendInt32(out, spec.trailingCountOverride.value_or(block.size()));
    return out;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Fails when the file cannot be opened or when fewer bytes are written than given.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

bool writeCameraPicture(const QString &path, const CameraPictureSpec &spec)
{
    return writeBytes(path, cameraPictureBytes(spec));
}

bool writeVideo(const QString &path, const VideoSpec &spec)
{
    {
        cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'),
                               spec.fps, cv::Size(spec.frameSize.width(), spec.frameSize.height()));
        if (!writer.isOpened())
            return false;
        for (int i = 0; i < spec.frames; ++i) {
            cv::Mat frame(spec.frameSize.height(), spec.frameSize.width(), CV_8UC3,
                          cv::Scalar(40 + 30 * i, 120, 200 - 20 * i));
            writer.write(frame);
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    // The tail is the QR text in 1970 bytes followed by 88 filler bytes, 2058 in all.
    QByteArray tail;
    appendField(tail, spec.qrText, 1970);
    appendUnread(tail, 88);
    return file.write(tail) == tail.size();
}

bool writeDamagedVideo(const QString &path, DamagedVideo kind)
{
    if (kind == DamagedVideo::RandomBytes) {
        // A fixed seed makes the same 40000 bytes on every run; 10000 words of four bytes fill the
        // whole buffer.
        QRandomGenerator random(24);
        QByteArray bytes(40000, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        return writeBytes(path, bytes);
    }
    if (!writeVideo(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray whole = file.readAll();
    file.close();
    // Keeps everything up to and including the first "movi" tag, leaving headers with no frame
    // data after them. It fails if the tag is missing or at offset 0.
    const int frames = whole.indexOf("movi");
    return frames > 0 && writeBytes(path, whole.left(frames + 4));
}

bool writeBitmap(const QString &path, const BitmapSpec &spec)
{
    QImage image(spec.size, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return false;
    // The BMP gets a 52-byte trailer: the capture time in seconds as 8 little-endian bytes, then
    // 44 filler bytes.
    uchar time[8];
    qToLittleEndian(spec.captureTimeSeconds, time);
    bytes.append(reinterpret_cast<const char *>(time), 8);
    appendUnread(bytes, 44);
    return writeBytes(path, bytes);
}

QByteArray makeWave(int durationMs, int sampleRate)
{
    // The product is taken in 64 bits before dividing, so a large rate times a long duration does
    // not overflow; 44100 Hz for 500 ms gives 22050 samples, or 44100 bytes.
    const int samples = int(qint64(sampleRate) * durationMs / 1000);
    QByteArray pcm;
    for (int i = 0; i < samples; ++i) {
        uchar b[2];
        qToLittleEndian(qint16(8000 * std::sin(2 * M_PI * 440.0 * i / sampleRate)), b);
        pcm.append(reinterpret_cast<const char *>(b), 2);
    }
    auto le32 = [](quint32 v) {
        uchar b[4];
        qToLittleEndian(v, b);
        return QByteArray(reinterpret_cast<const char *>(b), 4);
    };
    auto le16 = [](quint16 v) {
        uchar b[2];
        qToLittleEndian(v, b);
        return QByteArray(reinterpret_cast<const char *>(b), 2);
    };
    // The 44-byte header: the RIFF size counts 36 header bytes plus the data; the fmt chunk gives
    // format 1, one channel, the rate, the rate times 2 bytes per second, a block align of 2 and
    // 16 bits per sample.
    QByteArray wave = "RIFF" + le32(quint32(36 + pcm.size())) + "WAVE";
    wave += "fmt " + le32(16) + le16(1) + le16(1) + le32(quint32(sampleRate))
        + le32(quint32(sampleRate * 2)) + le16(2) + le16(16);
    wave += "data" + le32(quint32(pcm.size())) + pcm;
    return wave;
}

} // namespace FixtureWriter
