#include "imagesys.h"
#include "ui_imagesys.h"

#include "camerafilereader.h"
#include "archivedrophandler.h"
#include "archiveshortcuts.h"
#include "batchexportdialog.h"
#include "camerascanner.h"
#include "cutjournal.h"
#include "currentsettings.h"
#include "desktoptrash.h"
#include "detailsmediarows.h"
#include "filedetails.h"
#include "fileoperations.h"
#include "findmainwindow.h"
#include "folderbutton.h"
#include "folderbuttonstyle.h"
#include "foldergroupinfo.h"
#include "pastetask.h"
#include "picturestate.h"
#include "resultlistdialog.h"
#include "staletemporaryfiles.h"
#include "thumbnaillistloader.h"
#include "thumbnailmaker.h"
#include "velkconstants.h"
#include "waitingbox.h"
#include "zanfolderbtnitem.h"
#include "zanfolderbtntree.h"

#include <QAction>
#include <QButtonGroup>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>
#include <functional>
#include <memory>

const QString ImageSys::CameraType = VelkConstants::cameraType();

namespace {

const int StartDelayMs = 1500;

const char *const ScrollBarStyle =
    "QScrollBar:vertical{width:16px;background:rgba(0,0,0,0%);margin:0px;"
    "padding-top:9px;padding-bottom:9px;}"
    "QScrollBar::handle:vertical{width:16px;background:rgba(0,0,0,25%);"
    "border-radius:8px;min-height:20;}"
    "QScrollBar::handle:vertical:hover{width:16px;background:rgba(0,0,0,50%);"
    "border-radius:8px;min-height:20;}"
    "QScrollBar::add-line:vertical{height:9px;width:16px;"
    "border-image:url(:/images/a/3.png);subcontrol-position:bottom;}"
    "QScrollBar::add-line:vertical:hover{height:9px;width:16px;"
    "border-image:url(:/images/a/4.png);subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical{height:9px;width:16px;"
    "border-image:url(:/images/a/1.png);subcontrol-position:top;}"
    "QScrollBar::sub-line:vertical:hover{height:9px;width:16px;"
    "border-image:url(:/images/a/2.png);subcontrol-position:top;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{"
    "background:rgba(0,0,0,10%);border-radius:8px;}";

QRect pcFolderButtonGeometry(int index, int areaWidth)
{
    return QRect(20, 4 + 38 * index, areaWidth - 40, 34);
}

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

} // namespace

ImageSys::ImageSys(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImageSys)
    , sourceFlag(-1)
    , folderButtons(new QButtonGroup(this))
    , thumbnailList(nullptr)
    , clipboardMode(0)
    , folderAreaMenu(nullptr)
    , fileListMenu(nullptr)
    , pastePending(false)
    , pasteRunning(false)
    , scanRunning(false)
    , rescanPending(false)
    , selectionJustEmptied(false)
{
    ui->setupUi(this);
    // The details panel keeps its designed height and scrolls on a short
    // screen; it is never narrower than its pictures.
    ui->detailsArea->setMinimumWidth(ui->verticalWidget_6->minimumSizeHint().width()
                                     + ui->detailsArea->verticalScrollBar()->sizeHint().width());
    // The scroll area fills its widget's background square; the panel's
    // style sheet draws it with round corners.
    ui->verticalWidget_6->setAutoFillBackground(false);
    // QR text and voice note rows, above the panel's closing spacer.
    mediaRows = new DetailsMediaRows(ui->verticalWidget_6);
    ui->verticalLayout_3->insertWidget(ui->verticalLayout_3->count() - 1, mediaRows);
    thumbnailList = new ThumbnailListLoader(ui->listWidget, [this]() {
        return std::unique_ptr<ThumbnailListLoader::Cover>(new LoadCover(showWaitingBox()));
    }, this);
    connect(thumbnailList, &ThumbnailListLoader::loadStarted, this,
            [this]() { setFileButtonsEnabled(false); });
    connect(thumbnailList, &ThumbnailListLoader::listCleared, this, &ImageSys::clearDetails);
    buildContextMenus();
    installShortcuts();
    installDropTargets();
    QTimer::singleShot(StartDelayMs, this, [this]() { deferredStart(); });
}

