/*
 * Builds the archive page from its helpers in the constructor, wires them with signals and
 * lambdas, and waits StartDelayMs before it connects the folder buttons and lists both sides.
 * Every listing goes through reload(), which hands the current location `where` to the thumbnail
 * loader. PC folder clicks, camera folder clicks and the open dialog each set `where` and uncheck
 * the other side's buttons before they reload. Copy and cut keep the selected paths in `clip`, and
 * paste, delete and rename reload the folder afterwards. Buttons, menu actions, shortcuts and
 * drops all end in the same slots or in pasteFiles(), which pasteRunning guards against a nested
 * paste.
 */
#include "imagesys.h"
#include "ui_imagesys.h"

#include "albumfolderedits.h"
#include "archiveactions.h"
#include "archivedrophandler.h"
#include "archiveshortcuts.h"
#include "archivestyle.h"
#include "batchexportdialog.h"
#include "camerafolderpanel.h"
#include "currentsettings.h"
#include "detailspanel.h"
#include "filelistselection.h"
#include "fileoperations.h"
#include "folderbutton.h"
#include "folderbuttonstyle.h"
#include "loadcover.h"
#include "pagedialogs.h"
#include "pasterunner.h"
#include "pastetask.h"
#include "pcfolderlist.h"
#include "setupclipboard.h"
#include "showinfilemanager.h"
#include "thumbnailmaker.h"
#include "velkconstants.h"
#include "zanfolderbtntree.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QListWidgetItem>
#include <QScrollBar>
#include <QTimer>

const QString ImageSys::CameraType = VelkConstants::cameraType();

ImageSys::ImageSys(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImageSys)
    , folderButtons(new QButtonGroup(this))
    , dialogs(new PageDialogs(this))
{
    // This must come first, because every later step reads widgets from ui.
    ui->setupUi(this);
    ui->verticalWidget_6->attach(ui->detailsArea);
    pcFolders = new PcFolderList(ui->DataBase, folderButtons, this);
    connect(pcFolders, &PcFolderList::folderAction, this, &ImageSys::on_FolderPC);
    cameras = new CameraFolderPanel(ui->folderBtnTree, ui->usbUpData, this);
    // A new scan forgets the album folder name, so a camera click after a rescan carries no stale
    // name (see ZanGroupClickResponse).
    connect(cameras, &CameraFolderPanel::scanStarting, this, [this]() { where.folderName.clear(); });
    selection = new FileListSelection(
        ui->listWidget, {ui->toolButton_del, ui->toolButton_cut, ui->toolButton_rename, ui->toolButton_copy},
        ui->toolButton_paste);
    // The loader calls this factory for each load, so every load gets its own waiting box over the
    // main window.
    thumbnailList = new ThumbnailListLoader(ui->listWidget, [this]() { return LoadCover::over(this); }, this);
    connect(cameras, &CameraFolderPanel::groupsCleared, thumbnailList, &ThumbnailListLoader::clear);
    connect(thumbnailList, &ThumbnailListLoader::loadStarted, this,
            [this]() { selection->setFileButtonsEnabled(false); });
    // Clearing the list also clears the details panel, so the panel never describes a file that is
    // no longer listed.
    connect(thumbnailList, &ThumbnailListLoader::listCleared, ui->verticalWidget_6, &DetailsPanel::clear);
    ui->DataBaseArea->verticalScrollBar()->setStyleSheet(scrollBarStyle());
    ui->DataBaseArea->setContextMenuPolicy(Qt::CustomContextMenu);
    // The actions must exist before connectActions(), SetupClipboard and installShortcuts(),
    // because all three read them.
    actions = new ArchiveActions(ui->DataBaseArea, ui->listWidget, this);
    connectActions();
    // The lambda reads the selection at call time, so the set-up clipboard always sees the current
    // selected paths.
    setups = new SetupClipboard(actions, ui->listWidget, [this]() { return selection->paths(); }, this);
    installShortcuts();
    installDropTargets();
    QTimer::singleShot(StartDelayMs, this, [this]() { deferredStart(); });
}

ImageSys::~ImageSys()
{
    // selection and dialogs are created by the page and deleted here, with ui last.
    delete selection;
    delete dialogs;
    delete ui;
}

