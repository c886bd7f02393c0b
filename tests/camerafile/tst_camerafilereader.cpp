/*
 * Tests the camera-file readers by building fixture files with FixtureWriter in a temporary
 * folder, opening them and comparing every extracted field with what the fixture was given. Each
 * data function adds columns and named rows, and the slot of the same name fetches them and checks
 * one row at a time. Two pieces of state are shared by all tests: m_dir, where every fixture is
 * written and files with the same name are overwritten from row to row, and m_picture, the default
 * picture built in initTestCase, which must run first. Later tests cover files that declare huge
 * contents, checking that video decoding, voice-note export and playback, thumbnails and
 * FileDetails stay within peak-memory limits. The final tests read the same bytes from a QBuffer,
 * a trickling buffer and a sequential buffer and expect what the file gives.
 */
#include "testsupport.h"

#include "camerafilereader.h"
#include "filedetails.h"
#include "fixturewriter.h"
#include "thumbnailmaker.h"
#include "videodecoder.h"
#include "voicenotefile.h"
#include "voicenoteplayer.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>

using namespace FixtureWriter;

// Registers FileKind with Qt's meta-type system so it can be carried in a QVariant; the data
// columns still pass kinds as plain ints and cast them back.
Q_DECLARE_METATYPE(FileKind)

namespace {

// Returns the four bytes of v with the most significant byte first; for example, 92 gives 00 00 00
// 5C. The length is fixed at 4, so it can stand in exactly for any 32-bit field a fixture holds.
QByteArray int32BE(qint32 v)
{
    QByteArray b(4, '\0');
    // Writes straight into the array's storage; the array was sized to 4 above, so the write stays
    // inside it.
    qToBigEndian(v, reinterpret_cast<uchar *>(b.data()));
    return b;
}

// Replaces the 4 bytes at `at` (negative: from the end) with v, big-endian.
QByteArray patched(QByteArray bytes, int at, qint32 v)
{
    // A negative offset counts from the end, so -4 on a 1000-byte array becomes 996, the trailing
    // count most tests patch. replace() swaps exactly 4 bytes for 4, so the size and every other
    // offset stay the same.
    if (at < 0)
        at += bytes.size();
    bytes.replace(at, 4, int32BE(v));
    return bytes;
}

// The listing's combined read must give what the two separate reads give.
bool typeAndTimeAgree(QFile &file)
{
    // The time starts at -7 so that a combined read which never writes its out-parameter shows up
    // as a mismatch, unless the separate read also returns -7.
    qint64 time = -7;
    const QString type = CameraFileReader::readCameraTypeAndTime(file, &time);
    return type == CameraFileReader::readCameraType(file, CameraPicture)
        && time == CameraFileReader::readCaptureTime(file, CameraPicture);
}

// Hands out at most a few bytes per read, as a slow device may: a reader
// that takes one short read for the whole field gets it wrong.
class TrickleBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;

protected:
    // Each call hands back at most 7 bytes, so a request for a 10-byte text field is served 7
    // bytes first; a reader must keep reading until it has the field or the data ends.
    qint64 readData(char *data, qint64 maxSize) override { return QBuffer::readData(data, qMin<qint64>(maxSize, 7)); }
};

// A pipe-like device: no seeking, no size.
class SequentialBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    // Only the sequential flag changes; the bytes are still the buffer's, so any difference in
    // results comes from how readers treat a stream that cannot seek.
    bool isSequential() const override { return true; }
};

// Everything the reader gives for one device, in one comparable list.
QVariantList everyField(QIODevice &device)
{
    // The layout is fixed: for the kind at index i, fields[i*5] is locateField, followed by
    // capture time, camera type, QR flag and QR text. unseekableDeviceReadsAsEmpty relies on the
    // i*5 positions.
    QVariantList fields;
    // The kinds are visited in the order picture, video, bitmap, other, each calling the same five
    // readers with distance 48.
    for (FileKind kind : {CameraPicture, VideoFile, BitmapFile, OtherFile}) {
        fields << CameraFileReader::locateField(device, 48, kind)
               << CameraFileReader::readCaptureTime(device, kind)
               << CameraFileReader::readCameraType(device, kind)
               << CameraFileReader::hasQrText(device, kind)
               << CameraFileReader::readQrText(device, kind);
    }
    // The same -7 starting value as in typeAndTimeAgree, so a combined read that leaves the time
    // alone still yields a comparable value.
    qint64 time = -7;
    fields << CameraFileReader::readCameraTypeAndTime(device, &time) << time;
    const QVector<qint32> raw = CameraFileReader::readInfraredRawValues(device);
    // The raw values are packed into bytes so the list holds a type QVariant compares by content;
    // 76800 values become 307200 bytes.
    fields << QByteArray(reinterpret_cast<const char *>(raw.constData()), int(raw.size() * sizeof(qint32)))
           << CameraFileReader::readInfraredImage(device)
           << CameraFileReader::readVisiblePhotoBytes(device)
           << CameraFileReader::readVisiblePhoto(device)
           << CameraFileReader::readResolutionText(device)
           << CameraFileReader::readRemarkText(device)
           << CameraFileReader::hasSoundNote(device);
    const SoundNote note = CameraFileReader::readSoundNote(device);
    // The state is stored as an int so that two lists can be compared with plain QVariant
    // equality.
    fields << int(note.state) << note.bytes << note.declaredLength << note.blockLength;
    return fields;
}

} // namespace

// Each private slot is a Qt Test function, run in the order declared; a slot whose name ends in
// _data feeds rows to the slot of the same name without the suffix.
class TestCameraFileReader : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot: it creates the temporary folder and builds the default
    // picture that several tests cut or patch.
    void initTestCase();

    void kindForName_data();
    void kindForName();
    void locateField_data();
    void locateField();
    void realisticPicture();
    void trailingBlock_data();
    void trailingBlock();
    void cameraTypeText_data();
    void cameraTypeText();
    void captureTime_data();
    void captureTime();
    void bitmapCaptureTime();
    void videoFields();
    void qrText_data();
    void qrText();
    void soundNote_data();
    void soundNote();
    void waveDuration_data();
    void waveDuration();
    void greyMapping_data();
    void greyMapping();
    void framePartlyBeforeFileStart();
    void photoBytes_data();
    void photoBytes();
    void hostileFiles_data();
    void hostileFiles();
    void declaredSizes_data();
    void declaredSizes();
    void voiceNoteRefused_data();
    void voiceNoteRefused();
    void jpegFrameSize_data();
    void jpegFrameSize();
    void scaledFirstFrame();
    void truncatedPicture_data();
    void truncatedPicture();
    void memoryReadsAsFile_data();
    void memoryReadsAsFile();
    void unseekableDeviceReadsAsEmpty();

private:
    // Writes bytes under name in m_dir and returns the full path; if the write fails, the run is
    // aborted with qFatal instead of failing a single row.
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
    // Built once, because several tests read it, cut it or patch it, and none of them changes it
    // in place.
    QByteArray m_picture; // the default fixture
};

void TestCameraFileReader::initTestCase()
{
    // Every fixture path comes from m_dir, so a folder that failed to create would make every
    // later write fail.
    QVERIFY(m_dir.isValid());
    m_picture = cameraPictureBytes();
}

