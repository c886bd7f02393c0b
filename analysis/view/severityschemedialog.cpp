/*
 * Shows a severity scheme as a table with one row per class above None, plus one combo box per
 * building risk, and turns the edited widgets back into a scheme. The constructor builds the
 * widgets and then fills them through setScheme() from the stored scheme, and Restore Defaults
 * refills them from a default-constructed scheme. scheme() reads every row back and writes NaN for
 * a limit cell whose text does not parse. accept() saves only when isValid() holds; otherwise it
 * shows an error and keeps the dialog open with the user's input.
 */
#include "severityschemedialog.h"

#include "valuespinboxdelegate.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The table's rows: every class but None.
SeverityScheme::Class classOf(int row)
{
    // Row 0 is class 1, so the table has ClassCount - 1 rows and None never appears in it;
    // setScheme() and scheme() both map rows through here, so they agree on which row is which
    // class.
    return SeverityScheme::Class(row + 1);
}

} // namespace

SeveritySchemeDialog::SeveritySchemeDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("严重程度等级"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(tr("温差（K）超过下限即属于该等级；最低等级含下限本身。"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // The five columns follow the order of the Column enum, and the row count matches classOf(),
    // which skips None.
    grid = new QTableWidget(SeverityScheme::ClassCount - 1, 5, this);
    grid->setObjectName(QStringLiteral("severityTable"));
    grid->verticalHeader()->hide();
    grid->setHorizontalHeaderLabels({tr("等级"), tr("同类部件之间 (K)"), tr("相对环境或参考 (K)"), tr("颜色"), tr("建议措施")});
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumWidth(760);
    // Limits are temperature differences in kelvin.
    for (int column : {int(SimilarColumn), int(ReferenceColumn)})
        grid->setItemDelegateForColumn(column, new ValueSpinBoxDelegate(0, 1000, 1, QStringLiteral(" K"), grid));
    layout->addWidget(grid);
    // Colour cells are made read-only in setScheme(), so a double click is the only way to change
    // a colour; the other columns keep their default editing.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == ColourColumn)
            chooseColour(row);
    });
    // Building risks have no size in kelvin: each gets a class of its own.
    auto *risks = new QFormLayout;
    // Each risk box offers every class including None, with the class number as item data, so
    // setScheme() can find an entry with findData() and scheme() can read it back with
    // currentData().
    for (SeverityScheme::Risk risk : {SeverityScheme::CondensationRisk, SeverityScheme::MouldRisk}) {
        auto *box = new QComboBox(this);
        box->setObjectName(SeverityScheme::riskName(risk) + QStringLiteral("RiskClass"));
        for (int cls = SeverityScheme::None; cls < SeverityScheme::ClassCount; ++cls)
            box->addItem(SeverityScheme::classText(SeverityScheme::Class(cls)), cls);
        risks->addRow(SeverityScheme::riskText(risk), box);
        // Stored by Risk value; setScheme() and scheme() reach the boxes through the same index.
        riskBoxes[risk] = box;
    }
    layout->addLayout(risks);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    buttons->button(QDialogButtonBox::RestoreDefaults)->setText(tr("恢复默认"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SeveritySchemeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Restore Defaults only refills the widgets; nothing is saved until OK passes the check in
    // accept().
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { setScheme(SeverityScheme()); });
    layout->addWidget(buttons);
    // Filled last, once the table and both risk boxes exist, since setScheme() writes to all of
    // them.
    setScheme(SeverityScheme::load());
}

void SeveritySchemeDialog::setScheme(const SeverityScheme &scheme)
{
    // Each call builds new items for every cell rather than editing them in place, so anything the
    // user typed is replaced.
    for (int row = 0; row < grid->rowCount(); ++row) {
        const SeverityScheme::Class cls = classOf(row);
        auto *name = new QTableWidgetItem(SeverityScheme::classText(cls));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grid->setItem(row, ClassColumn, name);
        for (SeverityScheme::Kind kind : {SeverityScheme::Similar, SeverityScheme::Reference}) {
            auto *limit = new QTableWidgetItem;
            // A limit that the scheme does not use for this kind and class shows a dash and is
            // locked; scheme() skips the same cells by asking uses() again, so the dash is never
            // parsed.
            if (scheme.uses(kind, cls)) {
                // Kept as a number in EditRole, so the spin box delegate edits it as a value.
                limit->setData(Qt::EditRole, scheme.limit(kind, cls));
            } else {
                limit->setText(QStringLiteral("—"));
                limit->setFlags(limit->flags() & ~Qt::ItemIsEditable);
            }
            grid->setItem(row, kind == SeverityScheme::Similar ? SimilarColumn : ReferenceColumn, limit);
        }
        // The colour's name text is what scheme() and chooseColour() parse back; the background
        // only displays it.
        auto *colour = new QTableWidgetItem(scheme.colour(cls).name());
        colour->setBackground(scheme.colour(cls));
        colour->setFlags(colour->flags() & ~Qt::ItemIsEditable);
        colour->setToolTip(tr("双击选择颜色"));
        grid->setItem(row, ColourColumn, colour);
        grid->setItem(row, ActionColumn, new QTableWidgetItem(scheme.action(cls)));
    }
    for (SeverityScheme::Risk risk : {SeverityScheme::CondensationRisk, SeverityScheme::MouldRisk})
        riskBoxes[risk]->setCurrentIndex(riskBoxes[risk]->findData(int(scheme.riskClass(risk))));
    // The recommended actions are long in some languages: the table is as
    // wide as its texts, so none is cut.
    grid->resizeColumnsToContents();
    // Width needed to show every column whole: both frame edges and room for a vertical scroll
    // bar, then for each column the larger of its content width and its header's hint. The result
    // never drops below the initial minimum.
    int wanted = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < grid->columnCount(); ++column)
        wanted += qMax(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column));
    grid->setMinimumWidth(qMax(760, wanted));
}