QString ImageSys::scrollBarStyle()
{
    return QString::fromLatin1(ArchiveStyle::ScrollBar);
}

QString ImageSys::pcFolderButtonStyle()
{
    return QString::fromLatin1(FolderButtonStyle::Folder);
}

void ImageSys::deferredStart()
{
    // UniqueConnection keeps a repeated start from connecting the slots twice.
    connect(folderButtons, &QButtonGroup::idClicked, this, &ImageSys::buttonTabClickResponse,
            Qt::UniqueConnection);
    connect(ui->folderBtnTree, &ZanFolderBtnTree::renderZanFolderBtnInfo, this,
            &ImageSys::ZanGroupClickResponse, Qt::UniqueConnection);
    setupFileList();
    // The PC folders are built first and the camera scan starts after them.
    pcFolders->build(currentFolderPath());
    on_usbUpData_clicked();
}

QStringList ImageSys::cameraFolders() const
{
    return cameras->dcimPaths();
}

QAction *ImageSys::fileListAction(const QString &key) const
{
    return actions->fileListAction(key);
}

QAction *ImageSys::folderAreaAction(const QString &key) const
{
    return actions->folderAreaAction(key);
}

void ImageSys::connectActions()
{
    // Each action key is paired with the slot it runs. For example, triggering "del" calls
    // on_toolButton_del_clicked(). The lambda copies the member pointer, so each action keeps its
    // own slot.
    const QList<QPair<const char *, void (ImageSys::*)()>> runs{
        {"newFolder", &ImageSys::on_New_clicked}, {"refresh", &ImageSys::on_pcUpData_clicked},
        {"all", &ImageSys::on_toolButton_all_clicked}, {"copy", &ImageSys::on_toolButton_copy_clicked},
        {"paste", &ImageSys::on_toolButton_paste_clicked}, {"cut", &ImageSys::on_toolButton_cut_clicked},
        {"del", &ImageSys::on_toolButton_del_clicked}, {"rename", &ImageSys::on_toolButton_rename_clicked},
        {"allcancel", &ImageSys::on_toolButton_allcancel_clicked},
        {"explorerShow", &ImageSys::on_openExplorerFile_clicked}, {"export", &ImageSys::exportSelected}};
    for (const auto &run : runs)
        actions->onTriggered(QLatin1String(run.first), [this, slot = run.second]() { (this->*slot)(); });
}

// ---------------------------------------------------------------- sources

void ImageSys::on_pcUpData_clicked()
{
    pcFolders->clear();
    // The list is emptied, so its entries go too: a later scroll must not
    // build thumbnails of the folder that is no longer shown.
    thumbnailList->clear();
    // With where.path empty, paste reports a path error and "show in file manager" does nothing
    // until a folder is chosen again.
    ui->verticalWidget_6->clear();
    where.path.clear();
    // An unset album folder must not list the file system's root.
    if (!currentFolderPath().isEmpty())
        pcFolders->build(currentFolderPath() + QLatin1Char('/'));
}

void ImageSys::buttonTabClickResponse(int id)
{
    // The camera side is unchecked first, so only one side looks chosen. An id with no
    // FolderButton returns after that.
    ui->folderBtnTree->uncheckAll();
    auto *button = qobject_cast<FolderButton *>(folderButtons->button(id));
    if (!button)
        return;
    where = PageLocation::pcFolder(AlbumFolderEdits::folderPath(button->folderName()), button->folderName());
    pcFolders->check(button);
    reload();
}

void ImageSys::on_toolButton_open_clicked()
{
    // The dialog starts in the album folder. Cancelling returns an empty string, which leaves the
    // page as it was.
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("选择文件夹"), currentFolderPath() + QLatin1Char('/'),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    where = PageLocation::pcFolder(folder);
    ui->folderBtnTree->uncheckAll();
    // Both sides are unchecked because the opened folder need not match any button.
    pcFolders->uncheckAll();
    reload();
}

void ImageSys::on_usbUpData_clicked()
{
    cameras->scan();
}

