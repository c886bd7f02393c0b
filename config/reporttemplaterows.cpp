/*
 * Builds one three-button row styled like the page's model row, where each button pops up the same
 * QMenu just below itself. retranslate rebuilds that menu from scratch every time, enabling Remove
 * only when the user has own templates and Undo only when ReportSetup allows it. Each menu
 * action's method asks through a dialog and then calls a matching File method. That method does
 * the work, shows a message box on failure and returns false. Successful changes call retranslate
 * and emit setupChanged. Import and undo both end in afterImport, which copies the set-up's units
 * into the current settings and resets the chosen template when it is no longer offered.
 */
#include "reporttemplaterows.h"

#include "atomicfilewriter.h"
#include "currentsettings.h"
#include "findingreport.h"
#include "reportsetup.h"
#include "templatepresets.h"
#include "templatereport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {


} // namespace

ReportTemplateRows::ReportTemplateRows(QWidget *settingsPage, QBoxLayout *layout, int index, const QPushButton *name,
                                       const QPushButton *value, const QPushButton *arrow)
    : QObject(settingsPage)
    , page(settingsPage)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    const char *const names[3] = {"reportTemplatesN", "reportTemplatesV", "reportTemplatesB"};
    const QPushButton *const models[3] = {name, value, arrow};
    // The menu is created before the buttons because every button's click lambda uses it; it is a
    // child of the page.
    actions = new QMenu(page);
    actions->setObjectName(QStringLiteral("reportTemplatesMenu"));
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(page);
        button->setObjectName(QLatin1String(names[i]));
        button->setStyleSheet(models[i]->styleSheet());
        button->setMinimumSize(i == 1 ? QSize(1, models[i]->minimumHeight())
                                      : QSize(i == 0 ? 1 : models[i]->minimumWidth(), models[i]->minimumHeight()));
        button->setMaximumSize(models[i]->maximumSize());
        button->setSizePolicy(models[i]->sizePolicy());
        button->setCursor(models[i]->cursor());
        button->setIconSize(models[i]->iconSize());
        if (i != 1)
            button->setIcon(models[i]->icon());
        connect(button, &QPushButton::clicked, this, [this, button]() {
            // Mapping (0, height) to global coordinates opens the menu at the button's lower-left
            // corner; exec blocks until an action is chosen or the menu closes.
            actions->exec(button->mapToGlobal(QPoint(0, button->height())));
        });
        buttons[i] = button;
        row->addWidget(button);
    }
    layout->insertLayout(index, row);
    retranslate();
}

QStringList ReportTemplateRows::templateChoices()
{
    // The presets come first, followed by the user's own templates, matching the order of the
    // choice dialog on the page.
    return FindingReport::templateNames() + ReportSetup::userTemplates();
}

void ReportTemplateRows::retranslate()
{
    buttons[0]->setText(QCoreApplication::translate("Setting", "报告模板"));
    // This count becomes the value's text and also decides whether Remove is enabled.
    const int own = ReportSetup::userTemplates().size();
    buttons[1]->setText(QCoreApplication::translate("Setting", "自定义模板：%1").arg(own));
    // The name keeps room for its whole text, up to its maximum width, and the value gives way
    // instead.
    buttons[0]->setMinimumWidth(qMin(buttons[0]->sizeHint().width(), buttons[0]->maximumWidth()));
    // The actions are cleared and added again, so each call (after a change or a language switch)
    // leaves exactly one set with current texts and enabled states.
    actions->clear();
    actions->addAction(QCoreApplication::translate("Setting", "添加模板…"), this, &ReportTemplateRows::addTemplate)->setObjectName(QStringLiteral("addTemplate"));
    QAction *remove = actions->addAction(QCoreApplication::translate("Setting", "移除…"), this, &ReportTemplateRows::removeTemplate);
    remove->setObjectName(QStringLiteral("removeTemplate"));
    // Disabled when there are no own templates; removeTemplate also returns early in that case.
    remove->setEnabled(own > 0);
    actions->addAction(QCoreApplication::translate("Setting", "保存模板以编辑…"), this, &ReportTemplateRows::saveTemplateToEdit)
        ->setObjectName(QStringLiteral("saveTemplateToEdit"));
    actions->addSeparator();
    actions->addAction(QCoreApplication::translate("Setting", "导出报告设置…"), this, &ReportTemplateRows::exportSetup)->setObjectName(QStringLiteral("exportReportSetup"));
    actions->addAction(QCoreApplication::translate("Setting", "导入报告设置…"), this, &ReportTemplateRows::importSetup)->setObjectName(QStringLiteral("importReportSetup"));
    QAction *undo = actions->addAction(QCoreApplication::translate("Setting", "撤销导入"), this, &ReportTemplateRows::undoImport);
    undo->setObjectName(QStringLiteral("undoReportSetupImport"));
    // Enabled only while ReportSetup reports that an import can be undone.
    undo->setEnabled(ReportSetup::canUndoImport());
}

