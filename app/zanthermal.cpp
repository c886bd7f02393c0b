#include "zanthermal.h"
#include "ui_zanthermal.h"

#include "currentsettings.h"
#include "devicechangelogic.h"
#include "devicewatcher.h"
#include "interfacelanguage.h"
#include "imagesys.h"
#include "imageanalysisk52.h"
#include "ondavi.h"
#include "programsettings.h"
#include "setupclipboard.h"
#include "setting.h"
#include "startuphousekeeping.h"
#include "ttabwidget.h"
#include "velkconstants.h"
#include "velkversion.h"
#include "windowgeometry.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

ZanThermal::ZanThermal(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::ZanThermal)
    , translator(nullptr)
    , currentPageIndex(0)
    , suppressPageNotify(false)
    , deviceWatcher(nullptr)
{
    initCurrentSettings(this);
#ifndef Q_OS_WIN
    // The style sheets name Windows fonts; elsewhere a narrow Latin face
    // keeps the fixed-width labels readable, and a CJK face the Chinese texts.
    for (const QString &family : {QStringLiteral("PingFang SC"), QStringLiteral("SimSun")})
        QFont::insertSubstitutions(family, {QStringLiteral("DejaVu Sans Condensed"),
                                            QStringLiteral("WenQuanYi Micro Hei")});
#endif
    // Before the form exists, so every widget is built with translated texts.
    loadLanguage(currentLanguage());

    ui->setupUi(this);
    setWindowTitle(QStringLiteral("VELK Thermal Camera PC Software v") + QStringLiteral(VELK_VERSION));
#ifndef Q_OS_WIN
    // Windows takes the icon from the executable's resource; elsewhere the
    // window has to be told.
    setWindowIcon(QIcon(QStringLiteral(":/app/velk.png")));
#endif

    const QString userFolder = albumFolderPath();
    if (!QDir(userFolder).exists())
        QDir().mkpath(userFolder);

    ui->ZanMenuWidget->setCurrentIndex(0);

    connect(ui->ZanMenu, &tTabwidget::selectTabIndex, this, &ZanThermal::onTabSelected,
            Qt::DirectConnection);
    connect(ui->page_4, &Setting::changeLanguage, this, &ZanThermal::loadLanguage);
    connect(ui->page_4, &Setting::SignalsChangeConfig, this, &ZanThermal::onConfigChanged);
    connect(ui->page_1, &ImageSys::imageSysAnalysis, this, &ZanThermal::OpenUpdateImage);

    // Device notices are only recorded where they arrive; the pages react
    // in a later pass of the event loop.
    connect(this, &ZanThermal::USBStrongDiskSingnal, this, &ZanThermal::onDeviceEvent,
            Qt::QueuedConnection);
    deviceWatcher = DeviceWatcher::create(this);
    connect(deviceWatcher, &DeviceWatcher::notice, this, &ZanThermal::onDeviceNotice,
            Qt::DirectConnection);
    deviceWatcher->start();
    // Where no device events reach us (no udevd, a lost netlink burst), the
    // live page's Refresh is the moment to look at the devices again.
    if (auto *refresh = ui->page_2->findChild<QAbstractButton *>(QStringLiteral("Refresh")))
        connect(refresh, &QAbstractButton::clicked, deviceWatcher, &DeviceWatcher::rescan);

    // What a killed earlier run left, once the archive page has started.
    QTimer::singleShot(ImageSys::StartDelayMs, this, [this]() {
        StartupHousekeeping::removeStaleTemporaryFiles();
        StartupHousekeeping::reportInterruptedCuts(ui->page_1);
    });
}

ZanThermal::~ZanThermal()
{
    delete ui;
}

QString ZanThermal::languageFile(const QString &language)
{
    // The Chinese of the sources needs no file: the translator stays empty.
    const QString file = InterfaceLanguage::translationFile(InterfaceLanguage::forStored(language));
    if (file.isEmpty())
        return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zantranslation/main/") + file;
}

QString ZanThermal::qtTranslationFile(const QString &language)
{
    const InterfaceLanguage::Entry &entry = InterfaceLanguage::forStored(language);
    // Qt's own texts are English; it has no simplified Chinese of its own here.
    if (entry.code == QLatin1String("en") || entry.code == QLatin1String("zh"))
        return QString();
    const QString name = QStringLiteral("qtbase_%1.qm").arg(entry.code);
    // A copy installed with the program first, then Qt's own.
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/zantranslation/qt/") + name;
    if (QFileInfo(beside).isFile())
        return beside;
    const QString system = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + name;
    return QFileInfo(system).isFile() ? system : QString();
}

