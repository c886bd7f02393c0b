/*
 * Keeps one button per album subfolder in a vertical layout on the area widget, in the button
 * group the host passes in. build adds buttons above the layout's trailing stretch and gives each
 * the group's size before it joins as its id. clear takes every button out of the group and the
 * layout and schedules its deletion. The lookups walk the group's current buttons, so they see
 * only buttons not yet cleared.
 */
#include "pcfolderlist.h"

#include "folderbutton.h"
#include "folderbuttonstyle.h"

#include <QButtonGroup>
#include <QDir>
#include <QVBoxLayout>

PcFolderList::PcFolderList(QWidget *area, QButtonGroup *buttons, QObject *parent)
    : QObject(parent)
    , area(area)
    , buttons(buttons)
    , layout(new QVBoxLayout(area))
{
    layout->setContentsMargins(Margin, Top, Margin, 0);
    layout->setSpacing(Spacing);
    // The stretch stays last, so buttons inserted before it pack at the top.
    layout->addStretch(1);
}

void PcFolderList::build(const QString &album)
{
    // An unset album folder must not list the working directory.
    if (album.isEmpty())
        return;
    const QDir dir(album);
    if (!dir.exists())
        return;
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        auto *button = new FolderButton(area);
        connect(button, &FolderButton::on_trig, this, &PcFolderList::folderAction);
        // The object name stays for the host and the folder menu's signal;
        // the folder itself is the button's folderName().
        button->setObjectName(QStringLiteral("DataBaSe") + name);
        button->setFolderName(name);
        button->setToolTip(name);
        button->setStyleSheet(QString::fromLatin1(FolderButtonStyle::Folder));
        // A long name is painted elided; it must not widen the area.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setFixedHeight(ButtonHeight);
        // count() - 1 is the stretch's index, so each new button goes just above it, after the
        // ones already added.
        layout->insertWidget(layout->count() - 1, button);
        button->show();
        // The id is the group's size before this button joins: into an empty group the ids run 0,
        // 1, 2, and a second build without clear continues the count.
        buttons->addButton(button, buttons->buttons().size());
    }
    if (!names.isEmpty())
        area->setMinimumHeight((ButtonHeight + Spacing) * buttons->buttons().size() + Top);
}

void PcFolderList::clear()
{
    // The list is fetched again on each pass because removeButton shrinks it, so the loop never
    // walks a list it is changing.
    while (!buttons->buttons().isEmpty()) {
        QAbstractButton *button = buttons->buttons().first();
        buttons->removeButton(button);
        layout->removeWidget(button);
        button->close();
        // deleteLater leaves the deletion to the event loop, so a button whose signal is still
        // being handled is not destroyed under it.
        button->deleteLater();
    }
}

void PcFolderList::uncheckAll()
{
    for (QAbstractButton *button : buttons->buttons()) {
        // Turning checkability off as well keeps a click from checking a button again; check()
        // turns it back on for just one button.
        button->setCheckable(false);
        button->setChecked(false);
    }
    area->update();
}

void PcFolderList::check(QAbstractButton *button)
{
    button->setCheckable(true);
    button->setChecked(true);
}

FolderButton *PcFolderList::buttonFor(const QString &folderName) const
{
    for (QAbstractButton *button : buttons->buttons()) {
        auto *folder = qobject_cast<FolderButton *>(button);
        if (folder && folder->folderName() == folderName)
            return folder;
    }
    return nullptr;
}

FolderButton *PcFolderList::buttonNamed(const QString &objectName) const
{
    for (QAbstractButton *button : buttons->buttons()) {
        if (button->objectName() == objectName)
            return qobject_cast<FolderButton *>(button);
    }
    return nullptr;
}

QString PcFolderList::folderOf(const QWidget *widget) const
{
    auto *button = qobject_cast<const FolderButton *>(widget);
    // Only buttons still in this list's group count. A null widget, or a FolderButton from
    // anywhere else, gives an empty name; contains needs the pointer without const.
    if (!button || !buttons->buttons().contains(const_cast<FolderButton *>(button)))
        return QString();
    return button->folderName();
}
