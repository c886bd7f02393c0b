/*
 * Plays a video opened through a VideoDecoder, one frame at a time. The constructor opens the file
 * and builds either an error label or the full player, then shows frame 0. Every frame shown
 * passes through showFrame, which records its index in shown, moves the slider, enables the step
 * buttons, refreshes the texts and emits positionChanged. seek, the step buttons, the slider and
 * the play timer's advance all lead there. The export buttons pause playback, ask for a path or a
 * frame range and call the decoder's exports, reporting in the status label or a box.
 */
#include "videoview.h"

#include "valuespinbox.h"

#include "analysissettings.h"
#include "numberlocale.h"
#include "videoframewidget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The view's style sheet, set once in the constructor; the note label is greyed by its object
// name.
const char *const viewStyle =
    "VideoView{background-color: #FFFFFF;}\n"
    "QLabel{font-family: PingFang SC; font-size: 14px; color: #333333;}\n"
    "QLabel#videoNote{color: #999999;}\n"
    "QPushButton, QToolButton{font-family: PingFang SC; font-size: 14px; color: #333333;"
    " background-color: #F8F8F8; border: 1px solid #ECECEC; padding: 4px 10px;}\n"
    "QPushButton:hover, QToolButton:hover{background-color: #ECECEC;}";

QString tr(const char *text)
{
    return QCoreApplication::translate("VideoView", text);
}

QString clockText(qint64 ms)
{
    // mm:ss and tenths, with the interface language's decimal separator.
    const qint64 tenths = ms / 100;
    // Minutes are not wrapped into hours. Example: 83456 ms is 834 tenths, shown as 01:23.4 where
    // the separator is a point; 75 minutes read 75:00.0.
    return QStringLiteral("%1:%2%3%4")
        .arg(tenths / 600, 2, 10, QLatin1Char('0'))
        .arg((tenths / 10) % 60, 2, 10, QLatin1Char('0'))
        .arg(NumberLocale::shown().decimalPoint())
        .arg(tenths % 10);
}

} // namespace

VideoView::VideoView(const QString &path, QWidget *parent)
    : QWidget(parent)
    , filePath(path)
{
    setObjectName(QStringLiteral("videoView"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromLatin1(viewStyle));
    // The decoder is opened before build, because build lays out the player or the error label
    // depending on whether the open succeeded.
    decoder.open(path);
    build();
    retranslate();
    if (decoder.isOpen())
        seek(0);
}

void VideoView::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    // On failure only the message label exists and every other widget pointer stays null. The
    // methods below check message, timer, frameWidget or decoder.isOpen() before they touch a
    // widget.
    if (!decoder.isOpen()) {
        message = new QLabel(this);
        message->setObjectName(QStringLiteral("analysisMessage"));
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        message->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(message);
        return;
    }

    note = new QLabel(this);
    note->setObjectName(QStringLiteral("videoNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    frameWidget = new VideoFrameWidget(this);
    frameWidget->setObjectName(QStringLiteral("videoFrame"));
    layout->addWidget(frameWidget, 1);

    auto *controls = new QHBoxLayout;
    backButton = new QToolButton(this);
    backButton->setObjectName(QStringLiteral("videoStepBack"));
    playButton = new QToolButton(this);
    playButton->setObjectName(QStringLiteral("videoPlay"));
    forwardButton = new QToolButton(this);
    forwardButton->setObjectName(QStringLiteral("videoStepForward"));
    slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QStringLiteral("videoPosition"));
    // Slider values are frame indices; an empty video gets the range 0 to 0 instead of 0 to -1.
    slider->setRange(0, qMax(0, decoder.frameCount() - 1));
    positionLabel = new QLabel(this);
    positionLabel->setObjectName(QStringLiteral("videoPositionLabel"));
    controls->addWidget(backButton);
    controls->addWidget(playButton);
    controls->addWidget(forwardButton);
    controls->addWidget(slider, 1);
    controls->addWidget(positionLabel);
    layout->addLayout(controls);

    auto *bottom = new QHBoxLayout;
    info = new QLabel(this);
    info->setObjectName(QStringLiteral("videoInfo"));
    frameButton = new QPushButton(this);
    frameButton->setObjectName(QStringLiteral("videoExportFrame"));
    rangeButton = new QPushButton(this);
    rangeButton->setObjectName(QStringLiteral("videoExportRange"));
    bottom->addWidget(info);
    bottom->addStretch(1);
    bottom->addWidget(frameButton);
    bottom->addWidget(rangeButton);
    layout->addLayout(bottom);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("videoStatus"));
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status);

    timer = new QTimer(this);
    // Without a rate in the file, play at 25 frames a second.
    timer->setInterval(decoder.fps() > 0 ? qMax(1, int(1000.0 / decoder.fps())) : 40);
    connect(timer, &QTimer::timeout, this, &VideoView::advance);
    // The button toggles on the timer's state, not on its label.
    connect(playButton, &QToolButton::clicked, this, [this] { isPlaying() ? pause() : play(); });
    connect(backButton, &QToolButton::clicked, this, &VideoView::stepBack);
    connect(forwardButton, &QToolButton::clicked, this, &VideoView::stepForward);
    // showFrame moves the slider with its signals blocked, and the comparison with shown skips
    // values already shown, so seek runs only for positions the user chose.
    connect(slider, &QSlider::valueChanged, this, [this](int value) {
        if (value != shown)
            seek(value);
    });
    connect(frameButton, &QPushButton::clicked, this, &VideoView::choosePathAndExportFrame);
    connect(rangeButton, &QPushButton::clicked, this, &VideoView::chooseAndExportRange);
}

