#include "fileoperations.h"

#include "camerascanner.h"
#include "cameravolumes.h"
#include "desktoptrash.h"
#include "fileidentity.h"
#include "filenamerules.h"
#include "fileoperationsui.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QUuid>

#ifndef Q_OS_WIN
#include <cstdio>
#include <sys/stat.h>
#endif

namespace {

// What stands at path now: a replaced target is a new file, so this
// changes when the replacement happened.
QByteArray entryIdentity(const QString &path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    return QByteArray::number(info.size()) + ':'
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
#else
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
#endif
}

QString folderWithSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The names the folder of path lists, exactly as stored.
QStringList folderEntries(const QString &path)
{
    return QFileInfo(path).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                           | QDir::NoDotAndDotDot);
}

// True when the folder of path lists an entry of exactly its name.
bool listsExactly(const QString &path)
{
    return folderEntries(path).contains(QFileInfo(path).fileName(), Qt::CaseSensitive);
}

// True when the folder of known lists known's name exactly but not other's:
// other finds an entry only because case is ignored. A folder that cannot
// be listed proves nothing.
bool listedWithoutOther(const QString &known, const QString &other)
{
    const QStringList names = folderEntries(known);
    return names.contains(QFileInfo(known).fileName(), Qt::CaseSensitive)
        && !names.contains(QFileInfo(other).fileName(), Qt::CaseSensitive);
}

// True when every folder on the way lists path's parts exactly as spelled.
// A path that is not finds its entry only because case is ignored.
bool spelledAsListed(const QString &path)
{
    QFileInfo entry(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!entry.isRoot() && !entry.fileName().isEmpty()) {
        if (!listsExactly(entry.filePath()))
            return false;
        entry = QFileInfo(entry.path());
    }
    return true;
}

// True when a and b are one entry: the same file to the system, or the
// same path but for case on a file system that ignores it.
bool sameEntry(const QString &a, const QString &b)
{
    if (FileIdentity::sameFile(a, b))
        return true;
    return a.compare(b, Qt::CaseInsensitive) == 0 && FileIdentity::nameTaken(a)
        && FileIdentity::nameTaken(b) && !(spelledAsListed(a) && spelledAsListed(b));
}

// True when renaming from to to changes only the case of the name and to
// finds the entry itself: a file system that ignores case. Where case
// counts, the folder lists an entry of exactly the new name.
bool changesCaseOnly(const QString &from, const QString &to)
{
    if (from == to || from.compare(to, Qt::CaseInsensitive) != 0 || !FileIdentity::nameTaken(to))
        return false;
    // Some FUSE drivers number one file differently under each spelling,
    // so the folder's list decides where the identity does not.
    return FileIdentity::sameFile(from, to) || listedWithoutOther(from, to);
}

} // namespace

FileOperations::FileOperations(FileOperationsUi *ui)
    : ui(ui)
{
}

// ---------------------------------------------------------------- paste

FileOperations::PastePlan FileOperations::planPaste(const QStringList &sources, qint8 mode,
                                                    const QString &targetFolder) const
{
    PastePlan plan;
    plan.mode = mode;
    const QString folder = folderWithSlash(targetFolder);
    QStringList conflicts;
    QStringList targets;
    auto add = [&](const QString &source, const QString &target, bool replace) {
        plan.items.append({source, target, replace});
        plan.replacedBefore.append(replace ? entryIdentity(target) : QByteArray());
        targets.append(target);
    };
    for (const QString &source : sources) {
        const QString name = QFileInfo(source).fileName();
        // A path without a file name would name the folder itself.
        if (name.isEmpty())
            continue;
        const QString target = folder + name;
        // A link is a taken name even when it points nowhere: writing
        // through it would put the file outside the folder.
        if (FileIdentity::nameTaken(target))
            conflicts.append(source);
        else
            add(source, target, false);
    }
    if (conflicts.isEmpty())
        return plan;

    const int answer = ui->askChoice(
        QCoreApplication::translate("ImageSys", "粘贴提示"),
        QCoreApplication::translate("ImageSys", "存在重名文件，是否覆盖?"),
        {QCoreApplication::translate("ImageSys", "是"), QCoreApplication::translate("ImageSys", "新建"),
         QCoreApplication::translate("ImageSys", "取消")});
    for (const QString &source : qAsConst(conflicts)) {
        const QString name = QFileInfo(source).fileName();
        const QString target = folder + name;
        if (answer == Overwrite) {
            // The file would overwrite itself, under this or another
            // spelling of its folder; a cut would then remove it.
            if (source.left(source.lastIndexOf(QLatin1Char('/')) + 1) == folder
                || sameEntry(source, target))
                continue;
            add(source, target, true);
        } else if (answer == KeepBoth) {
            QStringList taken = targets;
            QString candidate = PasteTask::keepBothTarget(folder, name, taken);
            // keepBothTarget passes over existing files; a dangling link
            // takes a name too.
            while (FileIdentity::nameTaken(candidate)) {
                taken.append(candidate);
                candidate = PasteTask::keepBothTarget(folder, name, taken);
            }
            add(source, candidate, false);
        }
    }
    return plan;
}

