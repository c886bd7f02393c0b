#ifndef FINDINGREPORT_H
#define FINDINGREPORT_H

#include "imageanalysisk52_global.h"
#include "reportheader.h"
#include "severityscheme.h"

#include <QList>
#include <QString>

class ReportItem;

// The parts of a report page that carry a picture's finding: the
// conditions, the notes box filled from the finding, the differences with
// their classes, and the summary of all findings. HTML for ReportDocument.
class IMAGEANALYSISK52_EXPORT FindingReport
{
public:
    // The report templates of the settings: today's report and two presets
    // made for the trades.
    enum Preset { Standard, Electrical, Building };
    static Preset presetFor(const QString &templateName);
    static QStringList templateNames(); // "PDF 1", "Electrical", "Building"
    // A template's name as the interface shows it; a user's own template
    // keeps its file name.
    static QString displayName(const QString &templateName);

    // One line of the summary of findings.
    struct SummaryRow
    {
        int number = 0;
        QString file;
        QString location;
        SeverityScheme::Class severity = SeverityScheme::None;
        QString worstDifference;
        QString recommendation;
    };

    // The conditions the values were taken under.
    static QString conditionsHtml(const ReportItem &item, Preset preset, const ReportHeader &header);
    // The notes box: the finding's texts, or room to write.
    static QString notesHtml(const ReportItem &item);
    static QString differencesHtml(const ReportItem &item);
    // The summary's line of one picture (severity None and no texts: none).
    static SummaryRow summaryRow(const ReportItem &item, int number);
    // All findings, the worst first.
    static QString summaryHtml(QList<SummaryRow> rows);
    // How the values were made, in words: no formula for the customer.
    static QString calibrationText(const ReportItem &item);
    // A difference's value with its unit, as printed.
    static QString differenceText(const ReportItem &item, double value);
};

#endif // FINDINGREPORT_H
