/*
 * Moves the pages of a tab widget into scroll areas that scroll only vertically, each keeping its
 * position, title and tooltip, so that a tall page scrolls instead of growing the window.
 */
#include "scrollingtabs.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

void ScrollingTabs::wrapPages(QTabWidget *tabs)
{
    const int current = tabs->currentIndex();
    // Signals are blocked because removing and inserting tabs would otherwise report page changes.
    const QSignalBlocker blocker(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget *page = tabs->widget(i);
        // Pages that are already scroll areas are skipped, so calling this again changes nothing.
        if (qobject_cast<QScrollArea *>(page))
            continue;
        const QString title = tabs->tabText(i);
        const QString tip = tabs->tabToolTip(i);
        // removeTab does not delete the page; it becomes the area's widget below.
        tabs->removeTab(i);
        auto *area = new QScrollArea;
        area->setObjectName(page->objectName().isEmpty() ? QStringLiteral("sideTabScroll")
                                                         : page->objectName() + QStringLiteral("Scroll"));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        // Only height is short on a laptop; the tab keeps the page's width.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidget(page);
        // The area's minimum width is the page's minimum plus a vertical scroll bar, so the page
        // is not narrowed when the bar appears.
        area->setMinimumWidth(page->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
        tabs->insertTab(i, area, title);
        tabs->setTabToolTip(i, tip);
    }
    // The page that was current before is selected again.
    tabs->setCurrentIndex(current);
}
