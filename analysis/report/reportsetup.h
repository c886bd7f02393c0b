#ifndef REPORTSETUP_H
#define REPORTSETUP_H

#include "imageanalysisk52_global.h"
#include "objectparameters.h"
#include "reportheader.h"
#include "severityscheme.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One report set-up for a whole team, as one file (a zip): the user's
// report templates, the company logo, the report header's fixed fields
// (title, company, inspector), the severity scheme, the object-parameter
// defaults and the units. Imported, it replaces the user's set-up; the
// set-up before the last import is kept so one undo restores it.
class IMAGEANALYSISK52_EXPORT ReportSetup
{
public:
    ReportHeader header;            // title, company and inspector only
    SeverityScheme scheme;
    ObjectParameters parameters;
    QString unitTemp;
    QString unitDistence;
    QByteArray logo;                // the logo file's bytes; empty for none
    QString logoSuffix;             // "png", "jpg", ...
    QList<QPair<QString, QByteArray>> templates; // file name, bytes

    // The user's own report templates (.odt, .docx).
    static QString templatesFolder();
    static QStringList userTemplates(); // file names, sorted
    // The path of the user's template a report template setting names,
    // also when the file is gone (its loading then says so); empty for a
    // preset.
    static QString userTemplatePath(const QString &name);
    // Where imported logos and the set-up before an import are kept.
    static QString setupFolder();

    // The set-up in force, from the settings file and the templates folder.
    static ReportSetup current();

    QByteArray toBytes(QString *error) const;
    // Written atomically. False with *error.
    bool write(const QString &path, QString *error) const;
    // False with *error saying why (a damaged or foreign file); *out is
    // then untouched.
    static bool read(const QString &path, ReportSetup *out, QString *error);
    static bool fromBytes(const QByteArray &bytes, ReportSetup *out, QString *error);

    // What importing this would change against `from`, one line each;
    // empty when nothing.
    QStringList changesFrom(const ReportSetup &from) const;

    // Keeps the set-up in force for undo, then makes this one the user's.
    bool import(QString *error) const;
    static bool canUndoImport();
    // Restores the set-up kept by the last import.
    static bool undoImport(QString *error);

    bool operator==(const ReportSetup &other) const;

private:
    // replaceTemplates: templates not in this set-up are removed too.
    bool apply(bool replaceTemplates, QString *error) const;
};

#endif // REPORTSETUP_H
