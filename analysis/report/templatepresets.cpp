/*
 * Builds the built-in report templates as word-processor files. lines() lists the paragraphs, each
 * a style plus text holding {{field}} placeholders that TemplateFields knows. odt() or docx()
 * turns that list into a zipped OpenDocument text or Office Open XML document. bytes picks the
 * preset's lines through FindingReport::presetFor and then the format; fileName names the result.
 * Labels are translated when the file is built, so a preset comes out in the interface language,
 * and the placeholders are written as plain text for the template filler to find later.
 */
#include "templatepresets.h"

#include "findingreport.h"
#include "ziparchive.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

namespace {

// Title and Heading become headings at outline levels 1 and 2, and Body a normal paragraph. Break
// is an empty paragraph that starts a new page, and its text is ignored.
enum Style { Title, Heading, Body, Break };
using Line = QPair<Style, QString>;


// Every preset opens with the same header block. Each labelled line is a translated label followed
// by ": {{field}}", so only the label changes with the language.
QList<Line> lines(FindingReport::Preset preset)
{
    QList<Line> out{{Title, QStringLiteral("{{title}}")},
                    {Body, QStringLiteral("{{logo}}")},
                    {Body, QCoreApplication::translate("TemplatePresets", "公司") + QStringLiteral(": {{company}}")},
                    {Body, QCoreApplication::translate("TemplatePresets", "检测员") + QStringLiteral(": {{inspector}}")},
                    {Body, QCoreApplication::translate("TemplatePresets", "客户") + QStringLiteral(": {{customer}}")},
                    {Body, QCoreApplication::translate("TemplatePresets", "地点") + QStringLiteral(": {{site}}")},
                    {Body, QCoreApplication::translate("TemplatePresets", "报告日期") + QStringLiteral(": {{date}}")}};
    // Only the building preset asks for weather and wind.
    if (preset == FindingReport::Building) {
        out << Line{Body, QCoreApplication::translate("TemplatePresets", "天气") + QStringLiteral(": {{weather}}")}
            << Line{Body, QCoreApplication::translate("TemplatePresets", "风") + QStringLiteral(": {{wind}}")};
    }
    if (preset == FindingReport::Electrical) {
        // Only the electrical preset gets a summary: the {{#findings}} and {{/findings}} markers
        // each stand in a paragraph of their own, around one line per picture.
        out << Line{Heading, QCoreApplication::translate("TemplatePresets", "检测结果汇总")} << Line{Body, QStringLiteral("{{#findings}}")}
            << Line{Body, QStringLiteral("{{picture.file}} — {{picture.finding.location}} — {{picture.severity}}: {{picture.action}}")}
            << Line{Body, QStringLiteral("{{/findings}}")};
    }
    // The pictures section opens with a page break, so each picture starts a new page, and closes
    // with {{/pictures}} after the three tables.
    out << Line{Body, QStringLiteral("{{#pictures}}")} << Line{Break, QString()}
        << Line{Heading, QStringLiteral("{{picture.file}}")} << Line{Body, QStringLiteral("{{picture.ir}}")}
        << Line{Body, QStringLiteral("{{picture.photo}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "拍摄时间") + QStringLiteral(": {{picture.captureTime}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "备注") + QStringLiteral(": {{picture.remark}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "二维码") + QStringLiteral(": {{picture.qrText}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "物体参数") + QStringLiteral(": {{picture.objectParameters}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "位置/部件") + QStringLiteral(": {{picture.finding.location}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "严重程度") + QStringLiteral(": {{picture.severity}} — {{picture.action}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "可能原因") + QStringLiteral(": {{picture.finding.cause}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "建议") + QStringLiteral(": {{picture.finding.recommendation}}")}
        << Line{Body, QCoreApplication::translate("TemplatePresets", "注释") + QStringLiteral(": {{picture.finding.notes}}")}
        << Line{Heading, QCoreApplication::translate("TemplatePresets", "温差")} << Line{Body, QStringLiteral("{{picture.differences}}")}
        << Line{Heading, QCoreApplication::translate("TemplatePresets", "测量")} << Line{Body, QStringLiteral("{{picture.measurements}}")}
        << Line{Heading, QCoreApplication::translate("TemplatePresets", "等温线")} << Line{Body, QStringLiteral("{{picture.isotherms}}")}
        << Line{Body, QStringLiteral("{{/pictures}}")};
    return out;
}

QString esc(const QString &text)
{
    // Escapes the XML special characters so labels and placeholders can sit inside element text;
    // braces are untouched, so {{…}} survives.
    return text.toHtmlEscaped();
}

// Each line becomes a heading or paragraph in content.xml. VelkTitle and VelkHeading are defined
// in styles.xml, while VelkBreak is an automatic style in content.xml whose break-before starts a
// new page.
QByteArray odt(const QList<Line> &content)
{
    QString body;
    for (const Line &line : content) {
        switch (line.first) {
        case Title:
            body += QStringLiteral("<text:h text:style-name=\"VelkTitle\" text:outline-level=\"1\">%1</text:h>").arg(esc(line.second));
            break;
        case Heading:
            body += QStringLiteral("<text:h text:style-name=\"VelkHeading\" text:outline-level=\"2\">%1</text:h>").arg(esc(line.second));
            break;
        case Body:
            body += QStringLiteral("<text:p text:style-name=\"Standard\">%1</text:p>").arg(esc(line.second));
            break;
        case Break:
            body += QStringLiteral("<text:p text:style-name=\"VelkBreak\"/>");
            break;
        }
    }
    // Namespace declarations shared by the root elements of content.xml and styles.xml, inserted
    // at their %1.
    const QString ns = QStringLiteral(
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.3\"");
    const QString contentXml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content %1><office:automatic-styles>"
        "<style:style style:name=\"VelkBreak\" style:family=\"paragraph\" style:parent-style-name=\"Standard\">"
        "<style:paragraph-properties fo:break-before=\"page\"/></style:style></office:automatic-styles>"
        "<office:body><office:text>%2</office:text></office:body></office:document-content>").arg(ns, body);
    // Paragraph styles at 10, 18 and 12 pt, and an A4 page (21 × 29.7 cm) with 2 cm top and bottom
    // and 2.5 cm side margins.
    const QString stylesXml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles %1><office:styles>"
        "<style:style style:name=\"Standard\" style:family=\"paragraph\"><style:text-properties fo:font-size=\"10pt\"/></style:style>"
        "<style:style style:name=\"VelkTitle\" style:family=\"paragraph\"><style:text-properties fo:font-size=\"18pt\" fo:font-weight=\"bold\"/></style:style>"
        "<style:style style:name=\"VelkHeading\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-top=\"0.3cm\"/>"
        "<style:text-properties fo:font-size=\"12pt\" fo:font-weight=\"bold\"/></style:style></office:styles>"
        "<office:automatic-styles><style:page-layout style:name=\"VelkPage\"><style:page-layout-properties "
        "fo:page-width=\"21cm\" fo:page-height=\"29.7cm\" fo:margin-top=\"2cm\" fo:margin-bottom=\"2cm\" "
        "fo:margin-left=\"2.5cm\" fo:margin-right=\"2.5cm\"/></style:page-layout></office:automatic-styles>"
        "<office:master-styles><style:master-page style:name=\"Standard\" style:page-layout-name=\"VelkPage\"/>"
        "</office:master-styles></office:document-styles>").arg(ns);
    // Lists the package itself and its two XML parts with their media types.
    const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>";
    ZipArchive zip;
    // Set first, since the OpenDocument format expects mimetype as the archive's first entry.
    zip.setFile(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
    zip.setFile(QStringLiteral("META-INF/manifest.xml"), manifest);
    zip.setFile(QStringLiteral("content.xml"), contentXml.toUtf8());
    zip.setFile(QStringLiteral("styles.xml"), stylesXml.toUtf8());
    QString error;
    // The reason for a failure is not passed on; callers see only the bytes returned.
    return zip.toBytes(&error);
}

QByteArray docx(const QList<Line> &content)
{
    QString body;
    for (const Line &line : content) {
        // %1 takes the escaped text at once because it is the lowest number; %2, left in place,
        // takes each style's run properties below.
        const QString text = QStringLiteral("<w:r>%2<w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(esc(line.second));
        switch (line.first) {
        case Title:
            body += QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr>%1</w:p>")
                        .arg(text.arg(QStringLiteral("<w:rPr><w:b/><w:sz w:val=\"36\"/></w:rPr>")));
            break;
        case Heading:
            body += QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Heading2\"/></w:pPr>%1</w:p>")
                        .arg(text.arg(QStringLiteral("<w:rPr><w:b/><w:sz w:val=\"24\"/></w:rPr>")));
            break;
        case Body:
            body += QStringLiteral("<w:p>%1</w:p>").arg(text.arg(QString()));
            break;
        case Break:
            // A page-break run in a paragraph of its own, as the ODT version starts a new page.
            body += QStringLiteral("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>");
            break;
        }
    }
    // Sizes count twentieths of a point: 11906 × 16838 is A4, 1134 is 2 cm and 1417 is 2.5 cm, the
    // same page as the ODT file.
    const QString documentXml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<w:body>%1<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
        "<w:pgMar w:top=\"1134\" w:right=\"1417\" w:bottom=\"1134\" w:left=\"1417\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/>"
        "</w:sectPr></w:body></w:document>").arg(body);
    ZipArchive zip;
    // Declares the content types of .rels and .xml parts and overrides the main document part's
    // type.
    zip.setFile(QStringLiteral("[Content_Types].xml"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/word/document.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                "</Types>");
    // The package's single relationship, pointing at word/document.xml as the main document.
    zip.setFile(QStringLiteral("_rels/.rels"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                "Target=\"word/document.xml\"/></Relationships>");
    // The document refers to no other parts, so its relationship list is empty.
    zip.setFile(QStringLiteral("word/_rels/document.xml.rels"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>");
    zip.setFile(QStringLiteral("word/document.xml"), documentXml.toUtf8());
    QString error;
    return zip.toBytes(&error);
}

} // namespace

QByteArray TemplatePresets::bytes(const QString &preset, TemplateReport::Format format)
{
    // Any format other than Docx gives an OpenDocument text.
    const QList<Line> content = lines(FindingReport::presetFor(preset));
    return format == TemplateReport::Docx ? docx(content) : odt(content);
}

QString TemplatePresets::fileName(const QString &preset, TemplateReport::Format format)
{
    // The "PDF 1" preset's file is named "General"; any other preset keeps its own name, followed
    // by the format's suffix.
    const QString base = preset == QLatin1String("PDF 1") ? QStringLiteral("General") : preset;
    return base + QLatin1Char('.') + TemplateReport::suffix(format);
}