QString TestCameraFileReader::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    if (!writeBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Kind codes: 0 picture, 1 video, 2 bitmap, -1 other. The rows pin down the rules: only the
// file-name part counts, matching is case-sensitive, a video suffix takes precedence over .jpg,
// and .jpg takes precedence over .bmp.
void TestCameraFileReader::kindForName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("picture") << "/x/IMG_0001.jpg" << 0;
    QTest::newRow("video") << "clip.avi" << 1;
    QTest::newRow("bitmap") << "shot.bmp" << 2;
    QTest::newRow("video wins over jpg") << "clip.avi.jpg" << 1;
    QTest::newRow("jpg wins over bmp") << "a.bmp.jpg" << 0;
    QTest::newRow("case-sensitive") << "IMG.JPG" << -1;
    QTest::newRow("folder name ignored") << "/d.jpg/notes.txt" << -1;
    QTest::newRow("other") << "readme.txt" << -1;
}

void TestCameraFileReader::kindForName()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    // The kind is compared as an int, so the -1 expected for other names matches whatever the enum
    // yields for them.
    QCOMPARE(int(CameraFileReader::fileKindForName(name)), kind);
}

// The file is 1000 bytes with N in its last 4, and the distance is 48. For a picture the result is
// S - 4 - N - 48: N=0 gives 948, N=100 gives 848, and N=-20 gives 968. A video ignores N and gives
// 952, a bitmap gives 948, and an unknown code 7 is handled like a video.
void TestCameraFileReader::locateField_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint32>("n");
    QTest::addColumn<qint64>("expected"); // with S = 1000, distance = 48
    QTest::newRow("picture N=0") << 0 << 0 << qint64(1000 - 4 - 48);
    QTest::newRow("picture N=100") << 0 << 100 << qint64(1000 - 4 - 100 - 48);
    QTest::newRow("picture N negative") << 0 << -20 << qint64(1000 - 4 + 20 - 48);
    QTest::newRow("video") << 1 << 100 << qint64(1000 - 48);
    QTest::newRow("bitmap") << 2 << 100 << qint64(1000 - 48 - 4);
    QTest::newRow("other code") << 7 << 100 << qint64(1000 - 48);
}

void TestCameraFileReader::locateField()
{
    QFETCH(int, kind);
    QFETCH(qint32, n);
    QFETCH(qint64, expected);
    // Only the trailing count is real; the other 996 bytes are filler, so only the offset
    // arithmetic is being tested.
    QFile file(write("locate.jpg", patched(QByteArray(1000, 'x'), -4, n)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CameraFileReader::locateField(file, 48, FileKind(kind)), expected);
}

// The default fixture has a known camera type, time, texts, a 640x480 photo and a 320x240 raw
// frame, with no QR text and no sound note.
void TestCameraFileReader::realisticPicture()
{
    QFile file(write("real.jpg", m_picture));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 650000 && file.size() < 800000);
    QCOMPARE(CameraFileReader::readCameraType(file, CameraPicture), QString("Q4815"));
    QCOMPARE(CameraFileReader::readCaptureTime(file, CameraPicture), Q_INT64_C(1600000000000));
    QCOMPARE(CameraFileReader::readResolutionText(file), QString("320x240"));
    QCOMPARE(CameraFileReader::readRemarkText(file), QString("Pipe joint, north wall"));
    QCOMPARE(CameraFileReader::hasQrText(file, CameraPicture), false);
    QCOMPARE(CameraFileReader::hasSoundNote(file), false);

    const QImage photo = CameraFileReader::readVisiblePhoto(file);
    QCOMPARE(photo.size(), QSize(640, 480));

    const QVector<qint32> raw = CameraFileReader::readInfraredRawValues(file);
    // 76800 is 320 x 240; value index y*320+x holds pixel (x, y), as the checks at index 5*320+7
    // and 76799 show.
    QCOMPARE(raw.size(), 76800);
    QCOMPARE(raw[0], defaultRawValue(0, 0));
    QCOMPARE(raw[5 * 320 + 7], defaultRawValue(7, 5));
    QCOMPARE(raw[76799], defaultRawValue(319, 239));

    const QImage ir = CameraFileReader::readInfraredImage(file);
    QCOMPARE(ir.size(), QSize(320, 240));
    QCOMPARE(ir.format(), QImage::Format_RGB888);
    // 960 is 320 pixels times 3 bytes, so RGB888 rows carry no padding.
    QCOMPARE(ir.bytesPerLine(), 960);
    // The smallest raw value must become black and the largest white. minmax_element returns the
    // first minimum and the last maximum, and an index i maps to the point (i % 320, i / 320).
    const auto [lo, hi] = std::minmax_element(raw.begin(), raw.end());
    const QPoint coldest((lo - raw.begin()) % 320, (lo - raw.begin()) / 320);
    const QPoint hottest((hi - raw.begin()) % 320, (hi - raw.begin()) / 320);
    QCOMPARE(ir.pixel(coldest), qRgb(0, 0, 0));
    QCOMPARE(ir.pixel(hottest), qRgb(255, 255, 255));
}

// The n column is the count stored in the last 4 bytes. A 1000-byte note gives 1004 (the note plus
// its 4-byte length), an empty note gives 4, and a 37-byte arbitrary block gives 37. A stored
// length of 999 leaves N at 1004 but is not accepted as a sound note.
void TestCameraFileReader::trailingBlock_data()
{
    QTest::addColumn<int>("trailing");
    QTest::addColumn<int>("soundBytes");
    QTest::addColumn<int>("storedLength"); // -1: the true L
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("sound");
    QTest::newRow("none, N=0") << int(Trailing::None) << 0 << -1 << 0 << false;
    QTest::newRow("sound note of 1000") << int(Trailing::SoundNote) << 1000 << -1 << 1004 << true;
    QTest::newRow("999 stored for 1000") << int(Trailing::SoundNote) << 1000 << 999 << 1004 << false;
    QTest::newRow("empty sound note") << int(Trailing::SoundNote) << 0 << -1 << 4 << true;
    QTest::newRow("arbitrary block") << int(Trailing::Arbitrary) << 0 << -1 << 37 << false;
}

void TestCameraFileReader::trailingBlock()
{
    QFETCH(int, trailing);
    QFETCH(int, soundBytes);
    QFETCH(int, storedLength);
    QFETCH(int, n);
    QFETCH(bool, sound);

    CameraPictureSpec spec;
    spec.trailing = Trailing(trailing);
    spec.soundNoteBytes = soundBytes;
    if (storedLength >= 0)
        spec.soundNoteLengthOverride = storedLength;
    // Used only by the Arbitrary row; the other rows take their trailing bytes from the sound-note
    // settings.
    spec.trailingBlock = QByteArray(37, '\x7F');
    spec.photoSize = QSize(64, 48);
    spec.qrText = "https://example.org/q";
    const QByteArray bytes = cameraPictureBytes(spec);
    // Checks the fixture's own count first, so a failure later in the slot points at the reader
    // and not at the writer.
    QCOMPARE(qFromBigEndian<qint32>(bytes.constData() + bytes.size() - 4), n);

    QFile file(write("trailing.jpg", bytes));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CameraFileReader::hasSoundNote(file), sound);
    // The block's fields move with N.
    QCOMPARE(CameraFileReader::locateField(file, 48, CameraPicture), file.size() - 4 - n - 48);
    // Every field before the trailing block must read the same whatever the block holds, because
    // each of them is located through N.
    QCOMPARE(CameraFileReader::readCaptureTime(file, CameraPicture), spec.captureTimeMs);
    QCOMPARE(CameraFileReader::readCameraType(file, CameraPicture), QString("Q4815"));
    QVERIFY(typeAndTimeAgree(file));
    QCOMPARE(CameraFileReader::readResolutionText(file), QString("320x240"));
    QCOMPARE(CameraFileReader::readRemarkText(file), QString("Pipe joint, north wall"));
    QCOMPARE(CameraFileReader::hasQrText(file, CameraPicture), true);
    QCOMPARE(CameraFileReader::readVisiblePhoto(file).size(), QSize(64, 48));
    QCOMPARE(CameraFileReader::readInfraredRawValues(file).at(321), defaultRawValue(1, 1));
}

