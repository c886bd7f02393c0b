#include "showinfilemanager.h"

#include <QCoreApplication>
#include <QProcess>

QString ShowInFileManager::open(const QString &folder)
{
    QString nativePath = folder;
    nativePath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Explorer reads its own command line: the quoted path goes as it is.
    QProcess explorer;
    explorer.setProgram(QStringLiteral("explorer"));
    explorer.setNativeArguments(QStringLiteral("/n,\"%1\"").arg(nativePath));
    if (explorer.startDetached())
        return QString();
    return QCoreApplication::translate("ImageSys", "由于找不到explorer.exe,无法执行打开文件夹所在位置功能。");
}
