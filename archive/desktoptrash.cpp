#include "desktoptrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString DesktopTrash::trashFolder()
{
#ifdef Q_OS_WIN
    return QString();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trash");
#endif
}

bool DesktopTrash::moveToTrash(const QString &path, QString *error)
{
#ifndef Q_OS_WIN
    // Qt falls back to a trash below the working folder when the home trash
    // is missing; make it so that the file lands where the desktop looks.
    const QString trash = trashFolder();
    QDir().mkpath(trash + QStringLiteral("/files"));
    QDir().mkpath(trash + QStringLiteral("/info"));
#endif
    QFile file(path);
    if (file.moveToTrash())
        return true;
    if (error)
        *error = file.errorString().isEmpty()
            ? QCoreApplication::translate("DesktopTrash", "无法移到回收站")
            : file.errorString();
    return false;
}
