/*
 * Builds a paginated QTextDocument report from pictures added one at a time, then paints it page
 * by page into a PDF with a footer, or writes it as OpenDocument text. The constructor appends the
 * header and records where the findings summary will go. addPicture appends each picture's HTML
 * and collects a summary row. appendWhole records parts that must not be split, and keepWhole
 * pushes such a part to a new page by setting a page break before it. Only the Electrical preset
 * inserts the summary, once, at the first write; every kept-whole part is then checked again
 * because the insertion moves the layout.
 */
#include "reportdocument.h"

#include "analysissettings.h"
#include "calibration.h"
#include "isotherm.h"
#include "overlaypainter.h"
#include "reportitem.h"
#include "reportwriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>

#include <cmath>

namespace {

// Document sizes are pixels at this resolution; writePdf gives the writer the same resolution, so
// document coordinates are the page's device coordinates.
constexpr int Dpi = 96;
// Room under each page for the logo and page number: taken off the page size in the constructor
// and drawn below the page in writePdf.
constexpr int FooterHeight = 28;
// Shown sizes in 96-dpi units; the page body is 680 wide.
constexpr int PictureWidth = 480;
// Width of the photo column; the details table takes the rest after a 12-pixel gap.
constexpr int PhotoWidth = 260;

QString esc(const QString &text)
{
    // Escaping comes first, so the br and span tags added below are not escaped themselves.
    QString out = text.toHtmlEscaped();
    out.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // WenQuanYi Micro Hei maps the degree signs to empty glyphs, which
    // stops the font fallback: name a font that draws them.
    for (const QChar sign : {QChar(0x2103), QChar(0x2109)})
        out.replace(sign, QStringLiteral("<span style=\"font-family: 'DejaVu Sans', 'Segoe UI Symbol', sans-serif\">%1</span>").arg(sign));
    return out;
}


// Encodes into memory at the given quality; failed encoding returns empty bytes.
QByteArray jpegBytes(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

QString pointText(const QPoint &p)
{
    return QStringLiteral("%1, %2").arg(p.x()).arg(p.y());
}

// align and html go in unescaped, so callers escape text before passing it.
QString cell(const QString &html, const char *align = "left")
{
    return QStringLiteral("<td align=\"%1\">%2</td>").arg(QLatin1String(align), html);
}

} // namespace

ReportDocument::ReportDocument(const ReportHeader &reportHeader, const QString &name)
    : header(reportHeader)
    , templateName(name)
    , doc(std::make_unique<QTextDocument>())
{
    // Unknown template names get today's report.
    preset = FindingReport::presetFor(templateName);
    doc->setDefaultFont(reportFont());
    doc->setDocumentMargin(0);
    doc->setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 16pt; color: #333333; margin-bottom: 4px; }"
        "h2 { font-size: 12pt; color: #333333; margin-top: 6px; }"
        "h3 { font-size: 10pt; color: #333333; margin-top: 6px; margin-bottom: 2px; }"
        "td.label { color: #666666; padding-right: 8px; }"
        "th { background-color: #ECECEC; }"
        "p.note { font-size: 8pt; color: #777777; }"
        "p.problem { color: #B00000; }"));
    // A4 less 15 mm margins and the footer, at 96 dpi.
    const double pxPerMm = Dpi / 25.4;
    // Example: (210-30) x 96 / 25.4 is about 680.3 wide, and (297-30) x 96 / 25.4 - 28 is about
    // 981.1 tall.
    doc->setPageSize(QSizeF((210 - 30) * pxPerMm, (297 - 30) * pxPerMm - FooterHeight));
    append(headerHtml());
    // characterCount includes the final paragraph separator, so minus one is the end of the
    // header. Later appends only go after it, so this plain position stays valid until
    // insertSummary uses it.
    summaryPosition = doc->characterCount() - 1;
}

QString ReportDocument::htmlText(const QString &text)
{
    return esc(text);
}

