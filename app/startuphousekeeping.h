#ifndef STARTUPHOUSEKEEPING_H
#define STARTUPHOUSEKEEPING_H

#include "velkcore_global.h"

class QWidget;

// What a start cleans up after an earlier run that was killed: temporary
// files left by writers in the folders no listing shows, and the files a
// cut left in both folders, which the user is told about.
class VELKCORE_EXPORT StartupHousekeeping
{
public:
    // Off the GUI thread; returns at once.
    static void removeStaleTemporaryFiles();
    // A box over page that lists the interrupted cuts, if there were any.
    static void reportInterruptedCuts(QWidget *page);
};

#endif // STARTUPHOUSEKEEPING_H
