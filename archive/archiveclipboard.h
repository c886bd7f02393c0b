#ifndef ARCHIVECLIPBOARD_H
#define ARCHIVECLIPBOARD_H

#include "velkcore_global.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The archive page's clipboard: the paths the last copy or cut took, the
// mode (PasteTask's codes: 0 none, 1 copy, 2 cut) and whether a paste is
// offered. No widgets: the page shows the state.
class VELKCORE_EXPORT ArchiveClipboard
{
public:
    // Takes paths in mode; false (mode unchanged, nothing offered) when the
    // last path is empty, as an item without a file gives.
    bool take(const QStringList &paths, qint8 mode);
    // After a paste: the paths go, the mode stays for the record.
    void pasted();
    // After a delete or a failed paste: nothing is kept (the offer is the
    // caller's to withdraw).
    void drop();
    // Selecting anything anew withdraws the paste from the menu.
    void withdrawOffer() { offered = false; }

    QStringList paths() const { return taken; }
    qint8 mode() const { return takenMode; }
    bool offersPaste() const { return offered; }

private:
    QStringList taken;
    qint8 takenMode = 0;
    bool offered = false;
};

#endif // ARCHIVECLIPBOARD_H
