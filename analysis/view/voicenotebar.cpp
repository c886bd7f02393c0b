#include "voicenotebar.h"

#include "analysissettings.h"
#include "recordingdetails.h"
#include "voicenotefile.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VoiceNoteBar", text);
}

std::function<bool()> &audioCheck()
{
    static std::function<bool()> check;
    return check;
}

bool hasAudioOutput()
{
    if (audioCheck())
        return audioCheck()();
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
}

} // namespace

VoiceNoteBar::VoiceNoteBar(const QString &path, const SoundNote &voiceNote, QWidget *parent)
    : QWidget(parent)
    , picturePath(path)
    , note(voiceNote)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    length = new QLabel(this);
    length->setObjectName(QStringLiteral("voiceNoteLength"));
    playButton = new QPushButton(this);
    playButton->setObjectName(QStringLiteral("voiceNotePlay"));
    exportButton = new QPushButton(this);
    exportButton->setObjectName(QStringLiteral("voiceNoteExport"));
    row->addWidget(length, 1);
    row->addWidget(playButton);
    row->addWidget(exportButton);
    layout->addLayout(row);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("voiceNoteStatus"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status);
    exportButton->setEnabled(note.state == SoundNote::Present);
    connect(playButton, &QPushButton::clicked, this, [this] {
        if (player && player->state() == QMediaPlayer::PlayingState)
            player->stop();
        else
            play();
    });
    connect(exportButton, &QPushButton::clicked, this, &VoiceNoteBar::chooseAndExport);
    retranslate();
}

VoiceNoteBar::~VoiceNoteBar()
{
    if (player)
        player->stop();
}

void VoiceNoteBar::setAudioOutputCheck(std::function<bool()> check)
{
    audioCheck() = std::move(check);
}

QString VoiceNoteBar::cannotPlayReason() const
{
    if (note.state != SoundNote::Present)
        return RecordingDetails::voiceNoteText(note);
    if (!CameraFileReader::isRiffWave(note.bytes))
        return tr("语音备注的格式未知（不是 WAV），无法播放；可以将其导出。");
    if (!hasAudioOutput())
        return tr("没有可用的音频输出设备，无法播放语音备注：请检查扬声器或耳机，以及音频服务是否在运行。");
    return QString();
}

bool VoiceNoteBar::play()
{
    const QString reason = cannotPlayReason();
    if (!reason.isEmpty()) {
        status->setText(reason);
        return false;
    }
    // The multimedia back end reads from a URL: a copy that lives as long
    // as it is played.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/velk-note-XXXXXX.wav"));
    if (!file->open() || file->write(note.bytes) != note.bytes.size() || !file->flush()) {
        status->setText(tr("无法写入临时文件 %1：%2").arg(QDir::toNativeSeparators(file->fileName()), file->errorString()));
        return false;
    }
    if (!player) {
        player = new QMediaPlayer(this);
        connect(player, &QMediaPlayer::stateChanged, this, [this] { retranslate(); });
        connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
                [this] { status->setText(tr("无法播放语音备注：%1").arg(player->errorString())); });
    }
    player->setMedia(QUrl::fromLocalFile(file->fileName()));
    copy = std::move(file);
    player->play();
    status->clear();
    return true;
}

QString VoiceNoteBar::exportTo(const QString &folder, QString *why) const
{
    const QString path = QDir(folder).filePath(VoiceNoteFile::fileName(picturePath, note));
    QString error;
    if (!VoiceNoteFile::write(note, path, &error)) {
        if (why)
            *why = tr("无法保存 %1：%2").arg(QDir::toNativeSeparators(path), error);
        return QString();
    }
    return path;
}

void VoiceNoteBar::chooseAndExport()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("导出语音备注"), AnalysisSettings::pdfPath());
    if (folder.isEmpty())
        return;
    QString why;
    const QString path = exportTo(folder, &why);
    if (path.isEmpty())
        status->setText(why);
    else if (VoiceNoteFile::format(note) == QLatin1String("wav"))
        status->setText(tr("已保存：%1").arg(QDir::toNativeSeparators(path)));
    else
        status->setText(tr("语音备注的格式未知，已按原样保存为：%1").arg(QDir::toNativeSeparators(path)));
}

void VoiceNoteBar::retranslate()
{
    length->setText(RecordingDetails::voiceNoteText(note));
    const bool playing = player && player->state() == QMediaPlayer::PlayingState;
    playButton->setText(playing ? tr("停止") : tr("播放"));
    // The button stays clickable: a click says why it cannot play.
    playButton->setToolTip(cannotPlayReason());
    exportButton->setText(tr("导出语音备注"));
}

void VoiceNoteBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
