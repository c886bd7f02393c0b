#ifndef VOICENOTEBAR_H
#define VOICENOTEBAR_H

#include "imageanalysisk52_global.h"
#include "camerafilereader.h"

#include <QWidget>

class QLabel;
class QPushButton;
class VoiceNotePlayer;

// The picture's voice note on the analysis page: its length, a play button
// (VoiceNotePlayer) and an export of the bytes as they are. What cannot be
// played says why: no note, a damaged note, an unknown format, no audio
// output.
class IMAGEANALYSISK52_EXPORT VoiceNoteBar : public QWidget
{
    Q_OBJECT

public:
    VoiceNoteBar(const QString &picturePath, const SoundNote &note, QWidget *parent = nullptr);
    ~VoiceNoteBar() override;

    // Why the note cannot be played here; empty when it can.
    QString cannotPlayReason() const;

    bool play();
    // Writes <name>.wav or <name>.voice.bin into folder; the path written,
    // or empty (why in *why).
    QString exportTo(const QString &folder, QString *why = nullptr) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void chooseAndExport();

    QString picturePath;
    SoundNote note;
    QLabel *length = nullptr;
    QPushButton *playButton = nullptr;
    QPushButton *exportButton = nullptr;
    QLabel *status = nullptr;
    VoiceNotePlayer *player = nullptr;
};

#endif // VOICENOTEBAR_H