// The camera-type field holds 10 bytes. Reading stops at the first zero, longer text is cut to 10
// bytes, and the bytes are decoded as UTF-8.
void TestCameraFileReader::cameraTypeText_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Q4815 and 5 zeros") << QByteArray("Q4815") << "Q4815";
    QTest::newRow("10 bytes, no zero") << QByteArray("Q4815ABCDE") << "Q4815ABCDE";
    QTest::newRow("longer text is cut") << QByteArray("Q4815ABCDEFGH") << "Q4815ABCDE";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("zero inside") << QByteArray("Q4\0" "815", 6) << "Q4";
    QTest::newRow("UTF-8") << QByteArray("K\xC3\xA4lte") << QString::fromUtf8("K\xC3\xA4lte");
}

void TestCameraFileReader::cameraTypeText()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    CameraPictureSpec spec;
    spec.cameraType = stored;
    spec.resolution = "ABCDEFGHIJ"; // 10 bytes without a zero, up to T
    // A 10-byte sound note moves every field by N, so the 10-byte texts must be found through the
    // count and not at fixed places.
    spec.trailing = Trailing::SoundNote;
    spec.soundNoteBytes = 10;
    QFile file(write("type.jpg", cameraPictureBytes(spec)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CameraFileReader::readCameraType(file, CameraPicture), expected);
    QVERIFY(typeAndTimeAgree(file));
    QCOMPARE(CameraFileReader::readResolutionText(file), QString("ABCDEFGHIJ"));
}

// Times are milliseconds since the epoch, read back exactly. The last row fills all 8 bytes with
// different values, so a wrong byte order or a width smaller than 64 bits fails; it has no date to
// compare.
void TestCameraFileReader::captureTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("utc");
    QTest::newRow("epoch") << qint64(0) << "1970-01-01 00:00:00";
    QTest::newRow("1 600 000 000 000") << Q_INT64_C(1600000000000) << "2020-09-13 12:26:40";
    QTest::newRow("before 1970") << qint64(-1000) << "1969-12-31 23:59:59";
    QTest::newRow("all bytes used") << Q_INT64_C(0x0102030405060708) << QString();
}

void TestCameraFileReader::captureTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, utc);
    CameraPictureSpec spec;
    spec.captureTimeMs = ms;
    QFile file(write("time.jpg", cameraPictureBytes(spec)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 read = CameraFileReader::readCaptureTime(file, CameraPicture);
    QCOMPARE(read, ms);
    // Rows with an empty date only check the raw value.
    if (!utc.isEmpty())
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(read, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss"), utc);
}

// The bitmap fixture stores whole seconds and the reader returns milliseconds, so 1600000000 must
// come back as 1600000000000.
void TestCameraFileReader::bitmapCaptureTime()
{
    BitmapSpec spec;
    spec.captureTimeSeconds = 1600000000;
    const QString path = m_dir.filePath("shot.bmp");
    QVERIFY(writeBitmap(path, spec));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CameraFileReader::readCaptureTime(file, BitmapFile), Q_INT64_C(1600000000000));
    // The same bytes as a picture would be read big-endian elsewhere.
    QVERIFY(CameraFileReader::readCaptureTime(file, CameraPicture) != Q_INT64_C(1600000000000));
    // The added field must not stop Qt from loading the file as an ordinary bitmap.
    QVERIFY(!QImage(path).isNull());
}

void TestCameraFileReader::videoFields()
{
    VideoSpec spec;
    spec.qrText = "QR";
    const QString withQr = m_dir.filePath("qr.avi");
    QVERIFY(writeVideo(withQr, spec));
    spec.qrText.clear();
    const QString withoutQr = m_dir.filePath("plain.avi");
    QVERIFY(writeVideo(withoutQr, spec));

    QFile file(withQr);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The position is moved away from 0 so the checks below can show that no read or seek took
    // place.
    QVERIFY(file.seek(123));
    QCOMPARE(CameraFileReader::readCaptureTime(file, VideoFile), qint64(0));
    QCOMPARE(file.pos(), qint64(123)); // nothing was read
    // A kind code that belongs to no enum value gives 0, as a video does, and also leaves the
    // position alone.
    QCOMPARE(CameraFileReader::readCaptureTime(file, FileKind(9)), qint64(0));
    QCOMPARE(file.pos(), qint64(123));
    QCOMPARE(CameraFileReader::hasQrText(file, VideoFile), true);

    QFile plain(withoutQr);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(CameraFileReader::hasQrText(plain, VideoFile), false);
}

// The picture's QR field is 1970 bytes; the full row fills it with no terminating zero, and a zero
// inside cuts the text there.
void TestCameraFileReader::qrText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("withSoundNote");
    const QByteArray full(1970, 'A');
    QTest::newRow("picture") << 0 << QByteArray("PUMP-0042") << "PUMP-0042" << false;
    QTest::newRow("picture, none") << 0 << QByteArray() << "" << false;
    QTest::newRow("picture behind a sound note") << 0 << QByteArray("PUMP-0042") << "PUMP-0042" << true;
    QTest::newRow("UTF-8") << 0 << QByteArray("Pumpe S\xC3\xBC" "d") << QString::fromUtf8("Pumpe S\xC3\xBC" "d") << false;
    QTest::newRow("whole field, no zero") << 0 << full << QString(full) << false;
    QTest::newRow("zero inside") << 0 << QByteArray("AB\0CD", 5) << "AB" << false;
    QTest::newRow("video") << 1 << QByteArray("https://example.org/asset/7") << "https://example.org/asset/7" << false;
    QTest::newRow("video, none") << 1 << QByteArray() << "" << false;
}

void TestCameraFileReader::qrText()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    QFETCH(bool, withSoundNote);
    QString path;
    // The int column is compared with the enum directly, so row kind 1 picks the video writer.
    if (kind == VideoFile) {
        VideoSpec spec;
        spec.qrText = stored;
        path = m_dir.filePath("qr.avi");
        QVERIFY(writeVideo(path, spec));
    } else {
        CameraPictureSpec spec;
        spec.photoSize = QSize(16, 16);
        spec.qrText = stored;
        spec.remark = QByteArray(2000, 'R'); // no zero before the QR field
        // A 500-byte note sits after the QR field, so the field must be located through N.
        if (withSoundNote) {
            spec.trailing = Trailing::SoundNote;
            spec.soundNoteBytes = 500;
        }
        path = write("qr.jpg", cameraPictureBytes(spec));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CameraFileReader::readQrText(file, FileKind(kind)), expected);
    // The flag and the text must agree: hasQrText is true exactly when the text is not empty.
    QCOMPARE(CameraFileReader::hasQrText(file, FileKind(kind)), !expected.isEmpty());
}