void ImageSys::ZanGroupClickResponse(int groupId, int btnId)
{
    // A camera button clicked while a scan waits may belong to a group whose
    // path is already gone.
    const QString dcim = cameras->dcimPath(groupId);
    if (groupId < 0 || dcim.isEmpty())
        return;
    pcFolders->uncheckAll();
    // The album folder's name is kept: only a scan forgets it.
    const QString folderName = where.folderName;
    where = PageLocation::cameraFolder(dcim + QLatin1Char('/'), btnId);
    where.folderName = folderName;
    reload();
}

void ImageSys::CurrentIndex(int num)
{
    // Only 0 reloads; every other value is ignored.
    if (num == 0)
        reload();
}

void ImageSys::folderInit_K41(qint8, QString)
{
    // Both arguments are ignored, and the cameras are scanned again.
    on_usbUpData_clicked();
}

void ImageSys::reload()
{
    // Lists from disk with the path and source code the page holds, which is also how a folder
    // edit or paste shows its result.
    loadFolder(where.path, where.source);
}

// ---------------------------------------------------------------- page

void ImageSys::resizeEvent(QResizeEvent *event)
{
    // The PC folder buttons follow the area through their layout.
    QWidget::resizeEvent(event);
    // A larger list may have room for more thumbnails.
    thumbnailList->scheduleBatchCheck();
}

void ImageSys::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // On a language change the ui texts are retranslated, then the details panel fits its rows to
    // the new texts, then the action texts are retranslated.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->verticalWidget_6->fitRows();
        actions->retranslate();
    }
}

// ---------------------------------------------------------------- thumbnails

void ImageSys::setupFileList()
{
    QListWidget *list = ui->listWidget;
    QScrollBar *bar = list->verticalScrollBar();
    bar->setStyleSheet(scrollBarStyle());
    // Each scroll position goes to loadMore(), which decides whether a further batch of BatchSize
    // entries is needed.
    connect(bar, &QScrollBar::valueChanged, this, &ImageSys::on_valueChanged, Qt::UniqueConnection);
    thumbnailList->setupList();
    // UniqueConnection here and above makes repeated setupFileList() calls harmless.
    connect(list, &QListWidget::itemClicked, this, &ImageSys::folderPC_message, Qt::UniqueConnection);
    connect(list, &QListWidget::itemDoubleClicked, this, &ImageSys::onItemDoubleClicked,
            Qt::UniqueConnection);
}

void ImageSys::loadFolder(const QString &path, qint8 sourceFlag)
{
    thumbnailList->load(path, sourceFlag);
}

void ImageSys::on_valueChanged(int value)
{
    thumbnailList->loadMore(value);
}

const QList<FileEntry> &ImageSys::entries() const
{
    return thumbnailList->entries();
}

int ImageSys::loadedThumbnails() const
{
    return thumbnailList->loadedCount();
}

QPixmap ImageSys::createImageWithOverlay(QString pathName, qint8 flag)
{
    return ThumbnailMaker::create(pathName, flag);
}

void ImageSys::onItemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // The item keeps its file path in WhatsThisRole and its device type in UserRole. If the file
    // has gone, nothing is emitted.
    const QString path = item->data(Qt::WhatsThisRole).toString();
    if (!QFile::exists(path))
        return;
    emit imageSysAnalysis(path, item->data(Qt::UserRole).toString());
    // Queued on the panel as its context object, so the clear is dropped if the panel is destroyed
    // within the 100 ms.
    QTimer::singleShot(100, ui->verticalWidget_6, &DetailsPanel::clear);
}

void ImageSys::on_toolButton_all_clicked()
{
    // The paste offer is withdrawn only when selectAll() reports true.
    if (selection->selectAll())
        clip.withdrawOffer();
}

void ImageSys::on_toolButton_allcancel_clicked()
{
    selection->clearAll();
}

void ImageSys::on_listWidget_itemSelectionChanged()
{
    selection->selectionChanged();
}

void ImageSys::folderPC_message(QListWidgetItem *Wid)
{
    if (!Wid)
        return;
    // The selection learns of the click first, then the details panel shows the file's path and
    // listed name.
    selection->clicked(Wid);
    ui->verticalWidget_6->showFile(Wid->data(Qt::WhatsThisRole).toString(),
                                   Wid->data(Qt::DisplayRole).toString());
}