QFuture<PasteTask::Result> FileOperations::startPaste(const PastePlan &plan)
{
    return PasteTask(plan.items, plan.mode).start();
}

QVector<PasteTask::Failure> FileOperations::pasteFailures(const PastePlan &plan,
                                                          const PasteTask::Result &result)
{
    QVector<PasteTask::Failure> failures = result.failures;
    if (result.failed <= failures.size())
        return failures;
    QSet<QString> named;
    for (const PasteTask::Failure &failure : qAsConst(failures))
        named.insert(failure.source);
    for (int i = 0; i < plan.items.size(); ++i) {
        const PasteTask::Item &item = plan.items.at(i);
        if (named.contains(item.source))
            continue;
        bool pasted = FileIdentity::isRegularFile(item.target);
        if (pasted && item.replace)
            pasted = entryIdentity(item.target) != plan.replacedBefore.value(i);
        if (!pasted)
            failures.append({item.source, tr("无法复制或移动此文件。")});
    }
    return failures;
}

void FileOperations::reportPaste(const PastePlan &plan, const PasteTask::Result &result) const
{
    if (result.failed <= 0)
        return;
    const QVector<PasteTask::Failure> failures = pasteFailures(plan, result);
    const QString heading = tr("以下文件未能粘贴：");
    ui->showFileList(QCoreApplication::translate("ImageSys", "粘贴"), heading, failureLines(failures));
}

QStringList FileOperations::failureLines(const QVector<PasteTask::Failure> &failures)
{
    QStringList lines;
    for (const PasteTask::Failure &failure : failures)
        lines.append(QStringLiteral("%1: %2").arg(QFileInfo(failure.source).fileName(), failure.reason));
    return lines;
}

