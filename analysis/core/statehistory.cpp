/*
 * Snapshots sit in one list with a cursor: record drops every step after the cursor, appends, and
 * trims the oldest beyond MaxSteps, while undo and redo only move the cursor.
 */
#include "statehistory.h"

void StateHistory::reset(const PictureState &state)
{
    steps = {state};
    position = 0;
}

void StateHistory::record(const PictureState &state)
{
    if (state == steps.at(position))
        return;
    while (steps.size() > position + 1)
        steps.removeLast();
    steps << state;
    // Dropping the first step shifts every index down, so position is recomputed from the size
    // below rather than incremented.
    if (steps.size() > MaxSteps)
        steps.removeFirst();
    position = steps.size() - 1;
}

const PictureState &StateHistory::undo()
{
    if (canUndo())
        --position;
    return steps.at(position);
}

const PictureState &StateHistory::redo()
{
    if (canRedo())
        ++position;
    return steps.at(position);
}