ImageSys::~ImageSys()
{
    delete ui;
}

QString ImageSys::scrollBarStyle()
{
    return QString::fromLatin1(ScrollBarStyle);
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
    buildPcFolderList(currentFolderPath());
    removeStaleTemporaryFiles();
    on_usbUpData_clicked();
    reportInterruptedCuts();
}

void ImageSys::reportInterruptedCuts()
{
    const QVector<CutJournal::Move> left = CutJournal::collectInterrupted();
    if (left.isEmpty())
        return;
    QStringList lines;
    for (const CutJournal::Move &move : left)
        lines << QStringLiteral("%1 → %2").arg(QDir::toNativeSeparators(move.source),
                                               QDir::toNativeSeparators(move.target));
    // Not in the way of the page: the user may look, copy and close.
    auto *box = new ResultListDialog(tr("剪切"), tr("上次剪切未能完成，以下文件同时留在原文件夹和目标文件夹中："),
                                     lines, ResultListDialog::Warning, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ImageSys::removeStaleTemporaryFiles()
{
    // The folders the program writes into that no listing shows: stored
    // set-ups, the settings, the report folder. Off the GUI thread.
    const QStringList folders{PictureState::storeFolder(), settingsFolderPath(), currentPdfPath()};
    QtConcurrent::run([folders]() {
        for (const QString &folder : folders)
            StaleTemporaryFiles::removeStale(folder);
        // What a camera delete killed midway left in the home trash.
        DesktopTrash::removeLeftovers(&FileOperations::onCameraCard);
    });
}

// ---------------------------------------------------------------- PC folders

void ImageSys::buildPcFolderList(const QString &path)
{
    // An unset album folder must not list the working directory.
    if (path.isEmpty())
        return;
    const QDir dir(path);
    if (!dir.exists())
        return;
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const int areaWidth = ui->DataBaseArea->width();
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        auto *button = new FolderButton(ui->DataBase);
        connect(button, &FolderButton::on_trig, this, &ImageSys::on_FolderPC);
        button->setObjectName(QStringLiteral("DataBaSe") + name);
        button->setFolderName(name);
        button->setToolTip(name);
        button->setGeometry(pcFolderButtonGeometry(i, areaWidth));
        button->setStyleSheet(pcFolderButtonStyle());
        button->show();
        folderButtons->addButton(button, i);
    }
    if (!names.isEmpty())
        ui->DataBase->setMinimumHeight(38 * names.size() + 4);
}

void ImageSys::placePcFolderButtons()
{
    const int areaWidth = ui->DataBaseArea->width();
    const QList<QAbstractButton *> buttons = folderButtons->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setGeometry(pcFolderButtonGeometry(i, areaWidth));
}

void ImageSys::uncheckPcFolderButtons()
{
    const QList<QAbstractButton *> buttons = folderButtons->buttons();
    for (QAbstractButton *button : buttons) {
        button->setCheckable(false);
        button->setChecked(false);
    }
    ui->DataBase->update();
}

void ImageSys::on_pcUpData_clicked()
{
    while (!folderButtons->buttons().isEmpty()) {
        QAbstractButton *button = folderButtons->buttons().first();
        folderButtons->removeButton(button);
        button->close();
        button->deleteLater();
    }
    // The list is emptied, so its entries go too: a later scroll must not
    // build thumbnails of the folder that is no longer shown.
    thumbnailList->clear();
    clearDetails();
    currentPath = QString();
    // An unset album folder must not list the file system's root.
    if (!currentFolderPath().isEmpty())
        buildPcFolderList(currentFolderPath() + QLatin1Char('/'));
}

void ImageSys::buttonTabClickResponse(int id)
{
    ui->folderBtnTree->uncheckAll();
    auto *button = qobject_cast<FolderButton *>(folderButtons->button(id));
    if (!button)
        return;
    currentFolderName = button->folderName();
    currentPath = currentFolderPath() + QLatin1Char('/') + currentFolderName + QLatin1Char('/');
    sourceFlag = -10;
    button->setCheckable(true);
    button->setChecked(true);
    loadFolder(currentPath, -10);
}

void ImageSys::on_toolButton_open_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("选择文件夹"), currentFolderPath() + QLatin1Char('/'),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    currentPath = folder;
    currentFolderName = QString();
    sourceFlag = -10;
    ui->folderBtnTree->uncheckAll();
    uncheckPcFolderButtons();
    loadFolder(currentPath, -10);
}

