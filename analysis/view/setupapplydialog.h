#ifndef SETUPAPPLYDIALOG_H
#define SETUPAPPLYDIALOG_H

#include "imageanalysisk52_global.h"
#include "setupapplier.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDialogButtonBox;

// Which parts of this picture's set-up to copy onto other pictures, then
// the apply itself off the GUI thread behind a progress dialog with cancel.
class IMAGEANALYSISK52_EXPORT SetupApplyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SetupApplyDialog(QWidget *parent = nullptr);
    QList<SetupApplier::Part> parts() const;

    // Runs applier over files; what was applied before a cancel stays.
    static QList<SetupApplier::Outcome> run(QWidget *parent, const SetupApplier &applier, const QStringList &files);
    // One line per picture for the result box.
    static QStringList resultLines(const QList<SetupApplier::Outcome> &outcomes);

private:
    QList<QPair<SetupApplier::Part, QCheckBox *>> boxes;
    QDialogButtonBox *buttons;
};

#endif // SETUPAPPLYDIALOG_H
