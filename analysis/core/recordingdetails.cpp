/*
 * Turns the voice note and the QR-code text recorded beside a picture into translated text for the
 * page and reports, using NumberLocale for the shown number of seconds.
 */
#include "recordingdetails.h"

#include "numberlocale.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("RecordingDetails", text);
}

} // namespace

QString RecordingDetails::durationText(qint64 ms)
{
    // The milliseconds become seconds before formatting, so 3200 ms is passed as 3.2, with 1 as
    // the last argument to NumberLocale::fixed.
    return tr("%1 秒").arg(NumberLocale::fixed(NumberLocale::shown(), ms / 1000.0, 1));
}

QString RecordingDetails::voiceNoteText(const SoundNote &note)
{
    switch (note.state) {
    case SoundNote::Absent:
        return tr("无");
    case SoundNote::BadLength:
        return tr("已损坏：长度字段为 %1 字节，数据有 %2 字节").arg(note.declaredLength).arg(note.blockLength);
    case SoundNote::Present:
        break;
    }
    // Bytes that are not RIFF WAVE are still reported, by their declared length.
    if (!CameraFileReader::isRiffWave(note.bytes))
        return tr("格式未知，%1 字节").arg(note.declaredLength);
    const qint64 ms = CameraFileReader::waveDurationMs(note.bytes, note.declaredLength);
    // A negative duration means waveDurationMs could not derive one; the note is still named WAV
    // with its size.
    if (ms < 0)
        return tr("WAV，长度未知（%1 字节）").arg(note.declaredLength);
    return tr("WAV，%1（%2 字节）").arg(durationText(ms)).arg(note.declaredLength);
}

QString RecordingDetails::qrText(const QString &text)
{
    return text.isEmpty() ? tr("无") : text;
}