// ---------------------------------------------------------------- file operations

void ImageSys::on_DataBaseArea_customContextMenuRequested(QPoint)
{
    actions->execFolderAreaMenu();
}

void ImageSys::on_listWidget_customContextMenuRequested(QPoint)
{
    // The menu is told whether anything is selected and whether a paste is on offer.
    actions->execFileListMenu(!selection->isEmpty(), clip.offersPaste());
}

QStringList ImageSys::selectedFiles() const
{
    return selection->paths();
}

void ImageSys::exportSelected()
{
    const QStringList paths = selection->paths();
    // With nothing selected no dialog opens. Otherwise the modal dialog runs to its end before
    // this returns.
    if (paths.isEmpty())
        return;
    BatchExportDialog dialog(paths, this);
    dialog.exec();
}

void ImageSys::on_toolButton_copy_clicked()
{
    takeSelection(PasteTask::ModeCopy, tr("复制"));
}

void ImageSys::on_toolButton_cut_clicked()
{
    takeSelection(PasteTask::ModeCut, tr("剪切"));
}

void ImageSys::takeSelection(qint8 mode, const QString &title)
{
    // An empty selection leaves the clipboard as it was. A failed take shows an error titled with
    // the operation's name, "copy" or "cut".
    if (selection->isEmpty())
        return;
    if (clip.take(selection->paths(), mode))
        selection->setPasteOffered(true);
    else
        dialogs->showError(title, tr("文件错误！"));
}

void ImageSys::on_toolButton_paste_clicked()
{
    if (pasteRunning)
        return;
    // With no listed folder the paste is refused, and the taken paths and the paste offer are
    // dropped too.
    if (where.path.isEmpty()) {
        dialogs->showError(tr("粘贴"), tr("路径错误！"));
        selection->setPasteOffered(false);
        clip.drop();
        return;
    }
    // The mode is handed over as it is now; the task never reads the page.
    pasteFiles(clip.paths(), clip.mode(), where.path);
    clip.pasted();
    selection->setPasteOffered(false);
}

bool ImageSys::pasteFiles(const QStringList &sources, qint8 mode, const QString &targetFolder)
{
    if (pasteRunning || targetFolder.isEmpty())
        return false;
    // Set before planning, because planPaste() can ask questions in modal dialogs. Those dialogs
    // and PasteRunner's loop both let a drop or key arrive meanwhile.
    pasteRunning = true;
    FileOperations operations(dialogs);
    const FileOperations::PastePlan plan = operations.planPaste(sources, mode, targetFolder);

    const PasteTask::Result result = PasteRunner::run(plan, this);
    pasteRunning = false;

    // The folder is relisted before the report, so the message comes over the fresh listing. The
    // call returns true even when some files failed.
    reload();
    operations.reportPaste(plan, result);
    return true;
}

void ImageSys::on_toolButton_del_clicked()
{
    if (ui->listWidget->count() == 0)
        return;
    // The cameras' DCIM paths go along with the selected paths.
    FileOperations(dialogs).deleteFiles(selection->paths(), cameras->dcimPaths());
    // The clipboard is dropped whatever was deleted, because its paths may be among the deleted
    // files.
    clip.drop();
    clip.withdrawOffer();
    selection->setPasteOffered(false);
    reload();
}

void ImageSys::on_toolButton_rename_clicked()
{
    const QStringList selected = selection->paths();
    if (selected.isEmpty())
        return;
    // Only the first selected file is renamed.
    const QString oldPath = selected.first();
    if (oldPath.isEmpty())
        return;
    if (FileOperations(dialogs).renameFile(oldPath))
        reload();
}

void ImageSys::on_New_clicked()
{
    // Only a folder that was actually created rebuilds the PC folder list.
    if (FileOperations(dialogs).newFolder(currentFolderPath()))
        on_pcUpData_clicked();
}

