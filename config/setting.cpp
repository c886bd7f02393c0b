#include "setting.h"
#include "ui_setting.h"

#include "archiveoptionrow.h"
#include "currentsettings.h"
#include "interfacelanguage.h"
#include "findingreport.h"
#include "measurementunits.h"
#include "pathbuttonelider.h"
#include "programsettings.h"
#include "reportsettingrows.h"
#include "reporttemplaterows.h"
#include "settingstyles.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QUrl>

namespace {

// The language whose texts the program shows for a stored value.
QString languageLabel(const QString &language)
{
    return InterfaceLanguage::forStored(language).label;
}

} // namespace

Setting::Setting(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Setting)
{
    ui->setupUi(this);
    connect(ui->distenceUnitG, SIGNAL(buttonClicked(int)), this, SLOT(distenceUnitGClickResponse(int)));
    connect(ui->PDFPathG, SIGNAL(buttonClicked(int)), this, SLOT(PDFPathGClickResponse(int)));
    connect(ui->languageG, SIGNAL(buttonClicked(int)), this, SLOT(languageGClickResponse(int)));
    connect(ui->pdfExcelG, SIGNAL(buttonClicked(int)), this, SLOT(pdfExcelGClickResponse(int)));
    connect(ui->tempUnitG, SIGNAL(buttonClicked(int)), this, SLOT(tempUnitGClickResponse(int)));
    connect(ui->softwareG, SIGNAL(buttonClicked(int)), this, SLOT(softwareGClickResponse(int)));
    connect(ui->folderPathG, SIGNAL(buttonClicked(int)), this, SLOT(folderPathGClickResponse(int)));
    // A push button's text sets its minimum width; a long folder path or a
    // hand-edited value must not widen the main window past the screen.
    for (QPushButton *value : {ui->tempUnitV, ui->distenceUnitV, ui->softwareV, ui->languageV,
                               ui->pdfExcelV, ui->folderPathV, ui->PDFPathV})
        value->setMinimumWidth(1);
    // The form's empty row beside the manual's takes the archive's option,
    // and the report rows go in above it.
    for (QPushButton *filler : {ui->pushButton_2, ui->pushButton, ui->pushButton_3})
        filler->hide();
    ui->horizontalLayout_34->addWidget(new ArchiveOptionRow(ui->horizontalWidget));
    reportRows = new ReportSettingRows(this, ui->verticalLayout_3, ui->verticalLayout_3->indexOf(ui->horizontalLayout_34),
                                       ui->pdfExcelN, ui->pdfExcelV, ui->pdfExcelB);
    templateRows = new ReportTemplateRows(this, ui->verticalLayout_3, ui->verticalLayout_3->indexOf(ui->horizontalLayout_34),
                                          ui->pdfExcelN, ui->pdfExcelV, ui->pdfExcelB);
    connect(templateRows, &ReportTemplateRows::setupChanged, this, [this]() {
        refreshValues();
        reportRows->retranslate();
        emit SignalsChangeConfig(1);
        emit SignalsChangeConfig(3);
    });
    // A change that did not reach the settings file is said here, where it
    // was made, until a later write works.
    saveProblem = new QLabel(ui->horizontalWidget);
    saveProblem->setObjectName(QStringLiteral("settingsSaveProblem"));
    saveProblem->setStyleSheet(QString::fromLatin1(settingProblemStyle));
    saveProblem->setWordWrap(true);
    saveProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui->verticalLayout_4->addWidget(saveProblem);
    ProgramSettings &settings = ProgramSettings::program();
    connect(&settings, &ProgramSettings::saveProblemChanged, this, &Setting::showSaveProblem);
    showSaveProblem(settings.saveProblem());
    refreshValues();
}

Setting::~Setting()
{
    delete ui;
}

void Setting::refreshValues()
{
    ui->distenceUnitV->setText(currentUnitDistence());
    PathButtonElider::setPath(ui->PDFPathV, currentPdfPath());
    PathButtonElider::setPath(ui->folderPathV, currentFolderPath());
    ui->pdfExcelV->setText(FindingReport::displayName(currentPdfExcel()));
    ui->tempUnitV->setText(currentUnitTemp());

    const QString nameStyle = QString::fromLatin1(settingNameStyle);
    for (QPushButton *name : {ui->distenceUnitN, ui->folderPathN, ui->languageN, ui->pdfExcelN,
                              ui->tempUnitN, ui->PDFPathN, ui->softwareN}) {
        name->setStyleSheet(nameStyle);
        // The designed width is a cap, not a cut: a longer translation
        // widens the name and the value beside it gives way.
        name->ensurePolished(); // the style sheet sets the font the hint measures
        const int whole = name->sizeHint().width();
        name->setMaximumWidth(qMax(name->maximumWidth(), whole));
        name->setMinimumWidth(qMax(name->minimumWidth(), whole));
    }
    ui->languageV->setStyleSheet(QString::fromLatin1(settingValueStyle));

    const QString label = languageLabel(currentLanguage());
    if (!label.isEmpty())
        ui->languageV->setText(label);
}

void Setting::showSaveProblem(const QString &problem)
{
    saveProblem->setText(problem);
    saveProblem->setVisible(!problem.isEmpty());
}

void Setting::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        refreshValues();
        reportRows->retranslate();
        templateRows->retranslate();
    }
}

QString Setting::chooseItem(const QString &title, const QString &label,
                            const QStringList &items, int current)
{
    bool ok = false;
    const QString item = QInputDialog::getItem(nullptr, title, label, items, current, false, &ok,
                                               Qt::WindowCloseButtonHint);
    return ok ? item : QString();
}

void Setting::AboutGClickResponse(int)
{
}

