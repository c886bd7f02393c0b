#include "imagesys.h"
#include "ui_imagesys.h"

#include "archiveactions.h"
#include "archivedrophandler.h"
#include "archiveshortcuts.h"
#include "archivestyle.h"
#include "batchexportdialog.h"
#include "camerafolderpanel.h"
#include "currentsettings.h"
#include "detailspanel.h"
#include "fileoperations.h"
#include "findmainwindow.h"
#include "folderbutton.h"
#include "folderbuttonstyle.h"
#include "pasterunner.h"
#include "pastetask.h"
#include "pcfolderlist.h"
#include "setupclipboard.h"
#include "showinfilemanager.h"
#include "pagedialogs.h"
#include "thumbnailmaker.h"
#include "velkconstants.h"
#include "waitingbox.h"
#include "zanfolderbtntree.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <memory>

const QString ImageSys::CameraType = VelkConstants::cameraType();

namespace {

// A folder load's waiting box, closed when the load is done with it.
class LoadCover : public ThumbnailListLoader::Cover
{
public:
    explicit LoadCover(WaitingBox *box) : box(box) {}
    ~LoadCover() override { box->close(); }
    void wait(int ms) override { box->delay(ms); }

private:
    WaitingBox *box;
};

QString absoluteFolder(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString albumFolder(const QString &name)
{
    return currentFolderPath() + QLatin1Char('/') + name + QLatin1Char('/');
}

} // namespace

ImageSys::ImageSys(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImageSys)
    , folderButtons(new QButtonGroup(this))
    , dialogs(new PageDialogs(this))
{
    ui->setupUi(this);
    ui->verticalWidget_6->attach(ui->detailsArea);
    pcFolders = new PcFolderList(ui->DataBase, folderButtons, this);
    connect(pcFolders, &PcFolderList::folderAction, this, &ImageSys::on_FolderPC);
    cameras = new CameraFolderPanel(ui->folderBtnTree, ui->usbUpData, this);
    connect(cameras, &CameraFolderPanel::scanStarting, this, [this]() { where.folderName.clear(); });
    thumbnailList = new ThumbnailListLoader(ui->listWidget, [this]() {
        return std::unique_ptr<ThumbnailListLoader::Cover>(new LoadCover(showWaitingBox()));
    }, this);
    connect(cameras, &CameraFolderPanel::groupsCleared, thumbnailList, &ThumbnailListLoader::clear);
    connect(thumbnailList, &ThumbnailListLoader::loadStarted, this,
            [this]() { setFileButtonsEnabled(false); });
    connect(thumbnailList, &ThumbnailListLoader::listCleared, ui->verticalWidget_6, &DetailsPanel::clear);
    ui->DataBaseArea->verticalScrollBar()->setStyleSheet(scrollBarStyle());
    ui->DataBaseArea->setContextMenuPolicy(Qt::CustomContextMenu);
    actions = new ArchiveActions(ui->DataBaseArea, ui->listWidget, this);
    connectActions();
    setups = new SetupClipboard(actions, ui->listWidget, [this]() { return selectedPaths(); }, this);
    installShortcuts();
    installDropTargets();
    QTimer::singleShot(StartDelayMs, this, [this]() { deferredStart(); });
}

ImageSys::~ImageSys()
{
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
    connect(folderButtons, &QButtonGroup::idClicked, this, &ImageSys::buttonTabClickResponse,
            Qt::UniqueConnection);
    connect(ui->folderBtnTree, &ZanFolderBtnTree::renderZanFolderBtnInfo, this,
            &ImageSys::ZanGroupClickResponse, Qt::UniqueConnection);
    setupFileList();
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
    actions->onTriggered(QStringLiteral("newFolder"), [this]() { on_New_clicked(); });
    actions->onTriggered(QStringLiteral("refresh"), [this]() { on_pcUpData_clicked(); });
    actions->onTriggered(QStringLiteral("all"), [this]() { on_toolButton_all_clicked(); });
    actions->onTriggered(QStringLiteral("copy"), [this]() { on_toolButton_copy_clicked(); });
    actions->onTriggered(QStringLiteral("paste"), [this]() { on_toolButton_paste_clicked(); });
    actions->onTriggered(QStringLiteral("cut"), [this]() { on_toolButton_cut_clicked(); });
    actions->onTriggered(QStringLiteral("del"), [this]() { on_toolButton_del_clicked(); });
    actions->onTriggered(QStringLiteral("rename"), [this]() { on_toolButton_rename_clicked(); });
    actions->onTriggered(QStringLiteral("allcancel"), [this]() { on_toolButton_allcancel_clicked(); });
    actions->onTriggered(QStringLiteral("explorerShow"), [this]() { on_openExplorerFile_clicked(); });
    actions->onTriggered(QStringLiteral("export"), [this]() { exportSelected(); });
}

// ---------------------------------------------------------------- sources

void ImageSys::on_pcUpData_clicked()
{
    pcFolders->clear();
    // The list is emptied, so its entries go too: a later scroll must not
    // build thumbnails of the folder that is no longer shown.
    thumbnailList->clear();
    ui->verticalWidget_6->clear();
    where.path.clear();
    // An unset album folder must not list the file system's root.
    if (!currentFolderPath().isEmpty())
        pcFolders->build(currentFolderPath() + QLatin1Char('/'));
}

void ImageSys::buttonTabClickResponse(int id)
{
    ui->folderBtnTree->uncheckAll();
    auto *button = qobject_cast<FolderButton *>(folderButtons->button(id));
    if (!button)
        return;
    where = PageLocation::pcFolder(albumFolder(button->folderName()), button->folderName());
    pcFolders->check(button);
    reload();
}

void ImageSys::on_toolButton_open_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("选择文件夹"), currentFolderPath() + QLatin1Char('/'),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    where = PageLocation::pcFolder(folder);
    ui->folderBtnTree->uncheckAll();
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
    if (num == 0)
        reload();
}

