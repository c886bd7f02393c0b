/*
 * Shows a picture's voice note, held whole as a SoundNote, as a row with the length, a play/stop
 * button and an export button, above a status line. Clicks toggle a VoiceNotePlayer. Its
 * playingChanged signal refreshes the texts, and its playFailed text goes to the status line. The
 * export writes the note's bytes through VoiceNoteFile into a folder the user picks.
 */
#include "voicenotebar.h"

#include "analysissettings.h"
#include "recordingdetails.h"
#include "voicenotefile.h"
#include "voicenoteplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VoiceNoteBar", text);
}

} // namespace

VoiceNoteBar::VoiceNoteBar(const QString &path, const SoundNote &voiceNote, QWidget *parent)
    : QWidget(parent)
    , picturePath(path)
    , note(voiceNote)
    , player(new VoiceNotePlayer(this))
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
    // Export is offered only for a note whose state is Present.
    exportButton->setEnabled(note.state == SoundNote::Present);
    connect(playButton, &QPushButton::clicked, this, [this] {
        if (player->isPlaying())
            player->stop();
        else
            play();
    });
    connect(player, &VoiceNotePlayer::playingChanged, this, [this] { retranslate(); });
    // Failures the player reports after a start was accepted also end up in the status line.
    connect(player, &VoiceNotePlayer::playFailed, status, &QLabel::setText);
    connect(exportButton, &QPushButton::clicked, this, &VoiceNoteBar::chooseAndExport);
    retranslate();
}

VoiceNoteBar::~VoiceNoteBar() = default;

QString VoiceNoteBar::cannotPlayReason() const
{
    return VoiceNotePlayer::cannotPlayReason(note);
}

bool VoiceNoteBar::play()
{
    QString why;
    // A refused start leaves its reason in the status line, and a start that is accepted clears
    // any earlier message.
    if (!player->play(note, &why)) {
        status->setText(why);
        return false;
    }
    status->clear();
    return true;
}

QString VoiceNoteBar::exportTo(const QString &folder, QString *why) const
{
    // VoiceNoteFile names the file from the picture path and the note; it is placed inside folder.
    const QString path = QDir(folder).filePath(VoiceNoteFile::fileName(picturePath, note));
    QString error;
    if (!VoiceNoteFile::write(note, path, &error)) {
        // The reason names the target with native separators. A caller that passes null gets only
        // the empty result.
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
    // exportTo reports failure with an empty path. A saved note is then reported one way for WAV
    // and another for bytes kept in an unknown format.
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
    playButton->setText(player->isPlaying() ? tr("停止") : tr("播放"));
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
