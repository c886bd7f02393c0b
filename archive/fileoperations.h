#ifndef FILEOPERATIONS_H
#define FILEOPERATIONS_H

#include "pastetask.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QVector>

class FileOperationsUi;

// The archive page's operations on files and folders: the plan and the
// report of a paste, rename, new folder, delete. Questions and messages go
// through FileOperationsUi, so each operation runs without a widget. The
// texts the page has always shown keep its translation context.
class FileOperations
{
    Q_DECLARE_TR_FUNCTIONS(FileOperations)

public:
    // Answers to the paste's question about existing names ("是", "新建");
    // any other answer leaves those files out.
    enum PasteAnswer { Overwrite = 0, KeepBoth = 1 };

    struct PastePlan
    {
        QVector<PasteTask::Item> items;
        qint8 mode = PasteTask::ModeNone;
        // Per item: what stood at a target about to be replaced, to tell
        // afterwards whether it was; empty for the other items.
        QVector<QByteArray> replacedBefore;
    };

    explicit FileOperations(FileOperationsUi *ui);

    // The files of a paste into targetFolder. A name already taken there
    // (by a file, a folder or a link, dangling or not) is a conflict: the
    // question is asked once for all of them.
    PastePlan planPaste(const QStringList &sources, qint8 mode, const QString &targetFolder) const;
    // The copying, on a thread of the global pool.
    static QFuture<PasteTask::Result> startPaste(const PastePlan &plan);
    // One entry per file that was not pasted: the task's own failures, and
    // a general reason for those it counted without naming them.
    static QVector<PasteTask::Failure> pasteFailures(const PastePlan &plan,
                                                     const PasteTask::Result &result);
    // After a paste that could not finish: one message naming the files.
    void reportPaste(const PastePlan &plan, const PasteTask::Result &result) const;

    // Asks for the new name of the file at path and renames it. True when
    // a rename was tried (the folder should be listed again).
    bool renameFile(const QString &path) const;
    // Asks for a name and makes the folder in album. True when made.
    bool newFolder(const QString &album) const;
    // Asks for the new name of album/oldName and renames it; newName gets
    // the answer. True when a rename was tried.
    bool renameFolder(const QString &album, const QString &oldName, QString *newName) const;

    // Every file goes to the desktop's trash. Files on a camera's volume
    // (that of one of cameraFolders, or one with the camera's file) are
    // copied into the home trash and removed from the card once the copy
    // matches: a card gets no trash folder. The files still there
    // afterwards are reported in one message, with the reason for each.
    void deleteFiles(const QStringList &paths, const QStringList &cameraFolders) const;
    // album/name goes to the trash; a link is removed as a link. Never the
    // album itself or anything outside it. True when it is gone.
    bool deleteFolder(const QString &album, const QString &name) const;

    // One line per failure: the file's name and the reason.
    static QStringList failureLines(const QVector<PasteTask::Failure> &failures);
    // The text of a short report: heading, then one line per failure (the
    // first ones, and how many more).
    static QString failureText(const QString &heading, const QVector<PasteTask::Failure> &failures);
    // True when path lies on the volume of one of folders.
    static bool onVolumeOf(const QString &path, const QStringList &folders);
    // True when path lies on a volume with the camera's "DCIM/sys.ini".
    static bool onCameraCard(const QString &path);
    // The root folder of the volume that holds folder; "" when unknown.
    static QString volumeRoot(const QString &folder);
    // Renames from to to, never over another entry. A name that differs
    // only in case on a file system that ignores case is renamed too.
    static bool renameEntry(const QString &from, const QString &to);

    static constexpr int MaxReportedFiles = 10;

private:
    // The folder name rules, with their message under title when refused.
    bool folderNameAccepted(const QString &name, const QString &title) const;

    FileOperationsUi *ui;
};

#endif // FILEOPERATIONS_H
