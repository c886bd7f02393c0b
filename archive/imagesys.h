#ifndef IMAGESYS_H
#define IMAGESYS_H

#include "albumfolderedits.h"
#include "archiveclipboard.h"
#include "fileentry.h"
#include "pagelocation.h"
#include "thumbnaillistloader.h"
#include "velkcore_global.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class ArchiveActions;
class CameraFolderPanel;
class FileListSelection;
class PageDialogs;
class PcFolderList;
class QAction;
class SetupClipboard;
class QButtonGroup;
class QListWidgetItem;
namespace Ui {
class VELKCORE_EXPORT ImageSys;
}

// The archive browser page: the PC album folders (PcFolderList) and the
// cameras' picture folders (CameraFolderPanel) on the left, the thumbnails
// of the chosen folder (ThumbnailListLoader) and the details of the clicked
// file (DetailsPanel) on the right. The page composes these parts, keeps
// where it stands (PageLocation) and its clipboard (ArchiveClipboard), and
// runs the file operations (FileOperations) through named actions
// (ArchiveActions) that its buttons, menus and keys share. The list's
// selection enables the file buttons (FileListSelection); album folders
// are deleted and renamed through AlbumFolderEdits.
class ImageSys : public QWidget
{
    Q_OBJECT

public:
    // Thumbnails are built in batches of this many entries.
    static constexpr int BatchSize = ThumbnailListLoader::BatchSize;
    // A further batch loads when the scroll bar is this close to its end.
    static constexpr int BatchScrollMargin = ThumbnailListLoader::BatchScrollMargin;
    // The page lists its folders this long after it was built.
    static constexpr int StartDelayMs = 1500;
    // The camera type this program accepts.
    static const QString CameraType;

    // Style of the list's vertical scroll bar (also the PC folder area's).
    static QString scrollBarStyle();
    // Style of each PC folder button.
    static QString pcFolderButtonStyle();

    explicit ImageSys(QWidget *parent = nullptr);
    ~ImageSys() override;

    // Lists the camera pictures of path (sourceFlag: the page's member).
    void loadFolder(const QString &path, qint8 sourceFlag);
    void setupFileList();

    // Pastes sources into targetFolder (mode: 1 copy, 2 cut) as the Paste
    // button does: the question about taken names, the copy behind the
    // waiting box, the folder listed again, one message about the files
    // that could not be pasted. Does nothing while a paste runs (false).
    bool pasteFiles(const QStringList &sources, qint8 mode, const QString &targetFolder);

    PageLocation location() const { return where; }
    QString currentFolder() const { return where.path; }
    QString currentFolderButtonName() const { return where.folderName; }
    qint8 currentSourceFlag() const { return where.source; }
    QStringList cameraFolders() const;
    const QList<FileEntry> &entries() const;
    int loadedThumbnails() const;
    QButtonGroup *pcFolderButtons() const { return folderButtons; }

    // The page's clipboard: paths taken by the last copy or cut, the mode
    // (0 none, 1 copy, 2 cut) and whether the list's menu offers paste.
    QStringList clipboard() const { return clip.paths(); }
    qint8 clipboardModeCode() const { return clip.mode(); }
    bool isPastePending() const { return clip.offersPaste(); }
    // The named actions (their object names are the keys).
    QAction *fileListAction(const QString &key) const;
    QAction *folderAreaAction(const QString &key) const;
    // The selected files, for the analysis page's "Apply set-up to…".
    QStringList selectedFiles() const;
    // Copy, paste and undo of set-ups; says when stored set-ups changed.
    SetupClipboard *setupClipboard() const { return setups; }

signals:
    void imageSysAnalysis(QString path, QString deviceType);

public slots:
    void CurrentIndex(int num);
    void folderInit_K41(qint8 en, QString name);

private slots:
    void folderPC_message(QListWidgetItem *Wid);
    QPixmap createImageWithOverlay(QString pathName, qint8 flag);
    void on_valueChanged(int value);
    void ZanGroupClickResponse(int groupId, int btnId);
    void buttonTabClickResponse(int);
    void on_FolderPC(QString n, qint8 i);
    void on_pcUpData_clicked();
    void on_DataBaseArea_customContextMenuRequested(QPoint pos);
    void on_New_clicked();
    void on_toolButton_open_clicked();
    void on_toolButton_paste_clicked();
    void on_toolButton_cut_clicked();
    void on_toolButton_del_clicked();
    void on_toolButton_rename_clicked();
    void on_toolButton_all_clicked();
    void on_toolButton_allcancel_clicked();
    void on_toolButton_copy_clicked();
    void on_usbUpData_clicked();
    void on_listWidget_customContextMenuRequested(QPoint pos);
    void on_openExplorerFile_clicked();
    void on_listWidget_itemSelectionChanged();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void deferredStart();
    void connectActions();
    // Lists the folder where the page stands, from disk.
    void reload();
    // Copy and cut: the selected files go to the page's clipboard.
    void takeSelection(qint8 mode, const QString &title);
    void deletePcFolder(const QString &buttonName);
    void renamePcFolder(const QString &buttonName);
    // Builds the folder list again and lists what the edit leaves shown.
    void showAfterFolderEdit(const AlbumFolderEdits::Outcome &outcome);
    // The selected pictures to the batch export dialog.
    void exportSelected();

    // Keys, drag and drop and the trash, as on the desktop.
    void installShortcuts();
    void installDropTargets();
    // The listed folder is a camera's: its deletes are for good.
    bool isCameraSide() const;

    void onItemDoubleClicked(QListWidgetItem *item);

    Ui::ImageSys *ui;
    PageLocation where;
    QButtonGroup *folderButtons;
    PageDialogs *dialogs;
    PcFolderList *pcFolders;
    CameraFolderPanel *cameras;
    ThumbnailListLoader *thumbnailList;
    ArchiveActions *actions;
    SetupClipboard *setups;
    FileListSelection *selection;
    ArchiveClipboard clip;
    // A paste waits for its task with the event loop turning; a second one
    // (a drop, say) must not start meanwhile.
    bool pasteRunning = false;
};

#endif // IMAGESYS_H