QString ReportDocument::localTimeText(const QDateTime &time)
{
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    // The sign comes from offset because minutes is taken from its absolute value: an offset of
    // -19800 s gives 330 minutes, printed as UTC-05:30.
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC")
        + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QImage ReportDocument::loadLogo(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    // A logo is small; a huge file is not one and is not decoded whole.
    const QSize size = reader.size();
    // Example: an 8000 x 2000 file is decoded at 800 x 200. When the reader cannot tell the size,
    // the file is decoded whole.
    if (size.isValid() && (size.width() > 4000 || size.height() > 4000))
        reader.setScaledSize(size.scaled(800, 800, Qt::KeepAspectRatio));
    return reader.read();
}

void ReportDocument::insertSummary() const
{
    // summaryInserted is mutable because both const writers call this, so a document written twice
    // gets the summary once.
    if (summaryInserted || preset != FindingReport::Electrical)
        return;
    summaryInserted = true;
    QTextCursor cursor(doc.get());
    cursor.setPosition(summaryPosition);
    // A fresh block, so the summary does not merge into the header's last block.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertHtml(FindingReport::summaryHtml(summary));
    // The summary pushes everything below it down, so each kept-whole part is measured again
    // against its new position.
    for (const WholePart &part : wholeParts)
        keepWhole(part);
}

int ReportDocument::append(const QString &html, bool newPage)
{
    QTextCursor cursor(doc.get());
    cursor.movePosition(QTextCursor::End);
    // The first inserted block merges into the last one: start a fresh one
    // so that a paragraph that ends the previous picture stays its own.
    if (!cursor.block().text().isEmpty() || cursor.block().blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto)
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    const int start = cursor.position();
    cursor.insertHtml(html);
    if (newPage) {
        // Inserted HTML loses a page break of its first block; set it here.
        QTextCursor first(doc.get());
        first.setPosition(start);
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        first.mergeBlockFormat(format);
    }
    // Laid out now, a picture at a time: printing a long report then starts
    // at once instead of laying out everything in one go.
    doc->pageCount();
    return start;
}

void ReportDocument::appendWhole(const QString &html)
{
    const int start = append(html);
    WholePart part;
    // A cursor, unlike a stored int, moves with text inserted before it, so the part survives the
    // summary insertion.
    part.start = QTextCursor(doc->findBlock(start));
    for (QTextFrame *frame : doc->rootFrame()->childFrames()) {
        // Only top-level frames are scanned; those starting at or after start belong to this HTML,
        // since nothing has been appended after it yet.
        if (frame->firstPosition() >= start)
            part.tables << frame;
    }
    wholeParts << part;
    keepWhole(part);
}

void ReportDocument::keepWhole(const WholePart &part) const
{
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const QTextBlock first = part.start.block();
    const double top = layout->blockBoundingRect(first).top();
    double bottom = top;
    // The part ends with its tables (a block inside a table reports its
    // place within the table, not the page).
    for (QTextFrame *frame : part.tables)
        bottom = qMax(bottom, layout->frameBoundingRect(frame).bottom());
    const double page = doc->pageSize().height();
    // Nothing changes when the part is at least a page tall or its top and last pixel lie on one
    // page. Example with a page 981 tall: top 900 and bottom 1000 fall on pages 0 and 1, so a
    // break is set before the first block.
    if (bottom - top >= page || int(top / page) == int((bottom - 1) / page))
        return;
    QTextCursor cursor(first);
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.mergeBlockFormat(format);
    // Laid out again at once, so parts measured later see the moved position.
    doc->pageCount();
}

ReportDocument::~ReportDocument() = default;

QFont ReportDocument::reportFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Families tried in order for glyphs the first one lacks.
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString ReportDocument::headerHtml() const
{
    QString html = QStringLiteral("<h1>%1</h1>").arg(esc(header.shownTitle()));
    const QList<QPair<QString, QString>> fields = {
        {QCoreApplication::translate("ReportDocument", "公司"), header.company},
        {QCoreApplication::translate("ReportDocument", "检测员"), header.inspector},
        {QCoreApplication::translate("ReportDocument", "客户"), header.customer},
        {QCoreApplication::translate("ReportDocument", "地点"), header.site},
        {QCoreApplication::translate("ReportDocument", "报告日期"),
         localTimeText(QDateTime::currentDateTimeUtc())},
    };
    html += QStringLiteral("<table class=\"fields\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const auto &field : fields) {
        // Blank header fields are left out; the report date row is always present because
        // localTimeText never returns an empty text.
        if (field.second.trimmed().isEmpty())
            continue;
        html += QStringLiteral("<tr><td class=\"label\">%1</td><td>%2</td></tr>").arg(esc(field.first), esc(field.second));
    }
    html += QStringLiteral("</table>");
    return html;
}

void ReportDocument::addPicture(const ReportItem &item)
{
    // Numbers start at 1 and also name the image resources, so each picture's URLs are distinct.
    const int number = ++pictures;
    QString html;
    // Every picture after the first starts a page of its own.
    const bool newPage = number > 1;
    html += QStringLiteral("<h2>%1. %2</h2>").arg(number).arg(esc(QFileInfo(item.path).fileName()));
    // An unreadable picture gets only its title and problem text and no summary row.
    if (!item.isReadable()) {
        html += QStringLiteral("<p class=\"problem\">%1</p>").arg(esc(item.problemText()));
        append(html, newPage);
        return;
    }

    const QImage picture = item.shownPicture(2);
    const QUrl pictureUrl(QStringLiteral("report:ir%1.jpg").arg(number));
    doc->addResource(QTextDocument::ImageResource, pictureUrl, jpegBytes(picture, 95));
    // Height keeps the aspect ratio: a 640 x 480 picture is shown at 480 x 360.
    const int pictureHeight = qRound(double(PictureWidth) * picture.height() / picture.width());
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                .arg(pictureUrl.toString()).arg(PictureWidth).arg(pictureHeight);

    // Photo on the left, details on the right.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>");
    const QByteArray photo = item.photoBytes();
    if (!photo.isEmpty()) {
        const QUrl photoUrl(QStringLiteral("report:photo%1.jpg").arg(number));
        doc->addResource(QTextDocument::ImageResource, photoUrl, photo);
        const QSize size = item.frame.photo.size();
        // qMax keeps a zero photo width from dividing by zero.
        const int photoHeight = qRound(double(PhotoWidth) * size.height() / qMax(1, size.width()));
        html += QStringLiteral("<td width=\"%1\"><img src=\"%2\" width=\"%1\" height=\"%3\"></td>")
                    .arg(PhotoWidth).arg(photoUrl.toString()).arg(photoHeight);
    } else {
        html += QStringLiteral("<td width=\"%1\">%2</td>").arg(PhotoWidth)
                    .arg(esc(QCoreApplication::translate("ImageAnalysisK52", "没有可见光照片")));
    }
    html += QStringLiteral("<td width=\"12\"></td><td><table class=\"details\" cellspacing=\"0\" cellpadding=\"2\">");
    const ValueDisplay display = item.display();
    for (const auto &row : ReportWriter::detailRows(item.frame, true, display))
        html += QStringLiteral("<tr><td class=\"label\">%1</td><td>%2</td></tr>").arg(esc(row.first), esc(row.second));
    html += QStringLiteral("</table></td></tr></table>");

    // Which values these are, in words.
    html += QStringLiteral("<p class=\"note\">%1</p>").arg(esc(FindingReport::calibrationText(item)));
    // Rows are collected for every preset; insertSummary only uses them for Electrical.
    summary << FindingReport::summaryRow(item, number);
    html += FindingReport::conditionsHtml(item, preset, header);
    append(html, newPage);
    // The notes go right after the picture, before the tables that may run
    // on over pages, so they stay on the picture's page, or go whole, with
    // their title, to the next one.
    appendWhole(FindingReport::notesHtml(item));
    html = FindingReport::differencesHtml(item);

    // The extra digits give an area's mean one more decimal than a spot value or the extremes.
    const auto number2 = [&display](double value, int extra) { return display.shownNumber(value, extra); };
    if (!item.state.measurements.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3>").arg(esc(QCoreApplication::translate("AnalysisView", "测量")));
        html += QStringLiteral("<table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
        QStringList heads = {QCoreApplication::translate("MeasurementTable", "标签"), QCoreApplication::translate("ReportDocument", "类型"),
                                   QCoreApplication::translate("MeasurementTable", "值/平均 (%1)").arg(display.unitText()),
                                   QCoreApplication::translate("MeasurementTable", "最小"), QCoreApplication::translate("MeasurementTable", "最大"),
                                   QCoreApplication::translate("MeasurementTable", "最小点"), QCoreApplication::translate("MeasurementTable", "最大点"),
                                   QCoreApplication::translate("MeasurementTable", "像素")};
        const FindingEvaluator evaluator = item.evaluator();
        // With f_Rsi the grid has one more column, so an empty row spans 7 cells instead of 6.
        const bool withFRsi = item.state.building.isSet && item.calibration.isValid();
        if (withFRsi)
            heads << QStringLiteral("f_Rsi");
        for (const QString &head : heads)
            html += QStringLiteral("<th>%1</th>").arg(esc(head));
        html += QStringLiteral("</tr></thead>");
        for (int i = 0; i < item.state.measurements.size(); ++i) {
            const Measurement &m = item.state.measurements.at(i);
            const MeasurementStatistics s = item.shownStatistics(i);
            const bool spot = m.kind == Measurement::Spot;
            // A breached alarm is marked after the label, as on the picture.
            const int alarm = evaluator.alarm(i);
            const QString label = alarm ? QStringLiteral("<font color=\"#C00000\">%1</font>")
                                              .arg(esc(OverlayPainter::labelText(m.label, alarm)))
                                        : esc(m.label);
            html += QStringLiteral("<tr>") + cell(label) + cell(esc(ReportItem::kindText(m.kind)));
            if (s.isEmpty()) {
                // After label and type the row has mean, minimum, maximum, the two points and the
                // pixel count left to fill.
                html += QStringLiteral("<td colspan=\"%1\"></td></tr>").arg(withFRsi ? 7 : 6);
                continue;
            }
            if (!s.problem.isEmpty()) {
                // A problem text spans the three value columns; the points and count still show.
                html += QStringLiteral("<td colspan=\"3\">%1</td>").arg(esc(s.problem)) + cell(pointText(s.minAt), "right")
                    + cell(spot ? QString() : pointText(s.maxAt), "right") + cell(item.locale.toString(s.count), "right")
                    + QStringLiteral("</tr>");
                continue;
            }
            html += cell(number2(s.mean, spot ? 0 : 1), "right") + cell(spot ? QString() : number2(s.minimum, 0), "right")
                + cell(spot ? QString() : number2(s.maximum, 0), "right") + cell(pointText(s.minAt), "right")
                + cell(spot ? QString() : pointText(s.maxAt), "right") + cell(item.locale.toString(s.count), "right");
            if (withFRsi) {
                const double f = evaluator.fRsi(i);
                // A non-finite value leaves the cell empty; a finite value below the limit is
                // shown in red with the risk note.
                const bool risk = std::isfinite(f) && f < item.state.building.fRsiLimit;
                const QString fText = NumberLocale::fixed(item.locale, f, 2);
                html += cell(std::isfinite(f) ? (risk ? QStringLiteral("<font color=\"#C00000\">%1 %2</font>")
                                                            .arg(fText, esc(QCoreApplication::translate("FindingPanel", "有霉变风险")))
                                                      : fText)
                                              : QString(), "right");
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }

    if (!item.state.isotherms.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3>").arg(esc(QCoreApplication::translate("AnalysisView", "等温线")));
        html += QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr><th>%1</th><th>%2</th><th>%3</th></tr></thead>")
                    .arg(esc(QCoreApplication::translate("IsothermPanel", "颜色")), esc(QCoreApplication::translate("IsothermPanel", "范围")),
                         esc(QCoreApplication::translate("IsothermPanel", "占画面")));
        const QList<Isotherm> shownBands = item.state.shownIsotherms(item.display());
        for (int band = 0; band < item.state.isotherms.size(); ++band) {
            const Isotherm &iso = item.state.isotherms.at(band);
            const QString range = ReportWriter::isothermRangeText(iso, display);
            // share times 100 is printed with one decimal: a share of 0.1234 shows as 12.3 %.
            html += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"60\">&nbsp;</td><td>%2</td><td align=\"right\">%3</td></tr>")
                        .arg(iso.colour.name(), esc(range),
                             NumberLocale::withUnit(item.locale, shownBands.at(band).share(item.frame.raw) * 100, 1,
                                                    QStringLiteral("%")));
        }
        html += QStringLiteral("</table>");
    }

    // Appended only when differences, measurements or isotherms produced HTML.
    if (!html.isEmpty())
        append(html);
}

bool ReportDocument::writePdf(QIODevice *device, const Progress &progress, QString *error) const
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QPdfWriter writer(device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // Same resolution as the document, so the page-sized document fills the A4 area inside the 15
    // mm margins.
    writer.setResolution(Dpi);
    writer.setTitle(header.shownTitle());
    writer.setCreator(QStringLiteral("VELK Thermal Camera"));

    // Before counting pages, because the summary changes how many there are.
    insertSummary();
    const QSizeF page = doc->pageSize();
    const int pages = doc->pageCount();
    QPainter painter;
    if (!painter.begin(&writer))
        return failed(device->errorString());
    const QFont footerFont = reportFont();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !writer.newPage()) {
            painter.end();
            return failed(device->errorString());
        }
        painter.save();
        // Shifts page i of the tall document to the top of the sheet; the clip stops one pixel
        // short of the next page.
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height() - 1);
        // A block that starts the next page would show in this one's footer.
        painter.setClipRect(context.clip);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();

        if (!companyLogo.isNull()) {
            const QSize shown = companyLogo.size().scaled(QSize(160, FooterHeight - 4), Qt::KeepAspectRatio);
            // The logo sits at the left of the footer, scaled to fit within 160 by 24.
            painter.drawImage(QRectF(0, page.height() + 2, shown.width(), shown.height()), companyLogo);
        }
        painter.setFont(footerFont);
        painter.setPen(QColor(0x99, 0x99, 0x99));
        painter.drawText(QRectF(0, page.height(), page.width(), FooterHeight), Qt::AlignRight | Qt::AlignBottom,
                         QCoreApplication::translate("ReportDocument", "第 %1 页，共 %2 页").arg(i + 1).arg(pages));
        // progress is called once per painted page; a false return clears *error so callers can
        // tell cancelling from a device failure.
        if (progress && !progress(i + 1, pages)) {
            painter.end();
            if (error)
                error->clear();
            return false;
        }
    }
    if (!painter.end())
        return failed(device->errorString());
    return true;
}