QString VideoView::timeText(int frameIndex) const
{
    // Without a frame rate there is no time, and the position label shows the frame number alone.
    if (decoder.fps() <= 0)
        return QString();
    // Example: frame 50 at 25 fps is 2000 ms, shown as 00:02.0.
    return clockText(qint64(frameIndex * 1000.0 / decoder.fps()));
}

// Called after every frame shown and every play or pause, not only on a language change, because
// the play button and position texts follow the current state.
void VideoView::retranslate()
{
    if (message) {
        message->setText(decoder.errorString());
        return;
    }
    note->setText(tr("这是相机屏幕的录像，不是辐射测温数据：此页不提供温度。"));
    backButton->setText(tr("上一帧"));
    forwardButton->setText(tr("下一帧"));
    // The controls keep their places when "Play" becomes "Pause" and the
    // position counts up: each is as wide as its widest text.
    int playWidth = 0;
    playButton->ensurePolished();
    // Both texts are measured on the polished button, so the style sheet's padding is counted in
    // the width.
    for (const QString &text : {tr("暂停"), tr("播放")}) {
        playButton->setText(text);
        playWidth = qMax(playWidth, playButton->sizeHint().width());
    }
    // qMax keeps the width from shrinking across the many calls.
    playButton->setMinimumWidth(qMax(playButton->minimumWidth(), playWidth));
    playButton->setText(isPlaying() ? tr("暂停") : tr("播放"));
    frameButton->setText(tr("导出当前帧 PNG"));
    rangeButton->setText(tr("导出帧范围…"));
    const QString rate = decoder.fps() > 0 ? tr("%1 帧/秒").arg(NumberLocale::significant(NumberLocale::shown(), decoder.fps(), 4)) : tr("帧率未知");
    info->setText(tr("%1 × %2 · %3 · %4 帧 · 时长 %5")
                      .arg(decoder.frameSize().width())
                      .arg(decoder.frameSize().height())
                      .arg(rate)
                      .arg(decoder.frameCount())
                      .arg(decoder.fps() > 0 ? clockText(decoder.durationMs()) : QStringLiteral("?")));
    // Builds the one-based position text, adding the time only when the rate is known.
    const auto position = [this](int index) {
        const QString time = timeText(index);
        return time.isEmpty() ? tr("帧 %1 / %2").arg(index + 1).arg(decoder.frameCount())
                              : tr("帧 %1 / %2 · %3").arg(index + 1).arg(decoder.frameCount()).arg(time);
    };
    // The last frame has the most digits; 8 is the widest digit in most fonts.
    const int last = qMax(0, decoder.frameCount() - 1);
    // Never narrower than it was: a width measured before the label was
    // polished must not shrink under the pointer later.
    positionLabel->ensurePolished();
    // Every digit of the last frame's text, the time included, becomes 8 before measuring.
    // Example: frame 1234 / 1234 is measured as 8888 / 8888.
    const int widest = positionLabel->fontMetrics().horizontalAdvance(
        position(last).replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("8")));
    // A digit to spare: the label's own margins and rounding.
    positionLabel->setMinimumWidth(qMax(positionLabel->minimumWidth(),
                                        widest + positionLabel->fontMetrics().horizontalAdvance(QLatin1Char('8'))));
    // Until the first frame is shown, shown is -1 and the label stays empty.
    if (shown >= 0)
        positionLabel->setText(position(shown));
}

QImage VideoView::currentFrame() const
{
    return frameWidget ? frameWidget->frame() : QImage();
}

bool VideoView::isPlaying() const
{
    // False when the player was never built, since timer is then null.
    return timer && timer->isActive();
}

void VideoView::play()
{
    if (!timer)
        return;
    // From the start again when at the end.
    if (shown >= decoder.frameCount() - 1)
        seek(0);
    timer->start();
    // Switches the button to its pause text.
    retranslate();
}

void VideoView::pause()
{
    if (!timer)
        return;
    timer->stop();
    retranslate();
}

