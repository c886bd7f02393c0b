#ifndef REPORTDOCUMENT_H
#define REPORTDOCUMENT_H

#include "imageanalysisk52_global.h"
#include "reportheader.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QIODevice;
class QTextDocument;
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
    int pictureCount() const { return pictures; }

    // The document; its page size is A4 less the margins, in 96-dpi units.
    const QTextDocument *document() const { return doc.get(); }

    // False with *error set when the device fails or progress cancels
    // (then *error is empty).
    bool writePdf(QIODevice *device, const Progress &progress = Progress(), QString *error = nullptr) const;
    bool writeOdt(QIODevice *device, QString *error = nullptr) const;

    // A font with CJK, Cyrillic and accented Latin glyphs, embedded in the PDF.
    static QFont reportFont();

private:
    QString headerHtml() const;
    void append(const QString &html, bool newPage = false);

    ReportHeader header;
    QString templateName;
    std::unique_ptr<QTextDocument> doc;
    int pictures = 0;
};

#endif // REPORTDOCUMENT_H
