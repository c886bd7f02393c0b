#ifndef PCFOLDERLIST_H
#define PCFOLDERLIST_H

#include "velkcore_global.h"

#include <QObject>
#include <QString>

class FolderButton;
class QAbstractButton;
class QButtonGroup;
class QVBoxLayout;
class QWidget;

// The album's folders under "我的电脑": one FolderButton per subfolder of
// the album folder, one below the other in a layout on the area widget,
// button id i for the i-th name. Each button knows its folder by
// FolderButton::folderName, never by its object name.
class VELKCORE_EXPORT PcFolderList : public QObject
{
    Q_OBJECT

public:
    // Button geometry in the area: x 20, y 4 + 38 i, 34 high, 20 px off
    // the right edge.
    static constexpr int Margin = 20;
    static constexpr int Top = 4;
    static constexpr int ButtonHeight = 34;
    static constexpr int Spacing = 4;

    PcFolderList(QWidget *area, QButtonGroup *buttons, QObject *parent = nullptr);

    // The subfolders of album, sorted by name; a missing album gives none.
    void build(const QString &album);
    // Removes every button.
    void clear();
    // No button stays checked (a camera folder or another folder is shown).
    void uncheckAll();
    // The one button that shows as chosen.
    void check(QAbstractButton *button);

    FolderButton *buttonFor(const QString &folderName) const;
    FolderButton *buttonNamed(const QString &objectName) const;
    // The folder name of a PC folder button of this list, else empty.
    QString folderOf(const QWidget *widget) const;

signals:
    // A button's menu: its object name and the FolderActionCode.
    void folderAction(QString buttonName, qint8 action);

private:
    QWidget *area;
    QButtonGroup *buttons;
    QVBoxLayout *layout;
};

#endif // PCFOLDERLIST_H
