/*
 * Shows each measurement as one row of a seven-column table and reports selection, deletion and
 * label edits as signals. setMeasurements sets the row count and fills each row through updateRow,
 * which writes cells with setText and then reapplies the row's tint, alarm colour and tooltip
 * through applyMark, using the marks last given to setLabelMarks. Every change the code makes to a
 * cell runs with filling raised, so itemChanged reports only a label typed by the user as a
 * rename. The last ValueDisplay is kept so that a language change can rebuild the headers with the
 * same unit.
 */
#include "measurementtable.h"

#include "analysissettings.h"
#include "textcontrast.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>

namespace {

// The label cell's text of the measurement's own object parameters.
constexpr int OverridesRole = Qt::UserRole + 1;

// Formats a pixel position as "x, y"; for example, the point (12, 340) gives "12, 340".
QString pointText(const QPoint &p)
{
    return QStringLiteral("%1, %2").arg(p.x()).arg(p.y());
}

} // namespace

MeasurementTable::MeasurementTable(QWidget *parent)
    : QTableWidget(0, 7, parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the label cells are editable: a rename.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With single-row selection, the first selected cell's row is the index of the chosen
    // measurement; an empty selection reports -1.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem *> chosen = selectedItems();
        emit measurementSelected(chosen.isEmpty() ? -1 : chosen.first()->row());
    });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *cell) {
        // Cells set by the code itself run with filling raised, so only a user's edit reaches the
        // page, with any spaces around the typed label dropped.
        if (!filling && cell->column() == LabelColumn)
            emit renameRequested(cell->row(), cell->text().trimmed());
    });
    // The headers exist from the start, with the default display's unit, before any measurements
    // are set.
    retranslate(ValueDisplay());
}

void MeasurementTable::retranslate(const ValueDisplay &display)
{
    lastDisplay = display;
    const QString unit = display.unitText();
    // The unit once, on the first value column: the row stays narrow.
    const QStringList labels{tr("标签"), tr("值/平均 (%1)").arg(unit), tr("最小"), tr("最大"), tr("最小点"),
                             tr("最大点"), tr("像素")};
    // The headers are replaced only when a text differs or a header item is missing, so repeated
    // calls with the same unit leave the header and the layout untouched.
    bool changed = false;
    for (int column = 0; column < labels.size(); ++column) {
        const QTableWidgetItem *header = horizontalHeaderItem(column);
        changed = changed || !header || header->text() != labels.at(column);
    }
    if (!changed)
        return;
    setHorizontalHeaderLabels(labels);
    // sizeHint depends on the header widths, so the layout has to ask for it again.
    updateGeometry();
}

QSize MeasurementTable::sizeHint() const
{
    // Not the width of the rows: it would change while a measurement is
    // dragged and move the picture beside the table.
    const char *const samples[] = {"Bx00", "00000.00", "00000.0", "00000.0", "000, 000", "000, 000", "00000"};
    // Each column takes the larger of its header's width and its sample text's width plus the
    // focus frame margins on both sides; qMin keeps the sample index inside the seven samples.
    const QFontMetrics metrics(font());
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // The scroll bar's width is always included, so the hint does not change when the bar appears
    // or disappears.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < columnCount(); ++column)
        width += qMax(horizontalHeader()->sectionSizeHint(column),
                      metrics.horizontalAdvance(QLatin1String(samples[qMin(column, 6)])) + margin);
    // Only the width is fixed; the height comes from the base table.
    return QSize(width, QTableWidget::sizeHint().height());
}

void MeasurementTable::setText(int row, int column, const QString &text)
{
    QTableWidgetItem *cell = item(row, column);
    // A cell is created on its first write; value cells are right-aligned and read-only, so the
    // label cell stays the only one that can be edited.
    if (!cell) {
        cell = new QTableWidgetItem;
        if (column != LabelColumn) {
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        }
        // setItem and setText both emit itemChanged, and filling marks these as the code's own
        // changes rather than renames.
        const QScopedValueRollback<bool> guard(filling, true);
        setItem(row, column, cell);
    }
    // Unchanged text is not written again, so refreshing a row while a measurement is dragged
    // emits nothing for the cells that stay the same.
    if (cell->text() != text) {
        const QScopedValueRollback<bool> guard(filling, true);
        cell->setText(text);
    }
}

void MeasurementTable::setMeasurements(const QList<Measurement> &measurements,
                                       const QList<MeasurementStatistics> &statistics,
                                       const ValueDisplay &display)
{
    // Signals are blocked for the whole refill, so changing the rows emits no selection or item
    // signals.
    const QSignalBlocker blocker(this);
    retranslate(display);
    setRowCount(measurements.size());
    // statistics.value(row) yields a default MeasurementStatistics when the list is shorter than
    // the measurements.
    for (int row = 0; row < measurements.size(); ++row)
        updateRow(row, measurements.at(row), statistics.value(row), display);
}

