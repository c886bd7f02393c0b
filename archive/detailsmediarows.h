#ifndef DETAILSMEDIAROWS_H
#define DETAILSMEDIAROWS_H

#include "filedetails.h"
#include "velkcore_global.h"

#include <QWidget>

class DynamicLabel;
class VoiceNoteControl;

// The details panel's rows for the QR text (the asset tag) and the voice
// note (the one VoiceNoteControl: its length, play and "Export voice note").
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

    DynamicLabel *qrName;
    DynamicLabel *qrValue;
    DynamicLabel *voiceName;
    VoiceNoteControl *voiceNote;
};

#endif // DETAILSMEDIAROWS_H
