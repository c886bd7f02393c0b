/*
 * Rebuilds the camera groups of a folder tree from the mounted volumes, behind waiting boxes that
 * turn the event loop. scan serialises requests with the running and again flags; scanOnce clears
 * the paths and tree, emits the signals, then adds one group and one path per camera volume.
 * folderOf and dcimPath map a button or group index back to a path.
 */
#include "camerafolderpanel.h"

#include "camerascanner.h"
#include "findmainwindow.h"
#include "foldergroupinfo.h"
#include "programsettings.h"
#include "waitingbox.h"
#include "zanfolderbtnitem.h"
#include "zanfolderbtntree.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>

CameraFolderPanel::CameraFolderPanel(ZanFolderBtnTree *tree, QAbstractButton *refresh, QObject *parent)
    : QObject(parent)
    , tree(tree)
    , refresh(refresh)
{
}

// Finds the group whose button group holds widget and returns that group's path; non-buttons and
// unknown buttons give an empty string.
QString CameraFolderPanel::folderOf(const QWidget *widget) const
{
    auto *button = qobject_cast<const QAbstractButton *>(widget);
    for (int group = 0; button && group < tree->count(); ++group) {
        const ZanFolderBtnItem *item = tree->itemAt(group);
        // The index check keeps a tree briefly out of step with paths from reading past its end.
        if (item && item->buttonGroup()->buttons().contains(const_cast<QAbstractButton *>(button))
            && group < paths.size())
            return paths.at(group) + QLatin1Char('/');
    }
    return QString();
}

void CameraFolderPanel::scan()
{
    // A call that arrives during a wait only sets again; the running loop repeats the scan once it
    // is done.
    if (running) {
        again = true;
        return;
    }
    running = true;
    do {
        again = false;
        scanOnce();
    } while (again);
    running = false;
}

WaitingBox *CameraFolderPanel::showBox() const
{
    QWidget *host = findMainWindow();
    if (!host)
        host = tree->window();
    // Placed over the main window, or over the tree's window when there is none.
    auto *box = new WaitingBox(host);
    // The scan's boxes leave the keyboard focus where it is.
    box->show();
    box->raise();
    return box;
}

void CameraFolderPanel::scanOnce()
{
    refresh->setEnabled(false);
    WaitingBox *box = showBox();
    // paths is cleared before the first wait, so any click handled during it gets an empty
    // dcimPath.
    paths.clear();
    emit scanStarting();
    box->delay(2000);
    box->close();

    tree->clearGroups();
    emit groupsCleared();

    const QString copyFolder = ProgramSettings::settingsFolderPath();
    // The settings folder exists once settings were written; the copy must
    // not fail just because that has not happened yet.
    QDir().mkpath(copyFolder);
    // Every volume is read here, between the waits, never inside one.
    const QVector<CameraScanner::Volume> volumes =
        CameraScanner(copyFolder + QStringLiteral("/sys.ini"), parent()).scanMountedVolumes();
    for (const CameraScanner::Volume &volume : volumes) {
        if (volume.isCamera()) {
            WaitingBox *groupBox = showBox();
            FolderGroupInfo info;
            // The title is the camera type followed by the volume root in brackets.
            info.title = QStringLiteral("%1(%2)").arg(volume.cameraType, volume.root);
            info.folderNames << QStringLiteral("ALL Photos");
            tree->addGroup(info);
            // Appended right after addGroup, so paths stays in the same order as the groups.
            paths.append(volume.dcimPath);
            groupBox->delay(200);
            groupBox->close();
        } else {
            QMessageBox message;
            message.setWindowTitle(QCoreApplication::translate("ImageSys", "相机断开连接"));
            message.setText(QCoreApplication::translate("ImageSys", "设备已失去连接!"));
            message.setInformativeText(
                QCoreApplication::translate("ImageSys", "请拔下USB数据线，重新连接并重新启动软件。"));
            message.setStandardButtons(QMessageBox::Yes);
            message.exec();
        }
    }

    // Selecting the first group is what makes the list show that camera's folder.
    if (!tree->isEmpty())
        tree->selectGroup(0);
    refresh->setEnabled(true);
}
