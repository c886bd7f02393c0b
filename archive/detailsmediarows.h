#ifndef DETAILSMEDIAROWS_H
#define DETAILSMEDIAROWS_H

#include "filedetails.h"
#include "velkcore_global.h"

#include <QWidget>

class DynamicLabel;
class QToolButton;
class VoiceNotePlayer;

// The details panel's rows for the QR text (the asset tag) and the voice
// note: its length, a play button and "Export voice note". The note's bytes
// are read from the file when a button is pressed, never kept.
class VELKCORE_EXPORT DetailsMediaRows : public QWidget
{
    Q_OBJECT

public:
    explicit DetailsMediaRows(QWidget *parent = nullptr);

    void showDetails(const FileDetails &details, const QString &path);
    void clear();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showValues();
    void playOrStop();
    void exportNote();
    SoundNote readNote() const;

    DynamicLabel *qrName;
    DynamicLabel *qrValue;
    DynamicLabel *voiceName;
    DynamicLabel *voiceValue;
    QToolButton *playButton;
    QToolButton *exportButton;
    VoiceNotePlayer *player;
    FileDetails shown;
    QString shownPath;
};

#endif // DETAILSMEDIAROWS_H