// Each row gives the file bytes, the expected state, the note bytes, the declared length, the
// block length (N - 4) and whether the note is a RIFF/WAVE file.
void TestCameraFileReader::soundNote_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<qint64>("declared");
    QTest::addColumn<qint64>("block");
    QTest::addColumn<bool>("wave");

    // Builds a picture with a sound note; storedLength, when set, replaces the length field while
    // the block keeps the note's real size.
    auto picture = [](const QByteArray &note, std::optional<qint32> storedLength = {}) {
        CameraPictureSpec s;
        s.photoSize = QSize(16, 16);
        s.trailing = Trailing::SoundNote;
        s.soundNote = note;
        s.soundNoteLengthOverride = storedLength;
        return cameraPictureBytes(s);
    };
    const QByteArray wave = makeWave(250);
    QByteArray pattern(1000, '\0');
    for (int i = 0; i < pattern.size(); ++i)
        pattern[i] = char(i * 7 + 1);

    // The default fixture has no trailing note: absent, with both lengths 0.
    QTest::newRow("none") << cameraPictureBytes() << int(SoundNote::Absent) << QByteArray() << qint64(0) << qint64(0) << false;
    QTest::newRow("RIFF/WAVE") << picture(wave) << int(SoundNote::Present) << wave
                               << qint64(wave.size()) << qint64(wave.size()) << true;
    QTest::newRow("unknown format") << picture(pattern) << int(SoundNote::Present) << pattern
                                    << qint64(1000) << qint64(1000) << false;
    // 16 bytes that start as a RIFF file but name AVI as the form, so the note is present but
    // isRiffWave is false.
    const QByteArray riffAvi("RIFF\4\0\0\0AVI LIST", 16);
    QTest::newRow("RIFF but not WAVE") << picture(riffAvi) << int(SoundNote::Present)
                                       << riffAvi << qint64(16) << qint64(16) << false;
    // When the length field differs from the block's size in either direction, or is negative, the
    // state is BadLength with empty bytes, and both numbers are still reported.
    QTest::newRow("length says 999 of 1000") << picture(pattern, 999) << int(SoundNote::BadLength) << QByteArray()
                                             << qint64(999) << qint64(1000) << false;
    QTest::newRow("length says 1001 of 1000") << picture(pattern, 1001) << int(SoundNote::BadLength) << QByteArray()
                                              << qint64(1001) << qint64(1000) << false;
    QTest::newRow("negative length") << picture(pattern, -1) << int(SoundNote::BadLength) << QByteArray()
                                     << qint64(-1) << qint64(1000) << false;
    // An 8-byte file whose count of 96 would reach back past the start: treated as absent, with
    // both lengths 0.
    QTest::newRow("count reaches before the file start")
        << int32BE(92) + int32BE(96) << int(SoundNote::Absent) << QByteArray() << qint64(0) << qint64(0) << false;
    // 14 bytes with N = 3: the block is too small for a 4-byte length, so the state is BadLength,
    // the declared length is 0 and the block length is 3 - 4 = -1.
    QTest::newRow("block too small for its length field")
        << QByteArray(10, 'x') + int32BE(3) << int(SoundNote::BadLength) << QByteArray() << qint64(0) << qint64(-1) << false;
    // The file is 4 + 96 + 4 = 104 bytes, and N = 100 covers everything before the count. The
    // length of 96 equals 100 - 4, so the note is read from the file's first bytes.
    QTest::newRow("block is the whole file")
        << int32BE(96) + QByteArray(96, 'x') + int32BE(100) << int(SoundNote::Present) << QByteArray(96, 'x')
        << qint64(96) << qint64(96) << false;
    // A negative count reads as absent, not as a bad length.
    QTest::newRow("negative count") << patched(cameraPictureBytes(), -4, -8) << int(SoundNote::Absent)
                                    << QByteArray() << qint64(0) << qint64(0) << false;
    // Five bytes of text: whatever the last four encode, no note is found.
    QTest::newRow("not a camera file") << QByteArray("hello") << int(SoundNote::Absent)
                                       << QByteArray() << qint64(0) << qint64(0) << false;
}

void TestCameraFileReader::soundNote()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, state);
    QFETCH(QByteArray, note);
    QFETCH(qint64, declared);
    QFETCH(qint64, block);
    QFETCH(bool, wave);
    QFile file(write("note.jpg", bytes));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The row's whole expectation is checked from one read, and isRiffWave is checked on the bytes
    // returned.
    const SoundNote read = CameraFileReader::readSoundNote(file);
    QCOMPARE(int(read.state), state);
    QCOMPARE(read.bytes, note);
    QCOMPARE(read.declaredLength, declared);
    QCOMPARE(read.blockLength, block);
    QCOMPARE(CameraFileReader::isRiffWave(read.bytes), wave);
    // The speaker mark and the note agree.
    QCOMPARE(CameraFileReader::hasSoundNote(file), state == SoundNote::Present);
}

// Durations come from the wave header's byte rate. The rows show 1500 ms as 24000 data bytes,
// which is 16000 bytes per second at the default rate, and -1 marks any wave that cannot be timed.
void TestCameraFileReader::waveDuration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("ms");
    const QByteArray wave = makeWave(1500);
    QTest::newRow("1.5 s at 8 kHz") << wave << qint64(1500);
    QTest::newRow("250 ms at 44.1 kHz") << makeWave(250, 44100) << qint64(250);
    // The header still declares 1500 ms, but only 12000 data bytes remain, and 12000 / 16000 s is
    // 750 ms: the duration follows the bytes present.
    QTest::newRow("cut in half") << wave.left(44 + 12000) << qint64(750);
    QTest::newRow("odd chunk before fmt") << [] {
        QByteArray w = makeWave(1000);
        // "LIST" of 3 bytes plus its pad byte, inserted after "WAVE".
        w.insert(12, QByteArray("LIST\3\0\0\0abc\0", 12));
        return w;
    }() << qint64(1000);
    // 36 bytes are the 12-byte RIFF header plus the 8-byte fmt header and its 16-byte body, with
    // no data chunk.
    QTest::newRow("no data chunk") << makeWave(1000).left(36) << qint64(-1);
    QTest::newRow("byte rate 0") << [] {
        QByteArray w = makeWave(1000);
        // Offset 28 is the byte rate in the canonical header, and a rate of 0 must give -1 instead
        // of dividing by zero.
        w.replace(28, 4, QByteArray(4, '\0'));
        return w;
    }() << qint64(-1);
    QTest::newRow("huge chunk size") << [] {
        QByteArray w = makeWave(1000);
        // Offset 16 is the fmt chunk's size; 0xFFFFFFFF puts the next chunk far past the end.
        w.replace(16, 4, QByteArray(4, '\xFF'));
        return w;
    }() << qint64(-1);
    QTest::newRow("not RIFF") << QByteArray(100, 'x') << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestCameraFileReader::waveDuration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, ms);
    QCOMPARE(CameraFileReader::waveDurationMs(bytes), ms);
}

