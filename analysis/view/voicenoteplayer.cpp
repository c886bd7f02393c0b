#include "voicenoteplayer.h"

#include <QAudioDeviceInfo>
#include <QDir>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QUrl>

namespace {

std::function<bool()> &audioCheck()
{
    static std::function<bool()> check;
    return check;
}

} // namespace

VoiceNotePlayer::VoiceNotePlayer(QObject *parent)
    : QObject(parent)
{
}

VoiceNotePlayer::~VoiceNotePlayer()
{
    // The owner may be half destroyed already: no signal to it now.
    if (player) {
        player->disconnect(this);
        player->stop();
    }
}

bool VoiceNotePlayer::hasAudioOutput()
{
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
    return cannotPlayReason(note.state, CameraFileReader::isRiffWave(note.bytes), note.declaredLength,
                            note.blockLength);
}

QString VoiceNotePlayer::cannotPlayReason(SoundNote::State state, bool isWave, qint64 declaredLength,
                                          qint64 blockLength)
{
    switch (state) {
    case SoundNote::Absent:
        return tr("这张照片没有语音备注。");
    case SoundNote::BadLength:
        return tr("语音备注已损坏：其长度字段为 %1 字节，而数据有 %2 字节。")
            .arg(declaredLength)
            .arg(blockLength);
    default:
        break;
    }
    if (!isWave)
        return tr("语音备注的格式未知（不是 WAV），无法播放。可以将其导出。");
    if (!hasAudioOutput())
        return tr("没有可用的音频输出设备，无法播放语音备注。请检查扬声器或耳机是否已连接，音频服务是否在运行。");
    return QString();
}

bool VoiceNotePlayer::play(const SoundNote &note, QString *why)
{
    const QString reason = cannotPlayReason(note);
    if (!reason.isEmpty()) {
        if (why)
            *why = reason;
        return false;
    }
    stop();
    // The multimedia back end reads from a URL: a copy of the bytes that
    // lives as long as it is played.
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/velk-voice-XXXXXX.wav"));
    if (!copy->open() || copy->write(note.bytes) != note.bytes.size() || !copy->flush()) {
        if (why)
            *why = tr("无法写入临时文件 %1：%2").arg(QDir::toNativeSeparators(copy->fileName()), copy->errorString());
        return false;
    }
    if (!player) {
        // Made on the first play: opening the multimedia back end takes a
        // while, and most pictures shown are never played.
        player = new QMediaPlayer(this);
        connect(player, &QMediaPlayer::stateChanged, this,
                [this](QMediaPlayer::State state) { emit playingChanged(state == QMediaPlayer::PlayingState); });
        connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
                [this] { emit playFailed(tr("无法播放语音备注：%1").arg(player->errorString())); });
    }
    player->setMedia(QUrl::fromLocalFile(copy->fileName()));
    file = std::move(copy);
    player->play();
    return true;
}

void VoiceNotePlayer::stop()
{
    if (player)
        player->stop();
}

bool VoiceNotePlayer::isPlaying() const
{
    return player && player->state() == QMediaPlayer::PlayingState;
}

QString VoiceNotePlayer::mediaFile() const
{
    return file ? file->fileName() : QString();
}
