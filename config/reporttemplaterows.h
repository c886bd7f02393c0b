#ifndef REPORTTEMPLATEROWS_H
#define REPORTTEMPLATEROWS_H

#include "velkcore_global.h"

#include <QObject>
#include <QStringList>

class QBoxLayout;
class QMenu;
class QPushButton;
class QWidget;

// The settings page's row for report templates and the team's report
// set-up, made like the page's own rows: a click opens a menu to add or
// remove the user's own templates, save a starting template to edit, and
// export, import or undo the import of the report set-up.
class VELKCORE_EXPORT ReportTemplateRows : public QObject
{
    Q_OBJECT

public:
    ReportTemplateRows(QWidget *page, QBoxLayout *layout, int index, const QPushButton *name,
                       const QPushButton *value, const QPushButton *arrow);

    // The report template list: the presets, then the user's own.
    static QStringList templateChoices();

    void retranslate();
    QMenu *menu() const { return actions; }

    // Each asks with a dialog, then calls the one below that does the work.
    void addTemplate();
    void removeTemplate();
    void saveTemplateToEdit();
    void exportSetup();
    void importSetup();
    void undoImport();

    // Keeps a copy of the template among the user's own when it can be
    // filled; otherwise says why (naming unknown fields).
    bool addTemplateFile(const QString &path);
    bool removeTemplateFile(const QString &name);
    bool saveTemplateFile(const QString &preset, const QString &path);
    bool exportSetupFile(const QString &path);
    // Shows what will change and applies it when confirmed.
    bool importSetupFile(const QString &path);

signals:
    // Units, header or template list changed under the page.
    void setupChanged();

private:
    void afterImport();

    QWidget *page;
    QPushButton *buttons[3] = {};
    QMenu *actions = nullptr;
};

#endif // REPORTTEMPLATEROWS_H
