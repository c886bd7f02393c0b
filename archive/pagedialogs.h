#ifndef PAGEDIALOGS_H
#define PAGEDIALOGS_H

#include "fileoperationsui.h"
#include "velkcore_global.h"

class QWidget;

// The file operations' questions and messages as the archive page shows
// them: input dialogs and message boxes over the page.
class VELKCORE_EXPORT PageDialogs : public FileOperationsUi
{
public:
    explicit PageDialogs(QWidget *page) : page(page) {}

    bool askName(const QString &title, const QString &label, const QString &suggested,
                 QString *answer) override;
    int askChoice(const QString &title, const QString &text, const QStringList &buttons) override;
    void showError(const QString &title, const QString &text) override;
    void showFileList(const QString &title, const QString &summary, const QStringList &lines) override;

private:
    QWidget *page;
};

#endif // PAGEDIALOGS_H
