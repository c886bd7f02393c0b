/*
 * Answers the FileOperationsUi questions with Qt's static dialogs, each modal over page.
 */
#include "pagedialogs.h"

#include "resultlistdialog.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

bool PageDialogs::askName(const QString &title, const QString &label, const QString &suggested,
                          QString *answer)
{
    bool ok = false;
    *answer = QInputDialog::getText(page, title, label, QLineEdit::Normal, suggested, &ok,
                                    Qt::WindowCloseButtonHint);
    return ok;
}

int PageDialogs::askChoice(const QString &title, const QString &text, const QStringList &buttons)
{
    // Up to three button texts. value() yields an empty text for the missing ones. The result is
    // the index of the clicked button, and button 0 is the default.
    return QMessageBox::information(page, title, text, buttons.value(0), buttons.value(1),
                                    buttons.value(2), 0);
}

void PageDialogs::showError(const QString &title, const QString &text)
{
    QMessageBox::critical(page, title, text);
}

void PageDialogs::showFileList(const QString &title, const QString &summary, const QStringList &lines)
{
    ResultListDialog::showList(page, title, summary, lines, ResultListDialog::Critical);
}
