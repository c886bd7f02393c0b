#ifndef SETUPAPPLIER_H
#define SETUPAPPLIER_H

#include "imageanalysisk52_global.h"
#include "applyhistory.h"
#include "picturestate.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Copies chosen parts of one picture's set-up onto other pictures: the
// same parameters, measurements, scale and so on on every picture of a
// round, so that their numbers compare and the asset history finds the
// same labels each visit. Each target's stored set-up is replaced part by
// part and saved as the page saves it; the finding's texts stay the
// target's own. Every apply is kept in ApplyHistory for one undo.
// Uses no widget: the page runs it off the GUI thread.
class IMAGEANALYSISK52_EXPORT SetupApplier
{
public:
    enum Part {
        ObjectParametersPart,
        MeasurementsPart, // with their own parameters, labels, differences and alarms
        ScalePart,
        IsothermsPart,
        PalettePart,
        BuildingPart,
        AnnotationsPart
    };
    static QList<Part> allParts();
    static QString partName(Part part); // "objectParameters", ... (stable: the command line's)
    static bool partFromName(const QString &name, Part *part);
    static QString partText(Part part); // translated, for people

    enum Status {
        Applied,
        IsSource,         // the source itself (or a copy of it: same content)
        NotReadable,      // cannot be opened or read
        NotAPicture,      // holds no infrared frame
        SetupNotReadable, // its stored set-up is damaged: left alone
        NotSaved          // the new set-up could not be written
    };
    static QString statusName(Status status); // "ok", "source", ... (the command line's)
    static QString statusText(Status status); // translated

    struct Outcome
    {
        QString file;
        Status status = Applied;
        QList<Part> applied;
        // Measurements of the source that hold no pixel on this picture's
        // frame, and so were left out.
        QStringList dropped;
    };

    SetupApplier() = default;
    SetupApplier(const PictureState &source, const QString &sourceKey, const QList<Part> &parts);
    // Reads a picture's stored set-up as the source. False with a reason
    // when the file or its set-up cannot be read.
    bool setSourceFile(const QString &file, QString *error);
    void setParts(const QList<Part> &parts) { chosen = parts; }
    const QList<Part> &parts() const { return chosen; }
    const PictureState &source() const { return sourceState; }

    // target with the chosen parts of the source; measurements that hold
    // no pixel of a frame of frameSize are left out and named in dropped.
    PictureState merged(const PictureState &target, const QSize &frameSize, QStringList *dropped = nullptr) const;

    // One picture; when its stored set-up changes, *before gets what it was.
    Outcome applyTo(const QString &file, ApplyHistory::Entry *before, bool *changed) const;

    // Every file in order, calling progress(done) after each. A set cancel
    // stops before the next file; what was applied stays and is kept for
    // undo as one apply. *recorded is false when the undo could not be kept.
    QList<Outcome> run(const QStringList &files, const std::atomic_bool *cancel = nullptr,
                       const std::function<void(int)> &progress = nullptr, bool *recorded = nullptr) const;

private:
    PictureState sourceState;
    QString sourceKey;
    QList<Part> chosen = allParts();
};

#endif // SETUPAPPLIER_H
