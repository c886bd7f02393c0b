#ifndef VOICENOTEPLAYER_H
#define VOICENOTEPLAYER_H

#include "camerafilereader.h"
#include "imageanalysisk52_global.h"

#include <QAudioFormat>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAudioOutput;
class QIODevice;

// Plays a picture's voice note through Qt Multimedia, its samples streamed
// from the picture file: a note of any length costs no more memory than a
// short one. A note that cannot be played says why: damaged, of an unknown
// format or encoding, or no audio output on this computer.
class IMAGEANALYSISK52_EXPORT VoiceNotePlayer : public QObject
{
    Q_OBJECT

public:
    explicit VoiceNotePlayer(QObject *parent = nullptr);
    ~VoiceNotePlayer() override;

    // Why note (read by its head) cannot be played here, in the user's
    // language; empty when it can.
    static QString cannotPlayReason(const SoundNote &note);
    // Whether the system offers an audio output; tests may answer instead.
    static bool hasAudioOutput();
    static void setAudioOutputCheck(std::function<bool()> check);
    // The samples of note in the picture at picturePath as an open device,
    // and their format; null, with the reason, when they cannot be read.
    static std::unique_ptr<QIODevice> openSamples(const QString &picturePath, const SoundNote &note,
                                                  QAudioFormat *format, QString *why);

    // Starts playing; false, with the reason, when it cannot.
    bool play(const QString &picturePath, const SoundNote &note, QString *why);
    void stop();
    bool isPlaying() const;
    // How far it has played; 0 when stopped.
    qint64 positionMs() const;

signals:
    void playingChanged(bool playing);
    void positionChanged(qint64 ms);
    // The sound system gave up after play() had started; why says so.
    void playFailed(const QString &why);

private:
    void stateChanged();

    QAudioOutput *output = nullptr;
    std::unique_ptr<QIODevice> samples;
    bool playing = false;
};

#endif // VOICENOTEPLAYER_H
