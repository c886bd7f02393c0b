#ifndef SEVERITYSCHEMEDIALOG_H
#define SEVERITYSCHEMEDIALOG_H

#include "imageanalysisk52_global.h"
#include "severityscheme.h"

#include <QDialog>

class QComboBox;
class QTableWidget;

// Edits the severity scheme: per class its limits in kelvin for both
// schemes, its colour and its recommended action. Saved on OK, refused
// while the limits do not rise from class to class.
class IMAGEANALYSISK52_EXPORT SeveritySchemeDialog : public QDialog
{
    Q_OBJECT

public:
    enum Column { ClassColumn, SimilarColumn, ReferenceColumn, ColourColumn, ActionColumn };

    explicit SeveritySchemeDialog(QWidget *parent = nullptr);

    void setScheme(const SeverityScheme &scheme);
    // What the table holds; check isValid() before use.
    SeverityScheme scheme() const;
    QTableWidget *table() const { return grid; }

public slots:
    void accept() override;

private:
    void chooseColour(int row);

    // The class of each building risk, by SeverityScheme::Risk.
    QComboBox *riskBoxes[SeverityScheme::RiskCount] = {};
    QTableWidget *grid = nullptr;
};

#endif // SEVERITYSCHEMEDIALOG_H
