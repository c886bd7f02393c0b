/*
 * Builds a modal form over one annotation's text, colour and size and hands back an edited copy.
 * The constructor fills a text field, a colour list and a whole-number size box from the given
 * annotation. updateOk keeps OK disabled while the trimmed text is empty. annotation() starts from
 * the kept original and overwrites only those three fields, so every other field passes through
 * unchanged.
 */
#include "annotationdialog.h"

#include "valuespinbox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

AnnotationDialog::AnnotationDialog(const Annotation &annotation, QWidget *parent)
    : QDialog(parent)
    , edited(annotation)
{
    // The title follows the annotation's kind: Arrow gets its own title, and every other kind gets
    // the text title.
    setWindowTitle(annotation.kind == Annotation::Arrow ? tr("箭头") : tr("文字"));
    auto *form = new QFormLayout(this);
    textEdit = new QLineEdit(annotation.text, this);
    textEdit->setObjectName(QStringLiteral("annotationText"));
    textEdit->setMaxLength(Annotation::MaxTextLength);
    colourBox = new QComboBox(this);
    colourBox->setObjectName(QStringLiteral("annotationColour"));
    // The default reads on every palette; the others for a page printed
    // in a colour scheme of its own.
    colourBox->addItem(tr("默认（白色带描边）"), QColor());
    const QList<QPair<QString, QColor>> colours = {
        {tr("黑色"), QColor(Qt::black)}, {tr("黄色"), QColor(255, 216, 0)}, {tr("红色"), QColor(230, 30, 30)},
        {tr("绿色"), QColor(0, 200, 80)}, {tr("青色"), QColor(0, 200, 230)}, {tr("洋红色"), QColor(230, 0, 200)}};
    for (const auto &c : colours)
        colourBox->addItem(c.first, c.second);
    // A colour found among the entries is selected. A valid colour that no entry holds is appended
    // under its name, so reopening keeps it. An unmatched invalid colour leaves the first entry,
    // the default, current.
    const int index = colourBox->findData(annotation.colour);
    if (index >= 0) {
        colourBox->setCurrentIndex(index);
    } else if (annotation.colour.isValid()) {
        colourBox->addItem(annotation.colour.name(), annotation.colour);
        colourBox->setCurrentIndex(colourBox->count() - 1);
    }
    sizeBox = new ValueSpinBox(this);
    sizeBox->setObjectName(QStringLiteral("annotationSize"));
    // Sizes are whole pixels; annotation() rounds the box's value back with qRound.
    sizeBox->setDecimals(0);
    sizeBox->setRange(Annotation::MinSize, Annotation::MaxSize);
    sizeBox->setValue(annotation.size);
    form->addRow(tr("文字："), textEdit);
    form->addRow(tr("颜色："), colourBox);
    form->addRow(tr("大小（像素）："), sizeBox);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(textEdit, &QLineEdit::textChanged, this, &AnnotationDialog::updateOk);
    // Called once here so that OK starts disabled when the annotation arrives with empty text.
    updateOk();
}

void AnnotationDialog::updateOk()
{
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!textEdit->text().trimmed().isEmpty());
}

Annotation AnnotationDialog::annotation() const
{
    // Copying the original keeps the kind and every other field the dialog does not show.
    Annotation a = edited;
    a.text = textEdit->text().trimmed();
    a.colour = colourBox->currentData().value<QColor>();
    a.size = qRound(sizeBox->value());
    return a;
}
