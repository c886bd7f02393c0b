#ifndef TEMPLATEFIELDS_H
#define TEMPLATEFIELDS_H

#include "imageanalysisk52_global.h"
#include "reportheader.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>

class ReportItem;

// The values of a report template's {{fields}}: the header's, and one
// picture's. Everything comes from the report's own pieces (ReportItem,
// FindingReport, ReportWriter), so a filled template says what the
// built-in report says.
class IMAGEANALYSISK52_EXPORT TemplateFields
{
public:
    enum Kind { Unknown, Text, Image, Table, SectionStart, SectionEnd };

    struct Value
    {
        Kind kind = Unknown;
        QString text;
        QByteArray imageBytes;   // JPEG or PNG
        QString imageSuffix;     // "jpg" or "png"
        QSize imagePixels;
        QStringList heads;       // a table's column heads
        QList<QStringList> rows;
    };

    // What a field is; "picture.measurement.LABEL.STAT" counts as text
    // whatever the label.
    static Kind kindOf(const QString &field);
    static bool isPictureField(const QString &field);
    static QStringList knownFields();
    static QStringList sectionNames(); // "pictures", "findings"

    // Header fields; `date` in locale's words.
    static Value headerValue(const QString &field, const ReportHeader &header, const QString &logoPath,
                             const QLocale &locale);
    // A picture's field.
    static Value pictureValue(const QString &field, const ReportItem &item);

    // Whether a picture belongs in the summary of findings.
    static bool hasFinding(const ReportItem &item);
};

#endif // TEMPLATEFIELDS_H
