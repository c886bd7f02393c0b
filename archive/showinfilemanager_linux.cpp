/*
 * Asks the desktop to open the folder's file URL; if openUrl fails, the user is told no file
 * manager was found.
 */
#include "showinfilemanager.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

QString ShowInFileManager::open(const QString &folder)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return QString();
    return QCoreApplication::translate("ImageSys", "由于找不到文件管理器,无法执行打开文件夹所在位置功能。");
}