void VideoView::advance()
{
    // A null frame stops playback instead of trying the same index again on the next tick.
    const QImage frame = decoder.frameAt(shown + 1);
    if (frame.isNull()) {
        pause();
        return;
    }
    showFrame(shown + 1, frame);
    // Stopping on the last frame lets the next play rewind to the start.
    if (shown >= decoder.frameCount() - 1)
        pause();
}

void VideoView::seek(int index)
{
    if (!decoder.isOpen())
        return;
    // Example: stepForward on the last of 100 frames asks for 100 and shows 99 again.
    index = qBound(0, index, decoder.frameCount() - 1);
    const QImage frame = decoder.frameAt(index);
    if (frame.isNull()) {
        // The frame shown stays as it was; the error gives the one-based number that the position
        // label uses.
        status->setText(tr("无法读取第 %1 帧").arg(index + 1));
        return;
    }
    showFrame(index, frame);
}

void VideoView::stepForward()
{
    // Playback stops first, so the timer cannot move past the chosen frame.
    pause();
    seek(shown + 1);
}

void VideoView::stepBack()
{
    pause();
    seek(shown - 1);
}

void VideoView::showFrame(int index, const QImage &frame)
{
    shown = index;
    frameWidget->setFrame(frame);
    {
        // Without the blocker, the slider's valueChanged would call seek back into this method.
        const QSignalBlocker block(slider);
        slider->setValue(index);
    }
    // Each step button is disabled at its own end of the video.
    backButton->setEnabled(index > 0);
    forwardButton->setEnabled(index < decoder.frameCount() - 1);
    retranslate();
    emit positionChanged(index);
}

QString VideoView::baseName() const
{
    // completeBaseName drops only the last suffix, so clip.2.avi gives clip.2.
    return QFileInfo(filePath).completeBaseName();
}

bool VideoView::exportCurrentFrame(const QString &path, QString *why)
{
    // False without calling the decoder while no frame has been shown.
    return shown >= 0 && decoder.exportFrame(shown, path, why);
}

int VideoView::exportRange(int first, int last, const QString &dir, QString *why)
{
    if (!decoder.isOpen())
        return 0;
    pause();
    // Returns the count of frames written; 0 when no video is open.
    return decoder.exportRange(first, last, dir, baseName(), why);
}

void VideoView::choosePathAndExportFrame()
{
    pause();
    // The suggested file lies in the folder from AnalysisSettings::pdfPath, named by the decoder
    // from the base name and the current index.
    const QString suggested = QDir(AnalysisSettings::pdfPath()).filePath(VideoDecoder::frameFileName(baseName(), shown));
    const QString path = QFileDialog::getSaveFileName(this, tr("导出当前帧 PNG"), suggested, QStringLiteral("PNG (*.png)"));
    // A cancelled dialog returns an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    QString why;
    if (exportCurrentFrame(path, &why))
        status->setText(tr("已保存：%1").arg(QDir::toNativeSeparators(path)));
    else
        QMessageBox::critical(this, tr("导出当前帧 PNG"), why);
}

void VideoView::chooseAndExportRange()
{
    pause();
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("videoRangeDialog"));
    dialog.setWindowTitle(tr("导出帧范围…"));
    auto *form = new QFormLayout(&dialog);
    auto *first = new ValueSpinBox(&dialog);
    first->setObjectName(QStringLiteral("rangeFirst"));
    auto *last = new ValueSpinBox(&dialog);
    last->setObjectName(QStringLiteral("rangeLast"));
    // Shown and typed from 1, as the position label counts.
    for (ValueSpinBox *box : {first, last}) {
        box->setLocale(locale());
        box->setDecimals(0);
        box->setRange(1, decoder.frameCount());
    }
    first->setValue(shown + 1);
    last->setValue(decoder.frameCount());
    form->addRow(tr("从第几帧"), first);
    form->addRow(tr("到第几帧"), last);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The fields may be entered in either order. qMin and qMax sort them, and the -1 makes them
    // zero-based. Example: 10 and 3 give from 2 and to 9, eight frames.
    const int from = int(qMin(first->value(), last->value())) - 1;
    const int to = int(qMax(first->value(), last->value())) - 1;
    const QString dir = QFileDialog::getExistingDirectory(this, tr("导出帧范围…"), AnalysisSettings::pdfPath());
    if (dir.isEmpty())
        return;
    QString why;
    const int written = exportRange(from, to, dir, &why);
    // Anything short of the whole inclusive range is reported with the count written and the
    // decoder's reason.
    if (written == to - from + 1)
        status->setText(tr("已将 %1 帧保存到：%2").arg(written).arg(QDir::toNativeSeparators(dir)));
    else
        QMessageBox::critical(this, tr("导出帧范围…"),
                              tr("只保存了 %1 帧（共 %2 帧）：%3").arg(written).arg(to - from + 1).arg(why));
}

void VideoView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The texts are rebuilt when the application's language changes.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
