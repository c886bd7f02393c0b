/*
 * Shows a voice note that is known only by its SoundNote head, as a label followed by play/stop
 * and export icon buttons. showNote stops playback, stores the picture path and head, and calls
 * showValues, which builds the label text and the tool tips. retranslate sets the button texts and
 * icons from the player's state. The VoiceNotePlayer drives updates through playingChanged and
 * positionChanged. Playing and exporting pass the picture path to the player and to VoiceNoteFile,
 * which read the note from the file.
 */
#include "voicenotecontrol.h"

#include "analysissettings.h"
#include "dynamiclabel.h"
#include "numberlocale.h"
#include "recordingdetails.h"
#include "voicenotefile.h"
#include "voicenoteplayer.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>

namespace {

// Small icon buttons after the value; their text is the tool tip's first
// line and the accessible name.
QToolButton *makeButton(QWidget *parent, const char *objectName, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Each button starts with a standard style icon; retranslate swaps the play icon for the stop
    // icon while playing.
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(26, 26);
    button->setStyleSheet(QStringLiteral(
        "QToolButton{background: #ECECEC; border: 0px; border-radius: 6px;}"
        "QToolButton:pressed{background: rgba(0, 0, 150, 60%);}"));
    return button;
}

} // namespace

VoiceNoteControl::VoiceNoteControl(QWidget *parent)
    : QWidget(parent)
    , value(new DynamicLabel(this))
    , playButton(makeButton(this, "voicePlay", QStyle::SP_MediaPlay))
    , exportButton(makeButton(this, "voiceExport", QStyle::SP_DialogSaveButton))
    , player(new VoiceNotePlayer(this))
{
    value->setObjectName(QStringLiteral("messVoiceV"));
    QFont font(QStringLiteral("PingFang SC"), 10);
    font.setWeight(62);
    value->setFont(font);
    // As low as the details panel's other added rows: the panel must not
    // grow taller than the page leaves it.
    value->setMinimumHeight(30);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextColor(QColor(51, 51, 51));
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(value, 1);
    row->addSpacing(4);
    row->addWidget(playButton);
    row->addSpacing(4);
    row->addWidget(exportButton);

    connect(playButton, &QToolButton::clicked, this, &VoiceNoteControl::playOrStop);
    connect(exportButton, &QToolButton::clicked, this, &VoiceNoteControl::chooseAndExport);
    // retranslate must run before showValues, because showValues builds the tool tips from the
    // button texts that retranslate sets.
    connect(player, &VoiceNotePlayer::playingChanged, this, [this] {
        retranslate();
        showValues();
    });
    // Position updates redraw the elapsed time while the note plays.
    connect(player, &VoiceNotePlayer::positionChanged, this, &VoiceNoteControl::showValues);
    // The sound system can fail after play() was accepted (no sink, device
    // gone, the file cut short): the click is still answered, without a
    // modal box that would stop whatever the user does by then.
    connect(player, &VoiceNotePlayer::playFailed, this, [this](const QString &why) {
        auto *box = new QMessageBox(QMessageBox::Information, tr("语音备注"), why, QMessageBox::Ok, this);
        // The box is non-modal and deletes itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    });
    retranslate();
    // clear() starts the control empty: no note, the buttons hidden.
    clear();
}

void VoiceNoteControl::showNote(const QString &path, const SoundNote &head)
{
    // Stopping first keeps an old note from playing under the new picture's values.
    player->stop();
    picturePath = path;
    note = head;
    showValues();
}

void VoiceNoteControl::clear()
{
    showNote(QString(), SoundNote());
}

QString VoiceNoteControl::cannotPlayReason() const
{
    return VoiceNotePlayer::cannotPlayReason(note);
}

void VoiceNoteControl::showValues()
{
    QString text;
    switch (note.state) {
    // Four texts, in order. A WAV of known length that is playing shows elapsed and total seconds,
    // e.g. 1.2 / 3.5 at 1234 ms of 3500 ms. A WAV of known length that is not playing shows its
    // duration. A WAV of unknown length shows the declared byte count. Anything else shows the
    // byte count marked as an unknown format.
    case SoundNote::Present: {
        const bool wave = CameraFileReader::isRiffWave(note.bytes);
        const qint64 ms = CameraFileReader::waveDurationMs(note.bytes, note.declaredLength);
        if (wave && ms >= 0 && player->isPlaying())
            text = tr("%1 / %2 秒")
                       .arg(NumberLocale::fixed(NumberLocale::shown(), qMin(player->positionMs(), ms) / 1000.0, 1),
                            NumberLocale::fixed(NumberLocale::shown(), ms / 1000.0, 1));
        else if (wave && ms >= 0)
            text = RecordingDetails::durationText(ms);
        else if (wave)
            text = tr("%1 字节").arg(note.declaredLength);
        else
            text = tr("%1 字节，格式未知").arg(note.declaredLength);
        break;
    }
    case SoundNote::BadLength:
        text = tr("已损坏");
        break;
    // Absent, and any other state, leave the text empty.
    default:
        break;
    }
    value->setRawText(text);
    const bool hasNote = note.state != SoundNote::Absent;
    playButton->setVisible(hasNote);
    exportButton->setVisible(hasNote);
    // With no note both buttons are hidden, and their tool tips are left as they were.
    if (!hasNote)
        return;
    // Say why before the click, and again on it (a tool tip is easy to miss).
    const QString reason = cannotPlayReason();
    const QString newline = QStringLiteral("\n");
    // The reason is left out while the note plays, because the button then only stops it.
    playButton->setToolTip(reason.isEmpty() || player->isPlaying() ? playButton->text()
                                                                    : playButton->text() + newline + reason);
    // The export tip names the reason only for BadLength; chooseAndExport still refuses every
    // state other than Present, with a box.
    exportButton->setToolTip(note.state == SoundNote::BadLength ? exportButton->text() + newline + reason
                                                                 : exportButton->text());
}

void VoiceNoteControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showValues();
    }
}

