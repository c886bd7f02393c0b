#ifndef BATCHEXPORTDIALOG_H
#define BATCHEXPORTDIALOG_H

#include "exportengine.h"
#include "velkcore_global.h"

#include <QDialog>
#include <QStringList>

namespace Ui {
class BatchExportDialog;
}

// The archive page's export of the selected pictures: one report of all of
// them or files per picture, into the settings' PDF/Excel folder or
// another. A folder that cannot be written is refused before any work. The
// export runs on a worker thread behind a progress dialog that names the
// file in hand and can cancel; one message tells at the end what was
// written and what failed, and why.
class VELKCORE_EXPORT BatchExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BatchExportDialog(const QStringList &paths, QWidget *parent = nullptr);
    ~BatchExportDialog() override;

    // The choices shown, as options for the engine.
    ExportOptions options() const;
    // What the last export did (after the dialog was accepted).
    const ExportResult &result() const { return lastResult; }

    void accept() override;

    // Runs the export on a worker thread behind a progress dialog over
    // parent; returns when it has finished or was cancelled.
    static ExportResult runWithProgress(const QStringList &paths, const ExportOptions &options,
                                        QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateEnabled();
    void chooseFolder();
    void retranslate();

    Ui::BatchExportDialog *ui;
    QStringList paths;
    ExportOptions base;
    ExportResult lastResult;
};

#endif // BATCHEXPORTDIALOG_H
