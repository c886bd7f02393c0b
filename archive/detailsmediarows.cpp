#include "detailsmediarows.h"

#include "currentsettings.h"
#include "dynamiclabel.h"
#include "numberlocale.h"
#include "voicenotefile.h"
#include "voicenoteplayer.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

DynamicLabel *makeLabel(QWidget *parent, const char *objectName, bool isName)
{
    auto *label = new DynamicLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    QFont font(QStringLiteral("PingFang SC"), 10);
    font.setWeight(62);
    label->setFont(font);
    // Lower than the panel's other rows: the panel must not grow taller
    // than the page leaves it.
    label->setMinimumHeight(30);
    if (isName) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextColor(QColor(153, 153, 153));
    } else {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextColor(QColor(51, 51, 51));
    }
    return label;
}

// Small icon buttons at the end of the note's row; their text is the tool
// tip's first line and the accessible name.
QToolButton *makeButton(QWidget *parent, const char *objectName, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(26, 26);
    button->setStyleSheet(QStringLiteral(
        "QToolButton{background: #ECECEC; border: 0px; border-radius: 6px;}"
        "QToolButton:pressed{background: rgba(0, 0, 150, 60%);}"));
    return button;
}

} // namespace

DetailsMediaRows::DetailsMediaRows(QWidget *parent)
    : QWidget(parent)
    , qrName(makeLabel(this, "messQrN", true))
    , qrValue(makeLabel(this, "messQrV", false))
    , voiceName(makeLabel(this, "messVoiceN", true))
    , voiceValue(makeLabel(this, "messVoiceV", false))
    , playButton(makeButton(this, "voicePlay", QStyle::SP_MediaPlay))
    , exportButton(makeButton(this, "voiceExport", QStyle::SP_DialogSaveButton))
    , player(new VoiceNotePlayer(this))
{
    setObjectName(QStringLiteral("detailsMediaRows"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *qrRow = new QHBoxLayout;
    qrRow->setSpacing(0);
    qrRow->addWidget(qrName, 2);
    qrRow->addWidget(qrValue, 3);
    auto *voiceRow = new QHBoxLayout;
    voiceRow->setSpacing(0);
    voiceRow->addWidget(voiceName, 2);
    voiceRow->addWidget(voiceValue, 3);
    voiceRow->addSpacing(4);
    voiceRow->addWidget(playButton);
    voiceRow->addSpacing(4);
    voiceRow->addWidget(exportButton);
    layout->addLayout(qrRow);
    layout->addLayout(voiceRow);

    connect(playButton, &QToolButton::clicked, this, &DetailsMediaRows::playOrStop);
    connect(exportButton, &QToolButton::clicked, this, &DetailsMediaRows::exportNote);
    connect(player, &VoiceNotePlayer::playingChanged, this, [this]() {
        retranslate();
        showValues();
    });
    // The sound system can fail after play() was accepted (no sink, device
    // gone): the click is still answered, without a modal box that would
    // stop whatever the user does by then.
    connect(player, &VoiceNotePlayer::playFailed, this, [this](const QString &why) {
        auto *box = new QMessageBox(QMessageBox::Information, tr("语音备注"), why, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    });
    retranslate();
    clear();
}

void DetailsMediaRows::showDetails(const FileDetails &details, const QString &path)
{
    player->stop();
    shown = details;
    shownPath = path;
    showValues();
}

void DetailsMediaRows::clear()
{
    showDetails(FileDetails(), QString());
}

void DetailsMediaRows::showValues()
{
    qrValue->setRawText(shown.qrText);
    qrValue->setToolTip(shown.qrText);
    QString voice;
    switch (shown.voiceNote) {
    case SoundNote::Present:
        if (shown.voiceNoteIsWave && shown.voiceNoteMs >= 0)
            voice = tr("%1 秒").arg(NumberLocale::fixed(NumberLocale::shown(), shown.voiceNoteMs / 1000.0, 1));
        else if (shown.voiceNoteIsWave)
            voice = tr("%1 字节").arg(shown.voiceNoteBytes);
        else
            voice = tr("%1 字节，格式未知").arg(shown.voiceNoteBytes);
        break;
    case SoundNote::BadLength:
        voice = tr("已损坏");
        break;
    default:
        break;
    }
    voiceValue->setRawText(voice);
    const bool hasNote = shown.voiceNote != SoundNote::Absent;
    playButton->setVisible(hasNote);
    exportButton->setVisible(hasNote);
    if (!hasNote)
        return;
    // Say why before the click, and again on it (a tool tip is easy to miss).
    const QString reason = VoiceNotePlayer::cannotPlayReason(shown.voiceNote, shown.voiceNoteIsWave,
                                                             shown.voiceNoteBytes, shown.voiceNoteBlockBytes);
    const QString newline = QStringLiteral("\n");
    playButton->setToolTip(reason.isEmpty() ? playButton->text() : playButton->text() + newline + reason);
    exportButton->setToolTip(shown.voiceNote == SoundNote::BadLength ? exportButton->text() + newline + reason
                                                                      : exportButton->text());
}

void DetailsMediaRows::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showValues();
    }
}

void DetailsMediaRows::retranslate()
{
    qrName->setRawText(tr("二维码"));
    voiceName->setRawText(tr("语音备注"));
    // The value and the two buttons share the row with the name; the name
    // keeps room for its whole text in every language, the value gives way.
    for (DynamicLabel *name : {qrName, voiceName})
        name->setMinimumWidth(name->fontMetrics().horizontalAdvance(name->rawText()) + 2);
    const bool playing = player->isPlaying();
    playButton->setText(playing ? tr("停止") : tr("播放"));
    playButton->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    playButton->setAccessibleName(playButton->text());
    exportButton->setText(tr("导出语音备注"));
    exportButton->setAccessibleName(exportButton->text());
}

SoundNote DetailsMediaRows::readNote() const
{
    QFile file(shownPath);
    if (!file.open(QIODevice::ReadOnly))
        return SoundNote();
    return CameraFileReader::readSoundNote(file);
}

void DetailsMediaRows::playOrStop()
{
    if (player->isPlaying()) {
        player->stop();
        return;
    }
    const SoundNote note = readNote();
    QString why;
    if (!player->play(note, &why))
        QMessageBox::information(this, tr("语音备注"), why);
}

void DetailsMediaRows::exportNote()
{
    const QString title = tr("导出语音备注");
    const SoundNote note = readNote();
    if (note.state != SoundNote::Present) {
        // A length field that lies would give a file cut short or padded
        // with the picture's own bytes: nothing is written.
        QMessageBox::warning(this, title,
                             tr("%1：%2 未导出。")
                                 .arg(QDir::toNativeSeparators(shownPath), VoiceNotePlayer::cannotPlayReason(note)));
        return;
    }
    const bool wave = CameraFileReader::isRiffWave(note.bytes);
    const QString suggested = QDir(currentPdfPath()).filePath(VoiceNoteFile::fileName(shownPath, note));
    const QString target = QFileDialog::getSaveFileName(
        this, title, suggested, wave ? tr("WAV 音频 (*.wav)") : tr("未知格式 (*.bin)"));
    if (target.isEmpty())
        return;
    QString error;
    if (!VoiceNoteFile::write(note, target, &error)) {
        QMessageBox::critical(this, title, tr("无法写入 %1：%2").arg(QDir::toNativeSeparators(target), error));
        return;
    }
    if (!wave)
        QMessageBox::information(this, title,
                                 tr("语音备注的格式未知（不是 RIFF/WAVE），已按原样保存为 %1。")
                                     .arg(QDir::toNativeSeparators(target)));
}
