#ifndef SIDETABSTYLE_H
#define SIDETABSTYLE_H

#include "imageanalysisk52_global.h"

#include <QProxyStyle>

class QTabWidget;

// The analysis page's side panels as a column of tabs on the panel's left
// edge, their titles written across as in a list: a row of tabs above the
// panel cannot hold eight titles in German or French, and titles turned on
// their side are hard to read. The pages keep their width beside the column.
class IMAGEANALYSISK52_EXPORT SideTabStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Moves tabs' bar to the left edge and lets the tab widget grow by the
    // bar's width (which follows the titles' language) beyond pageWidth.
    static void install(QTabWidget *tabs, int pageWidth);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SideTabStyle(QTabWidget *tabs, int pageWidth);
    void fitWidth();

    QTabWidget *tabs;
    int pageWidth;
};

#endif // SIDETABSTYLE_H
