/*
 * Holds the archive page's clipboard state: take stores paths and arms a paste, pasted clears
 * paths and offer, drop clears paths and mode.
 */
#include "archiveclipboard.h"

bool ArchiveClipboard::take(const QStringList &paths, qint8 mode)
{
    taken = paths;
    // The paths are stored even when refused; only the mode and the offer keep their old values.
    if (taken.isEmpty() || taken.last().isEmpty())
        return false;
    takenMode = mode;
    offered = true;
    return true;
}

void ArchiveClipboard::pasted()
{
    taken.clear();
    offered = false;
}

void ArchiveClipboard::drop()
{
    taken.clear();
    takenMode = 0;
}
