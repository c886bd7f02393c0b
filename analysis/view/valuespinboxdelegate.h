#ifndef VALUESPINBOXDELEGATE_H
#define VALUESPINBOXDELEGATE_H

#include "imageanalysisk52_global.h"

#include <QStyledItemDelegate>

// Numbers typed into a table cell go through the page's number field
// (ValueSpinBox) instead of Qt's default editor, which reads the point as a
// group separator in German and clamps what is out of range.
class IMAGEANALYSISK52_EXPORT ValueSpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ValueSpinBoxDelegate(double minimum, double maximum, int decimals, const QString &suffix,
                         QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    double low;
    double high;
    int digits;
    QString unit;
};

#endif // VALUESPINBOXDELEGATE_H