void ZanThermal::loadLanguage(QString language)
{
    // Qt's standard dialogs and buttons ("OK", "Cancel") follow the
    // interface. Only one such translator at a time, so a later language
    // does not fall back to an earlier one's; it goes in before the
    // program's, whose texts win where both have one.
    const QList<QTranslator *> earlier =
        findChildren<QTranslator *>(QStringLiteral("qtTranslator"), Qt::FindDirectChildrenOnly);
    for (QTranslator *old : earlier) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const QString qtFile = qtTranslationFile(language);
    if (!qtFile.isEmpty()) {
        auto *qtTranslator = new QTranslator(this);
        qtTranslator->setObjectName(QStringLiteral("qtTranslator"));
        if (qtTranslator->load(qtFile))
            QCoreApplication::installTranslator(qtTranslator);
    }

    translator = new QTranslator(this);
    translator->load(languageFile(language));
    QCoreApplication::installTranslator(translator);
}

void ZanThermal::OpenUpdateImage(QString t, QString devType)
{
    if (devType == VelkConstants::cameraType()) {
        // The page owns the object; earlier ones stay connected.
        auto *analysis = new ImageAnalysisK52(ui->page_3, ui->xxxxx, t);
        connect(this, SIGNAL(loadConfigAnalysisSignals(quint8)), analysis,
                SIGNAL(loadConfigAnalysisSignals(quint8)));
        // The analysis library cannot see the archive page: its selection and
        // its set-up pastes are handed down.
        ImageSys *archive = ui->page_1;
        analysis->setTargetSelection([archive]() { return archive->selectedFiles(); });
        connect(archive->setupClipboard(), &SetupClipboard::setupsChanged, analysis,
                &ImageAnalysisK52::storedSetupsChanged);
        analysis->closeImageAnalysis();
        analysis->CreatImageAnalysis();
    }
    ui->ZanMenuWidget->setCurrentIndex(2);
    ui->ZanMenu->selectTabwidget(2);
}

void ZanThermal::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}

void ZanThermal::closeEvent(QCloseEvent *event)
{
    WindowGeometry::save(this);
    QMainWindow::closeEvent(event);
}

void ZanThermal::onTabSelected(int index)
{
    ui->ZanMenuWidget->setCurrentIndex(index);
    if (suppressPageNotify)
        suppressPageNotify = false;
    else
        ui->page_1->CurrentIndex(index);
    currentPageIndex = index;
}

void ZanThermal::onConfigChanged(qint8 configType)
{
    // The codes are the host interface's; inside, the setting is named.
    ProgramSettings::Key key;
    if (!ProgramSettings::keyForChangeCode(configType, &key))
        return;
    if (key == ProgramSettings::Language)
        loadLanguage(currentLanguage());
    emit loadConfigAnalysisSignals(ProgramSettings::changeCode(key));
}

void ZanThermal::onDeviceNotice(const DeviceNotice &notice)
{
    const QVector<DeviceEvent> events = DeviceChangeLogic().process(notice, pendingDeviceType);
    for (const DeviceEvent &event : events)
        emit USBStrongDiskSingnal(event.code, event.deviceType);
}

void ZanThermal::onDeviceEvent(qint8 type, QString deviceType)
{
    switch (type) {
    case 1:
        if (currentPageIndex != 0) {
            // The tab bar's notice to the archive page is skipped: it gets
            // folderInit_K41 instead.
            suppressPageNotify = true;
            ui->ZanMenu->selectTabwidget(0);
            ui->ZanMenuWidget->setCurrentIndex(0);
        }
        ui->page_1->folderInit_K41(1, deviceType);
        break;
    case 2:
        if (currentPageIndex != 1) {
            suppressPageNotify = true;
            ui->ZanMenu->selectTabwidget(1);
            ui->ZanMenuWidget->setCurrentIndex(1);
        }
        ui->page_2->UVCInit_K41(2, deviceType);
        break;
    case 3:
        ui->page_1->folderInit_K41(3, deviceType);
        break;
    case 4:
        ui->page_2->UVCInit_K41(4, deviceType);
        break;
    default:
        break;
    }
}