void TestCameraFileReader::greyMapping_data()
{
    // Pixel 0 and pixel 1 hold a and b, every other pixel holds rest.
    QTest::addColumn<qint32>("a");
    // The 100..200 row is a plain linear scale: (150 - 100) * 255 / 100 = 127.5, truncated to 127.
    // Equal values map to black instead of dividing by a zero range.
    QTest::addColumn<qint32>("b");
    QTest::addColumn<qint32>("rest");
    QTest::addColumn<int>("greyA");
    QTest::addColumn<int>("greyB");
    QTest::addColumn<int>("greyRest");
    QTest::newRow("spread") << 100 << 200 << 150 << 0 << 255 << 127;
    QTest::newRow("all equal: black") << 5000 << 5000 << 5000 << 0 << 0 << 0;
    QTest::newRow("all zero: black") << 0 << 0 << 0 << 0 << 0 << 0;
    // -1 is the largest value as unsigned; only its low 16 bits are mapped.
    QTest::newRow("negative is largest") << -1 << 0 << 0 << 0 << 0 << 0;
    // min 0x10000: the low 16 bits wrap below min; low 8 bits of g are kept.
    QTest::newRow("wrap above 16 bits") << 0x10000 << 0x10100 << 0x10080 << 0 << 255 << 127;
    QTest::newRow("low 8 bits of g") << 0x10000 << 0x20000 << 0x1FFFF << 1 << 1 << 255;
}

