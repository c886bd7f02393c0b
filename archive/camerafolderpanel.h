#ifndef CAMERAFOLDERPANEL_H
#define CAMERAFOLDERPANEL_H

#include "velkcore_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QWidget;
class WaitingBox;
class ZanFolderBtnTree;

// The cameras under "VELK Thermal Camera": one group per camera volume in
// the folder tree, group i listing dcimPath(i). A scan rebuilds the groups
// from nothing and selects the first, which lists it.
class VELKCORE_EXPORT CameraFolderPanel : public QObject
{
    Q_OBJECT

public:
    CameraFolderPanel(ZanFolderBtnTree *tree, QAbstractButton *refresh, QObject *parent = nullptr);

    // Scans the mounted volumes behind waiting boxes. The waits turn the
    // event loop: a scan asked for meanwhile (a device notice) runs once
    // this one is done, never inside it.
    void scan();

    QStringList dcimPaths() const { return paths; }
    // The DCIM folder of group, without a trailing slash; empty when the
    // group is gone (a click that raced a scan).
    QString dcimPath(int group) const { return paths.value(group); }
    // The camera folder whose button is widget, with a trailing slash.
    QString folderOf(const QWidget *widget) const;

signals:
    // The scan begins, before its first wait.
    void scanStarting();
    // The old groups are gone: nothing of them may stay listed.
    void groupsCleared();

private:
    void scanOnce();
    WaitingBox *showBox() const;

    ZanFolderBtnTree *tree;
    QAbstractButton *refresh;
    // Invariant: one entry per group of the tree, in group order.
    QStringList paths;
    bool running = false;
    bool again = false;
};

#endif // CAMERAFOLDERPANEL_H
