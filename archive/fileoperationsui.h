#ifndef FILEOPERATIONSUI_H
#define FILEOPERATIONSUI_H

#include <QString>
#include <QStringList>

// What the file operations ask of the user and tell them. The archive page
// answers with its input dialogs and message boxes; tests answer directly.
class FileOperationsUi
{
public:
    virtual ~FileOperationsUi() = default;

    // A name typed by the user, or false when the question was cancelled.
    virtual bool askName(const QString &title, const QString &label, const QString &suggested,
                         QString *answer) = 0;
    // The index of the button chosen, or -1 when the question was closed
    // otherwise. The first button is the default.
    virtual int askChoice(const QString &title, const QString &text, const QStringList &buttons) = 0;
    // An error box with the single button OK.
    virtual void showError(const QString &title, const QString &text) = 0;
    // An error that lists files: a summary line, then one line per file.
    // The page shows the list scrolling; by default it is one error text.
    virtual void showFileList(const QString &title, const QString &summary, const QStringList &lines)
    {
        showError(title, (QStringList{summary} + lines).join(QLatin1Char('\n')));
    }
};

#endif // FILEOPERATIONSUI_H