void TestCameraFileReader::greyMapping()
{
    QFETCH(qint32, a);
    QFETCH(qint32, b);
    QFETCH(qint32, rest);
    QFETCH(int, greyA);
    QFETCH(int, greyB);
    QFETCH(int, greyRest);
    CameraPictureSpec spec;
    spec.photoSize = QSize(16, 16);
    // The rule is evaluated for every pixel of the 320x240 frame: (0,0) holds a, (1,0) holds b,
    // and every other pixel holds rest.
    spec.rawValue = [=](int x, int y) { return y == 0 && x == 0 ? a : y == 0 && x == 1 ? b : rest; };
    QFile file(write("grey.jpg", cameraPictureBytes(spec)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QImage ir = CameraFileReader::readInfraredImage(file);
    QCOMPARE(ir.pixel(0, 0), qRgb(greyA, greyA, greyA));
    QCOMPARE(ir.pixel(1, 0), qRgb(greyB, greyB, greyB));
    // The last pixel stands for the rest value, since only the first two pixels differ.
    QCOMPARE(ir.pixel(319, 239), qRgb(greyRest, greyRest, greyRest));
}

void TestCameraFileReader::framePartlyBeforeFileStart()
{
    // Drop everything before the frame and the first 100 records, plus 6
    // bytes of record 100: its raw value keeps only its last 2 bytes.
    CameraPictureSpec spec;
    // Each raw value carries its index in the low bits under a fixed high part, so a value that
    // survives the cut in pieces can be told apart from a whole one.
    spec.rawValue = [](int x, int y) { return 0x12340000 + y * 320 + x; };
    const QByteArray full = cameraPictureBytes(spec);
    // In the default fixture the frame begins 618458 bytes before the 4-byte count; records are 8
    // bytes each, as the 100 * 8 below assumes.
    const int frameStart = full.size() - 4 - 618458;
    QFile file(write("cut.jpg", full.mid(frameStart + 100 * 8 + 6)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QVector<qint32> raw = CameraFileReader::readInfraredRawValues(file);
    // Records that fall before the file's start read as 0.
    QCOMPARE(raw[0], 0);
    QCOMPARE(raw[99], 0);
    QCOMPARE(raw[100], 100);
    // Records after the cut are whole again and keep their high part.
    QCOMPARE(raw[101], 0x12340000 + 101);
    QCOMPARE(raw[76799], 0x12340000 + 76799);
    // The fields near the end of the file do not depend on anything before the cut.
    QCOMPARE(CameraFileReader::readCameraType(file, CameraPicture), QString("Q4815"));
    // The photo lies earlier in the file, so it has been cut away and reads as a null image.
    QVERIFY(CameraFileReader::readVisiblePhoto(file).isNull());
}

// The stored photo bytes are returned as they are, whatever they hold; only bytes that decode as a
// JPEG of acceptable size give an image.
void TestCameraFileReader::photoBytes_data()
{
    QTest::addColumn<QByteArray>("photo");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("JPEG") << makeJpeg(QSize(40, 30)) << true;
    QTest::newRow("corrupt bytes") << QByteArray("this is not a JPEG at all") << false;
    QTest::newRow("PNG is not taken") << [] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
        return png;
    }() << false;
    QTest::newRow("huge declared size") << [] {
        // A valid header claiming 65000 x 65000 pixels, then nothing.
        QByteArray jpeg = makeJpeg(QSize(8, 8));
        const int sof = jpeg.indexOf("\xFF\xC0");
        // After the FF C0 marker come a 2-byte length and a 1-byte precision, so offsets 5..6 hold
        // the height and 7..8 the width, both set to 0xFDE8, which is 65000.
        jpeg[sof + 5] = char(0xFD); jpeg[sof + 6] = char(0xE8);
        jpeg[sof + 7] = char(0xFD); jpeg[sof + 8] = char(0xE8);
        return jpeg;
    }() << false;
}

void TestCameraFileReader::photoBytes()
{
    QFETCH(QByteArray, photo);
    QFETCH(bool, decodes);
    CameraPictureSpec spec;
    spec.photo = photo;
    QFile file(write("photo.jpg", cameraPictureBytes(spec)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CameraFileReader::readVisiblePhotoBytes(file), photo);
    QCOMPARE(!CameraFileReader::readVisiblePhoto(file).isNull(), decodes);
}

// Every row is the good fixture with one number replaced, or too short to hold one; the readers
// must give defined values without reading past the file.
void TestCameraFileReader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cameraType"); // what the bytes at the moved offset hold
    const QByteArray good = cameraPictureBytes([] {
        CameraPictureSpec s;
        s.photoSize = QSize(32, 32);
        return s;
    }());
    // The photo size M sits 618462 bytes before the count in this fixture, and the photo's 4-byte
    // prefix sits M + 4 bytes before that.
    const int mAt = good.size() - 4 - 618462;
    const int photoBytes = qFromBigEndian<qint32>(good.constData() + mAt);
    const int prefixAt = mAt - photoBytes - 4;

    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("3 bytes") << QByteArray("abc") << "";
    QTest::newRow("only N") << int32BE(0) << "";
    QTest::newRow("N = INT_MIN") << patched(good, -4, std::numeric_limits<qint32>::min()) << "";
    QTest::newRow("N = INT_MAX") << patched(good, -4, std::numeric_limits<qint32>::max()) << "";
    // Small negative counts move the field window toward the end, so the camera type reads
    // whatever bytes fall there, shown by these two rows.
    QTest::newRow("N = -4") << patched(good, -4, -4) << "5"; // T = S
    QTest::newRow("N = -1") << patched(good, -4, -1) << "4815";
    QTest::newRow("N = file size") << patched(good, -4, good.size()) << "";
    QTest::newRow("N = file size - 4") << patched(good, -4, good.size() - 4) << "";
    QTest::newRow("M = INT_MAX") << patched(good, mAt, std::numeric_limits<qint32>::max()) << "Q4815";
    QTest::newRow("M = INT_MIN") << patched(good, mAt, std::numeric_limits<qint32>::min()) << "Q4815";
    QTest::newRow("M = -618466") << patched(good, mAt, -618466) << "Q4815";
    QTest::newRow("M = -1") << patched(good, mAt, -1) << "Q4815";
    QTest::newRow("prefix = 0xFFFFFFFF") << patched(good, prefixAt, -1) << "Q4815";
    QTest::newRow("prefix = INT_MAX") << patched(good, prefixAt, std::numeric_limits<qint32>::max()) << "Q4815";
    QTest::newRow("prefix = file size") << patched(good, prefixAt, good.size()) << "Q4815";
    // The value is chosen to reach exactly one byte past the file's end when measured from the
    // prefix.
    QTest::newRow("prefix one past end") << patched(good, prefixAt, good.size() - prefixAt - 3) << "Q4815";
    QTest::newRow("sound note L = INT_MAX") << [] {
        CameraPictureSpec s;
        s.trailing = Trailing::SoundNote;
        s.soundNoteBytes = 4;
        s.soundNoteLengthOverride = std::numeric_limits<qint32>::max();
        // Both the note length and the trailing count sit at the ends of the qint32 range.
        s.trailingCountOverride = std::numeric_limits<qint32>::min() + 3;
        return cameraPictureBytes(s);
    }() << "";
}

// Most readers here are only called, because their values from damaged files are not pinned down.
// What is checked is that the infrared image is always 320x240, that the photo is never larger
// than the file, and that files under 4 bytes give zero, false, empty and black.
void TestCameraFileReader::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cameraType);
    QFile file(write("hostile.jpg", bytes));
    QVERIFY(file.open(QIODevice::ReadOnly));

    QCOMPARE(CameraFileReader::readCameraType(file, CameraPicture), cameraType);
    QVERIFY(typeAndTimeAgree(file));
    CameraFileReader::readCaptureTime(file, CameraPicture);
    CameraFileReader::readCaptureTime(file, BitmapFile);
    CameraFileReader::readResolutionText(file);
    CameraFileReader::readRemarkText(file);
    CameraFileReader::hasQrText(file, CameraPicture);
    CameraFileReader::hasQrText(file, VideoFile);
    CameraFileReader::hasSoundNote(file);
    const QImage ir = CameraFileReader::readInfraredImage(file);
    QCOMPARE(ir.size(), QSize(320, 240));
    const QByteArray photo = CameraFileReader::readVisiblePhotoBytes(file);
    QVERIFY(photo.size() <= bytes.size());
    CameraFileReader::readVisiblePhoto(file);
    if (bytes.size() < 4) {
        QCOMPARE(CameraFileReader::readCaptureTime(file, CameraPicture), qint64(0));
        QCOMPARE(CameraFileReader::hasSoundNote(file), false);
        QCOMPARE(CameraFileReader::hasQrText(file, CameraPicture), false);
        QVERIFY(photo.isEmpty());
        QCOMPARE(ir.pixel(0, 0), qRgb(0, 0, 0));
    }
}

// The process's peak resident size so far, in MB.
qint64 peakMegabytes()
{
    // Linux reports ru_maxrss in kilobytes, so dividing by 1024 gives MB. The value only grows
    // over the process's life.
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The peak resident size since the last resetPeak(), in MB (Linux only).
qint64 peakSinceResetMegabytes()
{
    // VmHWM is the resident high-water mark in kB; the function returns -1 if the file cannot be
    // read or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

// Writing "5" to clear_refs resets the kernel's high-water mark, so that a later VmHWM measures
// only what follows. The function returns false where this is not possible, and the memory check
// is then skipped.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Temporary files a writer left in folder.
QStringList leftovers(const QString &folder)
{
    // A writer's temporary files are hidden ".*.part" files; after a failed or abandoned write,
    // the tests expect none to remain.
    return QDir(folder).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
}

void TestCameraFileReader::declaredSizes_data()
{
    // Small files that declare huge contents: each is refused or read by
    // its head, never allocated at the declared size.
    QTest::addColumn<QString>("kind");
    // The kind column chooses how the fixture is built in declaredSizes; every name that starts
    // with "video" is written as an AVI file.
    QTest::newRow("preview JPEG of 65500 x 65500") << "preview";
    QTest::newRow("photo of 65500 x 65500") << "photo";
    QTest::newRow("voice note of 1.5 GB") << "voice";
    QTest::newRow("video frames of 12000 x 12000") << "video";
    // The container says 320 x 240; the JPEG frames' own headers say more.
    QTest::newRow("video whose JPEG frames declare 12000 x 12000") << "video frames";
    QTest::newRow("video whose second JPEG frame declares 12000 x 12000") << "video later frame";
}

void TestCameraFileReader::declaredSizes()
{
    QFETCH(QString, kind);
    // The prefix decides both the file suffix and whether the decoder and first-frame checks below
    // run.
    const bool video = kind.startsWith("video");
    const QString path = m_dir.filePath(video ? "huge.avi" : "huge.jpg");
    CameraPictureSpec spec;
    spec.photoSize = QSize(32, 32);
    if (kind == "preview") {
        spec.previewJpeg = jpegDeclaring(QSize(65500, 65500));
        QVERIFY(writeCameraPicture(path, spec));
    } else if (kind == "photo") {
        spec.photo = jpegDeclaring(QSize(65500, 65500));
        QVERIFY(writeCameraPicture(path, spec));
    } else if (kind == "voice") {
        // A wave head that promises 1.5 GB, the rest a hole in the file.
        QVERIFY(writeCameraPictureWithHugeNote(path, spec, Q_INT64_C(1500000000)));
    } else if (kind == "video frames") {
        QVERIFY(writeMjpegAvi(path, {greyJpeg(QSize(12000, 12000)), greyJpeg(QSize(12000, 12000))}, QSize(320, 240)));
    } else if (kind == "video later frame") {
        QVERIFY(writeMjpegAvi(path, {greyJpeg(QSize(320, 240)), greyJpeg(QSize(12000, 12000))}, QSize(320, 240)));
    } else {
        VideoSpec video;
        video.frameSize = QSize(32, 24);
        QVERIFY(writeVideo(path, video));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The container's header: the main header and the stream's format.
        const int avih = bytes.indexOf("avih");
        const int strf = bytes.indexOf("strf");
        QVERIFY(avih > 0 && strf > 0);
        // In the main header's body, after the 8-byte chunk header, offsets 32 and 36 hold the
        // width and height; in the stream format's bitmap header they are at offsets 4 and 8. The
        // frames themselves stay 32x24.
        qToLittleEndian<quint32>(12000, bytes.data() + avih + 8 + 32);
        qToLittleEndian<quint32>(12000, bytes.data() + avih + 8 + 36);
        qToLittleEndian<quint32>(12000, bytes.data() + strf + 8 + 4);
        qToLittleEndian<quint32>(12000, bytes.data() + strf + 8 + 8);
        file.seek(0);
        // The patched bytes are written back over the same file; the size does not change, so no
        // truncation is needed.
        file.write(bytes);
    }

    // Reading details must succeed for every kind, however large the declared contents.
    const FileDetails details = FileDetails::read(path, QFileInfo(path).fileName());
    QVERIFY(details.exists);
    if (kind == "voice") {
        const qint64 length = Q_INT64_C(1500000000);
        const SoundNote &note = details.voiceNote;
        QCOMPARE(note.state, SoundNote::Present);
        QCOMPARE(note.declaredLength, length);
        QVERIFY(CameraFileReader::isRiffWave(note.bytes));
        // Offset 28 of the canonical wave header is the byte rate. The note is timed from its
        // declared length minus the 44-byte header, so at 16000 bytes per second 1500000000 bytes
        // would give 1499999956 * 1000 / 16000 = 93749997 ms.
        const quint32 byteRate = qFromLittleEndian<quint32>(makeWave(100).constData() + 28);
        QCOMPARE(CameraFileReader::waveDurationMs(note.bytes, note.declaredLength), (length - 44) * 1000 / byteRate);

        // Export and play start from the file: what they hold at once stays
        // far below the note's size, and below what they have moved.
        const bool peakKnown = resetPeak();
        const qint64 peakBefore = peakSinceResetMegabytes();
        // 64 MiB is 67108864 bytes. The progress callback returns false once this much is done,
        // and the write is expected to stop with copied exactly at that count.
        const qint64 stopAt = 64 << 20;
        qint64 copied = 0;
        QString error;
        const QString target = m_dir.filePath("huge.wav");
        QVERIFY(!VoiceNoteFile::write(path, target, &error, [&copied, stopAt](qint64 done) {
            copied = done;
            return done < stopAt;
        }));
        QCOMPARE(copied, stopAt);
        // Given up half way: nothing under the name, nothing left beside it.
        QVERIFY(!QFile::exists(target));
        QCOMPARE(leftovers(m_dir.path()), QStringList());

        QAudioFormat format;
        QString why;
        std::unique_ptr<QIODevice> samples = VoiceNotePlayer::openSamples(path, note, &format, &why);
        QVERIFY2(samples, qPrintable(why));
        // The sample stream covers only the declared data, the note minus its 44-byte header.
        QCOMPARE(samples->size(), length - 44);
        // Half the byte rate as the sample rate with 16-bit samples means mono.
        QCOMPARE(format.sampleRate(), int(byteRate / 2));
        QCOMPARE(format.sampleSize(), 16);
        QByteArray buffer(1 << 16, Qt::Uninitialized);
        // 1024 full 64 KiB reads pull the same 64 MiB, and every read must be complete.
        for (qint64 pulled = 0; pulled < stopAt;) {
            const qint64 got = samples->read(buffer.data(), buffer.size());
            QCOMPARE(got, qint64(buffer.size()));
            pulled += got;
        }
        VoiceNotePlayer player;
        // The check is forced to true so that play proceeds on any machine; it is cleared straight
        // after, so later tests see the default check.
        VoiceNotePlayer::setAudioOutputCheck([] { return true; });
        // Whether this machine's sound system starts or not, nothing of the
        // note's size may be read for it.
        player.play(path, note, &why);
        VoiceNotePlayer::setAudioOutputCheck(nullptr);
        player.stop();
#if !defined(__SANITIZE_ADDRESS__)
        if (peakKnown) {
            // The limit of 32 MB is half of each 64 MiB already moved, so buffering the note, or
            // even one pass of it, would exceed it.
            const qint64 growth = peakSinceResetMegabytes() - peakBefore;
            QVERIFY2(growth < 32, qPrintable(QString::number(growth)));
        }
#endif
    }
    // The photo declares 65500x65500, so the details hold no decoded photo.
    if (kind == "photo")
        QVERIFY(details.photo.isNull());
    if (video) {
        VideoDecoder decoder;
        // Refused before a frame of the declared size is made: by the
        // declared size where the backend reports it before decoding,
        // else because no frame decodes.
        QVERIFY(!decoder.open(path));
        QVERIFY(!decoder.errorString().isEmpty());
        if (kind != "video") {
            // The player and thermal-inspect name the size.
            QVERIFY(decoder.isTooLarge());
            QCOMPARE(decoder.declaredFrameSize(), QSize(12000, 12000));
            QVERIFY2(decoder.errorString().contains("12000"), qPrintable(decoder.errorString()));
        }
        // Thumbnail and details show a first frame that is allowed, and
        // the reason for one that is not. The container that only claims
        // 12000 x 12000 holds frames of 32 x 24, which are what is shown.
        const bool firstRefused = kind == "video frames";
        QString why;
        QSize frameSize;
        const QImage first = VideoDecoder::firstFrame(path, QSize(160, 120), &frameSize, &why);
        QCOMPARE(first.isNull(), firstRefused);
        // The reported size is that of the frame actually found: 32x24 for the patched container,
        // 320x240 for the case with a later large frame, and empty when the first frame is
        // refused.
        QCOMPARE(frameSize, firstRefused ? QSize() : kind == "video" ? QSize(32, 24) : QSize(320, 240));
        QCOMPARE(why.contains("12000"), firstRefused);
        QCOMPARE(details.remark.contains("12000"), firstRefused);
        if (firstRefused)
            QVERIFY(VideoDecoder::firstFrame(path).isNull());
    }
    // The result is not checked; the call runs so that its memory counts in the peak check below.
    ThumbnailMaker::image(path, video ? 2 : 1);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's shadow memory counts in the peak: the limit is the
    // real program's.
    QVERIFY2(peakMegabytes() < 300, qPrintable(QString::number(peakMegabytes())));
#endif
}

// A note whose length field lies, or whose picture is cut short under the
// copy, is refused: no file under the target's name, no temporary left.
void TestCameraFileReader::voiceNoteRefused_data()
{
    // A stored length of 0 keeps the note's real length; any other value replaces the length
    // field.
    QTest::addColumn<qint32>("storedLength"); // 0: the true length
    QTest::addColumn<bool>("cutWhileCopied");
    QTest::newRow("length beyond the file") << qint32(0x7ffffff0) << false;
    QTest::newRow("negative length") << qint32(-20) << false;
    QTest::newRow("picture cut short while copied") << qint32(0) << true;
}

void TestCameraFileReader::voiceNoteRefused()
{
    QFETCH(qint32, storedLength);
    QFETCH(bool, cutWhileCopied);
    CameraPictureSpec spec;
    spec.trailing = Trailing::SoundNote;
    // Three copy chunks' worth.
    spec.soundNote = makeWave(200000);
    if (storedLength != 0)
        spec.soundNoteLengthOverride = storedLength;
    const QString path = m_dir.filePath("refused.jpg");
    QVERIFY(writeCameraPicture(path, spec));
    // Both lying lengths are caught from the head alone, while the truncation case still looks
    // present until the copy runs.
    const SoundNote note = VoiceNoteFile::readHead(path);
    QCOMPARE(note.state, cutWhileCopied ? SoundNote::Present : SoundNote::BadLength);

    QTemporaryDir out;
    const QString target = out.filePath("note.wav");
    // An empty file is made under the target name first, so the test can show that a failed write
    // leaves it empty rather than replacing it.
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    // The cut falls halfway into the note, so the copy has begun before the picture shrinks under
    // it.
    const qint64 cutAt = note.offset + spec.soundNote.size() / 2;
    QString error;
    // The callback keeps returning true, so the write must fail on its own, either from the length
    // field or from the shrunken file.
    QVERIFY(!VoiceNoteFile::write(path, target, &error, [&](qint64) {
        if (cutWhileCopied)
            QFile::resize(path, cutAt);
        return true;
    }));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QFileInfo(target).size(), qint64(0)); // the earlier file, untouched
    QCOMPARE(leftovers(out.path()), QStringList());

    if (!cutWhileCopied) {
        // For a lying length, opening for playback is refused too, and the error names the stored
        // value.
        QVERIFY(!VoiceNotePlayer::openSamples(path, note, nullptr, &error));
        QVERIFY(error.contains(QString::number(storedLength)));
        return;
    }
    // The player's stream meets the cut as an error, not as the note's end.
    QVERIFY(writeCameraPicture(path, spec));
    std::unique_ptr<QIODevice> samples = VoiceNotePlayer::openSamples(path, note, nullptr, &error);
    QVERIFY2(samples, qPrintable(error));
    QVERIFY(QFile::resize(path, cutAt));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 got = 0;
    // Reads until the stream returns 0 for an end or -1 for an error; the test expects -1 because
    // the file was cut after opening.
    while ((got = samples->read(buffer.data(), buffer.size())) > 0) {
    }
    QCOMPARE(got, qint64(-1));
    QVERIFY(samples->errorString().contains("cut short"));
}

// jpegSize reads the frame header without decoding, and rows that are empty, not JPEG or broken
// before the header give an empty size.
void TestCameraFileReader::jpegFrameSize_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("size");
    const QByteArray photo = makeJpeg(QSize(40, 30));
    QTest::newRow("photo") << photo << QSize(40, 30);
    QTest::newRow("declares 65500 x 65500") << jpegDeclaring(QSize(65500, 65500)) << QSize(65500, 65500);
    QTest::newRow("made without pixels") << greyJpeg(QSize(12000, 12000)) << QSize(12000, 12000);
    QTest::newRow("empty") << QByteArray() << QSize();
    QTest::newRow("no JPEG") << QByteArray("GIF89a......") << QSize();
    // The cut keeps the marker and 4 more bytes, ending before the width and height are complete.
    QTest::newRow("cut in its frame header") << photo.left(photo.indexOf("\xFF\xC0") + 6) << QSize();
    // A segment length of 0xFFFF runs past the 6 bytes present.
    QTest::newRow("segment length past the end") << QByteArray("\xFF\xD8\xFF\xE0\xFF\xFF", 6) << QSize();
    // A length of 0 is below the 2 bytes the length field itself takes.
    QTest::newRow("segment length 0") << QByteArray("\xFF\xD8\xFF\xE0\0\0\xFF\xC0", 8) << QSize();
    // A scan segment before any frame header gives no size.
    QTest::newRow("scan before any frame header") << QByteArray("\xFF\xD8\xFF\xDA\0\x08", 6) << QSize();
}

void TestCameraFileReader::jpegFrameSize()
{
    // The header a video frame is checked by before it is decoded.
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, size);
    // readJpeg reports the same declared size as jpegSize; it returns an image only when
    // isDecodableSize accepts the size for that many bytes, and any image fits within 160x120.
    QCOMPARE(CameraFileReader::jpegSize(jpeg), size);
    QSize declared;
    const QImage image = CameraFileReader::readJpeg(jpeg, QSize(160, 120), &declared);
    QCOMPARE(declared, size);
    QCOMPARE(image.isNull(), !CameraFileReader::isDecodableSize(size, jpeg.size()));
    if (!image.isNull())
        QVERIFY(image.width() <= 160 && image.height() <= 120);
}

