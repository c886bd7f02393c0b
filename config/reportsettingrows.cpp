/*
 * Creates two rows of three buttons each, copying style sheet, size limits, size policy, cursor
 * and icons from the page's model name, value and arrow buttons. The rows are stacked in a
 * vertical layout that is inserted into the caller's layout at index. Every button of the logo row
 * calls chooseLogo, and every button of the scheme row calls editScheme. retranslate fills the
 * texts from AnalysisSettings and runs again after a logo is kept. The object is a child of the
 * page, so it lives as long as the page does.
 */
#include "reportsettingrows.h"

#include "analysissettings.h"
#include "severityschemedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QPushButton>

ReportSettingRows::ReportSettingRows(QWidget *settingsPage, QBoxLayout *layout, int index, const QPushButton *name,
                                     const QPushButton *value, const QPushButton *arrow)
    : QObject(settingsPage)
    , page(settingsPage)
{
    // One above the other, each as wide as the rows around them: side by
    // side, the names left the logo's value no room in any language.
    auto *rows = new QVBoxLayout;
    rows->setSpacing(layout->spacing());
    // Indexed by row (0 logo, 1 scheme) and then by column in the order of models: name, value,
    // arrow.
    const char *const names[2][3] = {{"reportLogoN", "reportLogoV", "reportLogoB"},
                                     {"severitySchemeN", "severitySchemeV", "severitySchemeB"}};
    for (int r = 0; r < 2; ++r) {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        // Picks which member array this row's buttons are stored in, so logoValue and retranslate
        // can reach them later.
        QPushButton **buttons = r == 0 ? logoButtons : schemeButtons;
        const QPushButton *const models[3] = {name, value, arrow};
        for (int i = 0; i < 3; ++i) {
            auto *button = new QPushButton(page);
            button->setObjectName(QLatin1String(names[r][i]));
            button->setStyleSheet(models[i]->styleSheet());
            // The name gives up its fixed width to the value.
            button->setMinimumSize(i == 1 ? QSize(1, models[i]->minimumHeight())
                                          : QSize(i == 0 ? 1 : models[i]->minimumWidth(), models[i]->minimumHeight()));
            button->setMaximumSize(models[i]->maximumSize());
            button->setSizePolicy(models[i]->sizePolicy());
            button->setCursor(models[i]->cursor());
            button->setIconSize(models[i]->iconSize());
            // The value column shows text only, so it does not copy the model's icon.
            if (i != 1)
                button->setIcon(models[i]->icon());
            // All three buttons of a row go to the same slot, which makes the row one click
            // target.
            connect(button, &QPushButton::clicked, this, r == 0 ? &ReportSettingRows::chooseLogo : &ReportSettingRows::editScheme);
            buttons[i] = button;
            row->addWidget(button);
        }
        rows->addLayout(row);
    }
    // insertLayout places the stacked rows before the item currently at index.
    layout->insertLayout(index, rows);
    retranslate();
}

void ReportSettingRows::retranslate()
{
    logoButtons[0]->setText(QCoreApplication::translate("Setting", "公司标志"));
    const QString logo = AnalysisSettings::reportLogo();
    // With no logo the value shows the translated placeholder text; otherwise it shows only the
    // file name, and the tool tip carries the full path (empty when there is no logo).
    logoButtons[1]->setText(logo.isEmpty() ? QCoreApplication::translate("Setting", "无") : QFileInfo(logo).fileName());
    logoButtons[1]->setToolTip(QDir::toNativeSeparators(logo));
    schemeButtons[0]->setText(QCoreApplication::translate("Setting", "严重程度等级"));
    // The name says it all; the value stays empty, as for the manual.
    schemeButtons[1]->setText(QString());
    // The names keep their whole text; the values give way.
    for (QPushButton *name : {logoButtons[0], schemeButtons[0]})
        name->setMinimumWidth(qMin(name->sizeHint().width(), name->maximumWidth()));
}

void ReportSettingRows::chooseLogo()
{
    const QString current = AnalysisSettings::reportLogo();
    // The dialog opens in the home folder when no logo is set, and otherwise in the current logo's
    // folder.
    const QString path = QFileDialog::getOpenFileName(
        page, QCoreApplication::translate("Setting", "公司标志"),
        current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath(),
        QCoreApplication::translate("Setting", "图片 (*.png *.jpg *.jpeg *.bmp)"));
    // An empty path means the dialog was cancelled, so nothing changes.
    if (!path.isEmpty())
        setLogo(path);
}

bool ReportSettingRows::setLogo(const QString &path)
{
    QImageReader reader(path);
    // The file is checked as a readable image before anything is stored; on failure the reader's
    // errorString tells the user why.
    if (!reader.canRead()) {
        QMessageBox::critical(page, QCoreApplication::translate("Setting", "公司标志"),
                              QCoreApplication::translate("Setting", "无法读取此图片：%1\n%2")
                                  .arg(QDir::toNativeSeparators(path), reader.errorString()));
        return false;
    }
    // The setting is written only after the check passes, and retranslate then shows the new file
    // name and tool tip.
    AnalysisSettings::setReportLogo(path);
    retranslate();
    return true;
}

void ReportSettingRows::editScheme()
{
    // The dialog lives on the stack with the page as parent, and exec blocks until it closes; its
    // result is not read here.
    SeveritySchemeDialog dialog(page);
    dialog.exec();
}
