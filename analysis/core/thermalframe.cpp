/*
 * Builds a ThermalFrame from a camera file or from given raw values. A file is first checked to
 * hold a whole frame, its raw values are read, and findExtremes sets the extremes, their pixels
 * and the status. load then reopens the file for the photo and details, only once the frame was
 * read. Any failure leaves an Unreadable frame with empty raw values.
 */
#include "thermalframe.h"

#include "camerafilereader.h"

#include <QFile>

namespace {

// 320 × 240 pixels times 8 gives 614400 bytes.
constexpr qint64 FrameBytes = qint64(ThermalFrame::Width) * ThermalFrame::Height * 8;
// From the start of the frame to the end of the camera block.
constexpr qint64 FrameDistance = 618458;

// The frame and the photo length before it must lie inside the file;
// otherwise the reader would give zeros that look like a frame.
bool holdsFrame(QFile &file)
{
    const qint64 size = file.size();
    if (size < FrameBytes + 8)
        return false;
    const qint64 frameStart = CameraFileReader::locateField(file, FrameDistance, CameraPicture);
    // Four bytes must lie before the frame and four after it, the eight the size check above
    // counts; any position below 4, negative included, is refused.
    return frameStart >= 4 && frameStart + FrameBytes <= size - 4;
}

} // namespace

ThermalFrame ThermalFrame::fromRaw(const QVector<qint32> &raw)
{
    ThermalFrame frame;
    if (raw.size() != Width * Height)
        return frame;
    frame.raw = raw;
    frame.findExtremes();
    return frame;
}

ThermalFrame ThermalFrame::loadInfrared(const QString &path)
{
    ThermalFrame frame;
    frame.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !holdsFrame(file))
        return frame;
    frame.raw = CameraFileReader::readInfraredRawValues(file);
    // A read of the wrong count is cleared so the frame stays Unreadable.
    if (frame.raw.size() != Width * Height) {
        frame.raw.clear();
        return frame;
    }
    frame.findExtremes();
    return frame;
}

ThermalFrame ThermalFrame::load(const QString &path)
{
    ThermalFrame frame = loadInfrared(path);
    if (frame.raw.isEmpty())
        return frame;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return frame;
    frame.photo = CameraFileReader::readVisiblePhoto(file);
    frame.cameraType = CameraFileReader::readCameraType(file, CameraPicture);
    frame.captureTimeMs = CameraFileReader::readCaptureTime(file, CameraPicture);
    frame.resolution = CameraFileReader::readResolutionText(file);
    frame.remark = CameraFileReader::readRemarkText(file);
    frame.soundNote = CameraFileReader::hasSoundNote(file);
    frame.qrText = CameraFileReader::hasQrText(file, CameraPicture);
    frame.qrContent = CameraFileReader::readQrText(file, CameraPicture);
    // By its head: the page plays and exports it from the file.
    frame.voiceNote = CameraFileReader::readSoundNoteHead(file);
    return frame;
}

void ThermalFrame::findExtremes()
{
    // raw.at(0) is read, so at least one value is needed; both callers check the count first.
    // Strict comparisons keep the first pixel of a tie, and index 321 maps to (1, 1).
    int coldIndex = 0;
    int hotIndex = 0;
    bool anyNonZero = false;
    for (int i = 0; i < raw.size(); ++i) {
        const qint32 v = raw.at(i);
        anyNonZero = anyNonZero || v != 0;
        if (v < raw.at(coldIndex))
            coldIndex = i;
        if (v > raw.at(hotIndex))
            hotIndex = i;
    }
    minimum = raw.at(coldIndex);
    maximum = raw.at(hotIndex);
    coldest = QPoint(coldIndex % Width, coldIndex / Width);
    hottest = QPoint(hotIndex % Width, hotIndex / Width);
    status = anyNonZero ? Ok : AllZero;
}

bool ThermalFrame::contains(const QPoint &pixel) const
{
    return raw.size() == Width * Height && pixel.x() >= 0 && pixel.y() >= 0
        && pixel.x() < Width && pixel.y() < Height;
}

qint32 ThermalFrame::valueAt(const QPoint &pixel) const
{
    return contains(pixel) ? raw.at(pixel.y() * Width + pixel.x()) : 0;
}