void TestCameraFileReader::scaledFirstFrame()
{
    // A thumbnail's frame is decoded at the thumbnail's size; the player
    // still gets every frame at full size.
    const QString path = m_dir.filePath("grey.avi");
    // Three mid-grey 640x480 frames; the 4:3 shape matches 160x120, so the scaled frame fills the
    // thumbnail exactly.
    QVERIFY(writeMjpegAvi(path, {greyJpeg(QSize(640, 480)), greyJpeg(QSize(640, 480)), greyJpeg(QSize(640, 480))},
                          QSize(640, 480)));
    QSize frameSize;
    const QImage small = VideoDecoder::firstFrame(path, QSize(160, 120), &frameSize);
    QCOMPARE(small.size(), QSize(160, 120));
    QCOMPARE(frameSize, QSize(640, 480));
    // Grey is allowed to drift by less than 4 from 128 through JPEG coding and scaling.
    QVERIFY(qAbs(qGray(small.pixel(80, 60)) - 128) < 4);
    VideoDecoder decoder;
    QVERIFY2(decoder.open(path), qPrintable(decoder.errorString()));
    QCOMPARE(decoder.frameCount(), 3);
    // Frames are taken out of order, 2 then 0, and then nextFrame, so random access and sequential
    // reading are both covered.
    QCOMPARE(decoder.frameAt(2).size(), QSize(640, 480));
    QCOMPARE(decoder.frameAt(0).size(), QSize(640, 480));
    QVERIFY(qAbs(qGray(decoder.nextFrame().pixel(10, 10)) - 128) < 4);
}

