#ifndef SCROLLINGTABS_H
#define SCROLLINGTABS_H

#include "imageanalysisk52_global.h"

class QTabWidget;

// Side panels keep the height they need; on a short screen their page
// scrolls instead of pushing the window past the screen.
class IMAGEANALYSISK52_EXPORT ScrollingTabs
{
public:
    // Puts every page of tabs that is not yet scrolling into a frameless
    // scroll area; titles, order and the current page stay.
    static void wrapPages(QTabWidget *tabs);
};

#endif // SCROLLINGTABS_H
