/*
 * Tool bar that drives a LiveCapture it owns: the snapshot and record buttons call into it. Its
 * signals, and those of the frame source, update the status label, the elapsed-time label and
 * which buttons are enabled. retranslate is the one place that writes the button texts and the
 * no-frames hint, so both language changes and state changes pass through it.
 */
#include "livecapturebar.h"

#include "currentsettings.h"
#include "livecapture.h"
#include "liveframesource.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

const char *const ToolStyle =
    "QToolButton{\nbackground-color: rgba(0, 0, 0,00%);\nborder: 0px ;\nfont-size: 18px;\n"
    "font-family:PingFang SC;\nfont-weight: 500;\nline-height: 44px;\n}"
    "QToolButton:disabled{color: #999999;}";
const char *const LabelStyle = "font-size: 16px;\nfont-family: PingFang SC;\ncolor: #333333;";

// Two digits each for hours, minutes and seconds: 3725000 ms is 3725 s, shown as 01:02:05.
QString clockText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

LiveCaptureBar::LiveCaptureBar(LiveFrameSource *source, QWidget *parent)
    : QWidget(parent)
    , work(new LiveCapture(source, this))
    , snapshotButton(new QToolButton(this))
    , recordButton(new QToolButton(this))
    , elapsed(new QLabel(this))
    , status(new QLabel(this))
{
    setObjectName(QStringLiteral("liveCaptureBar"));
    snapshotButton->setObjectName(QStringLiteral("snapshot"));
    recordButton->setObjectName(QStringLiteral("record"));
    elapsed->setObjectName(QStringLiteral("recordElapsed"));
    status->setObjectName(QStringLiteral("liveStatus"));
    for (QToolButton *button : {snapshotButton, recordButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setStyleSheet(QString::fromLatin1(ToolStyle));
    }
    elapsed->setStyleSheet(QString::fromLatin1(LabelStyle));
    status->setStyleSheet(QString::fromLatin1(LabelStyle));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(25, 0, 0, 0);
    layout->setSpacing(35);
    layout->addWidget(snapshotButton);
    layout->addWidget(recordButton);
    layout->addWidget(elapsed);
    layout->addWidget(status, 1);

    // Two ticks a second keep the shown seconds at most half a second behind the recording clock.
    tick.setInterval(500);
    connect(&tick, &QTimer::timeout, this, &LiveCaptureBar::showElapsed);
    connect(snapshotButton, &QToolButton::clicked, this, &LiveCaptureBar::takeSnapshot);
    connect(recordButton, &QToolButton::clicked, this, &LiveCaptureBar::toggleRecording);
    // The hint is written through retranslate, so it is translated again on a language change
    // while noFrameHint stays set.
    connect(work, &LiveCapture::noFrames, this, [this]() {
        noFrameHint = true;
        retranslate();
    });
    // A resumed picture clears the status whatever it held, a saved-path message included.
    connect(work, &LiveCapture::framesFlowing, this, [this]() {
        noFrameHint = false;
        status->clear();
    });
    connect(source, &LiveFrameSource::started, this, [this]() {
        noFrameHint = false;
        status->clear();
    });
    // LiveCapture connected to the source in its own constructor, before these connects, so its
    // handlers run first: hasFrame is already true here on a frame and already false on lost.
    connect(source, &LiveFrameSource::frameArrived, this, &LiveCaptureBar::updateButtons);
    // The status is left alone, so the reason written by the recordingStopped handler, which
    // onLost emits before this runs, stays visible.
    connect(source, &LiveFrameSource::lost, this, [this]() {
        noFrameHint = false;
        updateButtons();
    });
    connect(work, &LiveCapture::recordingStarted, this, [this](const QString &) {
        tick.start();
        // Shown at once so the label isn't empty until the first tick; retranslate switches the
        // button to its stop text.
        showElapsed();
        retranslate();
    });
    connect(work, &LiveCapture::recordingStopped, this, [this](const QString &path, const QString &reason) {
        tick.stop();
        elapsed->clear();
        retranslate();
        // The reason comes first and the saved path follows after a space; a file that failed to
        // open gives a reason and no path.
        QString text = reason;
        if (!path.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral(" "))
                + tr("录像已保存：%1").arg(QDir::toNativeSeparators(path));
        status->setText(text);
    });
    retranslate();
}

QString LiveCaptureBar::targetFolder()
{
    const QString folder = currentFolderPath();
    return folder.isEmpty() ? albumFolderPath() : folder;
}

void LiveCaptureBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LiveCaptureBar::retranslate()
{
    snapshotButton->setText(tr("快照"));
    snapshotButton->setToolTip(tr("将当前画面保存为 PNG，放入相册文件夹"));
    recordButton->setText(work->isRecording() ? tr("停止录制") : tr("录制"));
    recordButton->setToolTip(tr("将画面录制为 MJPEG AVI，放入相册文件夹"));
    // Only sets the hint; with noFrameHint clear, the status label keeps whatever it shows.
    if (noFrameHint)
        status->setText(tr("3 秒内没有收到相机画面。请检查：相机是否被其他程序占用（设备忙），"
                           "以及当前用户是否有权限读取 /dev/video*（例如是否属于 video 组）。"));
    updateButtons();
}

void LiveCaptureBar::updateButtons()
{
    snapshotButton->setEnabled(work->hasFrame());
    // Record stays enabled while recording, so it can always be stopped, even after frames stopped
    // or the source was lost.
    recordButton->setEnabled(work->isRecording() || work->hasFrame());
}

void LiveCaptureBar::takeSnapshot()
{
    QString error;
    const QString path = work->snapshot(targetFolder(), &error);
    status->setText(path.isEmpty() ? error : tr("快照已保存：%1").arg(QDir::toNativeSeparators(path)));
}

void LiveCaptureBar::toggleRecording()
{
    if (work->isRecording()) {
        // The saved path reaches the status through the recordingStopped handler, and a successful
        // start through recordingStarted; only a start failure writes the status here.
        work->stopRecording();
        return;
    }
    QString error;
    if (!work->startRecording(targetFolder(), &error))
        status->setText(error);
}

void LiveCaptureBar::showElapsed()
{
    elapsed->setText(tr("录制中 %1").arg(clockText(work->recordingElapsedMs())));
}
