/*
 * Shows seven line edits for the report's header fields, filled from the header loaded from
 * storage. header() reads them back, trimmed, and accept() saves that header before closing, so
 * the next dialog starts with it.
 */
#include "reportheaderdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReportHeaderDialog::ReportHeaderDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("报告信息"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // Each field gets an object name, a minimum width, and a row in the form, in the order of the
    // calls below.
    const auto edit = [this, form](const char *name, const QString &label) {
        auto *line = new QLineEdit(this);
        line->setObjectName(QLatin1String(name));
        line->setMinimumWidth(320);
        form->addRow(label, line);
        return line;
    };
    title = edit("reportTitle", tr("标题"));
    // An empty title shows what a default header would use as its title.
    title->setPlaceholderText(ReportHeader().shownTitle());
    // The labels are translated in the ReportDocument context, so they match the field names
    // printed in the report.
    company = edit("reportCompany", QCoreApplication::translate("ReportDocument", "公司"));
    inspector = edit("reportInspector", QCoreApplication::translate("ReportDocument", "检测员"));
    customer = edit("reportCustomer", QCoreApplication::translate("ReportDocument", "客户"));
    site = edit("reportSite", QCoreApplication::translate("ReportDocument", "地点"));
    weather = edit("reportWeather", QCoreApplication::translate("ReportDocument", "天气"));
    wind = edit("reportWind", QCoreApplication::translate("ReportDocument", "风"));
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("生成报告"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Filling the edits is the constructor's last step, after every edit exists.
    setHeader(ReportHeader::load());
}

ReportHeader ReportHeaderDialog::header() const
{
    ReportHeader h;
    // Surrounding spaces are trimmed, so a title of only spaces becomes empty.
    h.title = title->text().trimmed();
    h.company = company->text().trimmed();
    h.inspector = inspector->text().trimmed();
    h.customer = customer->text().trimmed();
    h.site = site->text().trimmed();
    h.weather = weather->text().trimmed();
    h.wind = wind->text().trimmed();
    return h;
}

void ReportHeaderDialog::setHeader(const ReportHeader &h)
{
    title->setText(h.title);
    company->setText(h.company);
    inspector->setText(h.inspector);
    customer->setText(h.customer);
    site->setText(h.site);
    weather->setText(h.weather);
    wind->setText(h.wind);
}

void ReportHeaderDialog::accept()
{
    // The header is saved before the dialog closes, so a cancelled dialog stores nothing.
    header().save();
    QDialog::accept();
}
