#ifndef REPORTHEADER_H
#define REPORTHEADER_H

#include "imageanalysisk52_global.h"

#include <QString>

// What heads every report: a title and who made it for whom and where.
// Filled in once and kept in the program's settings file, in a group of
// its own; any field may stay empty.
class IMAGEANALYSISK52_EXPORT ReportHeader
{
public:
    QString title;     // empty: the default title
    QString company;
    QString inspector;
    QString customer;
    QString site;
    // Weather and wind during the inspection, for building reports.
    QString weather;
    QString wind;

    static QString settingsGroup() { return QStringLiteral("reportHeader"); }
    static ReportHeader load();
    void save() const;

    // The title to print: the typed one, else the translated default.
    QString shownTitle() const;

    bool operator==(const ReportHeader &other) const;
};

#endif // REPORTHEADER_H
