/*
 * Lets the user choose the export mode, formats, folder and report header for a list of pictures,
 * then runs the export. The form starts from the saved ExportOptions; options() reads the form
 * back into a copy of them, and updateEnabled keeps the Ok button off until at least one format
 * applies. accept checks the folder, saves the header, hides the dialog and runs runWithProgress,
 * which drives an ExportEngine on a worker thread while a local event loop keeps the progress
 * dialog live. A list dialog then reports the result, which stays readable through result().
 */
#include "batchexportdialog.h"
#include "ui_batchexportdialog.h"

#include "reportsetup.h"
#include "resultlistdialog.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QtConcurrent>

// base keeps every saved option, including those the form does not show, such as the template
// name.
BatchExportDialog::BatchExportDialog(const QStringList &pathList, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BatchExportDialog)
    , paths(pathList)
    , base(ExportOptions::fromSettings())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->folderEdit->setText(QDir::toNativeSeparators(base.folder));
    ui->titleEdit->setText(base.header.title);
    // An empty title field shows the default title as a placeholder, the one a blank header gets.
    ui->titleEdit->setPlaceholderText(ReportHeader().shownTitle());
    ui->companyEdit->setText(base.header.company);
    ui->inspectorEdit->setText(base.header.inspector);
    ui->customerEdit->setText(base.header.customer);
    ui->siteEdit->setText(base.header.site);
    connect(ui->modeReport, &QRadioButton::toggled, this, &BatchExportDialog::updateEnabled);
    for (QCheckBox *box : {ui->reportPdf, ui->reportOdt, ui->reportXlsx, ui->picturePng, ui->pictureCsv,
                           ui->pictureXlsx, ui->picturePdf})
        connect(box, &QCheckBox::toggled, this, &BatchExportDialog::updateEnabled);
    connect(ui->folderButton, &QPushButton::clicked, this, &BatchExportDialog::chooseFolder);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &BatchExportDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();
    updateEnabled();
}

BatchExportDialog::~BatchExportDialog()
{
    delete ui;
}

// Sets the texts that depend on data and so are not covered by retranslateUi.
void BatchExportDialog::retranslate()
{
    ui->countLabel->setText(tr("已选择 %1 张照片").arg(paths.size()));
    // A user's template is filled in its own format in place of the ODT.
    if (!ReportSetup::userTemplatePath(base.templateName).isEmpty())
        ui->reportOdt->setText(tr("模板文档 (%1)").arg(base.templateName));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("导出"));
}

void BatchExportDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // retranslateUi resets every text from the form, so retranslate must run after it to restore
    // the count, the template name and the Ok label.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
}

void BatchExportDialog::updateEnabled()
{
    const bool report = ui->modeReport->isChecked();
    for (QCheckBox *box : {ui->reportPdf, ui->reportOdt, ui->reportXlsx})
        box->setEnabled(report);
    for (QCheckBox *box : {ui->picturePng, ui->pictureCsv, ui->pictureXlsx, ui->picturePdf})
        box->setEnabled(!report);
    // Ok stays disabled with no paths, or when no checked box belongs to the selected mode.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(options().anyFormat() && !paths.isEmpty());
}

void BatchExportDialog::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("选择文件夹"), QDir::fromNativeSeparators(ui->folderEdit->text()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        ui->folderEdit->setText(QDir::toNativeSeparators(folder));
}

ExportOptions BatchExportDialog::options() const
{
    // Copying base carries over the options not on the form.
    ExportOptions o = base;
    const bool report = ui->modeReport->isChecked();
    o.mode = report ? ExportOptions::OneReport : ExportOptions::PerPicture;
    // Only the boxes of the selected mode count: in report mode a checked picturePng still gives
    // png false.
    o.pdf = report ? ui->reportPdf->isChecked() : ui->picturePdf->isChecked();
    o.odt = report && ui->reportOdt->isChecked();
    o.xlsx = report ? ui->reportXlsx->isChecked() : ui->pictureXlsx->isChecked();
    o.png = !report && ui->picturePng->isChecked();
    o.csv = !report && ui->pictureCsv->isChecked();
    o.folder = QDir::fromNativeSeparators(ui->folderEdit->text().trimmed());
    o.header.title = ui->titleEdit->text().trimmed();
    o.header.company = ui->companyEdit->text().trimmed();
    o.header.inspector = ui->inspectorEdit->text().trimmed();
    o.header.customer = ui->customerEdit->text().trimmed();
    o.header.site = ui->siteEdit->text().trimmed();
    // The name is the translated title, an underscore and today's date as year-month-day.
    o.reportName = tr("热像报告") + QLatin1Char('_')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    return o;
}

void BatchExportDialog::accept()
{
    const ExportOptions chosen = options();
    // The Ok button is normally disabled in this case; this keeps a direct call from running an
    // empty export.
    if (!chosen.anyFormat())
        return;
    // Refused before any work: nothing is read or written.
    const QString problem = ExportEngine::folderProblem(chosen.folder);
    if (!problem.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), problem);
        return;
    }
    // The header is saved before the export runs, so it is kept even when the export is cancelled
    // or fails.
    chosen.header.save();
    // Hidden, so the progress dialog and the result list open over the parent rather than over
    // this dialog.
    hide();
    lastResult = runWithProgress(paths, chosen, parentWidget());
    // Hundreds of files would run a message box past the screen's bottom.
    const bool clean = lastResult.failed.isEmpty() && !lastResult.cancelled;
    ResultListDialog::showList(parentWidget(), windowTitle(), lastResult.headline(chosen.folder),
                               lastResult.details(),
                               clean ? ResultListDialog::Information : ResultListDialog::Warning);
    // Closes with Accepted only after the result list, which is non-empty for both clean and
    // partial runs, has been shown.
    QDialog::accept();
}

ExportResult BatchExportDialog::runWithProgress(const QStringList &paths, const ExportOptions &options,
                                                QWidget *parent)
{
    // engine and the dialog live in this frame and the worker captures engine by reference, so the
    // function must not return before the run ends; the event loop below makes sure of that.
    ExportEngine engine(paths, options);
    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(tr("导出"));
    progress.setWindowModality(Qt::WindowModal);
    // Shown at once; with autoClose and autoReset off, reaching the maximum neither hides nor
    // resets the dialog before the run returns.
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumWidth(420);
    progress.setLabelText(tr("正在准备…"));
    progress.setCancelButtonText(tr("取消"));
    // From the worker thread: queued to this thread.
    connect(&engine, &ExportEngine::progress, &progress, [&progress](int done, int total, const QString &current) {
        // After a cancel, late progress reports are dropped so the cancelling label stays.
        if (progress.wasCanceled())
            return;
        // A total of zero would give a maximum of zero; qMax keeps it at one, and the value is
        // clamped to it.
        progress.setMaximum(qMax(1, total));
        progress.setValue(qMin(done, total));
        progress.setLabelText(tr("正在导出：%1").arg(current));
    }, Qt::QueuedConnection);
    connect(&progress, &QProgressDialog::canceled, &progress, [&engine, &progress] {
        // Only asks the engine to stop; the run still returns through the future, with its partial
        // result.
        engine.cancel();
        progress.setLabelText(tr("正在取消…"));
    });
    progress.show();

    QFutureWatcher<ExportResult> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<ExportResult>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&engine] { return engine.run(); }));
    // A future that has already finished is not waited for, so the loop cannot wait for a signal
    // that will never arrive.
    if (!watcher.isFinished())
        loop.exec();
    progress.close();
    // Only reached once the future has finished, so result() does not block.
    return watcher.result();
}
