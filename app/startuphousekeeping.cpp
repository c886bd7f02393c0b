#include "startuphousekeeping.h"

#include "cutjournal.h"
#include "desktoptrash.h"
#include "fileoperations.h"
#include "currentsettings.h"
#include "picturestate.h"
#include "resultlistdialog.h"
#include "staletemporaryfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QtConcurrent>

void StartupHousekeeping::removeStaleTemporaryFiles()
{
    // Stored set-ups, the settings, the report folder.
    const QStringList folders{PictureState::storeFolder(), settingsFolderPath(), currentPdfPath()};
    QtConcurrent::run([folders]() {
        for (const QString &folder : folders)
            StaleTemporaryFiles::removeStale(folder);
        // What a camera delete killed midway left in the home trash.
        DesktopTrash::removeLeftovers(&FileOperations::onCameraCard);
    });
}

void StartupHousekeeping::reportInterruptedCuts(QWidget *page)
{
    const QVector<CutJournal::Move> left = CutJournal::collectInterrupted();
    if (left.isEmpty())
        return;
    QStringList lines;
    for (const CutJournal::Move &move : left)
        lines << QStringLiteral("%1 → %2").arg(QDir::toNativeSeparators(move.source),
                                               QDir::toNativeSeparators(move.target));
    // Not in the way of the page: the user may look, copy and close.
    auto *box = new ResultListDialog(
        QCoreApplication::translate("ImageSys", "剪切"),
        QCoreApplication::translate("ImageSys", "上次剪切未能完成，以下文件同时留在原文件夹和目标文件夹中："),
        lines, ResultListDialog::Warning, page);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
