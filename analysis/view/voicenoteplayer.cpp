/*
 * Plays a voice note kept inside a picture file by giving a QAudioOutput a device that reads only
 * the note's sample bytes from that file. cannotPlayReason checks a note in a fixed order (state,
 * WAV header, encoding, audio output), and its text is also the failure reason of play and
 * openSamples. play stops any earlier playback and keeps the new output and device as members
 * until stop releases them. stateChanged turns the output leaving its active state into a stop,
 * with playFailed on a real error.
 */
#include "voicenoteplayer.h"

#include "filerangedevice.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>

namespace {

// A function-local static holds the check that setAudioOutputCheck installs; while it is empty,
// hasAudioOutput asks the system.
std::function<bool()> &audioCheck()
{
    static std::function<bool()> check;
    return check;
}

// The encodings the sound system takes as they are: integer PCM and floats.
bool isPlainPcm(const WaveLayout &wave)
{
    // In the WAVE format, formatTag 1 is integer PCM and 3 is IEEE float; any other tag, such as a
    // compressed codec, is refused.
    const bool integer = wave.formatTag == 1
        && (wave.bitsPerSample == 8 || wave.bitsPerSample == 16 || wave.bitsPerSample == 24
            || wave.bitsPerSample == 32);
    const bool floats = wave.formatTag == 3 && wave.bitsPerSample == 32;
    return (integer || floats) && wave.channels > 0 && wave.sampleRate > 0;
}

QAudioFormat audioFormat(const WaveLayout &wave)
{
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleRate(int(wave.sampleRate));
    format.setChannelCount(wave.channels);
    format.setSampleSize(wave.bitsPerSample);
    format.setByteOrder(QAudioFormat::LittleEndian);
    // WAV stores 8-bit samples unsigned and wider integer samples signed, so the sample type
    // follows the sample size.
    if (wave.formatTag == 3)
        format.setSampleType(QAudioFormat::Float);
    else
        format.setSampleType(wave.bitsPerSample == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
    return format;
}

} // namespace

VoiceNotePlayer::VoiceNotePlayer(QObject *parent)
    : QObject(parent)
{
}

VoiceNotePlayer::~VoiceNotePlayer()
{
    // The owner may be half destroyed already: no signal to it now.
    if (output) {
        output->disconnect(this);
        output->stop();
    }
}

bool VoiceNotePlayer::hasAudioOutput()
{
    // An installed check answers instead of the device list, even when it returns false.
    if (audioCheck())
        return audioCheck()();
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
}

void VoiceNotePlayer::setAudioOutputCheck(std::function<bool()> check)
{
    audioCheck() = std::move(check);
}

QString VoiceNotePlayer::cannotPlayReason(const SoundNote &note)
{
    switch (note.state) {
    case SoundNote::Absent:
        return tr("这张照片没有语音备注。");
    case SoundNote::BadLength:
        return tr("语音备注已损坏：其长度字段为 %1 字节，而数据有 %2 字节。")
            .arg(note.declaredLength)
            .arg(note.blockLength);
    default:
        break;
    }
    if (!CameraFileReader::isRiffWave(note.bytes))
        return tr("语音备注的格式未知（不是 WAV），无法播放。可以将其导出。");
    if (!isPlainPcm(CameraFileReader::waveLayout(note.bytes, note.declaredLength)))
        return tr("语音备注的 WAV 编码无法播放（不是 PCM）。可以将其导出。");
    if (!hasAudioOutput())
        return tr("没有可用的音频输出设备，无法播放语音备注。请检查扬声器或耳机是否已连接，音频服务是否在运行。");
    return QString();
}

std::unique_ptr<QIODevice> VoiceNotePlayer::openSamples(const QString &picturePath, const SoundNote &note,
                                                        QAudioFormat *format, QString *why)
{
    const WaveLayout wave = CameraFileReader::waveLayout(note.bytes, note.declaredLength);
    // openSamples is public and static, so it checks the note itself rather than relying on play;
    // cannotPlayReason builds the reason text.
    if (note.state != SoundNote::Present || !isPlainPcm(wave)) {
        if (why)
            *why = cannotPlayReason(note);
        return nullptr;
    }
    // The range starts at the note's offset in the picture plus the data chunk's offset in the
    // note: a note at byte 5000 with data at 44 and 32000 data bytes reads bytes 5044 to 37043.
    auto device = std::make_unique<FileRangeDevice>(picturePath, note.offset + wave.dataOffset, wave.dataBytes);
    if (!device->open(QIODevice::ReadOnly)) {
        if (why)
            *why = tr("无法读取语音备注：%1").arg(device->errorString());
        return nullptr;
    }
    if (format)
        *format = audioFormat(wave);
    return device;
}

bool VoiceNotePlayer::play(const QString &picturePath, const SoundNote &note, QString *why)
{
    const QString reason = cannotPlayReason(note);
    if (!reason.isEmpty()) {
        if (why)
            *why = reason;
        return false;
    }
    // Releases any earlier output and device first, so only one note plays at a time.
    stop();
    QAudioFormat format;
    std::unique_ptr<QIODevice> source = openSamples(picturePath, note, &format, why);
    if (!source)
        return false;
    delete output;
    output = new QAudioOutput(format, this);
    // Every 100 ms, notify emits positionChanged with the time played so far.
    output->setNotifyInterval(100);
    connect(output, &QAudioOutput::stateChanged, this, &VoiceNotePlayer::stateChanged);
    connect(output, &QAudioOutput::notify, this, [this] { emit positionChanged(positionMs()); });
    // The member keeps the device alive while the output pulls from it; stop resets it only after
    // the output is stopped.
    samples = std::move(source);
    // The sound system pulls the samples from the file as it plays them.
    output->start(samples.get());
    if (output->error() != QAudio::NoError) {
        if (why)
            *why = tr("无法播放语音备注：音频输出无法打开。");
        stop();
        return false;
    }
    playing = true;
    emit playingChanged(true);
    return true;
}

void VoiceNotePlayer::stateChanged()
{
    // Any state other than active (idle once the data runs out, or stopped) ends playback.
    if (!playing || output->state() == QAudio::ActiveState)
        return;
    // Idle: every sample was handed over. A stop with an error: the device
    // went away, or the file was cut short under it.
    const QAudio::Error error = output->error();
    QString why;
    // An underrun is not reported as a failure.
    if (error == QAudio::IOError && samples && !samples->errorString().isEmpty())
        why = tr("无法读取语音备注：%1").arg(samples->errorString());
    else if (error != QAudio::NoError && error != QAudio::UnderrunError)
        why = tr("无法播放语音备注：音频输出出错。");
    // Stops before emitting, so a receiver of playFailed already sees isPlaying false.
    stop();
    if (!why.isEmpty())
        emit playFailed(why);
}

void VoiceNotePlayer::stop()
{
    if (output) {
        output->disconnect(this);
        output->stop();
        // deleteLater, because stop can run inside the output's own stateChanged emission.
        output->deleteLater();
        output = nullptr;
    }
    samples.reset();
    if (playing) {
        playing = false;
        emit playingChanged(false);
    }
}

bool VoiceNotePlayer::isPlaying() const
{
    return playing;
}

qint64 VoiceNotePlayer::positionMs() const
{
    // processedUSecs counts microseconds: 2500000 becomes 2500 ms.
    return output && playing ? output->processedUSecs() / 1000 : 0;
}
