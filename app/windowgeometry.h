#ifndef WINDOWGEOMETRY_H
#define WINDOWGEOMETRY_H

#include "velkcore_global.h"

#include <QRect>

class QWidget;

// Where the main window opens: as it was when it was last closed, or the
// first time at its designed size, shrunk to fit the screen (a 1366 x 768
// laptop has less room than the design's 1280 x 800). Kept in the settings
// file's group "window", apart from the program's own settings.
class VELKCORE_EXPORT WindowGeometry
{
public:
    // Room kept for the title bar, whose height is unknown before the
    // window is shown.
    static constexpr int TitleBarAllowance = 40;

    // The client rectangle of a first opening: the designed size bounded
    // by the available area less the title bar, centred in it.
    static QRect firstPlacement(const QSize &designed, const QRect &available);

    // Before the first show: the stored geometry, else the first placement
    // on the window's screen.
    static void restore(QWidget *window);
    // On close: remembers size, place and the maximised state.
    static void save(const QWidget *window);
};

#endif // WINDOWGEOMETRY_H
