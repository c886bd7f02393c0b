/*
 * Keeps the main window's geometry in the settings file under window/geometry and restores it at
 * start. When no stored value is usable, firstPlacement gives a centred first rectangle on the
 * window's screen.
 */
#include "windowgeometry.h"

#include "velkpaths.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {
const char *const GeometryKey = "window/geometry";
}

QRect WindowGeometry::firstPlacement(const QSize &designed, const QRect &available)
{
    // Example: a 1280 x 800 design in a 1366 x 728 area is bounded to 1280 x 688 and centred at
    // top 20. It is then moved down to top 40, which puts its bottom edge on the area's last row,
    // so it stays inside.
    const QSize room(available.width(), qMax(0, available.height() - TitleBarAllowance));
    QRect placed(QPoint(0, 0), designed.boundedTo(room));
    placed.moveCenter(available.center());
    placed.moveTop(qMax(placed.top(), available.top() + TitleBarAllowance));
    return placed;
}

void WindowGeometry::restore(QWidget *window)
{
    QSettings settings(VelkConstants::settingsFilePath(), QSettings::IniFormat);
    const QByteArray stored = settings.value(QLatin1String(GeometryKey)).toByteArray();
    // restoreGeometry moves a window from a screen that is gone, and
    // shrinks it to a smaller one.
    if (!stored.isEmpty() && window->restoreGeometry(stored))
        return;
    // Falls back to the primary screen; with no screen at all, the window keeps its current
    // geometry.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->setGeometry(firstPlacement(window->size(), screen->availableGeometry()));
}

void WindowGeometry::save(const QWidget *window)
{
    QSettings settings(VelkConstants::settingsFilePath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(GeometryKey), window->saveGeometry());
    settings.sync();
}