void Setting::tempUnitGClickResponse(int)
{
    const QStringList units = {MeasurementUnits::celsius(), MeasurementUnits::fahrenheit(),
                               MeasurementUnits::kelvin()};
    const QString unit = chooseItem(tr("温度单位"), tr("单位:"), units,
                                    tempUnitCode(currentUnitTemp()));
    if (unit.isEmpty())
        return;
    ui->tempUnitV->setText(unit);
    setCurrentUnitTemp(unit);
    emit SignalsChangeConfig(qint8(ProgramSettings::changeCode(ProgramSettings::UnitTemp)));
}

void Setting::distenceUnitGClickResponse(int)
{
    const QStringList units = {MeasurementUnits::metre(), MeasurementUnits::foot()};
    const int current = currentUnitDistence() == MeasurementUnits::foot() ? 1 : 0;
    const QString unit = chooseItem(tr("距离单位"), tr("单位:"), units, current);
    if (unit.isEmpty())
        return;
    ui->distenceUnitV->setText(unit);
    setCurrentUnitDistence(unit);
    emit SignalsChangeConfig(qint8(ProgramSettings::changeCode(ProgramSettings::UnitDistence)));
}

void Setting::pdfExcelGClickResponse(int)
{
    // Today's report, the presets for electrical and building work and the
    // user's own templates.
    const QStringList templates = ReportTemplateRows::templateChoices();
    QStringList shown;
    for (const QString &name : templates)
        shown << FindingReport::displayName(name);
    const int chosen = shown.indexOf(chooseItem(QStringLiteral("PDF/Excel"), QStringLiteral("PDF/Excel:"), shown,
                                                qMax(0, templates.indexOf(currentPdfExcel()))));
    if (chosen < 0)
        return;
    ui->pdfExcelV->setText(shown.at(chosen));
    setCurrentPdfExcel(templates.at(chosen));
}

void Setting::languageGClickResponse(int)
{
    // The list names the languages in the language now shown; Chinese, the
    // language of the sources, comes last.
    const QVector<InterfaceLanguage::Entry> &languages = InterfaceLanguage::all();
    const InterfaceLanguage::Entry &shown = InterfaceLanguage::forStored(currentLanguage());
    QStringList items;
    QVector<int> entryOf;
    for (int i = 1; i <= languages.size(); ++i) {
        const InterfaceLanguage::Entry &entry = languages.at(i % languages.size());
        items << entry.label + QLatin1Char('(') + InterfaceLanguage::nameIn(entry, shown) + QLatin1Char(')');
        entryOf << i % languages.size();
    }
    const int current = qMax(0, entryOf.indexOf(InterfaceLanguage::indexOf(shown.value)));

    const QString item = chooseItem(tr("语言"), tr("语言:(重启软件生效!)"), items, current);
    const int chosen = items.indexOf(item);
    if (item.isEmpty() || chosen < 0)
        return;
    const InterfaceLanguage::Entry &entry = languages.at(entryOf.at(chosen));
    ui->languageV->setStyleSheet(QString::fromLatin1(settingValueStyle));
    ui->languageV->setText(entry.label);

    // The notice speaks the chosen language; the choice applies at the next
    // start, so it is not promised when it could not be stored.
    setCurrentLanguage(entry.value);
    if (!ProgramSettings::program().saveProblem().isEmpty())
        return;
    QMessageBox::information(this, entry.restartTitle, entry.restartText, QMessageBox::Ok,
                             QMessageBox::NoButton);
}

void Setting::folderPathGClickResponse(int)
{
    const QString path = QFileDialog::getExistingDirectory(
        this, tr("选择文件夹"), currentFolderPath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (path.isEmpty())
        return;
    PathButtonElider::setPath(ui->folderPathV, path);
    setCurrentFolderPath(path);
}

void Setting::PDFPathGClickResponse(int)
{
    const QString path = QFileDialog::getExistingDirectory(
        this, tr("选择文件夹"), currentPdfPath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (path.isEmpty())
        return;
    // Reports are written here later, away from this page: a folder that
    // takes no file is refused now, with the system's reason.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".velk-write-test-XXXXXX")));
    if (!probe.open()) {
        QMessageBox::critical(this, tr("选择文件夹"),
                              tr("无法在此文件夹中写入报告：%1").arg(QDir::toNativeSeparators(path))
                                  + QLatin1Char('\n') + probe.errorString());
        return;
    }
    probe.close();
    PathButtonElider::setPath(ui->PDFPathV, path);
    setCurrentPdfPath(path);
}

QString Setting::manualFileName()
{
    return QStringLiteral("Software Manuals.pdf");
}

QStringList Setting::manualFolders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(), appDir,
            QDir::cleanPath(appDir + QStringLiteral("/../share/VELKThermalCamera"))};
}

QString Setting::findManual(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QFileInfo manual(QDir(folder), manualFileName());
        if (manual.isFile())
            return manual.absoluteFilePath();
    }
    return QString();
}

void Setting::softwareGClickResponse(int)
{
    // Started from another folder than its own, the program would not find
    // the manual by its bare name, so its own folder is searched as well.
    const QString manual = findManual(manualFolders());
    if (manual.isEmpty())
        return;
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        return;
    // No program opens PDF files here: say where the manual is, so it can
    // be opened some other way.
    const QString folder = QFileInfo(manual).absolutePath();
    QMessageBox box(QMessageBox::Information, tr("软件手册"),
                    tr("没有找到可以打开 PDF 文件的程序。软件手册在：\n%1").arg(QDir::toNativeSeparators(manual)),
                    QMessageBox::Close, this);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton *openFolder = box.addButton(tr("打开所在文件夹"), QMessageBox::ActionRole);
    box.exec();
    if (box.clickedButton() == openFolder)
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