void TestCameraFileReader::truncatedPicture_data()
{
    QTest::addColumn<int>("keep");
    // Keep sizes range from 1 byte to most of the picture.
    for (int keep : {1, 4, 52, 2000, 5000, 100000, 620000, 650000})
        QTest::newRow(qPrintable(QString::number(keep))) << keep;
}

void TestCameraFileReader::truncatedPicture()
{
    // The start or the end of a picture is missing: defined values, no crash.
    QFETCH(int, keep);
    // Each size is tried twice: keeping the start, which loses the trailing count, and keeping the
    // end, which loses the start.
    for (const QByteArray &bytes : {m_picture.left(keep), m_picture.right(keep)}) {
        QFile file(write("truncated.jpg", bytes));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(typeAndTimeAgree(file));
        CameraFileReader::readRemarkText(file);
        CameraFileReader::hasSoundNote(file);
        QCOMPARE(CameraFileReader::readInfraredImage(file).size(), QSize(320, 240));
        QVERIFY(CameraFileReader::readVisiblePhotoBytes(file).size() <= bytes.size());
        CameraFileReader::readVisiblePhoto(file);
    }
}

void TestCameraFileReader::memoryReadsAsFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("camera picture") << m_picture;
    // Adds a sound note and QR text, so the trailing count is not zero and every field is shifted.
    QTest::newRow("with sound note and QR text") << cameraPictureBytes([] {
        CameraPictureSpec s;
        s.trailing = Trailing::SoundNote;
        s.soundNoteBytes = 1000;
        s.qrText = "https://example.org/velk";
        return s;
    }());
    QTest::newRow("start cut off") << m_picture.right(620000);
    QTest::newRow("end cut off") << m_picture.left(650000);
    QTest::newRow("N = INT_MIN") << patched(m_picture, -4, std::numeric_limits<qint32>::min());
    QTest::newRow("N = -1") << patched(m_picture, -4, -1);
    QTest::newRow("3 bytes") << QByteArray("abc");
    QTest::newRow("empty") << QByteArray();
}

void TestCameraFileReader::memoryReadsAsFile()
{
    QFETCH(QByteArray, bytes);
    QFile file(write("same.jpg", bytes));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's values are the reference: a plain buffer and one that trickles 7 bytes per read
    // must give the same list.
    const QVariantList fromFile = everyField(file);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(everyField(buffer), fromFile);

    TrickleBuffer trickle(&bytes);
    QVERIFY(trickle.open(QIODevice::ReadOnly));
    QCOMPARE(everyField(trickle), fromFile);
}

void TestCameraFileReader::unseekableDeviceReadsAsEmpty()
{
    // Nothing can be located without seeking: empty values, and no read
    // that waits for more bytes.
    QByteArray bytes = m_picture;
    // The pipe holds the full default picture and the empty buffer holds nothing; apart from the
    // offsets, both must read alike.
    SequentialBuffer pipe(&bytes);
    QVERIFY(pipe.open(QIODevice::ReadOnly));
    QByteArray none;
    QBuffer empty(&none);
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QVariantList got = everyField(pipe);
    QVariantList expected = everyField(empty);
    // Offsets count back from the size, which a pipe reports as what it holds.
    for (int i = 0; i < 4; ++i) {
        // Index i*5 is the locateField entry of kind i in everyField's layout.
        got[i * 5] = 0;
        expected[i * 5] = 0;
    }
    QCOMPARE(got, expected);
}

VELK_TEST_MAIN(TestCameraFileReader)
#include "tst_camerafilereader.moc"