bool ReportDocument::writeOdt(QIODevice *device, QString *error) const
{
    insertSummary();
    // An office document has no footer of ours: the logo goes on top, for
    // this write only.
    int inserted = 0;
    if (!companyLogo.isNull()) {
        const QUrl logoUrl(QStringLiteral("report:logo.png"));
        doc->addResource(QTextDocument::ImageResource, logoUrl, companyLogo);
        QTextImageFormat image;
        image.setName(logoUrl.toString());
        const QSize shown = companyLogo.size().scaled(QSize(200, 48), Qt::KeepAspectRatio);
        image.setWidth(shown.width());
        image.setHeight(shown.height());
        // inserted counts the characters the logo image and its block add at position 0, so the
        // same count removes them after writing.
        const int before = doc->characterCount();
        QTextCursor cursor(doc.get());
        cursor.insertImage(image);
        cursor.insertBlock();
        inserted = doc->characterCount() - before;
    }
    QTextDocumentWriter writer(device, "odf");
    const bool written = writer.write(doc.get());
    if (inserted > 0) {
        QTextCursor cursor(doc.get());
        // Selects from the start to that count and deletes it, leaving the document as it was for
        // later writes.
        cursor.setPosition(inserted, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // On failure the device's error text is the only reason reported.
    if (!written && error)
        *error = device->errorString();
    return written;
}
