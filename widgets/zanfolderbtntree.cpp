/*
 * Stacks ZanFolderBtnItem groups by absolute geometry inside a scroll area's content widget.
 * totalHeight holds the sum of their heights and is set as the content's minimum height, so the
 * area scrolls. Each group's id equals its index in items, because groupCount grows with every
 * append and resets in clearGroups. delUnfoldChang and delClickSolt rely on this to index items. A
 * fold change shifts the groups below it, and a folder click clears every other group's selection
 * before renderZanFolderBtnInfo reports it.
 */
#include "zanfolderbtntree.h"

#include "zanfolderbtnitem.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScrollArea>
#include <QVBoxLayout>

ZanFolderBtnTree::ZanFolderBtnTree(QWidget *parent)
    : QWidget(parent)
    , groupCount(0)
    , totalHeight(0)
{
    mAreaVLayout = new QVBoxLayout(this);
    mAreaVLayout->setObjectName(QStringLiteral("mAreaVLayout"));
    mAreaVLayout->setSpacing(0);
    mAreaVLayout->setContentsMargins(0, 0, 0, 0);
    mScrollArea = new QScrollArea(this);
    mScrollArea->setObjectName(QStringLiteral("mScrollArea"));
    mScrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    mScrollArea->setWidget(scrollAreaWidgetContents);
    mAreaVLayout->addWidget(mScrollArea);
}

void ZanFolderBtnTree::addGroup(const FolderGroupInfo &info)
{
    auto *item = new ZanFolderBtnItem(groupCount, scrollAreaWidgetContents);
    ++groupCount;

    // The width is taken at add time; a later resizeEvent restacks the groups at the new width.
    const int w = mScrollArea->width();
    const int h = item->setGroupInfo(w, info.title, info.folderNames);
    // Each group is placed under those added so far. Two folded groups land at y 0 and 42, leaving
    // totalHeight at 84.
    item->setGeometry(0, totalHeight, w, h);
    item->show();

    items.append(item);
    groups.append(item->buttonGroup());

    totalHeight += h;
    scrollAreaWidgetContents->setMinimumHeight(totalHeight);

    connect(item, &ZanFolderBtnItem::unfoldChang, this, &ZanFolderBtnTree::delUnfoldChang);
    connect(item, &ZanFolderBtnItem::zanFolderBtnClicked, this, &ZanFolderBtnTree::delClickSolt);
}

void ZanFolderBtnTree::clearGroups()
{
    for (ZanFolderBtnItem *item : qAsConst(items)) {
        item->close();
        // deleteLater defers destruction to the event loop, so the lists can be cleared even while
        // an item's own signal is being handled.
        item->deleteLater();
    }
    items.clear();
    groups.clear();
    groupCount = 0;
    totalHeight = 0;
    scrollAreaWidgetContents->setMinimumHeight(0);
}

void ZanFolderBtnTree::uncheckAll()
{
    for (ZanFolderBtnItem *item : qAsConst(items))
        item->deselect();
}

void ZanFolderBtnTree::selectGroup(int index)
{
    // Out-of-range indexes are ignored rather than crashing.
    if (index < 0 || index >= items.size())
        return;
    uncheckAll();
    // unfold emits unfoldChang, so the later groups have already moved down when the first folder
    // is checked.
    items.at(index)->unfold();
    QAbstractButton *first = groups.at(index)->button(0);
    // A group without folders has nothing to select or report.
    if (!first)
        return;
    ZanFolderBtnItem::checkFolderButton(first);
    // Reports folder 0 of the group directly; the item's click signal plays no part.
    emit renderZanFolderBtnInfo(index, 0);
}

void ZanFolderBtnTree::delUnfoldChang(int groupId, bool isUnfolded)
{
    if (groupId < 0 || groupId >= items.size())
        return;
    // Unfolding group 1 with three folders moves groups 2 onward down by 118 and adds 118 to
    // totalHeight. Folding subtracts the same amount.
    int d = items.at(groupId)->btnAreaHeight();
    if (!isUnfolded)
        d = -d;
    for (int i = groupId + 1; i < items.size(); ++i) {
        ZanFolderBtnItem *item = items.at(i);
        item->move(item->pos() + QPoint(0, d));
    }
    totalHeight += d;
    scrollAreaWidgetContents->setMinimumHeight(totalHeight);
}

void ZanFolderBtnTree::delClickSolt(int groupId, int btnId)
{
    for (int i = 0; i < items.size(); ++i) {
        // The clicked group's own exclusive button group has already dropped its previous
        // selection.
        if (i != groupId)
            items.at(i)->deselect();
    }
    emit renderZanFolderBtnInfo(groupId, btnId);
}

void ZanFolderBtnTree::resizeEvent(QResizeEvent *event)
{
    // Restacks the groups from the top using each item's current height, so fold states are kept.
    const int w = mScrollArea->width();
    int y = 0;
    for (ZanFolderBtnItem *item : qAsConst(items)) {
        const int h = item->height();
        item->setGeometry(0, y, w, h);
        y += h;
    }
    QWidget::resizeEvent(event);
}
