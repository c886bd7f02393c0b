#ifndef TEMPLATEPRESETS_H
#define TEMPLATEPRESETS_H

#include "imageanalysisk52_global.h"
#include "templatereport.h"

#include <QByteArray>
#include <QString>

// The starting templates the program ships, one per report preset ("PDF 1",
// "Electrical", "Building") in both formats: written here, so the user
// gets a document with every field to edit in a word processor.
class IMAGEANALYSISK52_EXPORT TemplatePresets
{
public:
    static QByteArray bytes(const QString &preset, TemplateReport::Format format);
    // A file name for it, e.g. "Electrical.docx".
    static QString fileName(const QString &preset, TemplateReport::Format format);
};

#endif // TEMPLATEPRESETS_H
