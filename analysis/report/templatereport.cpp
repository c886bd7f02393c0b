/*
 * Fills a report template, a zipped DOCX or ODT package, with a report's data. load() or
 * loadBytes() reads the package, chooses its XML parts and parses them into DOM trees that keep
 * whitespace. While parsing, fields that runs split apart are joined, and every field found is
 * recorded together with any errors in section markers or picture placement. fill() first repeats
 * each {{#name}}…{{/name}} section once per item, with findings sorted by severity. It then fills
 * the header fields in every part and writes the parts back into the zip, adding images and tables
 * to the package as needed. bytes() or write() give the result, and convertToPdf() runs a headless
 * LibreOffice on a written file.
 */
#include "templatereport.h"

#include "analysissettings.h"
#include "atomicfilewriter.h"
#include "findingevaluator.h"
#include "reportitem.h"
#include "templatefields.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace {


// The one pattern for a field: two braces, an optional blank, a name with no braces, an optional
// blank, then two closing braces. Group 1 is the name without the blanks around it, so "{{ date
// }}" captures "date".
const QRegularExpression &fieldPattern()
{
    // Static, so it is compiled once. The lazy quantifier stops the name from swallowing the
    // blanks before the closing braces.
    static const QRegularExpression pattern(QStringLiteral("\\{\\{\\s*([^{}]*?)\\s*\\}\\}"));
    return pattern;
}

// QDomDocument's own parser drops text that is only blanks, which Word
// writes for every space between two runs: the document is built from
// QXmlStreamReader's tokens instead, keeping every prefix as written.
bool parseXml(const QByteArray &bytes, QDomDocument *doc, QString *error)
{
    // Namespace processing is off, so each element keeps its qualified name, such as "w:p", as its
    // DOM tag name. Every lookup in this file matches on those prefixed names.
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    *doc = QDomDocument();
    QDomNode current;
    bool declared = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            // Only records whether the source had an XML declaration. The declaration written back
            // is always the fixed UTF-8, standalone one below.
            declared = !reader.documentVersion().isEmpty();
            break;
        case QXmlStreamReader::StartElement: {
            // The first element becomes the root. The declaration goes in front of it only if the
            // source had one.
            QDomElement element = doc->createElement(reader.qualifiedName().toString());
            if (current.isNull()) {
                if (declared)
                    doc->appendChild(doc->createProcessingInstruction(
                        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"")));
                current = *doc;
            }
            // With namespace processing off, xmlns declarations are not reported as attributes, so
            // they are copied back as plain attributes to keep the prefixes bound when the part is
            // serialized.
            for (const auto &ns : reader.namespaceDeclarations())
                element.setAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                           : QStringLiteral("xmlns:") + ns.prefix().toString(),
                                     ns.namespaceUri().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            // appendChild returns the added node, which becomes the parent of the following tokens
            // until its EndElement.
            current = current.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            // Climbs back one level, so the nesting of the DOM follows the start and end tags.
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            // Text before the root element, and every token this switch does not handle (comments,
            // processing instructions, DTD), is dropped.
            if (!current.isNull())
                current.appendChild(reader.isCDATA() ? QDomNode(doc->createCDATASection(reader.text().toString()))
                                                     : QDomNode(doc->createTextNode(reader.text().toString())));
            break;
        default:
            break;
        }
    }
    // An empty or rootless input fails too, even when the reader reports no error; the message is
    // then whatever errorString() holds.
    if (reader.hasError() || doc->documentElement().isNull()) {
        *error = reader.errorString();
        return false;
    }
    return true;
}

