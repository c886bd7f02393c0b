#ifndef STATEHISTORY_H
#define STATEHISTORY_H

#include "imageanalysisk52_global.h"
#include "picturestate.h"

#include <QList>

// The undo history of one picture: whole snapshots of its state, one per
// change. A snapshot is a few kilobytes, so keeping whole states is simpler
// and surer than commands that undo themselves: an undo gives back exactly
// the earlier state, which the page then shows and stores.
class IMAGEANALYSISK52_EXPORT StateHistory
{
public:
    static constexpr int MaxSteps = 200;

    // Starts a fresh history at state.
    void reset(const PictureState &state);
    // After a change: state becomes the current step and the redo steps go.
    // A state equal to the current one is no step.
    void record(const PictureState &state);

    bool canUndo() const { return position > 0; }
    bool canRedo() const { return position + 1 < steps.size(); }
    // The state to go back or forward to (the current one when there is
    // none).
    const PictureState &undo();
    const PictureState &redo();
    const PictureState &current() const { return steps.at(position); }
    int count() const { return steps.size(); }

private:
    QList<PictureState> steps{PictureState()};
    int position = 0;
};

#endif // STATEHISTORY_H