void MeasurementTable::updateRow(int row, const Measurement &m, const MeasurementStatistics &s,
                                 const ValueDisplay &display)
{
    // A row index outside the table is ignored.
    if (row < 0 || row >= rowCount())
        return;
    setText(row, LabelColumn, m.label);
    // A measurement with parameters of its own says which, beside its alarm.
    if (QTableWidgetItem *cell = item(row, LabelColumn))
        cell->setData(OverridesRole, m.emissivity || m.reflected || m.distance
                                         ? ObjectParameters::overridesText(m, display.unit(), AnalysisSettings::unitDistence(), display.locale())
                                         : QString());
    // The mark goes on after the label is written because the alarm tooltip is built from the
    // cell's text.
    applyMark(row);
    // Empty statistics blank every value column but keep the label and its mark.
    if (s.isEmpty()) {
        for (int column = MeanColumn; column <= CountColumn; ++column)
            setText(row, column, QString());
        return;
    }
    // The values are already in the unit; show them as numbers.
    const auto shown = [&display](double value, int extra) { return display.shownNumber(value, extra); };
    // An area's or line's mean is shown with one more decimal than a spot's value.
    setText(row, MeanColumn, shown(s.mean, m.kind == Measurement::Spot ? 0 : 1));
    if (QTableWidgetItem *cell = item(row, MeanColumn))
        cell->setToolTip(s.problem);
    const bool spot = m.kind == Measurement::Spot;
    // A spot has a single value, so its minimum, maximum and maximum position stay blank, and its
    // position goes in the minimum-position column.
    setText(row, MinColumn, spot ? QString() : shown(s.minimum, 0));
    setText(row, MaxColumn, spot ? QString() : shown(s.maximum, 0));
    setText(row, MinAtColumn, pointText(s.minAt));
    setText(row, MaxAtColumn, spot ? QString() : pointText(s.maxAt));
    setText(row, CountColumn, QString::number(s.count));
}

void MeasurementTable::setLabelMarks(const OverlayPainter::LabelMarks &value)
{
    // The marks are stored so that rows filled later get them too; every existing row is marked
    // again now.
    marks = value;
    for (int row = 0; row < rowCount(); ++row)
        applyMark(row);
}

void MeasurementTable::applyMark(int row)
{
    QTableWidgetItem *cell = item(row, LabelColumn);
    if (!cell)
        return;
    // Background, foreground and tooltip changes all emit itemChanged, so filling keeps them from
    // counting as a rename.
    const QScopedValueRollback<bool> guard(filling, true);
    // A row with no mark gets the default one, which leaves the cell with plain colours and no
    // alarm.
    const OverlayPainter::LabelMark mark = marks.value(row);
    cell->setBackground(mark.tint.isValid() ? QBrush(mark.tint) : QBrush());
    // The alarm's red, or the palette's text, only where it stays readable
    // on the tint.
    if (mark.tint.isValid())
        cell->setForeground(TextContrast::readable(mark.alarm ? QColor(200, 0, 0) : palette().color(QPalette::Text),
                                                   mark.tint));
    else
        cell->setForeground(mark.alarm ? QBrush(QColor(200, 0, 0)) : QBrush());
    // The alarm text and the parameters text go on separate lines; with neither, the tooltip is
    // cleared.
    QStringList tips;
    if (mark.alarm)
        tips << OverlayPainter::labelText(cell->text(), mark.alarm);
    if (!cell->data(OverridesRole).toString().isEmpty())
        tips << cell->data(OverridesRole).toString();
    cell->setToolTip(tips.join(QLatin1Char('\n')));
}

void MeasurementTable::selectMeasurement(int index)
{
    // Signals are blocked, so a selection set by the page is not sent back as measurementSelected;
    // an index outside the table clears the selection.
    const QSignalBlocker blocker(this);
    if (index < 0 || index >= rowCount())
        clearSelection();
    else
        selectRow(index);
}

void MeasurementTable::keyPressEvent(QKeyEvent *event)
{
    // Delete or Backspace asks to delete only when a row is current and selected; otherwise the
    // key goes to the base table.
    if ((event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace) && currentRow() >= 0
        && !selectedItems().isEmpty()) {
        emit deleteRequested(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void MeasurementTable::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    // The headers are rebuilt in the new language with the unit last shown.
    if (event->type() == QEvent::LanguageChange)
        retranslate(lastDisplay);
}
