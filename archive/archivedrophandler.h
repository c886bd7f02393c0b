#ifndef ARCHIVEDROPHANDLER_H
#define ARCHIVEDROPHANDLER_H

#include "velkcore_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;
class QWidget;

// Drag and drop on the archive page, as on the desktop: files dropped on
// the thumbnail list or on a folder button are pasted there, and pictures
// that a file manager moved away leave the list.
class VELKCORE_EXPORT ArchiveDropHandler : public QObject
{
    Q_OBJECT

public:
    // What the drops act on.
    struct Page
    {
        // The folder the list shows.
        std::function<QString()> currentFolder;
        // Lists the shown folder again.
        std::function<void()> reload;
        // The folder of a PC folder button or of a camera's button; empty
        // for any other widget.
        std::function<QString(QWidget *)> pcFolderAt;
        std::function<QString(QWidget *)> cameraFolderAt;
        // Pastes sources into targetFolder (mode: 1 copy, 2 cut).
        std::function<void(const QStringList &, qint8, const QString &)> paste;
    };

    // Accepts drops on list, on pcFolders' buttons and on cameraFolders'
    // buttons; parent is the page.
    ArchiveDropHandler(const Page &page, QListWidget *list, QWidget *pcFolders,
                       QWidget *cameraFolders, QObject *parent = nullptr);

    void dropFiles(const QStringList &paths, Qt::DropAction action, const QString &targetFolder);

private:
    Page page;
};

#endif // ARCHIVEDROPHANDLER_H
