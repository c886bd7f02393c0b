#ifndef REPORTHEADERDIALOG_H
#define REPORTHEADERDIALOG_H

#include "imageanalysisk52_global.h"
#include "reportheader.h"

#include <QDialog>

class QLineEdit;

// Asks for the report's title, company, inspector, customer, site, weather and wind,
// filled with the remembered ones; accepted, it remembers the new ones.
class IMAGEANALYSISK52_EXPORT ReportHeaderDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReportHeaderDialog(QWidget *parent = nullptr);

    ReportHeader header() const;
    void setHeader(const ReportHeader &header);

    void accept() override;

private:
    QLineEdit *title;
    QLineEdit *company;
    QLineEdit *inspector;
    QLineEdit *customer;
    QLineEdit *site;
    QLineEdit *weather;
    QLineEdit *wind;
};

#endif // REPORTHEADERDIALOG_H