void ReportTemplateRows::addTemplate()
{
    const QString path = QFileDialog::getOpenFileName(page, QCoreApplication::translate("Setting", "添加模板"), QDir::homePath(),
                                                      QCoreApplication::translate("Setting", "报告模板 (*.odt *.docx)"));
    if (!path.isEmpty())
        addTemplateFile(path);
}

bool ReportTemplateRows::addTemplateFile(const QString &path)
{
    TemplateReport report;
    QString error;
    // When load fails, problem is not called and load's own message is shown. When load succeeds
    // but problem returns text, that text is the error.
    if (!report.load(path, &error) || !(error = report.problem()).isEmpty()) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "添加模板"), error);
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    // A file with a preset's name is refused, so a user template can never share a preset's name
    // in the choice list.
    if (FindingReport::templateNames().contains(name)) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "添加模板"), QCoreApplication::translate("Setting", "“%1”是预设模板的名称").arg(name));
        return false;
    }
    QFile file(path);
    // The steps run in order: create the templates folder, open the source file, then write its
    // bytes atomically under the same file name. The first failure stops the chain.
    if (!QDir().mkpath(ReportSetup::templatesFolder()) || !file.open(QIODevice::ReadOnly)
        || !AtomicFileWriter::writeFile(QDir(ReportSetup::templatesFolder()).filePath(name), file.readAll(), &error)) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "添加模板"),
                              QCoreApplication::translate("Setting", "无法保存模板 %1：%2").arg(QDir::toNativeSeparators(path), error.isEmpty() ? file.errorString() : error));
        return false;
    }
    // retranslate refreshes the count and the menu; the signal lets the page reread its values.
    retranslate();
    emit setupChanged();
    return true;
}

void ReportTemplateRows::removeTemplate()
{
    const QStringList own = ReportSetup::userTemplates();
    // With nothing to remove, no dialog is shown.
    if (own.isEmpty())
        return;
    bool ok = false;
    // The list is not editable, so only one of the listed names can be picked; ok is false when
    // the dialog is cancelled.
    const QString name = QInputDialog::getItem(page, QCoreApplication::translate("Setting", "移除模板"), QCoreApplication::translate("Setting", "模板:"), own, 0, false, &ok,
                                               Qt::WindowCloseButtonHint);
    if (ok && !name.isEmpty())
        removeTemplateFile(name);
}

bool ReportTemplateRows::removeTemplateFile(const QString &name)
{
    // Any name that is not one of the user's own returns false without a message and leaves the
    // files untouched.
    if (!ReportSetup::userTemplates().contains(name))
        return false;
    const QString path = QDir(ReportSetup::templatesFolder()).filePath(name);
    // A file that cannot be deleted stops here, before the current template choice is changed.
    if (!QFile::remove(path)) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "移除模板"), QCoreApplication::translate("Setting", "无法删除 %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // A removed template is no choice any more: the reports go back to the first.
    if (currentPdfExcel() == name)
        setCurrentPdfExcel(FindingReport::templateNames().first());
    retranslate();
    emit setupChanged();
    return true;
}

void ReportTemplateRows::saveTemplateToEdit()
{
    const QStringList presets = FindingReport::templateNames();
    bool ok = false;
    // indexOf returns -1 when the current choice is not a preset, such as a user template, and
    // qMax turns that into the first preset.
    const QString preset = QInputDialog::getItem(page, QCoreApplication::translate("Setting", "保存模板以编辑"), QCoreApplication::translate("Setting", "模板:"), presets,
                                                 qMax(0, presets.indexOf(currentPdfExcel())), false, &ok,
                                                 Qt::WindowCloseButtonHint);
    if (!ok || preset.isEmpty())
        return;
    // The suggested file is the preset's ODT file name in the home folder.
    const QString path = QFileDialog::getSaveFileName(
        page, QCoreApplication::translate("Setting", "保存模板以编辑"), QDir::home().filePath(TemplatePresets::fileName(preset, TemplateReport::Odt)),
        QCoreApplication::translate("Setting", "OpenDocument 文本 (*.odt);;Word 文档 (*.docx)"));
    if (!path.isEmpty())
        saveTemplateFile(preset, path);
}

