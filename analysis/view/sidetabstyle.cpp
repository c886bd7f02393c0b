#include "sidetabstyle.h"

#include <QEvent>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace {

bool onSide(const QStyleOption *option)
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    return tab && (tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::TriangularWest);
}

// The same tab as if it stood in a bar above the page: its text runs across.
QStyleOptionTab upright(const QStyleOption *option)
{
    QStyleOptionTab tab(*qstyleoption_cast<const QStyleOptionTab *>(option));
    tab.shape = tab.shape == QTabBar::TriangularWest ? QTabBar::TriangularNorth : QTabBar::RoundedNorth;
    return tab;
}

} // namespace

SideTabStyle::SideTabStyle(QTabWidget *tabs, int pageWidth)
    : tabs(tabs)
    , pageWidth(pageWidth)
{
    setParent(tabs);
}

void SideTabStyle::install(QTabWidget *tabs, int pageWidth)
{
    auto *style = new SideTabStyle(tabs, pageWidth);
    tabs->setTabPosition(QTabWidget::West);
    // Whole titles only: the column is as wide as the widest.
    tabs->setElideMode(Qt::ElideNone);
    tabs->tabBar()->setStyle(style);
    tabs->installEventFilter(style);
    style->fitWidth();
}

QSize SideTabStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // The bar measures a side tab as text on its side; it lies across.
    if (type == CT_TabBarTab && onSide(option))
        result.transpose();
    return result;
}

void SideTabStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element == CE_TabBarTabLabel && onSide(option)) {
        const QStyleOptionTab tab = upright(option);
        QProxyStyle::drawControl(element, &tab, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QRect SideTabStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element == SE_TabBarTabText && onSide(option)) {
        const QStyleOptionTab tab = upright(option);
        return QProxyStyle::subElementRect(element, &tab, widget);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

bool SideTabStyle::eventFilter(QObject *watched, QEvent *event)
{
    // A new title (another language, another tab) changes the bar's width.
    if (watched == tabs && event->type() == QEvent::LayoutRequest)
        fitWidth();
    return QProxyStyle::eventFilter(watched, event);
}

void SideTabStyle::fitWidth()
{
    const int width = pageWidth + tabs->tabBar()->sizeHint().width();
    if (tabs->maximumWidth() != width)
        tabs->setMaximumWidth(width);
}