// ---------------------------------------------------------------- cameras

void ImageSys::on_usbUpData_clicked()
{
    // A device notice that arrives while a scan waits would start a second
    // scan inside the first; run it once the first one is done instead.
    if (scanRunning) {
        rescanPending = true;
        return;
    }
    scanRunning = true;
    do {
        rescanPending = false;
        scanCameras();
    } while (rescanPending);
    scanRunning = false;
}

void ImageSys::scanCameras()
{
    ui->usbUpData->setEnabled(false);
    WaitingBox *box = showWaitingBox(false);
    cameraDcimPaths.clear();
    currentFolderName = QString();
    box->delay(2000);
    box->close();

    ui->folderBtnTree->clearGroups();
    thumbnailList->clear();

    const QString copyFolder = settingsFolderPath();
    // The settings folder exists once settings were written; the copy must
    // not fail just because that has not happened yet.
    QDir().mkpath(copyFolder);
    // Every volume is read here, between the waits, never inside one.
    const QVector<CameraScanner::Volume> volumes =
        CameraScanner(copyFolder + QStringLiteral("/sys.ini"), this).scanMountedVolumes();
    for (const CameraScanner::Volume &volume : volumes) {
        if (volume.isCamera()) {
            WaitingBox *groupBox = showWaitingBox(false);
            FolderGroupInfo info;
            info.title = QStringLiteral("%1(%2)").arg(volume.cameraType, volume.root);
            info.folderNames << QStringLiteral("ALL Photos");
            ui->folderBtnTree->addGroup(info);
            cameraDcimPaths.append(volume.dcimPath);
            groupBox->delay(200);
            groupBox->close();
        } else {
            QMessageBox message;
            message.setWindowTitle(tr("相机断开连接"));
            message.setText(tr("设备已失去连接!"));
            message.setInformativeText(tr("请拔下USB数据线，重新连接并重新启动软件。"));
            message.setStandardButtons(QMessageBox::Yes);
            message.exec();
        }
    }

    if (!ui->folderBtnTree->isEmpty())
        ui->folderBtnTree->selectGroup(0);
    ui->usbUpData->setEnabled(true);
}

void ImageSys::ZanGroupClickResponse(int groupId, int btnId)
{
    // A camera button clicked while a scan waits may belong to a group whose
    // path is already gone.
    if (groupId < 0 || groupId >= cameraDcimPaths.size())
        return;
    uncheckPcFolderButtons();
    sourceFlag = qint8(btnId);
    currentPath = cameraDcimPaths.at(groupId) + QLatin1Char('/');
    loadFolder(currentPath, sourceFlag);
}

// ---------------------------------------------------------------- page

void ImageSys::CurrentIndex(int num)
{
    if (num == 0)
        loadFolder(currentPath, sourceFlag);
}

void ImageSys::folderInit_K41(qint8, QString)
{
    on_usbUpData_clicked();
}

void ImageSys::resizeEvent(QResizeEvent *event)
{
    placePcFolderButtons();
    QWidget::resizeEvent(event);
    // A larger list may have room for more thumbnails.
    thumbnailList->scheduleBatchCheck();
}

void ImageSys::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateMenus();
    }
}

