#ifndef VOICENOTEPLAYER_H
#define VOICENOTEPLAYER_H

#include "camerafilereader.h"
#include "imageanalysisk52_global.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMediaPlayer;
class QTemporaryFile;

// Plays a picture's voice note through Qt Multimedia, from a temporary
// ".wav" copy of its bytes; the archive's details panel and the analysis
// page both play through it. A note that cannot be played says why:
// damaged, of an unknown format, or no audio output on this computer.
class IMAGEANALYSISK52_EXPORT VoiceNotePlayer : public QObject
{
    Q_OBJECT

public:
    explicit VoiceNotePlayer(QObject *parent = nullptr);
    ~VoiceNotePlayer() override;

    // Why note cannot be played here, in the user's language; empty when it can.
    static QString cannotPlayReason(const SoundNote &note);
    static QString cannotPlayReason(SoundNote::State state, bool isWave, qint64 declaredLength = 0,
                                    qint64 blockLength = 0);
    // Whether the system offers an audio output; tests may answer instead.
    static bool hasAudioOutput();
    static void setAudioOutputCheck(std::function<bool()> check);

    // Starts playing; false, with the reason, when it cannot.
    bool play(const SoundNote &note, QString *why);
    void stop();
    bool isPlaying() const;
    // The file the player was given (for tests); empty when none.
    QString mediaFile() const;

signals:
    void playingChanged(bool playing);
    // The multimedia back end gave up after play() had started; why says so.
    void playFailed(const QString &why);

private:
    QMediaPlayer *player = nullptr;
    std::unique_ptr<QTemporaryFile> file;
};

#endif // VOICENOTEPLAYER_H
