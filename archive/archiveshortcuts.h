#ifndef ARCHIVESHORTCUTS_H
#define ARCHIVESHORTCUTS_H

#include "velkcore_global.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QKeySequence;
class QListWidget;
class QListWidgetItem;
class QWidget;

// The archive page's keys, as on the desktop. The context menus show them;
// the keys themselves live on the page, where they act while the focus is
// anywhere on it, and only when the tool button of the same operation
// could be clicked.
class VELKCORE_EXPORT ArchiveShortcuts : public QObject
{
    Q_OBJECT

public:
    // What the keys act on.
    struct Page
    {
        QWidget *page = nullptr;
        QListWidget *list = nullptr;
        QHash<QString, QAction *> fileListActions;
        QHash<QString, QAction *> folderAreaActions;
        // The tool buttons whose state gates their keys.
        QAbstractButton *all = nullptr;
        QAbstractButton *copy = nullptr;
        QAbstractButton *cut = nullptr;
        QAbstractButton *paste = nullptr;
        QAbstractButton *rename = nullptr;
        QAbstractButton *allcancel = nullptr;
        QAbstractButton *del = nullptr;
        QAbstractButton *refresh = nullptr;
        QAbstractButton *open = nullptr;
        // The listed folder is a camera's: its deletes are for good.
        std::function<bool()> cameraSide;
        std::function<void()> deleteSelection;
        std::function<void()> refreshAll;
        std::function<void()> openFolder;
        std::function<void(QListWidgetItem *)> openItem;
    };

    // Binds the keys on page.page.
    explicit ArchiveShortcuts(const Page &page, QObject *parent = nullptr);

private:
    void bind(const QKeySequence &key, QAbstractButton *gate, std::function<void()> run);
    void bindAction(const QString &key, const QKeySequence &sequence, QAbstractButton *gate);
    void deleteSelectionByKey();

    Page page;
};

#endif // ARCHIVESHORTCUTS_H