void ImageSys::retranslateMenus()
{
    const QHash<QString, QString> listTexts = {
        {QStringLiteral("copy"), tr("复制")},
        {QStringLiteral("paste"), tr("粘贴")},
        {QStringLiteral("cut"), tr("剪切")},
        {QStringLiteral("del"), tr("删除")},
        {QStringLiteral("rename"), tr("重命名")},
        {QStringLiteral("allcancel"), tr("全部取消")},
        {QStringLiteral("all"), tr("选择全部")},
        {QStringLiteral("explorerShow"), tr("打开文件夹所在位置")},
        {QStringLiteral("export"), tr("导出…")},
    };
    const QHash<QString, QString> areaTexts = {
        {QStringLiteral("newFolder"), tr("新建文件夹")},
        {QStringLiteral("refresh"), tr("刷新")},
    };
    for (auto it = fileListActions.cbegin(); it != fileListActions.cend(); ++it) {
        if (listTexts.contains(it.key()))
            it.value()->setText(listTexts.value(it.key()));
    }
    for (auto it = folderAreaActions.cbegin(); it != folderAreaActions.cend(); ++it) {
        if (areaTexts.contains(it.key()))
            it.value()->setText(areaTexts.value(it.key()));
    }
}

WaitingBox *ImageSys::showWaitingBox(bool takeFocus)
{
    QWidget *host = findMainWindow();
    if (!host)
        host = window();
    auto *box = new WaitingBox(host);
    if (takeFocus) {
        box->raise();
        box->show();
        box->setFocus(Qt::OtherFocusReason);
    } else {
        // The scan's boxes leave the keyboard focus where it is.
        box->show();
        box->raise();
    }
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
    QTimer::singleShot(100, this, [this]() {
        ui->messFlieResizeV->setRawText(QString());
        ui->messResolutionV->setRawText(QString());
        ui->messCreationTimeV->setRawText(QString());
        ui->messModificationTimeV->setRawText(QString());
        ui->messMedackV->setRawText(QString());
        ui->rImage->clear();
        ui->tImage->clear();
        ui->messName->setRawText(QString());
        mediaRows->clear();
    });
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
    pastePending = false;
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

// ---------------------------------------------------------------- details

void ImageSys::clearDetails()
{
    ui->messName->setRawText(QString());
    ui->messFlieResizeV->setRawText(QString());
    ui->messResolutionV->setRawText(QString());
    ui->messCreationTimeV->setRawText(QString());
    ui->messModificationTimeV->setRawText(QString());
    ui->messMedackV->setRawText(QString());
    ui->tImage->clear();
    ui->rImage->clear();
    mediaRows->clear();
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

    const QString path = Wid->data(Qt::WhatsThisRole).toString();
    const QString name = Wid->data(Qt::DisplayRole).toString();
    const QString shown = ui->messName->rawText();
    if (!shown.isEmpty() && shown == name)
        return;

    clearDetails();
    const FileDetails details = FileDetails::read(path, name);
    if (!details.exists)
        return;
    ui->messModificationTimeV->setRawText(details.modified);
    ui->messName->setRawText(details.name);
    ui->messFlieResizeV->setRawText(details.size);
    mediaRows->showDetails(details, path);
    if (details.isVideoOrBitmap()) {
        // The first frame or the bitmap in the infrared place.
        if (!details.infrared.isNull())
            ui->tImage->setPixmap(QPixmap::fromImage(details.infrared));
        ui->messResolutionV->setRawText(details.resolution);
        ui->messCreationTimeV->setRawText(details.captureTime);
        return;
    }
    if (!details.isPicture)
        return;
    ui->tImage->clear();
    ui->tImage->setPixmap(QPixmap::fromImage(details.infrared));
    if (details.photo.isNull())
        return;
    ui->rImage->clear();
    ui->rImage->setPixmap(QPixmap::fromImage(details.photo));
    ui->messResolutionV->setRawText(details.resolution);
    ui->messCreationTimeV->setRawText(details.captureTime);
    ui->messMedackV->setRawText(details.remark);
}

// ---------------------------------------------------------------- file operations

void ImageSys::buildContextMenus()
{
    ui->DataBaseArea->verticalScrollBar()->setStyleSheet(scrollBarStyle());
    ui->DataBaseArea->setContextMenuPolicy(Qt::CustomContextMenu);

    auto makeAction = [this](QHash<QString, QAction *> &table, const QString &key,
                             const QString &text, void (ImageSys::*slot)()) {
        auto *action = new QAction(text, this);
        table.insert(key, action);
        connect(action, &QAction::triggered, this, [this, slot]() { (this->*slot)(); });
        return action;
    };

    folderAreaMenu = new QMenu(ui->DataBaseArea);
    folderAreaMenu->setStyleSheet(FolderButton::menuStyleSheet());
    folderAreaMenu->addAction(makeAction(folderAreaActions, QStringLiteral("newFolder"),
                                         tr("新建文件夹"), &ImageSys::on_New_clicked));
    folderAreaMenu->addAction(makeAction(folderAreaActions, QStringLiteral("refresh"), tr("刷新"),
                                         &ImageSys::on_pcUpData_clicked));

    fileListMenu = new QMenu(ui->listWidget);
    fileListMenu->setStyleSheet(FolderButton::menuStyleSheet());
    makeAction(fileListActions, QStringLiteral("all"), tr("选择全部"),
               &ImageSys::on_toolButton_all_clicked);
    makeAction(fileListActions, QStringLiteral("copy"), tr("复制"),
               &ImageSys::on_toolButton_copy_clicked);
    makeAction(fileListActions, QStringLiteral("paste"), tr("粘贴"),
               &ImageSys::on_toolButton_paste_clicked);
    makeAction(fileListActions, QStringLiteral("cut"), tr("剪切"),
               &ImageSys::on_toolButton_cut_clicked);
    makeAction(fileListActions, QStringLiteral("del"), tr("删除"),
               &ImageSys::on_toolButton_del_clicked);
    makeAction(fileListActions, QStringLiteral("rename"), tr("重命名"),
               &ImageSys::on_toolButton_rename_clicked);
    makeAction(fileListActions, QStringLiteral("allcancel"), tr("全部取消"),
               &ImageSys::on_toolButton_allcancel_clicked);
    makeAction(fileListActions, QStringLiteral("explorerShow"), tr("打开文件夹所在位置"),
               &ImageSys::on_openExplorerFile_clicked);
    makeAction(fileListActions, QStringLiteral("export"), tr("导出…"), &ImageSys::exportSelected);

    pastePending = false;
}

void ImageSys::on_DataBaseArea_customContextMenuRequested(QPoint)
{
    folderAreaMenu->exec(QCursor::pos());
}

void ImageSys::on_listWidget_customContextMenuRequested(QPoint)
{
    fileListMenu->clear();
    fileListMenu->addAction(fileListActions.value(QStringLiteral("all")));
    if (!ui->listWidget->selectedItems().isEmpty()) {
        for (const char *key : {"copy", "cut", "del", "rename"})
            fileListMenu->addAction(fileListActions.value(QLatin1String(key)));
    }
    if (pastePending)
        fileListMenu->addAction(fileListActions.value(QStringLiteral("paste")));
    fileListMenu->addAction(fileListActions.value(QStringLiteral("allcancel")));
    fileListMenu->addAction(fileListActions.value(QStringLiteral("explorerShow")));
    if (!ui->listWidget->selectedItems().isEmpty())
        fileListMenu->addAction(fileListActions.value(QStringLiteral("export")));
    fileListMenu->exec(QCursor::pos());
}

void ImageSys::exportSelected()
{
    QStringList paths;
    for (const QListWidgetItem *item : ui->listWidget->selectedItems())
        paths << item->data(Qt::WhatsThisRole).toString();
    if (paths.isEmpty())
        return;
    BatchExportDialog dialog(paths, this);
    dialog.exec();
}

void ImageSys::showError(const QString &title, const QString &text)
{
    QMessageBox::critical(this, title, text);
}

void ImageSys::showFileList(const QString &title, const QString &summary, const QStringList &lines)
{
    ResultListDialog::showList(this, title, summary, lines, ResultListDialog::Critical);
}

bool ImageSys::askName(const QString &title, const QString &label, const QString &suggested,
                       QString *answer)
{
    bool ok = false;
    *answer = QInputDialog::getText(this, title, label, QLineEdit::Normal, suggested, &ok,
                                    Qt::WindowCloseButtonHint);
    return ok;
}

int ImageSys::askChoice(const QString &title, const QString &text, const QStringList &buttons)
{
    return QMessageBox::information(this, title, text, buttons.value(0), buttons.value(1),
                                    buttons.value(2), 0);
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
    const QList<QListWidgetItem *> selected = ui->listWidget->selectedItems();
    if (ui->listWidget->count() == 0 || selected.isEmpty())
        return;
    clipboardPaths.clear();
    for (QListWidgetItem *item : selected)
        clipboardPaths.append(item->data(Qt::WhatsThisRole).toString());
    if (!clipboardPaths.last().isEmpty()) {
        clipboardMode = mode;
        ui->toolButton_paste->setEnabled(true);
        pastePending = true;
    } else {
        showError(title, tr("文件错误！"));
    }
}

void ImageSys::on_toolButton_paste_clicked()
{
    if (pasteRunning)
        return;
    if (currentPath.isEmpty()) {
        showError(tr("粘贴"), tr("路径错误！"));
        ui->toolButton_paste->setEnabled(false);
        clipboardPaths.clear();
        clipboardMode = PasteTask::ModeNone;
        return;
    }
    // The mode is handed over as it is now; the task never reads the page.
    pasteFiles(clipboardPaths, clipboardMode, currentPath);
    pastePending = false;
    clipboardPaths.clear();
    ui->toolButton_paste->setEnabled(false);
}

bool ImageSys::pasteFiles(const QStringList &sources, qint8 mode, const QString &targetFolder)
{
    if (pasteRunning || targetFolder.isEmpty())
        return false;
    pasteRunning = true;
    FileOperations operations(this);
    const FileOperations::PastePlan plan = operations.planPaste(sources, mode, targetFolder);

    auto *box = new WaitingBox(this);
    box->raise();
    box->show();
    // The box turns while the loop waits for the task's end; nothing is
    // read or copied on this thread meanwhile.
    QFutureWatcher<PasteTask::Result> watcher;
    QEventLoop wait;
    connect(&watcher, &QFutureWatcherBase::finished, &wait, &QEventLoop::quit);
    watcher.setFuture(FileOperations::startPaste(plan));
    if (!watcher.isFinished())
        wait.exec();
    const PasteTask::Result result = watcher.result();
    box->close();
    pasteRunning = false;

    loadFolder(currentPath, sourceFlag);
    operations.reportPaste(plan, result);
    return true;
}

void ImageSys::on_toolButton_del_clicked()
{
    if (ui->listWidget->count() == 0)
        return;
    QStringList paths;
    const QList<QListWidgetItem *> selected = ui->listWidget->selectedItems();
    for (QListWidgetItem *item : selected)
        paths.append(item->data(Qt::WhatsThisRole).toString());
    FileOperations(this).deleteFiles(paths, cameraDcimPaths);
    clipboardPaths.clear();
    clipboardMode = PasteTask::ModeNone;
    ui->toolButton_paste->setEnabled(false);
    loadFolder(currentPath, sourceFlag);
    pastePending = false;
}

void ImageSys::on_toolButton_rename_clicked()
{
    const QList<QListWidgetItem *> selected = ui->listWidget->selectedItems();
    if (ui->listWidget->count() == 0 || selected.isEmpty())
        return;
    const QString oldPath = selected.first()->data(Qt::WhatsThisRole).toString();
    if (oldPath.isEmpty())
        return;
    if (FileOperations(this).renameFile(oldPath))
        loadFolder(currentPath, sourceFlag);
}

void ImageSys::on_New_clicked()
{
    if (FileOperations(this).newFolder(currentFolderPath()))
        on_pcUpData_clicked();
}

FolderButton *ImageSys::pcFolderButtonNamed(const QString &objectName) const
{
    const QList<QAbstractButton *> buttons = folderButtons->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->objectName() == objectName)
            return qobject_cast<FolderButton *>(button);
    }
    return nullptr;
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

