#ifndef FOLDERDROPTARGET_H
#define FOLDERDROPTARGET_H

#include "velkcore_global.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QDropEvent;
class QWidget;

// Lets files be dropped on the folder buttons of an area (the PC folders,
// the camera tree): it watches the area's drag events and names the folder
// of the button under the cursor. The buttons themselves know nothing of it.
class VELKCORE_EXPORT FolderDropTarget : public QObject
{
    Q_OBJECT

public:
    // folderAt gives the folder a widget of the area stands for, or "".
    FolderDropTarget(QWidget *area, std::function<QString(QWidget *)> folderAt,
                     QObject *parent = nullptr);

    // The folder under pos (in the area's coordinates), or "".
    QString folderAtPosition(const QPoint &pos) const;

signals:
    void filesDropped(const QStringList &paths, Qt::DropAction action, const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool accept(QDropEvent *event, QString *folder) const;

    QWidget *area;
    std::function<QString(QWidget *)> folderAt;
};

#endif // FOLDERDROPTARGET_H
