#ifndef REPORTDOCUMENT_H
#define REPORTDOCUMENT_H

#include "imageanalysisk52_global.h"
#include "findingreport.h"
#include "reportheader.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QTextCursor>
#include <QUrl>

#include <functional>
#include <memory>

class QDateTime;
class QIODevice;
class QTextDocument;
class QTextFrame;
class ReportItem;

// The report "PDF 1" as a document: the header, then per picture its
// infrared picture with overlays and colour bar, the photo, the details,
// the measurements and isotherms in the page's unit, and a notes field.
// HTML pieces with the pictures as resources; the same document prints
// to PDF (paginated, a page number in each footer) and writes an
// OpenDocument text. Pictures are added one at a time and only their
// compressed bytes are kept, so long reports stay small in memory. Works
// off the GUI thread.
class IMAGEANALYSISK52_EXPORT ReportDocument
{
public:
    // Called after each page with (page, pages); false cancels.
    using Progress = std::function<bool(int page, int pages)>;

    explicit ReportDocument(const ReportHeader &header,
                            const QString &templateName = QStringLiteral("PDF 1"));
    ~ReportDocument();

    void addPicture(const ReportItem &item);
    // The company logo, drawn at the foot of every page of the PDF.
    void setLogo(const QImage &logo) { companyLogo = logo; }
    // The logo file of the settings; null when none is set or it does not load.
    static QImage loadLogo(const QString &path);
    int pictureCount() const { return pictures; }

    // The document; its page size is A4 less the margins, in 96-dpi units.
    const QTextDocument *document() const { return doc.get(); }

    // False with *error set when the device fails or progress cancels
    // (then *error is empty).
    bool writePdf(QIODevice *device, const Progress &progress = Progress(), QString *error = nullptr) const;
    bool writeOdt(QIODevice *device, QString *error = nullptr) const;

    // A font with CJK, Cyrillic and accented Latin glyphs, embedded in the PDF.
    static QFont reportFont();
    // Text escaped for the report's HTML, with the degree signs in a font
    // that draws them.
    static QString htmlText(const QString &text);
    // A moment in local time with its offset from UTC.
    static QString localTimeText(const QDateTime &time);

private:
    QString headerHtml() const;
    // The summary of findings goes after the header once all pictures are in.
    void insertSummary() const;
    // Returns where the inserted HTML starts.
    int append(const QString &html, bool newPage = false);
    // Appends HTML that must not be split over two pages: when it would be,
    // it starts on the next page (unless it is taller than a page).
    void appendWhole(const QString &html);
    struct WholePart
    {
        QTextCursor start;          // its first block; follows insertions before it
        QList<QTextFrame *> tables; // where it ends
    };
    void keepWhole(const WholePart &part) const;

    ReportHeader header;
    QString templateName;
    std::unique_ptr<QTextDocument> doc;
    int pictures = 0;
    FindingReport::Preset preset = FindingReport::Standard;
    QImage companyLogo;
    QList<FindingReport::SummaryRow> summary;
    int summaryPosition = 0;
    mutable bool summaryInserted = false;
    // Checked again once the summary has pushed them down.
    QList<WholePart> wholeParts;
};

#endif // REPORTDOCUMENT_H
