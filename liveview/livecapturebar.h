#ifndef LIVECAPTUREBAR_H
#define LIVECAPTUREBAR_H

#include "velkcore_global.h"

#include <QTimer>
#include <QWidget>

class LiveCapture;
class LiveFrameSource;
class QLabel;
class QToolButton;

// The live view's tool bar: "Snapshot", "Record" with the time recorded,
// and what to check when no picture comes. Files go to the album folder of
// the settings.
class VELKCORE_EXPORT LiveCaptureBar : public QWidget
{
    Q_OBJECT

public:
    explicit LiveCaptureBar(LiveFrameSource *source, QWidget *parent = nullptr);

    LiveCapture *capture() const { return work; }
    // The folder snapshots and recordings go to: the settings' album folder.
    static QString targetFolder();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void takeSnapshot();
    void toggleRecording();
    void showElapsed();
    void updateButtons();

    LiveCapture *work;
    QToolButton *snapshotButton;
    QToolButton *recordButton;
    QLabel *elapsed;
    QLabel *status;
    QTimer tick;
    bool noFrameHint = false;
};

#endif // LIVECAPTUREBAR_H
