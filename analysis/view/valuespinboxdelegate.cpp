/*
 * Edits numeric table cells with a ValueSpinBox set to the range, decimals and suffix given at
 * construction. Qt calls createEditor when a cell opens, setEditorData to load the cell's EditRole
 * value into the field, and setModelData to write the field's value back through the model's
 * setData.
 */
#include "valuespinboxdelegate.h"

#include "valuespinbox.h"

ValueSpinBoxDelegate::ValueSpinBoxDelegate(double minimum, double maximum, int decimals, const QString &suffix,
                                           QObject *parent)
    : QStyledItemDelegate(parent)
    , low(minimum)
    , high(maximum)
    , digits(decimals)
    , unit(suffix)
{
}

QWidget *ValueSpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    auto *editor = new ValueSpinBox(parent);
    editor->setDecimals(digits);
    editor->setRange(low, high);
    editor->setSuffix(unit);
    editor->setFrame(false);
    // The column's title names the cell.
    editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    return editor;
}

void ValueSpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<ValueSpinBox *>(editor)->setValue(index.data(Qt::EditRole).toDouble());
}

void ValueSpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *field = static_cast<ValueSpinBox *>(editor);
    // A refused text leaves the cell as it was.
    field->interpretText();
    // The value goes back as a double, whatever type the cell held before.
    model->setData(index, field->value(), Qt::EditRole);
}