bool ReportTemplateRows::saveTemplateFile(const QString &preset, const QString &path)
{
    // The format follows the extension, ignoring case. For example, "a.DOCX" gives Docx, while any
    // other name, even one with no extension, gives Odt.
    const TemplateReport::Format format = path.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive) ? TemplateReport::Docx
                                                                                                     : TemplateReport::Odt;
    QString error;
    // The preset's bytes in the chosen format are written atomically to the chosen path.
    if (!AtomicFileWriter::writeFile(path, TemplatePresets::bytes(preset, format), &error)) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "保存模板以编辑"), QCoreApplication::translate("Setting", "无法写入 %1：%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    return true;
}

void ReportTemplateRows::exportSetup()
{
    // The save dialog suggests a fixed zip file name in the home folder.
    const QString path = QFileDialog::getSaveFileName(page, QCoreApplication::translate("Setting", "导出报告设置"),
                                                      QDir::home().filePath(QStringLiteral("velk-report-setup.zip")),
                                                      QCoreApplication::translate("Setting", "报告设置 (*.zip)"));
    if (!path.isEmpty())
        exportSetupFile(path);
}

bool ReportTemplateRows::exportSetupFile(const QString &path)
{
    QString error;
    // A snapshot of the current set-up is written to the zip; failure shows the path and the
    // reason.
    if (!ReportSetup::current().write(path, &error)) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "导出报告设置"), QCoreApplication::translate("Setting", "无法写入 %1：%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    return true;
}

void ReportTemplateRows::importSetup()
{
    const QString path = QFileDialog::getOpenFileName(page, QCoreApplication::translate("Setting", "导入报告设置"), QDir::homePath(), QCoreApplication::translate("Setting", "报告设置 (*.zip)"));
    if (!path.isEmpty())
        importSetupFile(path);
}

bool ReportTemplateRows::importSetupFile(const QString &path)
{
    ReportSetup setup;
    QString error;
    // The archive is read into a local set-up first, so nothing changes until the user confirms.
    if (!ReportSetup::read(path, &setup, &error)) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "导入报告设置"), QCoreApplication::translate("Setting", "无法导入 %1：%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    const QStringList changes = setup.changesFrom(ReportSetup::current());
    // An identical set-up counts as success: the user is told, and nothing is imported.
    if (changes.isEmpty()) {
        QMessageBox::information(page, QCoreApplication::translate("Setting", "导入报告设置"), QCoreApplication::translate("Setting", "此报告设置与当前设置相同，没有需要更改的内容。"));
        return true;
    }
    // Any answer other than Yes cancels and returns false without importing; the changes are
    // listed one per line in the question.
    if (QMessageBox::question(page, QCoreApplication::translate("Setting", "导入报告设置"),
                              QCoreApplication::translate("Setting", "导入将更改：\n%1\n\n之后可以用“撤销导入”恢复。是否导入？").arg(changes.join(QLatin1Char('\n'))))
        != QMessageBox::Yes)
        return false;
    // afterImport runs only when the import itself succeeded.
    if (!setup.import(&error)) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "导入报告设置"), QCoreApplication::translate("Setting", "无法导入 %1：%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    afterImport();
    return true;
}

void ReportTemplateRows::undoImport()
{
    QString error;
    // On failure the error is shown and afterImport does not run, so the page keeps its current
    // values.
    if (!ReportSetup::undoImport(&error)) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "撤销导入"), error);
        return;
    }
    afterImport();
}

void ReportTemplateRows::afterImport()
{
    // The page and the other views read these from memory.
    const ReportSetup now = ReportSetup::current();
    // Going through the setters updates both the in-memory values the views read and the settings
    // store.
    setCurrentUnitTemp(now.unitTemp);
    setCurrentUnitDistence(now.unitDistence);
    // The imported set-up may no longer offer the chosen template, so the choice falls back to the
    // first preset.
    if (!templateChoices().contains(currentPdfExcel()))
        setCurrentPdfExcel(FindingReport::templateNames().first());
    // retranslate refreshes the template count and the Undo action's enabled state before the page
    // is told.
    retranslate();
    emit setupChanged();
}