namespace {

QString absoluteFolder(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

void ImageSys::deletePcFolder(const QString &buttonName)
{
    const FolderButton *button = pcFolderButtonNamed(buttonName);
    if (!button)
        return;
    const QString name = button->folderName();
    const QString album = currentFolderPath();
    if (album.isEmpty())
        return;
    const QString folder = album + QLatin1Char('/') + name + QLatin1Char('/');
    const QString remembered = currentPath;
    const bool wasListed =
        !remembered.isEmpty() && absoluteFolder(folder) == absoluteFolder(remembered);

    FileOperations(this).deleteFolder(album, name);
    on_pcUpData_clicked();
    if (!wasListed) {
        currentPath = remembered;
        currentFolderName = QString();
        sourceFlag = -10;
        loadFolder(currentPath, -10);
    }
}


void ImageSys::renamePcFolder(const QString &buttonName)
{
    const QString oldName = buttonName.mid(8);
    const QString album = currentFolderPath();
    QString answer;
    if (!FileOperations(this).renameFolder(album, oldName, &answer))
        return;
    // Compared by text: the old folder is gone now.
    const bool wasListed = !currentPath.isEmpty()
        && absoluteFolder(album + QLatin1Char('/') + oldName) == absoluteFolder(currentPath);
    on_pcUpData_clicked();
    if (!wasListed)
        return;
    if (FolderButton *button = pcFolderButtonNamed(QStringLiteral("DataBaSe") + answer)) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    currentPath = album + QLatin1Char('/') + answer + QLatin1Char('/');
    currentFolderName = answer;
    sourceFlag = -10;
    loadFolder(currentPath, -10);
}

void ImageSys::on_openExplorerFile_clicked()
{
    if (currentPath.isEmpty())
        return;
#ifdef Q_OS_WIN
    QString nativePath = currentPath;
    nativePath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Explorer reads its own command line: the quoted path goes as it is.
    QProcess explorer;
    explorer.setProgram(QStringLiteral("explorer"));
    explorer.setNativeArguments(QStringLiteral("/n,\"%1\"").arg(nativePath));
    if (!explorer.startDetached())
        showError(tr("错误"), tr("由于找不到explorer.exe,无法执行打开文件夹所在位置功能。"));
#else
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(currentPath)))
        showError(tr("错误"), tr("由于找不到文件管理器,无法执行打开文件夹所在位置功能。"));
#endif
}

