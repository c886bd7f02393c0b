#ifndef SETUPCLIPBOARD_H
#define SETUPCLIPBOARD_H

#include "setupapplier.h"
#include "velkcore_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class ArchiveActions;
class QListWidget;
class QWidget;

// "Copy set-up", "Paste set-up…" and "Undo apply set-up" on the archive
// page: one picture's set-up taken as the source, its chosen parts applied
// to the selected pictures off the GUI thread, the outcome per picture in
// the result box. The page only hands over its actions and its selection.
class VELKCORE_EXPORT SetupClipboard : public QObject
{
    Q_OBJECT

public:
    SetupClipboard(ArchiveActions *actions, QListWidget *list, std::function<QStringList()> selection,
                   QWidget *page);

    bool hasSource() const { return !sourceFile.isEmpty(); }
    QString source() const { return sourceFile; }

    void copy();
    void paste();
    void undo();

signals:
    // Stored set-ups were replaced or given back (by their pictures' paths).
    void setupsChanged(const QStringList &files);

private:
    void updateActions();

    ArchiveActions *actions;
    QListWidget *list;
    std::function<QStringList()> selection;
    QWidget *page;
    QString sourceFile;
    // The source's set-up as it was copied: a later edit of the source does
    // not change what is pasted, as with any clipboard.
    SetupApplier applier;
};

#endif // SETUPCLIPBOARD_H
