#ifndef ANNOTATIONDIALOG_H
#define ANNOTATIONDIALOG_H

#include "imageanalysisk52_global.h"
#include "annotation.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class ValueSpinBox;

// The text, colour and size of one text or arrow on the picture.
class IMAGEANALYSISK52_EXPORT AnnotationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AnnotationDialog(const Annotation &annotation, QWidget *parent = nullptr);
    // The annotation as edited (text trimmed).
    Annotation annotation() const;

private:
    void updateOk();

    Annotation edited;
    QLineEdit *textEdit;
    QComboBox *colourBox;
    ValueSpinBox *sizeBox;
    QDialogButtonBox *buttons;
};

#endif // ANNOTATIONDIALOG_H