void ImageSys::on_FolderPC(QString n, qint8 i)
{
    // n is the button's folder name, used only by delete and rename. Codes outside these five are
    // ignored.
    if (i == FolderActionNew)
        on_New_clicked();
    else if (i == FolderActionRefresh)
        on_pcUpData_clicked();
    else if (i == FolderActionDelete)
        deletePcFolder(n);
    else if (i == FolderActionRename)
        renamePcFolder(n);
    else if (i == FolderActionExplorerShow)
        on_openExplorerFile_clicked();
}

void ImageSys::deletePcFolder(const QString &buttonName)
{
    showAfterFolderEdit(AlbumFolderEdits(pcFolders, dialogs).deleteFolder(buttonName, where));
}

void ImageSys::renamePcFolder(const QString &buttonName)
{
    showAfterFolderEdit(AlbumFolderEdits(pcFolders, dialogs).renameFolder(buttonName, where));
}

void ImageSys::showAfterFolderEdit(const AlbumFolderEdits::Outcome &outcome)
{
    if (!outcome.done)
        return;
    // on_pcUpData_clicked() clears where.path, so `where = outcome.next` must come after it, never
    // before.
    on_pcUpData_clicked();
    if (!outcome.relist)
        return;
    // The new folder's button is checked only if the rebuilt list has one with that name.
    if (FolderButton *button = pcFolders->buttonFor(outcome.next.folderName))
        pcFolders->check(button);
    where = outcome.next;
    reload();
}

void ImageSys::on_openExplorerFile_clicked()
{
    if (where.path.isEmpty())
        return;
    // An empty text means success. Any other text is the reason shown.
    const QString failure = ShowInFileManager::open(where.path);
    if (!failure.isEmpty())
        dialogs->showError(tr("错误"), failure);
}

// ---------------------------------------------------------------- desktop habits

bool ImageSys::isCameraSide() const
{
    // A folder opened through the dialog has source PcSource, yet it still counts as camera side
    // when it lies on a camera card.
    return where.isCamera() || (!where.path.isEmpty() && FileOperations::onCameraCard(where.path));
}

void ImageSys::installShortcuts()
{
    ArchiveShortcuts::Page keys;
    keys.page = this;
    keys.list = ui->listWidget;
    keys.fileListActions = actions->fileList();
    keys.folderAreaActions = actions->folderArea();
    keys.all = ui->toolButton_all;
    keys.copy = ui->toolButton_copy;
    keys.cut = ui->toolButton_cut;
    keys.paste = ui->toolButton_paste;
    keys.rename = ui->toolButton_rename;
    keys.allcancel = ui->toolButton_allcancel;
    keys.del = ui->toolButton_del;
    keys.refresh = ui->usbUpData;
    keys.open = ui->toolButton_open;
    keys.cameraSide = [this]() { return isCameraSide(); };
    keys.deleteSelection = [this]() { on_toolButton_del_clicked(); };
    // Refresh through the keys rebuilds the PC folders and rescans the cameras.
    keys.refreshAll = [this]() {
        on_pcUpData_clicked();
        on_usbUpData_clicked();
    };
    keys.openFolder = [this]() { on_toolButton_open_clicked(); };
    keys.openItem = [this](QListWidgetItem *item) { onItemDoubleClicked(item); };
    // Created with the page as parent and not kept in a member.
    new ArchiveShortcuts(keys, this);
}

void ImageSys::installDropTargets()
{
    ArchiveDropHandler::Page drops;
    drops.currentFolder = [this]() { return where.path; };
    drops.reload = [this]() { reload(); };
    drops.pcFolderAt = [this](QWidget *widget) {
        const QString name = pcFolders->folderOf(widget);
        // A widget that is not a folder button, or an unset album folder, gives an empty target.
        if (name.isEmpty() || currentFolderPath().isEmpty())
            return QString();
        return AlbumFolderEdits::folderPath(name);
    };
    drops.cameraFolderAt = [this](QWidget *widget) { return cameras->folderOf(widget); };
    // pasteFiles() already guards against a nested paste, so its result is not needed here.
    drops.paste = [this](const QStringList &sources, qint8 mode, const QString &targetFolder) {
        pasteFiles(sources, mode, targetFolder);
    };
    new ArchiveDropHandler(drops, ui->listWidget, ui->DataBase, ui->folderBtnTree, this);
}