void ImageSys::folderInit_K41(qint8, QString)
{
    on_usbUpData_clicked();
}

void ImageSys::reload()
{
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
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->verticalWidget_6->fitRows();
        actions->retranslate();
    }
}

WaitingBox *ImageSys::showWaitingBox()
{
    QWidget *host = findMainWindow();
    if (!host)
        host = window();
    auto *box = new WaitingBox(host);
    box->raise();
    box->show();
    box->setFocus(Qt::OtherFocusReason);
    return box;
}

// ---------------------------------------------------------------- thumbnails

void ImageSys::setupFileList()
{
    QListWidget *list = ui->listWidget;
    QScrollBar *bar = list->verticalScrollBar();
    bar->setStyleSheet(scrollBarStyle());
    connect(bar, &QScrollBar::valueChanged, this, &ImageSys::on_valueChanged, Qt::UniqueConnection);
    thumbnailList->setupList();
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
    const QString path = item->data(Qt::WhatsThisRole).toString();
    if (!QFile::exists(path))
        return;
    emit imageSysAnalysis(path, item->data(Qt::UserRole).toString());
    QTimer::singleShot(100, ui->verticalWidget_6, &DetailsPanel::clear);
}

void ImageSys::setFileButtonsEnabled(bool enabled)
{
    ui->toolButton_del->setEnabled(enabled);
    ui->toolButton_cut->setEnabled(enabled);
    ui->toolButton_rename->setEnabled(enabled);
    ui->toolButton_copy->setEnabled(enabled);
}

void ImageSys::on_toolButton_all_clicked()
{
    if (ui->listWidget->count() == 0)
        return;
    ui->listWidget->selectAll();
    setFileButtonsEnabled(true);
    clip.withdrawOffer();
}

void ImageSys::on_toolButton_allcancel_clicked()
{
    if (ui->listWidget->count() == 0)
        return;
    ui->listWidget->clearSelection();
    setFileButtonsEnabled(false);
}

void ImageSys::on_listWidget_itemSelectionChanged()
{
    selectionJustEmptied = ui->listWidget->selectedItems().isEmpty();
    if (selectionJustEmptied)
        on_toolButton_allcancel_clicked();
}

void ImageSys::folderPC_message(QListWidgetItem *Wid)
{
    if (!Wid)
        return;
    // A ctrl-click that takes away the last selected item is reported as a
    // click too; it must not enable the file buttons again.
    const bool deselectingClick = selectionJustEmptied && !Wid->isSelected();
    selectionJustEmptied = false;
    if (!deselectingClick)
        setFileButtonsEnabled(true);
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
    actions->execFileListMenu(!ui->listWidget->selectedItems().isEmpty(), clip.offersPaste());
}

QStringList ImageSys::selectedPaths() const
{
    QStringList paths;
    for (const QListWidgetItem *item : ui->listWidget->selectedItems())
        paths << item->data(Qt::WhatsThisRole).toString();
    return paths;
}