void VoiceNoteControl::retranslate()
{
    const bool playing = player->isPlaying();
    playButton->setText(playing ? tr("停止") : tr("播放"));
    playButton->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    // The accessible name follows the text, which the icon-only button does not show.
    playButton->setAccessibleName(playButton->text());
    exportButton->setText(tr("导出语音备注"));
    exportButton->setAccessibleName(exportButton->text());
}

bool VoiceNoteControl::play()
{
    QString why;
    // The player reads the note from picturePath; when it refuses, a modal box gives the reason.
    if (player->play(picturePath, note, &why))
        return true;
    QMessageBox::information(this, tr("语音备注"), why);
    return false;
}

void VoiceNoteControl::playOrStop()
{
    if (player->isPlaying())
        player->stop();
    else
        play();
}

bool VoiceNoteControl::exportTo(const QString &target, QString *why) const
{
    QString error;
    // Copies from the picture file at picturePath, not from the head held here.
    if (VoiceNoteFile::write(picturePath, target, &error))
        return true;
    if (why)
        *why = tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(target), error);
    return false;
}

void VoiceNoteControl::chooseAndExport()
{
    const QString title = tr("导出语音备注");
    if (note.state != SoundNote::Present) {
        // A length field that lies would give a file cut short or padded
        // with the picture's own bytes: nothing is written.
        QMessageBox::warning(this, title,
                             tr("%1：%2 未导出。").arg(QDir::toNativeSeparators(picturePath), cannotPlayReason()));
        return;
    }
    // Whether the bytes are RIFF/WAVE decides the file filter and the notice after saving.
    const bool wave = CameraFileReader::isRiffWave(note.bytes);
    const QString suggested = QDir(AnalysisSettings::pdfPath()).filePath(VoiceNoteFile::fileName(picturePath, note));
    const QString target = QFileDialog::getSaveFileName(this, title, suggested,
                                                        wave ? tr("WAV 音频 (*.wav)") : tr("未知格式 (*.bin)"));
    if (target.isEmpty())
        return;
    QString why;
    // A long note takes a while to copy.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = exportTo(target, &why);
    // The cursor is restored before any box opens, so no dialog shows the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        QMessageBox::critical(this, title, why);
        return;
    }
    // A note that is not WAV and was written gets a notice that it was saved unchanged.
    if (!wave)
        QMessageBox::information(this, title,
                                 tr("语音备注的格式未知（不是 RIFF/WAVE），已按原样保存为 %1。")
                                     .arg(QDir::toNativeSeparators(target)));
}