// Prefix and URI for every namespace that the inserted images, tables and text may use, for ODT
// and for DOCX.
const QList<QPair<QString, QString>> &namespaces()
{
    static const QList<QPair<QString, QString>> known = {
        {QStringLiteral("text"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0")},
        {QStringLiteral("table"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0")},
        {QStringLiteral("draw"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0")},
        {QStringLiteral("style"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0")},
        {QStringLiteral("fo"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0")},
        {QStringLiteral("svg"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")},
        {QStringLiteral("xlink"), QStringLiteral("http://www.w3.org/1999/xlink")},
        {QStringLiteral("office"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0")},
        {QStringLiteral("w"), QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main")},
        {QStringLiteral("r"), QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships")},
        {QStringLiteral("wp"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")},
        {QStringLiteral("a"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main")},
        {QStringLiteral("pic"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture")},
    };
    return known;
}

// The prefixes the inserted pieces use are declared on the part's root.
void declarePrefixes(QDomDocument &doc, const QStringList &prefixes)
{
    // A prefix is only ever added. A declaration the part already has is left as it is, even if it
    // binds the prefix to another URI.
    QDomElement root = doc.documentElement();
    for (const auto &ns : namespaces()) {
        const QString attribute = QStringLiteral("xmlns:") + ns.first;
        if (prefixes.contains(ns.first) && !root.hasAttribute(attribute))
            root.setAttribute(attribute, ns.second);
    }
}

// ODT headings (text:h) count as paragraphs, so fields in headings are found and filled as well.
bool isParagraph(const QDomElement &element, TemplateReport::Format format)
{
    const QString name = element.tagName();
    return format == TemplateReport::Docx ? name == QLatin1String("w:p")
                                          : name == QLatin1String("text:p") || name == QLatin1String("text:h");
}

// Depth-first in document order, and nested paragraphs are listed as well. A paragraph inside a
// text box comes right after the paragraph that holds it.
void collectParagraphs(const QDomNode &node, TemplateReport::Format format, QList<QDomElement> *out)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QDomElement element = child.toElement();
        if (isParagraph(element, format))
            *out << element;
        // The recursion also enters paragraphs, so paragraphs nested in them are collected too.
        collectParagraphs(element, format, out);
    }
}

// The text pieces of one paragraph in order, without those of paragraphs
// nested in it (text boxes, notes).
void collectTexts(const QDomNode &node, TemplateReport::Format format, QList<QDomText> *out)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() && !child.isCDATASection()) {
            // In DOCX only text directly inside w:t counts, so other text such as field
            // instructions is not treated as visible text. In ODT every text node counts. CDATA is
            // skipped in both.
            if (format == TemplateReport::Odt || node.toElement().tagName() == QLatin1String("w:t"))
                *out << child.toText();
        } else if (child.isElement() && !isParagraph(child.toElement(), format)) {
            collectTexts(child, format, out);
        }
    }
}

// Returns the paragraph's own text nodes in order, as handles into the live DOM: setting their
// data changes the document.
QList<QDomText> paragraphTexts(const QDomElement &paragraph, TemplateReport::Format format)
{
    QList<QDomText> texts;
    collectTexts(paragraph, format, &texts);
    return texts;
}

// Moves each field that a word processor split over runs into the run where
// it starts, so every field lies in one text node.
void joinSplitFields(const QDomElement &paragraph, TemplateReport::Format format)
{
    const QList<QDomText> texts = paragraphTexts(paragraph, format);
    // With fewer than two nodes, no field can span nodes.
    if (texts.size() < 2)
        return;
    QString whole;
    QVector<int> starts;
    for (const QDomText &text : texts) {
        // starts[i] is the offset of node i in the joined text. Empty nodes get the same start as
        // the node after them.
        starts << whole.size();
        whole += text.data();
    }
    const auto nodeAt = [&starts](int position) {
        // Index of the last node whose start is at or before the position. For starts [0, 4],
        // position 6 gives upper_bound index 2, so node 1.
        return int(std::upper_bound(starts.begin(), starts.end(), position) - starts.begin()) - 1;
    };
    QList<QRegularExpressionMatch> matches;
    // prepend reverses the matches, so the loop below runs from the last field to the first.
    for (auto it = fieldPattern().globalMatch(whole); it.hasNext();)
        matches.prepend(it.next());
    // From the last to the first: a join changes nothing before it.
    for (const QRegularExpressionMatch &match : matches) {
        const int begin = match.capturedStart();
        const int end = match.capturedEnd();
        const int first = nodeAt(begin);
        // The node holding the closing brace; end is one past the match.
        const int last = nodeAt(end - 1);
        if (first == last)
            continue;
        QDomText head = texts.at(first);
        QDomText tail = texts.at(last);
        // Worked case: nodes "{{na" and "me}} x" have starts [0, 4]. The match is 0..8, the tail
        // keeps mid(8 - 4) = " x" and the head becomes "" + "{{name}}".
        const QString tailRest = tail.data().mid(end - starts.at(last));
        // The whole field goes into the first node, after the text that came before it there. The
        // run formatting that applies is the first node's.
        head.setData(head.data().left(begin - starts.at(first)) + match.captured(0));
        for (int i = first + 1; i < last; ++i) {
            QDomText middle = texts.at(i);
            // The middle nodes are emptied, not removed, so the run structure and the indices in
            // texts stay valid.
            middle.setData(QString());
        }
        tail.setData(tailRest);
    }
}

// Parses an ODF length such as "12pt" into centimetres: 12 × 2.54 / 72 ≈ 0.423. A number without a
// unit counts as cm. Any other unit, a sign or junk gives 0, which callers treat as "unknown".
double lengthInCm(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9.]+)\\s*(cm|mm|in|pt|pc)?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    // Conversions use 1 in = 2.54 cm, 72 pt per inch and 6 pc per inch.
    if (unit == QLatin1String("mm"))
        return value / 10;
    if (unit == QLatin1String("in"))
        return value * 2.54;
    if (unit == QLatin1String("pt"))
        return value * 2.54 / 72;
    if (unit == QLatin1String("pc"))
        return value * 2.54 / 6;
    return value;
}

// Nearest enclosing element with that tag, starting from the parent. It returns a null element
// when there is none or when node is null, so calls can be chained.
QDomElement ancestor(const QDomNode &node, const QString &tag)
{
    for (QDomNode up = node.parentNode(); !up.isNull(); up = up.parentNode()) {
        if (up.isElement() && up.toElement().tagName() == tag)
            return up.toElement();
    }
    return QDomElement();
}

// The paragraph's visible text. After joinSplitFields, fields appear whole in it.
QString paragraphText(const QDomElement &paragraph, TemplateReport::Format format)
{
    QString text;
    for (const QDomText &piece : paragraphTexts(paragraph, format))
        text += piece.data();
    return text;
}

// True when the element contains a frame, drawing, picture or table anywhere below it. Such a
// paragraph is kept even when its text is empty.
bool holdsObjects(const QDomElement &element)
{
    for (const char *tag : {"draw:frame", "w:drawing", "w:pict", "table:table", "w:tbl"}) {
        if (!element.elementsByTagName(QLatin1String(tag)).isEmpty())
            return true;
    }
    return false;
}

// Image width in cm used when the placeholder is not in a table cell whose width can be read.
constexpr double DefaultImageWidthCm = 16.0;

} // namespace

// State for one loaded template. loadBytes() replaces it whole, so nothing carries over between
// loads.
struct TemplateReport::Private
{
    // One XML part of the package. main marks the first part listed (word/document.xml or
    // content.xml), the only one where sections are expanded.
    struct Part
    {
        QString name;
        QDomDocument doc;
        bool main = false;
    };

    ZipArchive zip;
    QList<Part> parts;
    // Counters for the images and tables inserted. They run across all parts, so file names,
    // relationship ids and frame names stay distinct within one fill.
    int imageCount = 0;
    int tableCount = 0;
    // Filled by loadBytes(). Both lists go into problem(), and fill() refuses while problem() is
    // non-empty.
    QStringList sectionProblems;
    QStringList strayPictureFields;

    // The width of the placeholder's line: its table cell, else 16 cm.
    double placeholderWidthCm(const QDomNode &node, Format format, const QDomDocument &doc) const
    {
        // DOCX: the width comes only from the enclosing w:tc's w:tcW when its type is dxa
        // (twentieths of a point). Percent or auto widths fall back to the default.
        if (format == Docx) {
            const QDomElement cell = ancestor(node, QStringLiteral("w:tc"));
            const QDomElement width = cell.firstChildElement(QStringLiteral("w:tcPr")).firstChildElement(QStringLiteral("w:tcW"));
            if (!width.isNull() && width.attribute(QStringLiteral("w:type")) == QLatin1String("dxa")) {
                // 567 twips per cm. A 4536-twip cell gives 4536 / 567 − 0.38 = 7.62 cm; a very
                // narrow cell is clamped to 1 cm.
                const double twips = width.attribute(QStringLiteral("w:w")).toDouble();
                // Less the cell's default margins (0.19 cm each side).
                if (twips > 0)
                    return qMax(1.0, twips / 567.0 - 0.38);
            }
            return DefaultImageWidthCm;
        }
        // ODT cells carry no width. It is found through the cell's column index, then that
        // column's style.
        const QDomElement cell = ancestor(node, QStringLiteral("table:table-cell"));
        const QDomElement table = ancestor(cell, QStringLiteral("table:table"));
        if (cell.isNull() || table.isNull())
            return DefaultImageWidthCm;
        // Column index of the cell, counting spans. A cell after one that spans 2 columns is
        // column 2.
        int column = 0;
        for (QDomElement before = cell.previousSiblingElement(); !before.isNull(); before = before.previousSiblingElement())
            column += qMax(1, before.attribute(QStringLiteral("table:number-columns-spanned"), QStringLiteral("1")).toInt());
        QString styleName;
        int index = 0;
        // Walks the column declarations, expanding repeats. With columns repeated 2 then 1, column
        // 2 falls on the second declaration, since the running index 3 > 2.
        for (QDomElement col = table.firstChildElement(QStringLiteral("table:table-column")); !col.isNull();
             col = col.nextSiblingElement(QStringLiteral("table:table-column"))) {
            index += qMax(1, col.attribute(QStringLiteral("table:number-columns-repeated"), QStringLiteral("1")).toInt());
            if (index > column) {
                styleName = col.attribute(QStringLiteral("table:style-name"));
                break;
            }
        }
        // Searches every style:style in this part. When no column style was found, styleName is
        // empty and only a style with an empty name could match.
        const QDomNodeList styles = doc.elementsByTagName(QStringLiteral("style:style"));
        for (int i = 0; i < styles.size(); ++i) {
            const QDomElement style = styles.at(i).toElement();
            if (style.attribute(QStringLiteral("style:name")) != styleName)
                continue;
            // The 0.2 cm taken off below allows for the cell's padding. A width lengthInCm cannot
            // parse is 0 and the search goes on.
            const double width = lengthInCm(style.firstChildElement(QStringLiteral("style:table-column-properties"))
                                                .attribute(QStringLiteral("style:column-width")));
            // Less the cell's padding.
            if (width > 0)
                return qMax(1.0, width - 0.2);
        }
        return DefaultImageWidthCm;
    }

    // Puts an image into the package; returns the name a document uses.
    QString addImage(const TemplateFields::Value &value, Format format, const QString &partName)
    {
        // Files are named velk1.png, velk2.jpg and so on, by the running image count; the suffix
        // comes from the value unchanged.
        const QString name = QStringLiteral("velk%1.%2").arg(++imageCount).arg(value.imageSuffix);
        // Any suffix other than "png" gets the JPEG media type.
        const QString mime = value.imageSuffix == QLatin1String("png") ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
        // ODT: the image goes under Pictures/ and is listed in the manifest. If the manifest is
        // missing or cannot be parsed, the file is still added but not listed.
        if (format == Odt) {
            const QString path = QStringLiteral("Pictures/") + name;
            zip.setFile(path, value.imageBytes);
            QDomDocument manifest;
            QString error;
            if (parseXml(zip.file(QStringLiteral("META-INF/manifest.xml")), &manifest, &error)) {
                QDomElement entry = manifest.createElement(QStringLiteral("manifest:file-entry"));
                entry.setAttribute(QStringLiteral("manifest:full-path"), path);
                entry.setAttribute(QStringLiteral("manifest:media-type"), mime);
                manifest.documentElement().appendChild(entry);
                zip.setFile(QStringLiteral("META-INF/manifest.xml"), manifest.toByteArray(-1));
            }
            // For ODT the package path itself is the reference that draw:image's xlink:href uses.
            return path;
        }
        zip.setFile(QStringLiteral("word/media/") + name, value.imageBytes);
        const QFileInfo part(partName);
        // The relationships file sits next to the part: word/document.xml uses
        // word/_rels/document.xml.rels. Images in headers or footers are therefore related from
        // their own part.
        const QString relsPath = part.path() + QStringLiteral("/_rels/") + part.fileName() + QStringLiteral(".rels");
        QDomDocument rels;
        QString error;
        // A missing or unparseable relationships file is replaced by an empty one, so any
        // relationships it held are dropped.
        if (!parseXml(zip.file(relsPath), &rels, &error)) {
            parseXml("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>",
                     &rels, &error);
        }
        // Relationship ids follow the image count, e.g. rIdVelk3 for the third image.
        const QString id = QStringLiteral("rIdVelk%1").arg(imageCount);
        QDomElement relation = rels.createElement(QStringLiteral("Relationship"));
        relation.setAttribute(QStringLiteral("Id"), id);
        relation.setAttribute(QStringLiteral("Type"),
                              QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image"));
        relation.setAttribute(QStringLiteral("Target"), QStringLiteral("media/") + name);
        rels.documentElement().appendChild(relation);
        zip.setFile(relsPath, rels.toByteArray(-1));
        QDomDocument types;
        // A Default content type is added only when no Default entry has this extension, compared
        // case-insensitively. Put first, it stays ahead of any Override entries.
        if (parseXml(zip.file(QStringLiteral("[Content_Types].xml")), &types, &error)) {
            bool present = false;
            for (QDomElement def = types.documentElement().firstChildElement(QStringLiteral("Default")); !def.isNull();
                 def = def.nextSiblingElement(QStringLiteral("Default")))
                present = present || def.attribute(QStringLiteral("Extension")).compare(value.imageSuffix, Qt::CaseInsensitive) == 0;
            if (!present) {
                QDomElement def = types.createElement(QStringLiteral("Default"));
                def.setAttribute(QStringLiteral("Extension"), value.imageSuffix);
                def.setAttribute(QStringLiteral("ContentType"), mime);
                types.documentElement().insertBefore(def, types.documentElement().firstChild());
                zip.setFile(QStringLiteral("[Content_Types].xml"), types.toByteArray(-1));
            }
        }
        // For DOCX the reference is the relationship id, which a:blip's r:embed points to.
        return id;
    }

    // Builds the inline picture element for the value, sized to widthCm with the image's aspect
    // ratio, and registers the image in the package through addImage().
    QDomElement imageElement(QDomDocument &doc, const TemplateFields::Value &value, Format format,
                             const QString &partName, double widthCm)
    {
        const QString ref = addImage(value, format, partName);
        // An invalid or empty pixel size falls back to a 4:3 aspect.
        const QSize pixels = value.imagePixels.isValid() && !value.imagePixels.isEmpty() ? value.imagePixels : QSize(4, 3);
        // Height from the aspect ratio: 16 cm wide at 800×600 pixels gives 12 cm.
        const double heightCm = widthCm * pixels.height() / pixels.width();
        if (format == Odt) {
            // The frame uses these prefixes, so they must be declared on the part's root before
            // the part is written out.
            declarePrefixes(doc, {QStringLiteral("draw"), QStringLiteral("svg"), QStringLiteral("xlink"), QStringLiteral("text")});
            QDomElement frame = doc.createElement(QStringLiteral("draw:frame"));
            frame.setAttribute(QStringLiteral("draw:name"), QStringLiteral("VelkImage%1").arg(imageCount));
            frame.setAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("as-char"));
            frame.setAttribute(QStringLiteral("svg:width"), QString::number(widthCm, 'f', 3) + QStringLiteral("cm"));
            frame.setAttribute(QStringLiteral("svg:height"), QString::number(heightCm, 'f', 3) + QStringLiteral("cm"));
            frame.setAttribute(QStringLiteral("draw:z-index"), QString::number(imageCount));
            QDomElement image = doc.createElement(QStringLiteral("draw:image"));
            image.setAttribute(QStringLiteral("xlink:href"), ref);
            image.setAttribute(QStringLiteral("xlink:type"), QStringLiteral("simple"));
            image.setAttribute(QStringLiteral("xlink:show"), QStringLiteral("embed"));
            image.setAttribute(QStringLiteral("xlink:actuate"), QStringLiteral("onLoad"));
            frame.appendChild(image);
            return frame;
        }
        declarePrefixes(doc, {QStringLiteral("w"), QStringLiteral("r"), QStringLiteral("wp"), QStringLiteral("a"), QStringLiteral("pic")});
        // DrawingML sizes are in EMU, 360000 per cm: 16 cm gives 5760000.
        const qint64 cx = qRound64(widthCm * 360000);
        const qint64 cy = qRound64(heightCm * 360000);
        // docPr and cNvPr share one id, 10000 plus the image count, so each inserted picture has
        // its own.
        const QString id = QString::number(10000 + imageCount);
        QString xml = QStringLiteral(
            "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"%1\" cy=\"%2\"/>"
            "<wp:docPr id=\"%3\" name=\"Picture %3\"/><wp:cNvGraphicFramePr/>"
            "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
            "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"Picture %3\"/><pic:cNvPicPr/></pic:nvPicPr>"
            "<pic:blipFill><a:blip r:embed=\"%4\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
            "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
            "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
            "</wp:inline></w:drawing>").arg(cx).arg(cy).arg(id, ref);
        QDomDocument piece;
        QString error;
        // Parsed with the undeclared prefixes, which is possible because parseXml has namespace
        // processing off. The declarations are on the part's root, added just above.
        parseXml(xml.toUtf8(), &piece, &error);
        // importNode copies the piece into this document, since a node made by another
        // QDomDocument cannot be inserted here.
        return doc.importNode(piece.documentElement(), true).toElement();
    }

    // Builds a table with one header row from value.heads and one row per entry of value.rows.
    QDomElement tableElement(QDomDocument &doc, const TemplateFields::Value &value, Format format)
    {
        // The head count fixes the column count. Row cells past it are dropped and missing ones
        // are left empty by cells.value(c).
        const int columns = value.heads.size();
        ++tableCount;
        if (format == Odt) {
            declarePrefixes(doc, {QStringLiteral("table"), QStringLiteral("text"), QStringLiteral("office"),
                                  QStringLiteral("style"), QStringLiteral("fo")});
            ensureOdtCellStyle(doc);
            QDomElement table = doc.createElement(QStringLiteral("table:table"));
            table.setAttribute(QStringLiteral("table:name"), QStringLiteral("VelkTable%1").arg(tableCount));
            QDomElement column = doc.createElement(QStringLiteral("table:table-column"));
            // One column declaration repeated for all columns. It has no style, so
            // placeholderWidthCm falls back to the default for cells of these tables.
            column.setAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(columns));
            table.appendChild(column);
            // Every cell gets the VelkCell style and one paragraph. A cell holds its text as one
            // text node; newlines are not turned into line breaks here.
            const auto addRow = [&](QDomElement parent, const QStringList &cells) {
                QDomElement row = doc.createElement(QStringLiteral("table:table-row"));
                for (int c = 0; c < columns; ++c) {
                    QDomElement cell = doc.createElement(QStringLiteral("table:table-cell"));
                    cell.setAttribute(QStringLiteral("table:style-name"), QStringLiteral("VelkCell"));
                    cell.setAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
                    QDomElement p = doc.createElement(QStringLiteral("text:p"));
                    p.appendChild(doc.createTextNode(cells.value(c)));
                    cell.appendChild(p);
                    row.appendChild(cell);
                }
                parent.appendChild(row);
            };
            // The header row sits in table:table-header-rows, which a word processor repeats on
            // each page the table runs over.
            QDomElement head = doc.createElement(QStringLiteral("table:table-header-rows"));
            addRow(head, value.heads);
            table.appendChild(head);
            for (const QStringList &row : value.rows)
                addRow(table, row);
            return table;
        }
        // Only the w prefix is needed; the xml: prefix of xml:space is predefined in XML.
        declarePrefixes(doc, {QStringLiteral("w")});
        QDomElement table = doc.createElement(QStringLiteral("w:tbl"));
        QDomElement properties = doc.createElement(QStringLiteral("w:tblPr"));
        QDomElement width = doc.createElement(QStringLiteral("w:tblW"));
        // pct widths are in fiftieths of a percent, so 5000 is the full text width.
        width.setAttribute(QStringLiteral("w:w"), QStringLiteral("5000"));
        width.setAttribute(QStringLiteral("w:type"), QStringLiteral("pct"));
        properties.appendChild(width);
        QDomElement borders = doc.createElement(QStringLiteral("w:tblBorders"));
        for (const char *side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            QDomElement border = doc.createElement(QLatin1String(side));
            border.setAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
            // Border size is in eighths of a point: 4 is a half-point line.
            border.setAttribute(QStringLiteral("w:sz"), QStringLiteral("4"));
            border.setAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
            border.setAttribute(QStringLiteral("w:color"), QStringLiteral("000000"));
            borders.appendChild(border);
        }
        properties.appendChild(borders);
        table.appendChild(properties);
        QDomElement grid = doc.createElement(QStringLiteral("w:tblGrid"));
        // Grid columns have no widths, leaving the layout to the word processor.
        for (int c = 0; c < columns; ++c)
            grid.appendChild(doc.createElement(QStringLiteral("w:gridCol")));
        table.appendChild(grid);
        // Each cell holds one paragraph with one run. Header cells are bold, and xml:space keeps
        // leading or trailing blanks in the cell text.
        const auto addRow = [&](const QStringList &cells, bool header) {
            QDomElement row = doc.createElement(QStringLiteral("w:tr"));
            if (header) {
                // Repeated on each page the table runs over.
                QDomElement rowProperties = doc.createElement(QStringLiteral("w:trPr"));
                rowProperties.appendChild(doc.createElement(QStringLiteral("w:tblHeader")));
                row.appendChild(rowProperties);
            }
            for (int c = 0; c < columns; ++c) {
                QDomElement cell = doc.createElement(QStringLiteral("w:tc"));
                QDomElement p = doc.createElement(QStringLiteral("w:p"));
                QDomElement r = doc.createElement(QStringLiteral("w:r"));
                if (header) {
                    QDomElement runProperties = doc.createElement(QStringLiteral("w:rPr"));
                    runProperties.appendChild(doc.createElement(QStringLiteral("w:b")));
                    r.appendChild(runProperties);
                }
                QDomElement t = doc.createElement(QStringLiteral("w:t"));
                t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                t.appendChild(doc.createTextNode(cells.value(c)));
                r.appendChild(t);
                p.appendChild(r);
                cell.appendChild(p);
                row.appendChild(cell);
            }
            table.appendChild(row);
        };
        addRow(value.heads, true);
        for (const QStringList &row : value.rows)
            addRow(row, false);
        return table;
    }

    // Makes sure the part has the automatic cell style that inserted ODT tables use. Calling it
    // again finds the style and adds nothing.
    void ensureOdtCellStyle(QDomDocument &doc)
    {
        QDomElement root = doc.documentElement();
        QDomElement styles = root.firstChildElement(QStringLiteral("office:automatic-styles"));
        if (styles.isNull()) {
            styles = doc.createElement(QStringLiteral("office:automatic-styles"));
            // Automatic styles go ahead of office:body. Without a body, insertBefore with a null
            // reference puts them first under the root.
            root.insertBefore(styles, root.firstChildElement(QStringLiteral("office:body")));
        }
        // Looks only at the direct style:style children, by name, so the style is added once per
        // part.
        for (QDomElement style = styles.firstChildElement(QStringLiteral("style:style")); !style.isNull();
             style = style.nextSiblingElement(QStringLiteral("style:style"))) {
            if (style.attribute(QStringLiteral("style:name")) == QLatin1String("VelkCell"))
                return;
        }
        QDomElement style = doc.createElement(QStringLiteral("style:style"));
        style.setAttribute(QStringLiteral("style:name"), QStringLiteral("VelkCell"));
        style.setAttribute(QStringLiteral("style:family"), QStringLiteral("table-cell"));
        QDomElement properties = doc.createElement(QStringLiteral("style:table-cell-properties"));
        properties.setAttribute(QStringLiteral("fo:border"), QStringLiteral("0.5pt solid #000000"));
        properties.setAttribute(QStringLiteral("fo:padding"), QStringLiteral("0.05cm"));
        style.appendChild(properties);
        styles.appendChild(style);
    }

    // Text with line breaks as the format writes them, into parent before `before`.
    static void insertText(QDomDocument &doc, QDomNode parent, const QDomNode &before, const QString &text, Format format)
    {
        // insertBefore() with no reference puts the node first: append then.
        const auto put = [&](const QDomNode &node) {
            if (before.isNull())
                parent.appendChild(node);
            else
                parent.insertBefore(node, before);
        };
        // "a\nb" gives text "a", a break, then text "b". Each node is put before the same
        // `before`, so they keep this order. In DOCX each line is its own w:t.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                put(doc.createElement(format == Odt ? QStringLiteral("text:line-break") : QStringLiteral("w:br")));
            if (format == Odt) {
                put(doc.createTextNode(lines.at(i)));
            } else {
                QDomElement t = doc.createElement(QStringLiteral("w:t"));
                t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                t.appendChild(doc.createTextNode(lines.at(i)));
                put(t);
            }
        }
    }

    using Lookup = std::function<TemplateFields::Value(const QString &field)>;

    // Replaces the fields that lookup knows in one text node.
    void fillText(QDomDocument &doc, const QString &partName, const QDomElement &paragraph, QDomText text,
                  Format format, const Lookup &lookup)
    {
        // The field's node is cut into pieces: text runs and images, in order. Tables do not
        // become pieces; they go in front of the whole paragraph.
        struct Piece
        {
            QString text;
            TemplateFields::Value image;
            bool isImage = false;
        };
        QList<Piece> pieces;
        const QString data = text.data();
        int at = 0;
        bool changed = false;
        bool plain = true;
        // Only this one text node is scanned; joinSplitFields has already moved each field into
        // the node where it starts.
        for (auto it = fieldPattern().globalMatch(data); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const TemplateFields::Value value = lookup(match.captured(1));
            // A field the lookup does not know stays in the text as written and is not counted as
            // a change.
            if (value.kind == TemplateFields::Unknown)
                continue;
            changed = true;
            Piece before;
            // Text between the previous field and this one. A text value is appended to it, so "A
            // {{x}} B" with x = "1" gives "A 1" and then the rest " B".
            before.text = data.mid(at, match.capturedStart() - at);
            pieces << before;
            at = match.capturedEnd();
            if (value.kind == TemplateFields::Text) {
                pieces.last().text += value.text;
                // A newline in any text value forces the slow path below, where it becomes a line
                // break.
                plain = plain && !value.text.contains(QLatin1Char('\n'));
            } else if (value.kind == TemplateFields::Image) {
                // An image value with no bytes removes the field and inserts nothing.
                if (!value.imageBytes.isEmpty()) {
                    Piece image;
                    image.isImage = true;
                    image.image = value;
                    pieces << image;
                    plain = false;
                }
            } else if (value.kind == TemplateFields::Table) {
                // The table goes before the paragraph holding the field, and the field itself is
                // replaced by nothing.
                paragraph.parentNode().insertBefore(tableElement(doc, value, format), paragraph);
            }
        }
        // Nothing known in this node: the node is left untouched.
        if (!changed)
            return;
        Piece rest;
        rest.text = data.mid(at);
        pieces << rest;
        // Text only, on one line: the node's data is replaced in place and the surrounding markup
        // is kept.
        if (plain) {
            QString joined;
            for (const Piece &piece : pieces)
                joined += piece.text;
            text.setData(joined);
            return;
        }
        // One width for every image in this node, measured from the paragraph's cell before
        // anything is changed.
        const double widthCm = placeholderWidthCm(paragraph, format, doc);
        // ODT: text and frames go directly in the node's parent before the node, which is then
        // removed. Pieces with empty text add nothing.
        if (format == Odt) {
            QDomNode parent = text.parentNode();
            for (const Piece &piece : pieces) {
                if (piece.isImage)
                    parent.insertBefore(imageElement(doc, piece.image, format, partName, widthCm), text);
                else if (!piece.text.isEmpty())
                    insertText(doc, parent, text, piece.text, format);
            }
            parent.removeChild(text);
            return;
        }
        // Word: the run is split around the text, each piece in a run of
        // its own with the run's formatting.
        const QDomElement t = text.parentNode().toElement();
        // In DOCX the node's parent is a w:t inside a w:r. The run is replaced by new runs in the
        // same container.
        QDomElement run = t.parentNode().toElement();
        QDomNode container = run.parentNode();
        // Each new run carries a deep copy of the run properties, so the filled text keeps the
        // run's formatting.
        const QDomElement runProperties = run.firstChildElement(QStringLiteral("w:rPr"));
        const auto newRun = [&]() {
            QDomElement r = doc.createElement(QStringLiteral("w:r"));
            if (!runProperties.isNull())
                r.appendChild(runProperties.cloneNode(true));
            return r;
        };
        QDomElement before = newRun();
        QDomElement after = newRun();
        bool seen = false;
        // Other children of the run, such as tabs or breaks, go into copies before and after,
        // according to their side of the w:t.
        for (QDomNode child = run.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child == runProperties)
                continue;
            if (child == t) {
                seen = true;
                continue;
            }
            (seen ? after : before).appendChild(child.cloneNode(true));
        }
        QList<QDomElement> runs;
        // The before run is kept only if it holds more than the cloned properties; the after run
        // is handled the same way below.
        if (before.childNodes().size() > (runProperties.isNull() ? 0 : 1))
            runs << before;
        for (const Piece &piece : pieces) {
            if (!piece.isImage && piece.text.isEmpty())
                continue;
            QDomElement r = newRun();
            if (piece.isImage)
                r.appendChild(imageElement(doc, piece.image, format, partName, widthCm));
            else
                insertText(doc, r, QDomNode(), piece.text, format);
            runs << r;
        }
        if (after.childNodes().size() > (runProperties.isNull() ? 0 : 1))
            runs << after;
        // All new runs go in front of the old run, in order, before the old run is removed.
        for (const QDomElement &r : runs)
            container.insertBefore(r, run);
        container.removeChild(run);
    }

    // Fills every paragraph in root, and root itself when it is a paragraph. This matters for a
    // section block that is a single cloned paragraph.
    void fillNode(QDomDocument &doc, const QString &partName, const QDomNode &root, Format format, const Lookup &lookup)
    {
        QList<QDomElement> paragraphs;
        if (root.isElement() && isParagraph(root.toElement(), format))
            paragraphs << root.toElement();
        // The list is built before any change. Tables and images inserted during filling are not
        // scanned again.
        collectParagraphs(root, format, &paragraphs);
        for (const QDomElement &paragraph : paragraphs) {
            for (const QDomText &text : paragraphTexts(paragraph, format)) {
                // Cheap pre-filter: only text nodes that contain "{{" are handed to fillText.
                if (text.data().contains(QLatin1String("{{")))
                    fillText(doc, partName, paragraph, text, format, lookup);
            }
        }
    }

    // Removes a section marker's text; true when its paragraph is then empty.
    static bool removeMarker(const QDomElement &paragraph, const QString &marker, Format format)
    {
        // Removes the first occurrence of the marker, then stops; a second copy in the same
        // paragraph stays.
        bool removed = false;
        for (QDomText text : paragraphTexts(paragraph, format)) {
            QString data = text.data();
            // The loop ends once a match is removed, because the offsets of the later matches
            // would no longer fit the changed data.
            for (auto it = fieldPattern().globalMatch(data); it.hasNext() && !removed;) {
                const QRegularExpressionMatch m = it.next();
                if (m.captured(1) == marker) {
                    data.remove(m.capturedStart(), m.capturedLength());
                    text.setData(data);
                    removed = true;
                }
            }
        }
        // True means the paragraph is only blanks with no drawings or tables, and can be dropped
        // instead of repeated.
        return paragraphText(paragraph, format).trimmed().isEmpty() && !holdsObjects(paragraph);
    }
};

TemplateReport::TemplateReport()
    : d(std::make_unique<Private>())
{
}

TemplateReport::~TemplateReport() = default;

// Package file extension for the format, without a dot.
QString TemplateReport::suffix(Format format)
{
    return format == Docx ? QStringLiteral("docx") : QStringLiteral("odt");
}

// Reads a template from disk. Every error names the file with native separators.
bool TemplateReport::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("TemplateReport", "无法打开模板 %1：%2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    // Files larger than a single zip entry may be are rejected before they are read into memory.
    if (file.size() > ZipArchive::MaxEntryBytes) {
        *error = QCoreApplication::translate("TemplateReport", "模板 %1 太大").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QString why;
    if (!loadBytes(file.readAll(), &why)) {
        *error = QCoreApplication::translate("TemplateReport", "无法读取模板 %1：%2").arg(QDir::toNativeSeparators(path), why);
        return false;
    }
    return true;
}

// As load(), but any problem that problem() reports counts as failure too, prefixed by the path.
bool TemplateReport::loadChecked(const QString &path, QString *error)
{
    if (!load(path, error))
        return false;
    const QString why = problem();
    if (why.isEmpty())
        return true;
    *error = QStringLiteral("%1:\n%2").arg(QDir::toNativeSeparators(path), why);
    return false;
}

// Parses a package from memory. The format is chosen by which main part it contains: DOCX is tried
// first, then ODT.
bool TemplateReport::loadBytes(const QByteArray &bytes, QString *error)
{
    // All state from an earlier load is dropped, including the fields found.
    d = std::make_unique<Private>();
    found.clear();
    if (!d->zip.readBytes(bytes, error))
        return false;
    QStringList partNames;
    // DOCX parts: the document first, then every header and footer part in the order the zip lists
    // them.
    if (d->zip.contains(QStringLiteral("word/document.xml"))) {
        documentFormat = Docx;
        partNames << QStringLiteral("word/document.xml");
        for (const QString &name : d->zip.names()) {
            if (QRegularExpression(QStringLiteral("^word/(header|footer)\\d*\\.xml$")).match(name).hasMatch())
                partNames << name;
        }
    } else if (d->zip.contains(QStringLiteral("content.xml"))) {
        documentFormat = Odt;
        // A missing or empty mimetype entry is accepted. Any other text document type than text
        // and text template is refused.
        const QByteArray mime = d->zip.file(QStringLiteral("mimetype")).trimmed();
        if (!mime.isEmpty() && mime != "application/vnd.oasis.opendocument.text"
            && mime != "application/vnd.oasis.opendocument.text-template") {
            *error = QCoreApplication::translate("TemplateReport", "不是文本文档（%1）").arg(QString::fromLatin1(mime));
            return false;
        }
        partNames << QStringLiteral("content.xml");
        if (d->zip.contains(QStringLiteral("styles.xml")))
            partNames << QStringLiteral("styles.xml");
    } else {
        *error = QCoreApplication::translate("TemplateReport", "既不是 OpenDocument 文本也不是 Word 文档");
        return false;
    }
    // Every part is parsed, its split fields joined, and its fields recorded. The first part to
    // fail ends the load.
    for (const QString &name : partNames) {
        Private::Part part;
        part.name = name;
        // The first name in partNames is the main part, the only one allowed to hold sections.
        part.main = name == partNames.first();
        QString why;
        if (!parseXml(d->zip.file(name), &part.doc, &why)) {
            *error = QStringLiteral("%1: %2").arg(name, why);
            return false;
        }
        QList<QDomElement> paragraphs;
        collectParagraphs(part.doc, documentFormat, &paragraphs);
        // The name of the section open in this part, without the '#'. It is reset for each part,
        // so a section cannot span parts.
        QString open;
        for (const QDomElement &paragraph : paragraphs) {
            // Joined before the text is read, so fields split over runs are seen whole here and by
            // fill().
            joinSplitFields(paragraph, documentFormat);
            for (auto it = fieldPattern().globalMatch(paragraphText(paragraph, documentFormat)); it.hasNext();) {
                const QString field = it.next().captured(1);
                // found keeps first-seen order with no duplicates, across all parts.
                if (!found.contains(field))
                    found << field;
                const TemplateFields::Kind kind = TemplateFields::kindOf(field);
                if (kind == TemplateFields::SectionStart) {
                    // A section start outside the main part, or inside an open section, is an
                    // error. Sections do not nest.
                    if (!part.main || !open.isEmpty())
                        d->sectionProblems << QCoreApplication::translate("TemplateReport", "{{%1}} 不能放在这里").arg(field);
                    else
                        open = field.mid(1);
                } else if (kind == TemplateFields::SectionEnd) {
                    // An end must name the section now open; {{/a}} while "b" is open, or with
                    // none open, is an error.
                    if (field.mid(1) != open)
                        d->sectionProblems << QCoreApplication::translate("TemplateReport", "{{%1}} 没有对应的开头").arg(field);
                    else
                        open.clear();
                } else if (kind != TemplateFields::Unknown && TemplateFields::isPictureField(field) && open.isEmpty()
                           && !d->strayPictureFields.contains(field)) {
                    d->strayPictureFields << field;
                }
            }
        }
        // A section still open at the end of the part is reported by its name.
        if (!open.isEmpty())
            d->sectionProblems << QCoreApplication::translate("TemplateReport", "{{#%1}} 没有结尾 {{/%1}}").arg(open);
        d->parts << part;
    }
    return true;
}

// Fields found in the template that TemplateFields does not know, in the order first seen.
QStringList TemplateReport::unknownFields() const
{
    QStringList unknown;
    for (const QString &field : found) {
        if (TemplateFields::kindOf(field) == TemplateFields::Unknown)
            unknown << field;
    }
    return unknown;
}

// Gathers every reason the template cannot be filled, one per line. An empty string means none.
QString TemplateReport::problem() const
{
    QStringList lines;
    const QStringList unknown = unknownFields();
    if (!unknown.isEmpty()) {
        QStringList named;
        for (const QString &field : unknown)
            named << QStringLiteral("{{%1}}").arg(field);
        lines << QCoreApplication::translate("TemplateReport", "模板中有未知字段：%1").arg(named.join(QStringLiteral(", ")));
    }
    // The section errors, in the order loadBytes found them.
    lines << d->sectionProblems;
    if (!d->strayPictureFields.isEmpty()) {
        QStringList named;
        for (const QString &field : d->strayPictureFields)
            named << QStringLiteral("{{%1}}").arg(field);
        lines << QCoreApplication::translate("TemplateReport", "这些照片字段须放在 {{#pictures}} 与 {{/pictures}} 之间（或 {{#findings}} 与 {{/findings}} 之间）：%1")
                     .arg(named.join(QStringLiteral(", ")));
    }
    // The list of known fields is added only when something is wrong, as help for the user.
    if (lines.isEmpty())
        return QString();
    QStringList known;
    for (const QString &field : TemplateFields::knownFields())
        known << QStringLiteral("{{%1}}").arg(field);
    lines << QCoreApplication::translate("TemplateReport", "已知字段：%1").arg(known.join(QStringLiteral(" ")));
    return lines.join(QLatin1Char('\n'));
}

// Fills the loaded template for count items; loadItem(i) must give item i for 0 ≤ i < count.
// Sections are expanded in the main part first, then header fields are filled in every part, and
// each part is written back into the zip.
bool TemplateReport::fill(const ReportHeader &header, const QString &logoPath, const QLocale &locale, int count,
                          const std::function<ReportItem(int)> &loadItem, QString *error)
{
    // A template with problems is never filled; the reason is returned as the error.
    const QString why = problem();
    if (!why.isEmpty()) {
        *error = why;
        return false;
    }
    const Format format = documentFormat;
    // The summary's order needs every picture's class first.
    QList<QPair<int, SeverityScheme::Class>> withFinding;
    // Items are loaded here only when the template has a findings section.
    bool findingsWanted = found.contains(QStringLiteral("#findings"));
    if (findingsWanted) {
        for (int i = 0; i < count; ++i) {
            const ReportItem item = loadItem(i);
            if (TemplateFields::hasFinding(item))
                withFinding << qMakePair(i, item.state.finding.severityFor(item.evaluator().worstClass()));
        }
        // Highest severity class first. The stable sort keeps ties in item order.
        std::stable_sort(withFinding.begin(), withFinding.end(),
                         [](const QPair<int, SeverityScheme::Class> &a, const QPair<int, SeverityScheme::Class> &b) {
                             return a.second > b.second;
                         });
    }

    for (Private::Part &part : d->parts) {
        if (part.main) {
            // Each section: the blocks from its start to its end, repeated.
            for (;;) {
                // Paragraphs are collected afresh on each pass, because the last pass replaced a
                // section with its copies.
                QList<QDomElement> paragraphs;
                collectParagraphs(part.doc, format, &paragraphs);
                QDomElement startParagraph, endParagraph;
                QString name;
                for (const QDomElement &paragraph : paragraphs) {
                    const QString text = paragraphText(paragraph, format);
                    for (auto it = fieldPattern().globalMatch(text); it.hasNext();) {
                        const QString field = it.next().captured(1);
                        // The first section start in document order is taken; its end must carry
                        // the same name.
                        if (startParagraph.isNull() && TemplateFields::kindOf(field) == TemplateFields::SectionStart) {
                            startParagraph = paragraph;
                            name = field.mid(1);
                        } else if (!startParagraph.isNull() && endParagraph.isNull() && field == QLatin1Char('/') + name) {
                            endParagraph = paragraph;
                        }
                    }
                    // Stops at the paragraph holding the matching end. Later sections wait for
                    // later passes.
                    if (!endParagraph.isNull())
                        break;
                }
                // No complete section left: this is how the loop ends, once every section has been
                // expanded.
                if (startParagraph.isNull() || endParagraph.isNull())
                    break;
                // The blocks are the children of the closest common ancestor.
                QList<QDomNode> startChain;
                // The chain runs from the document node down to the start paragraph.
                for (QDomNode n = startParagraph; !n.isNull(); n = n.parentNode())
                    startChain.prepend(n);
                QDomNode first, last;
                // Climbs from the end paragraph until its parent lies on the start chain. That
                // parent is the closest common ancestor, and first and last are its children that
                // hold the start and the end. When both markers share a paragraph, first and last
                // are that paragraph.
                for (QDomNode n = endParagraph; !n.isNull(); n = n.parentNode()) {
                    const QDomNode parent = n.parentNode();
                    const int at = startChain.indexOf(parent);
                    if (at >= 0 && at + 1 < startChain.size()) {
                        first = startChain.at(at + 1);
                        last = n;
                        break;
                    }
                }
                // Markers are removed from the original paragraphs before copying, so the copies
                // hold no markers. A paragraph left empty is marked to be dropped.
                const bool dropFirst = Private::removeMarker(startParagraph, QLatin1Char('#') + name, format);
                const bool dropLast = Private::removeMarker(endParagraph, QLatin1Char('/') + name, format);
                // The blocks are the siblings from first to last inclusive. All of them are
                // removed after copying, so the markers vanish even from dropped paragraphs.
                QList<QDomNode> blocks;
                for (QDomNode n = first; !n.isNull(); n = n.nextSibling()) {
                    blocks << n;
                    if (n == last)
                        break;
                }
                QDomNode parent = first.parentNode();
                QList<QDomNode> body;
                for (const QDomNode &block : blocks) {
                    if ((block == startParagraph && dropFirst) || (block == endParagraph && dropLast))
                        continue;
                    body << block;
                }
                // A findings section repeats only for the items with a finding, highest severity
                // first. Every other section repeats for all items in index order.
                QList<int> order;
                if (name == QLatin1String("findings")) {
                    for (const auto &entry : withFinding)
                        order << entry.first;
                } else {
                    for (int i = 0; i < count; ++i)
                        order << i;
                }
                for (const int index : order) {
                    const ReportItem item = loadItem(index);
                    // Inside a section only picture fields are filled, from this item. Header
                    // fields in the copies are filled afterwards by the pass over the whole part.
                    const Private::Lookup lookup = [&item](const QString &field) {
                        if (!TemplateFields::isPictureField(field))
                            return TemplateFields::Value();
                        return TemplateFields::pictureValue(field, item);
                    };
                    for (const QDomNode &block : body) {
                        // Each copy goes before the first original block, so copies come out in
                        // item order and the originals stay behind them until removed.
                        const QDomNode copy = parent.insertBefore(block.cloneNode(true), first);
                        d->fillNode(part.doc, part.name, copy, format, lookup);
                    }
                }
                // The originals, marker paragraphs included, are removed, so the next pass does
                // not find this section again.
                for (const QDomNode &block : blocks)
                    parent.removeChild(block);
            }
        }
        // Header values for every other known field. Markers and picture fields are excluded, so
        // none left over is filled here.
        const Private::Lookup headerLookup = [&](const QString &field) {
            const TemplateFields::Kind kind = TemplateFields::kindOf(field);
            if (kind == TemplateFields::Unknown || kind == TemplateFields::SectionStart
                || kind == TemplateFields::SectionEnd || TemplateFields::isPictureField(field))
                return TemplateFields::Value();
            return TemplateFields::headerValue(field, header, logoPath, locale);
        };
        // Runs over the whole part, including the copies just made and any headers or footers.
        d->fillNode(part.doc, part.name, part.doc, format, headerLookup);
        // Written without indentation, so no whitespace is added to the text.
        d->zip.setFile(part.name, part.doc.toByteArray(-1));
    }
    return true;
}

// The package as it now stands, filled or not; errors come from the zip writer.
QByteArray TemplateReport::bytes(QString *error) const
{
    return d->zip.toBytes(error);
}

// An empty result counts as failure, with the zip writer's message.
bool TemplateReport::write(const QString &path, QString *error) const
{
    QString why;
    const QByteArray out = bytes(&why);
    if (out.isEmpty()) {
        *error = why;
        return false;
    }
    return AtomicFileWriter::writeFile(path, out, error);
}

// Maps the language setting to a locale. Any value not listed, including empty, gives British
// English.
QLocale TemplateReport::settingsLocale()
{
    const QString language = AnalysisSettings::language();
    if (language == QLatin1String("German"))
        return QLocale(QLocale::German, QLocale::Germany);
    if (language == QLatin1String("French"))
        return QLocale(QLocale::French, QLocale::France);
    if (language == QLatin1String("Spanish"))
        return QLocale(QLocale::Spanish, QLocale::Spain);
    if (language == QLatin1String("Chinese"))
        return QLocale(QLocale::Chinese, QLocale::China);
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// The first of soffice or libreoffice found on the search path; empty when neither is found.
QString TemplateReport::officeProgram()
{
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// Converts a written document to PDF with a headless LibreOffice, then writes the PDF to pdf. The
// conversion works in a temporary directory that is removed when this returns.
bool TemplateReport::convertToPdf(const QString &document, const QString &pdf, QString *error)
{
    const QString office = officeProgram();
    if (office.isEmpty()) {
        *error = QCoreApplication::translate("TemplateReport", "从模板生成 PDF 需要 LibreOffice（soffice），但未安装。文档本身已写好。");
        return false;
    }
    // A profile of its own: a running LibreOffice of the user's is not
    // disturbed, nor does it take the conversion over.
    QTemporaryDir work;
    if (!work.isValid()) {
        *error = work.errorString();
        return false;
    }
    // The profile and output directory both live in the temporary directory, so nothing is left in
    // the user's own LibreOffice settings.
    const QString profile = work.filePath(QStringLiteral("profile"));
    const QString out = work.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    QProcess process;
    // stderr is merged into stdout, so the error text below holds everything the process printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The profile path is passed as a file URL, which is how -env:UserInstallation takes it.
    process.start(office, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                           QStringLiteral("pdf"), QStringLiteral("--outdir"), out, document});
    // Waits up to 180000 ms, that is three minutes.
    if (!process.waitForFinished(180000)) {
        // Killed and then waited for, so the process is ended before the temporary directory is
        // removed.
        process.kill();
        process.waitForFinished();
        *error = QCoreApplication::translate("TemplateReport", "LibreOffice 没有在时限内完成转换");
        return false;
    }
    // LibreOffice names the output after the input's complete base name: report.v2.odt becomes
    // report.v2.pdf.
    QFile result(QDir(out).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf")));
    // A crash, a non-zero exit code or a missing output file all fail with the process's own
    // output as the message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !result.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("TemplateReport", "LibreOffice 无法转换：%1").arg(QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    // The PDF is read from the temporary directory and written to its destination through
    // AtomicFileWriter.
    return AtomicFileWriter::writeFile(pdf, result.readAll(), error);
}