void ImageSys::exportSelected()
{
    const QStringList paths = selectedPaths();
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

void ImageSys::setPasteOffered(bool offered)
{
    ui->toolButton_paste->setEnabled(offered);
}

void ImageSys::takeSelection(qint8 mode, const QString &title)
{
    if (ui->listWidget->count() == 0 || ui->listWidget->selectedItems().isEmpty())
        return;
    if (clip.take(selectedPaths(), mode))
        setPasteOffered(true);
    else
        dialogs->showError(title, tr("文件错误！"));
}

void ImageSys::on_toolButton_paste_clicked()
{
    if (pasteRunning)
        return;
    if (where.path.isEmpty()) {
        dialogs->showError(tr("粘贴"), tr("路径错误！"));
        setPasteOffered(false);
        clip.drop();
        return;
    }
    // The mode is handed over as it is now; the task never reads the page.
    pasteFiles(clip.paths(), clip.mode(), where.path);
    clip.pasted();
    setPasteOffered(false);
}

bool ImageSys::pasteFiles(const QStringList &sources, qint8 mode, const QString &targetFolder)
{
    if (pasteRunning || targetFolder.isEmpty())
        return false;
    pasteRunning = true;
    FileOperations operations(dialogs);
    const FileOperations::PastePlan plan = operations.planPaste(sources, mode, targetFolder);

    const PasteTask::Result result = PasteRunner::run(plan, this);
    pasteRunning = false;

    reload();
    operations.reportPaste(plan, result);
    return true;
}

void ImageSys::on_toolButton_del_clicked()
{
    if (ui->listWidget->count() == 0)
        return;
    FileOperations(dialogs).deleteFiles(selectedPaths(), cameras->dcimPaths());
    clip.drop();
    clip.withdrawOffer();
    setPasteOffered(false);
    reload();
}

void ImageSys::on_toolButton_rename_clicked()
{
    const QList<QListWidgetItem *> selected = ui->listWidget->selectedItems();
    if (ui->listWidget->count() == 0 || selected.isEmpty())
        return;
    const QString oldPath = selected.first()->data(Qt::WhatsThisRole).toString();
    if (oldPath.isEmpty())
        return;
    if (FileOperations(dialogs).renameFile(oldPath))
        reload();
}

void ImageSys::on_New_clicked()
{
    if (FileOperations(dialogs).newFolder(currentFolderPath()))
        on_pcUpData_clicked();
}

void ImageSys::on_FolderPC(QString n, qint8 i)
{
    switch (i) {
    case FolderActionNew:
        on_New_clicked();
        break;
    case FolderActionRefresh:
        on_pcUpData_clicked();
        break;
    case FolderActionDelete:
        deletePcFolder(n);
        break;
    case FolderActionRename:
        renamePcFolder(n);
        break;
    case FolderActionExplorerShow:
        on_openExplorerFile_clicked();
        break;
    default:
        break;
    }
}

void ImageSys::deletePcFolder(const QString &buttonName)
{
    const FolderButton *button = pcFolders->buttonNamed(buttonName);
    const QString album = currentFolderPath();
    if (!button || album.isEmpty())
        return;
    const QString name = button->folderName();
    const PageLocation remembered = where;
    const bool wasListed = !remembered.path.isEmpty()
        && absoluteFolder(albumFolder(name)) == absoluteFolder(remembered.path);

    FileOperations(dialogs).deleteFolder(album, name);
    on_pcUpData_clicked();
    if (!wasListed) {
        where = PageLocation::pcFolder(remembered.path);
        reload();
    }
}

void ImageSys::renamePcFolder(const QString &buttonName)
{
    const FolderButton *button = pcFolders->buttonNamed(buttonName);
    if (!button)
        return;
    const QString oldName = button->folderName();
    const QString album = currentFolderPath();
    QString answer;
    if (!FileOperations(dialogs).renameFolder(album, oldName, &answer))
        return;
    // Compared by text: the old folder is gone now.
    const bool wasListed = !where.path.isEmpty()
        && absoluteFolder(album + QLatin1Char('/') + oldName) == absoluteFolder(where.path);
    on_pcUpData_clicked();
    if (!wasListed)
        return;
    if (FolderButton *renamed = pcFolders->buttonFor(answer))
        pcFolders->check(renamed);
    where = PageLocation::pcFolder(albumFolder(answer), answer);
    reload();
}

void ImageSys::on_openExplorerFile_clicked()
{
    if (where.path.isEmpty())
        return;
    const QString failure = ShowInFileManager::open(where.path);
    if (!failure.isEmpty())
        dialogs->showError(tr("错误"), failure);
}

// ---------------------------------------------------------------- desktop habits

bool ImageSys::isCameraSide() const
{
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
    keys.refreshAll = [this]() {
        on_pcUpData_clicked();
        on_usbUpData_clicked();
    };
    keys.openFolder = [this]() { on_toolButton_open_clicked(); };
    keys.openItem = [this](QListWidgetItem *item) { onItemDoubleClicked(item); };
    new ArchiveShortcuts(keys, this);
}

void ImageSys::installDropTargets()
{
    ArchiveDropHandler::Page drops;
    drops.currentFolder = [this]() { return where.path; };
    drops.reload = [this]() { reload(); };
    drops.pcFolderAt = [this](QWidget *widget) {
        const QString name = pcFolders->folderOf(widget);
        if (name.isEmpty() || currentFolderPath().isEmpty())
            return QString();
        return albumFolder(name);
    };
    drops.cameraFolderAt = [this](QWidget *widget) { return cameras->folderOf(widget); };
    drops.paste = [this](const QStringList &sources, qint8 mode, const QString &targetFolder) {
        pasteFiles(sources, mode, targetFolder);
    };
    new ArchiveDropHandler(drops, ui->listWidget, ui->DataBase, ui->folderBtnTree, this);
}