QString FileOperations::failureText(const QString &heading, const QVector<PasteTask::Failure> &failures)
{
    QStringList lines{heading};
    const int shown = qMin(failures.size(), int(MaxReportedFiles));
    for (int i = 0; i < shown; ++i) {
        const PasteTask::Failure &failure = failures.at(i);
        lines.append(QStringLiteral("%1: %2").arg(QFileInfo(failure.source).fileName(), failure.reason));
    }
    if (failures.size() > shown)
        lines.append(tr("以及另外 %1 项。").arg(failures.size() - shown));
    return lines.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------- rename, new folder

bool FileOperations::renameEntry(const QString &from, const QString &to)
{
    if (!FileIdentity::nameTaken(to))
        return QDir().rename(from, to);
    // The name is taken by the entry itself: only its case changes, on a
    // file system that ignores case. The system refuses that as renaming
    // over an existing name, so the entry goes through a name of its own.
    if (!changesCaseOnly(from, to))
        return false;
    const QFileInfo info(from);
    const QString step = info.absolutePath() + QStringLiteral("/.velk-rename-")
        + QUuid::createUuid().toString(QUuid::Id128);
    if (!QDir().rename(from, step))
        return false;
    if (QDir().rename(step, to))
        return true;
#ifndef Q_OS_WIN
    // A FUSE driver may still answer for the old spelling for a moment, and
    // Qt then refuses the name as taken. The folder's own list says it is
    // free: nothing can be replaced here.
    if (listedWithoutOther(step, to)
        && ::rename(QFile::encodeName(step).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
#endif
    QDir().rename(step, from);
    return false;
}

bool FileOperations::renameFile(const QString &path) const
{
    const QString title = QCoreApplication::translate("ImageSys", "重命名");
    QString answer;
    if (!ui->askName(title, QCoreApplication::translate("ImageSys", "请输入："),
                     QFileInfo(path).fileName(), &answer)
        || answer.isEmpty())
        return false;
    const QString newName = FileNameRules::renamedFileName(answer, path);
    if (newName.isEmpty()) {
        ui->showError(title, QCoreApplication::translate("ImageSys", "命名错误！"));
        return false;
    }
    const QString newPath = QFileInfo(path).path() + QLatin1Char('/') + newName;
    // Taken by another entry, or the name it already has. A change of case
    // alone finds the file itself on a card that ignores case: that is a
    // rename, not a taken name.
    if (newPath == path || (FileIdentity::nameTaken(newPath) && !changesCaseOnly(path, newPath))) {
        ui->showError(title, QCoreApplication::translate("ImageSys", "命名已存在！"));
        return false;
    }
    // A name too long for the file system fails here; the list shows it.
    renameEntry(path, newPath);
    return true;
}

bool FileOperations::folderNameAccepted(const QString &name, const QString &title) const
{
    switch (FileNameRules::checkFolderName(name)) {
    case FileNameRules::BadName:
        ui->showError(title, QCoreApplication::translate("ImageSys", "命名错误！"));
        return false;
    case FileNameRules::TooLong:
        ui->showError(title, QCoreApplication::translate("ImageSys", "文件名太长！"));
        return false;
    case FileNameRules::Accepted:
        break;
    }
    return true;
}

bool FileOperations::newFolder(const QString &album) const
{
    const QString title = QCoreApplication::translate("ImageSys", "新建文件夹");
    QString answer;
    if (!ui->askName(title, QCoreApplication::translate("ImageSys", "新文件夹名称:"), QString(), &answer)
        || answer.isEmpty())
        return false;
    if (!folderNameAccepted(answer, title))
        return false;
    // Without an album folder the name would land in the file system's root.
    if (album.isEmpty())
        return false;
    const QString path = album + QLatin1Char('/') + answer;
    if (FileIdentity::nameTaken(path)) {
        ui->showError(QCoreApplication::translate("ImageSys", "文件夹已存在"),
                      QCoreApplication::translate("ImageSys", "命名错误！"));
        return false;
    }
    return QDir().mkpath(path);
}

bool FileOperations::renameFolder(const QString &album, const QString &oldName, QString *newName) const
{
    if (oldName.isEmpty() || album.isEmpty())
        return false;
    const QString title = QCoreApplication::translate("ImageSys", "重命名");
    QString answer;
    if (!ui->askName(title, QCoreApplication::translate("ImageSys", "请输入："), oldName, &answer)
        || answer.isEmpty())
        return false;
    if (!folderNameAccepted(answer, title))
        return false;
    const QString oldPath = album + QLatin1Char('/') + oldName;
    const QString newPath = album + QLatin1Char('/') + answer;
    if (FileIdentity::nameTaken(newPath) && !changesCaseOnly(oldPath, newPath)) {
        ui->showError(title, QCoreApplication::translate("ImageSys", "命名已存在！"));
        return false;
    }
    if (newName)
        *newName = answer;
    renameEntry(oldPath, newPath);
    return true;
}

// ---------------------------------------------------------------- delete

bool FileOperations::onVolumeOf(const QString &path, const QStringList &folders)
{
    const QString device = CameraScanner::deviceKey(QFileInfo(path).absolutePath());
    if (device.isEmpty())
        return false;
    for (const QString &folder : folders) {
        if (CameraScanner::deviceKey(folder) == device)
            return true;
    }
    return false;
}

bool FileOperations::onCameraCard(const QString &path)
{
    // The scan may not know the card (a folder opened by hand, a volume
    // the system lists oddly); the camera's file at its root tells.
    const QString root = volumeRoot(QFileInfo(path).absolutePath());
    return !root.isEmpty()
        && QFileInfo(CameraVolumes::normalisedRoot(root) + QStringLiteral("DCIM/sys.ini")).isFile();
}

QString FileOperations::volumeRoot(const QString &folder)
{
#ifdef Q_OS_WIN
    const QStorageInfo volume(folder);
    return volume.isValid() ? volume.rootPath() : QString();
#else
    // The highest folder on the same device. The system's list of mounts
    // is not asked: it leaves out some FUSE volumes.
    const QString device = CameraScanner::deviceKey(folder);
    if (device.isEmpty())
        return QString();
    QDir dir(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    QString root = dir.path();
    while (dir.cdUp() && CameraScanner::deviceKey(dir.path()) == device) {
        root = dir.path();
        if (dir.isRoot())
            break;
    }
    return root;
#endif
}

void FileOperations::deleteFiles(const QStringList &paths, const QStringList &cameraFolders) const
{
    QVector<PasteTask::Failure> failures;
    for (const QString &path : paths) {
        if (path.isEmpty() || !FileIdentity::nameTaken(path))
            continue;
        QString error;
        // A card gets no trash folder of its own: its files go to the
        // PC's home trash, by copy.
        const bool onCard = onVolumeOf(path, cameraFolders) || onCameraCard(path);
        if (!(onCard ? DesktopTrash::copyToTrash(path, &error) : DesktopTrash::moveToTrash(path, &error)))
            failures.append({path, error});
    }
    if (!failures.isEmpty()) {
        const QString heading = tr("以下项目未能删除：");
        ui->showFileList(QCoreApplication::translate("ImageSys", "删除"), heading, failureLines(failures));
    }
}

bool FileOperations::deleteFolder(const QString &album, const QString &name) const
{
    // Only a folder of the album: never the album itself or anything above.
    if (album.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QString path = QDir::cleanPath(album + QLatin1Char('/') + name);
    const QFileInfo info(path);
    QString error;
    bool gone = false;
    if (info.isSymLink()) {
        // A linked folder goes as a link: what it points to is not ours.
        QFile link(path);
        gone = link.remove();
        error = link.errorString();
    } else if (!info.exists()) {
        return true;
    } else if (!info.isDir()) {
        return false;
    } else {
        gone = DesktopTrash::moveToTrash(path, &error);
    }
    if (!gone)
        ui->showError(QCoreApplication::translate("ImageSys", "删除"),
                      failureText(tr("以下项目未能删除："), {{path, error}}));
    return gone;
}
