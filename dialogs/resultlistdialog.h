#ifndef RESULTLISTDIALOG_H
#define RESULTLISTDIALOG_H

#include "velkcore_global.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A message that lists files: one summary line, then the list in a
// read-only area that scrolls however long it is (a batch export of 240
// pictures, a paste or delete that failed for many), with "Copy to
// clipboard" and OK. A plain message box would grow past the screen.
class VELKCORE_EXPORT ResultListDialog : public QDialog
{
    Q_OBJECT

public:
    enum Kind { Information, Warning, Critical };

    ResultListDialog(const QString &title, const QString &summary, const QStringList &lines, Kind kind,
                     QWidget *parent = nullptr);

    QString summary() const;
    QStringList lines() const { return listLines; }
    // The summary and every line, one a line: what the copy button copies.
    QString text() const;

    // Shows the dialog modally over parent and returns when it is closed.
    static void showList(QWidget *parent, const QString &title, const QString &summary,
                         const QStringList &lines, Kind kind);

protected:
    void changeEvent(QEvent *event) override;

private:
    void copyToClipboard();
    void retranslate();

    QLabel *summaryLabel;
    QPlainTextEdit *list;
    QPushButton *copyButton;
    QStringList listLines;
};

#endif // RESULTLISTDIALOG_H
