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
    // The pictures to apply to: the archive's selection when there is one
    // and the user takes it, else chosen in a file dialog in folder.
    // Empty when cancelled.
    static QStringList chooseTargets(QWidget *parent, const QStringList &selected, const QString &folder);
    // The box that closes an apply: how many of those asked, then one line
    // per picture.
    static void showOutcome(QWidget *parent, int asked, const QList<SetupApplier::Outcome> &outcomes);

private:
    QList<QPair<SetupApplier::Part, QCheckBox *>> boxes;
    QDialogButtonBox *buttons;
};

#endif // SETUPAPPLYDIALOG_H
