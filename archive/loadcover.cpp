/*
 * over() shows a focused WaitingBox over the main window, or over the page's own window if there
 * is none. wait() delays through the box, and destroying the cover closes it.
 */
#include "loadcover.h"

#include "findmainwindow.h"
#include "waitingbox.h"

#include <QMainWindow>

std::unique_ptr<ThumbnailListLoader::Cover> LoadCover::over(QWidget *page)
{
    QWidget *host = findMainWindow();
    if (!host)
        host = page->window();
    auto *box = new WaitingBox(host);
    box->raise();
    box->show();
    box->setFocus(Qt::OtherFocusReason);
    return std::unique_ptr<ThumbnailListLoader::Cover>(new LoadCover(box));
}

LoadCover::~LoadCover()
{
    box->close();
}

void LoadCover::wait(int ms)
{
    box->delay(ms);
}