// ---------------------------------------------------------------- desktop habits

bool ImageSys::isCameraSide() const
{
    return sourceFlag >= 0 || (!currentPath.isEmpty() && FileOperations::onCameraCard(currentPath));
}

void ImageSys::installShortcuts()
{
    ArchiveShortcuts::Page keys;
    keys.page = this;
    keys.list = ui->listWidget;
    keys.fileListActions = fileListActions;
    keys.folderAreaActions = folderAreaActions;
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
    drops.currentFolder = [this]() { return currentPath; };
    drops.reload = [this]() { loadFolder(currentPath, sourceFlag); };
    drops.pcFolderAt = [this](QWidget *widget) {
        auto *button = qobject_cast<FolderButton *>(widget);
        if (!button || !folderButtons->buttons().contains(button) || currentFolderPath().isEmpty())
            return QString();
        return currentFolderPath() + QLatin1Char('/') + button->folderName() + QLatin1Char('/');
    };
    drops.cameraFolderAt = [this](QWidget *widget) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        for (int group = 0; button && group < ui->folderBtnTree->count(); ++group) {
            const ZanFolderBtnItem *item = ui->folderBtnTree->itemAt(group);
            if (item && item->buttonGroup()->buttons().contains(button)
                && group < cameraDcimPaths.size())
                return cameraDcimPaths.at(group) + QLatin1Char('/');
        }
        return QString();
    };
    drops.paste = [this](const QStringList &sources, qint8 mode, const QString &targetFolder) {
        pasteFiles(sources, mode, targetFolder);
    };
    new ArchiveDropHandler(drops, ui->listWidget, ui->DataBase, ui->folderBtnTree, this);
}