SeverityScheme SeveritySchemeDialog::scheme() const
{
    // Starts from a default scheme, so anything the table does not cover keeps its default value.
    SeverityScheme scheme;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const SeverityScheme::Class cls = classOf(row);
        for (SeverityScheme::Kind kind : {SeverityScheme::Similar, SeverityScheme::Reference}) {
            // A limit that is unused for this kind and class keeps the default's value instead of
            // reading the dash cell.
            if (!scheme.uses(kind, cls))
                continue;
            bool ok = false;
            // Read as text and parsed, so an emptied cell or one that is not a number gives NaN
            // rather than zero.
            const double value = grid->item(row, kind == SeverityScheme::Similar ? SimilarColumn : ReferenceColumn)
                                     ->data(Qt::EditRole).toString().toDouble(&ok);
            scheme.setLimit(kind, cls, ok ? value : std::nan(""));
        }
        scheme.setColour(cls, QColor(grid->item(row, ColourColumn)->text()));
        scheme.setAction(cls, grid->item(row, ActionColumn)->text());
    }
    for (SeverityScheme::Risk risk : {SeverityScheme::CondensationRisk, SeverityScheme::MouldRisk})
        scheme.setRiskClass(risk, SeverityScheme::Class(riskBoxes[risk]->currentData().toInt()));
    return scheme;
}

void SeveritySchemeDialog::chooseColour(int row)
{
    QTableWidgetItem *cell = grid->item(row, ColourColumn);
    // Opens on the cell's current colour; a cancelled dialog returns an invalid colour, and the
    // cell is left untouched.
    const QColor colour = QColorDialog::getColor(QColor(cell->text()), this, tr("颜色"));
    if (!colour.isValid())
        return;
    cell->setText(colour.name());
    cell->setBackground(colour);
}

void SeveritySchemeDialog::accept()
{
    // The check runs on the scheme read back from the table, so a refused edit leaves the dialog
    // open with the user's input still in place.
    const SeverityScheme edited = scheme();
    if (!edited.isValid()) {
        QMessageBox::critical(this, windowTitle(), tr("下限必须是数字，并且逐级增大。"));
        return;
    }
    edited.save();
    QDialog::accept();
}
