#ifndef VOICENOTECONTROL_H
#define VOICENOTECONTROL_H

#include "camerafilereader.h"
#include "imageanalysisk52_global.h"

#include <QWidget>

class DynamicLabel;
class QToolButton;
class VoiceNotePlayer;

// A picture's voice note as the archive's details panel and the analysis
// page both show it: its length (while it plays, how far it is), play/stop
// and "Export voice note". It knows the note by its head only; playing and
// exporting stream it from the picture file. What cannot be played or
// exported says why, in the tool tip before the click and in a box on it.
class IMAGEANALYSISK52_EXPORT VoiceNoteControl : public QWidget
{
    Q_OBJECT

public:
    explicit VoiceNoteControl(QWidget *parent = nullptr);

    // The note of the picture at picturePath, read by its head
    // (CameraFileReader::readSoundNoteHead); stops what is playing.
    void showNote(const QString &picturePath, const SoundNote &note);
    void clear();

    // Why the note cannot be played here; empty when it can.
    QString cannotPlayReason() const;
    // Starts playing; false, after a box with the reason, when it cannot.
    bool play();
    // Writes the note to target as it is stored; false with the reason.
    bool exportTo(const QString &target, QString *why) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showValues();
    void playOrStop();
    void chooseAndExport();

    DynamicLabel *value;
    QToolButton *playButton;
    QToolButton *exportButton;
    VoiceNotePlayer *player;
    QString picturePath;
    SoundNote note;
};

#endif // VOICENOTECONTROL_H
