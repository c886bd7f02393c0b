// Reports in the customer's own layout: templates as LibreOffice and Word
// write them, filled through thermal-inspect and read back from the zip,
// with odt2txt where it is installed; and the team's report set-up file.

#include "testsupport.h"

#include "analysisview.h"
#include "exportengine.h"
#include "fixturewriter.h"
#include "measurement.h"
#include "picturestate.h"
#include "reportsetup.h"
#include "storedsettings.h"
#include "templatepresets.h"
#include "templatereport.h"
#include "ziparchive.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

namespace {

// Result of one run of an external tool. A status of -1 means the tool did not end normally within
// the time limit; then out and err stay empty.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Runs a tool and waits up to 120000 ms, which is two minutes. stdout and stderr are read only
// after the tool ends, and are decoded as UTF-8. A non-empty home replaces HOME for the child
// alone, so a second home can be tested without touching this process's settings.
Run runTool(const QString &tool, const QStringList &arguments, const QString &home = QString())
{
    Run run;
    QProcess process;
    if (!home.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // XDG_DATA_HOME and XDG_CONFIG_HOME are removed as well. Otherwise the child's data and
        // config folders could still point into the real home; the team set-up test expects the
        // imported templates under the fresh home's .local/share.
        env.insert("HOME", home);
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");
        process.setProcessEnvironment(env);
    }
    process.start(tool, arguments);
    // A timeout or a crash returns the default Run. Its status of -1 can never equal the 0, 1 or 2
    // that the tests compare against.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString inspector()
{
    // The tool is found through the build folder named in the environment. initTestCase checks
    // that it is executable before any test runs it.
    return qEnvironmentVariable("VELK_BUILD_DIR") + "/bin/thermal-inspect";
}

// Namespace declarations shared by every ODF part built here, inserted through %1 so each part's
// root element binds the prefixes it uses.
const char *const OdfNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.3\"";

// As LibreOffice writes it: a field broken by a span (a bold part typed in
// the middle), a soft page break inside a paragraph, a photo in a table
// cell 8 cm wide, and a one-paragraph summary section.
QByteArray libreOfficeTemplate(const QString &extraField = QString())
{
    // %2 lands right after {{customer}}, so an extra field passed in joins the same paragraph as
    // the company and the customer. The fields {{title}}, {{company}}, {{picture.file}}, the Bx1
    // label and {{picture.finding.location}} are each cut by a bold span, so the filler must join
    // text across elements before it can find them.
    const QString content = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content %1>"
        "<office:automatic-styles><style:style style:name=\"T1\" style:family=\"text\"><style:text-properties fo:font-weight=\"bold\"/></style:style>"
        "<style:style style:name=\"Table1.A\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"8cm\"/></style:style>"
        "</office:automatic-styles><office:body><office:text>"
        "<text:sequence-decls><text:sequence-decl text:display-outline-level=\"0\" text:name=\"Table\"/></text:sequence-decls>"
        "<text:p text:style-name=\"Title\">{{<text:span text:style-name=\"T1\">tit</text:span>le}}</text:p>"
        "<text:p>Company: <text:span text:style-name=\"T1\">{{comp</text:span>any}}<text:s text:c=\"2\"/>for {{customer}}%2</text:p>"
        "<text:p>{{#pictures}}</text:p>"
        "<text:h text:outline-level=\"2\">File {{picture.<text:span text:style-name=\"T1\">file</text:span>}}</text:h>"
        "<text:p>Remark: {{picture.remark}}</text:p>"
        "<text:p>Max: {{picture.measurement.<text:span text:style-name=\"T1\">Bx1</text:span>.max}}<text:soft-page-break/> Mean: {{picture.measurement.Bx1.mean}}</text:p>"
        "<text:p>{{picture.ir}}</text:p>"
        "<table:table table:name=\"Table1\"><table:table-column table:style-name=\"Table1.A\" table:number-columns-repeated=\"2\"/>"
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>{{picture.photo}}</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"string\"><text:p>At {{picture.finding.<text:span text:style-name=\"T1\">location</text:span>}}: {{picture.severity}}</text:p></table:table-cell></table:table-row></table:table>"
        "<text:p>{{picture.measurements}}</text:p>"
        "<text:p>{{/pictures}}</text:p>"
        "<text:p>{{#findings}}Summary {{picture.file}} {{picture.severity}}{{/findings}}</text:p>"
        "</office:text></office:body></office:document-content>")
                                .arg(QLatin1String(OdfNamespaces), extraField);
    // The mimetype entry comes first, as an ODF package expects. styles.xml carries {{site}} in
    // the page header, so header fields must be filled as well as the body.
    ZipArchive zip;
    zip.setFile("mimetype", "application/vnd.oasis.opendocument.text");
    zip.setFile("content.xml", content.toUtf8());
    zip.setFile("styles.xml", QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles %1>"
                                             "<office:master-styles><style:master-page style:name=\"Standard\"><style:header>"
                                             "<text:p>{{site}}</text:p></style:header></style:master-page></office:master-styles>"
                                             "</office:document-styles>").arg(QLatin1String(OdfNamespaces)).toUtf8());
    zip.setFile("META-INF/manifest.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">"
                "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
                "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
                "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/></manifest:manifest>");
    // A failed zip write shows up later, as a template the tool cannot read; the error text itself
    // is not kept.
    QString error;
    return zip.toBytes(&error);
}

// Builds the runs for one paragraph. For {"{{", "tit", "le}}"} the output is a plain run "{{", a
// spellStart mark, a bold run "tit", an empty _GoBack bookmark, then a plain run "le}}". Field
// text is HTML-escaped, so characters such as & and < reach the XML as entities.
QString wordRuns(const QStringList &pieces)
{
    // Word's way: each piece a run, spell-check marks and a bookmark between.
    QString out;
    for (int i = 0; i < pieces.size(); ++i) {
        // Marks go only before the second and third pieces. Paragraphs of one piece therefore get
        // a single run with no marks between.
        if (i == 1)
            out += "<w:proofErr w:type=\"spellStart\"/>";
        if (i == 2)
            out += "<w:bookmarkStart w:id=\"0\" w:name=\"_GoBack\"/><w:bookmarkEnd w:id=\"0\"/>";
        // Odd-numbered pieces are bold. This gives neighbouring runs different properties, so the
        // filler cannot rely on merging runs whose formatting matches.
        out += QStringLiteral("<w:r w:rsidR=\"00A1\"><w:rPr><w:rFonts w:ascii=\"Calibri\"/>%1</w:rPr><w:t xml:space=\"preserve\">%2</w:t></w:r>")
                   .arg(i % 2 ? "<w:b/>" : "", pieces.at(i).toHtmlEscaped());
    }
    return out;
}

// As Word writes it: fields split over runs with proofing marks and a
// bookmark between them, a run holding one blank, the photo in a cell of
// 4536 twips (8 cm), and the company in the page header too.
QByteArray wordTemplate(const QString &extraField = QString())
{
    // Each paragraph is wrapped with an rsid attribute like the runs inside it.
    const auto p = [](const QStringList &pieces) { return "<w:p w:rsidR=\"00B2\">" + wordRuns(pieces) + "</w:p>"; };
    QString body;
    body += p({"{{", "tit", "le}}"});
    // The lone " " piece is the run holding one blank. xml:space="preserve" keeps it, so the
    // filled text reads "Company: <company> for <customer>" with single spaces.
    body += p({"Company: ", "{{comp", "any}}", " ", "for {{customer}}" + extraField});
    // The section opener itself is split over two runs, so a section marker must also be found
    // across runs.
    body += p({"{{#pic", "tures}}"});
    body += p({"File {{picture.", "file", "}}"});
    body += p({"Remark: {{picture.remark}}"});
    body += p({"Max: {{picture.measurement.", "Bx1", ".max}} Mean: {{picture.measurement.Bx1.mean}}"});
    body += p({"{{picture.ir}}"});
    // Both grid columns and both cells are 4536 twips wide. The photo in the first cell must be
    // scaled to that cell rather than to the page.
    body += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"4536\"/><w:gridCol w:w=\"4536\"/></w:tblGrid><w:tr>"
            "<w:tc><w:tcPr><w:tcW w:w=\"4536\" w:type=\"dxa\"/></w:tcPr>" + p({"{{picture.photo}}"}) + "</w:tc>"
            "<w:tc><w:tcPr><w:tcW w:w=\"4536\" w:type=\"dxa\"/></w:tcPr>" + p({"At {{picture.finding.", "location", "}}: {{picture.severity}}"}) + "</w:tc></w:tr></w:tbl>";
    body += p({"{{picture.measurements}}"});
    body += p({"{{/pictures}}"});
    body += p({"{{#findings}}Summary {{picture.file}} {{picture.severity}}{{/findings}}"});
    // The section properties point at header rId9, which the relationships part below resolves to
    // header1.xml. The page is 11906 by 16838 twips.
    const QString document = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"\">"
        "<w:body>%1<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId9\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>").arg(body);
    ZipArchive zip;
    // Content types cover .rels and .xml only. The filled document must add a jpg default for its
    // pictures, as fillsEveryField checks.
    zip.setFile("[Content_Types].xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                "<Override PartName=\"/word/header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/></Types>");
    zip.setFile("_rels/.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    zip.setFile("word/_rels/document.xml.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/></Relationships>");
    zip.setFile("word/document.xml", document.toUtf8());
    // The header's {{site}} is also split over two runs.
    zip.setFile("word/header1.xml",
                ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                 "<w:p>" + wordRuns({"{{si", "te}}"}) + "</w:p></w:hdr>").toUtf8());
    QString error;
    return zip.toBytes(&error);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written. A short write counts as failure,
    // even though the partial file stays on disk.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The document's words without markup: what a reader sees, in order.
QString plainText(const QByteArray &xml)
{
    QString text = QString::fromUtf8(xml);
    // Each <text:s/> becomes exactly one space whatever its count. The template's text:c="2" gap
    // between the company and "for" therefore reads as one space, which is what the "Company: ...
    // for ..." check expects.
    text.replace(QRegularExpression("<text:s[^>]*/>"), " ");
    // Every remaining tag is dropped without a space, so a field split by spans reads as one word
    // again. A soft page break leaves only the blank typed after it.
    text.replace(QRegularExpression("<[^>]*>"), "");
    // Entities are turned back into characters so the checks can use the remark's literal & and <
    // and >.
    return text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
}

QString iniPath()
{
    // The program's ini settings file under the test's documents folder. The tool reads its report
    // header and units from here.
    return TestSupport::documentsPath() + "/VELKThermal/SystemCON/IniFormat.ini";
}

void setIni(const QString &key, const QVariant &value)
{
    // Each call opens the file, writes one key and syncs at once. A tool started right after then
    // sees the new value.
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setValue(key, value);
    ini.sync();
}

// Writes a camera picture whose raw values depend on seed. Seeds 1 and 2 differ by 37 in every
// value, and (x*y)%5 adds a small pattern. Returns the path, or an empty string if writing failed.
QString writePicture(const QString &path, int seed, const QByteArray &remark)
{
    FixtureWriter::CameraPictureSpec spec;
    spec.remark = remark;
    spec.photoSize = QSize(320, 240);
    spec.previewSize = QSize(160, 120);
    spec.rawValue = [seed](int x, int y) { return FixtureWriter::defaultRawValue(x, y) + seed * 37 + (x * y) % 5; };
    return FixtureWriter::writeCameraPicture(path, spec) ? path : QString();
}

bool storeSetUp(const QString &picture, const QString &location, SeverityScheme::Class severity)
{
    // Keeps a measurement set-up for the picture: one box and one spot, a finding location and a
    // fixed severity.
    PictureState state;
    Measurement box = Measurement::box(QRect(10, 10, 40, 30));
    // The first label is taken against an empty list. The second is taken against a list already
    // holding the box, so the spot's label is chosen knowing the box exists.
    box.label = Measurement::nextLabel(box.kind, state.measurements);
    state.measurements << box;
    Measurement spot = Measurement::spot(QPoint(100, 100));
    spot.label = Measurement::nextLabel(spot.kind, state.measurements);
    state.measurements << spot;
    state.finding.location = location;
    // The severity is stored as overridden with the given class. The summary order checks rely on
    // b's Major ranking before a's Possible.
    state.finding.severityOverridden = true;
    state.finding.severity = severity;
    // Saved under a key made from the picture's file name, so later runs of the tool on that file
    // find this set-up.
    return state.save(PictureState::keyForFile(picture));
}

// The later tests export the templates folder as the team's set-up.
void forgetChosenTemplate()
{
    // Every user template is deleted and the chosen report goes back to "PDF 1". A template left
    // over from one test would otherwise be chosen by the next, or exported with the team's
    // set-up.
    for (const QString &name : ReportSetup::userTemplates())
        QFile::remove(ReportSetup::templatesFolder() + "/" + name);
    TestSupport::writeSetting("setting/pdfExcel", "PDF 1");
}

} // namespace

class TestTemplateReport : public QObject
{
    Q_OBJECT

private:
    // Owns every file these tests write; it is removed when the test object is destroyed.
    QTemporaryDir dir;
    // Paths of the two pictures written in initTestCase, shared by all tests.
    QString a, b;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The tool path is printed on failure, so a wrong build folder shows at once.
        QVERIFY2(QFileInfo(inspector()).isExecutable(), qPrintable(inspector()));
        // a's remark holds &, <, >, non-ASCII letters and a newline. These test escaping, and test
        // that a line break in a value becomes a line-break element.
        a = writePicture(dir.filePath("a-first.jpg"), 1, "Ventil Köln & <Façade>\nzweite Zeile");
        // b's remark is in a non-Latin script; odt2txt must read it back unchanged.
        b = writePicture(dir.filePath("b-second.jpg"), 2, "北京 暖气片");
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QVERIFY(storeSetUp(a, "Pump room", SeverityScheme::Possible));
        QVERIFY(storeSetUp(b, "Main switchboard", SeverityScheme::Major));
        // Company, customer and site come from the ini file. The fill checks look for exactly
        // these values in the body and the header.
        setIni("reportHeader/company", "ACME & Söhne");
        setIni("reportHeader/customer", "Stadtwerke");
        setIni("reportHeader/site", "Halle 3");
    }

    void fillsEveryField_data()
    {
        QTest::addColumn<QByteArray>("templateBytes");
        QTest::addColumn<QString>("format");
        // One row per template flavour; format is both the file suffix and the name of the tool's
        // output option.
        QTest::newRow("LibreOffice") << libreOfficeTemplate() << "odt";
        QTest::newRow("Word") << wordTemplate() << "docx";
    }

    // Every field replaced, the picture section once per picture in order,
    // the summary worst first, values as --report prints them, images in.
    void fillsEveryField()
    {
        QFETCH(QByteArray, templateBytes);
        QFETCH(QString, format);
        // The template is written under the name the tool is given; its suffix matches the format.
        const QString templ = dir.filePath("split." + format);
        QVERIFY(writeFile(templ, templateBytes));
        const QString out = dir.filePath("filled-" + format + "." + format);
        // An old output is removed first. A stale file from an earlier run cannot pass the checks
        // below.
        QFile::remove(out);
        const Run run = runTool(inspector(), {"--template", templ, "--" + format, out, a, b});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // On success the tool prints only the output path.
        QCOMPARE(run.out.trimmed(), out);

        ZipArchive zip;
        QString error;
        QVERIFY2(zip.read(out, &error), qPrintable(error));
        const bool odt = format == "odt";
        QByteArray xml = zip.file(odt ? "content.xml" : "word/document.xml");
        const QByteArray header = zip.file(odt ? "styles.xml" : "word/header1.xml");
        // No {{ left anywhere. This proves that split fields, section markers and the header field
        // were all replaced.
        QVERIFY(!xml.contains("{{") && !header.contains("{{"));
        QVERIFY(plainText(header).contains("Halle 3"));
        const QString text = plainText(xml);
        QVERIFY2(text.contains("Company: ACME & Söhne for Stadtwerke"), qPrintable(text));
        QVERIFY(text.contains(QString::fromUtf8("Ventil Köln & <Façade>")));
        // The newline in a's remark becomes a line-break element in odt. In docx it becomes
        // <w:br/> followed by a new text run.
        QVERIFY(xml.contains(odt ? "<text:line-break/>zweite Zeile" : "<w:br/><w:t xml:space=\"preserve\">zweite Zeile"));

        // Once per picture, in the order given; the summary worst first.
        QCOMPARE(text.count("File a-first.jpg"), 1);
        QCOMPARE(text.count("File b-second.jpg"), 1);
        // Sections follow the order of the pictures on the command line. The location for a comes
        // after a's file heading, so it is inside a's copy of the section.
        QVERIFY(text.indexOf("File a-first.jpg") < text.indexOf("File b-second.jpg"));
        QVERIFY(text.indexOf("At Pump room") > text.indexOf("File a-first.jpg"));
        // The summary lists b (Major) before a (Possible), and it comes after both picture
        // sections.
        QVERIFY(text.indexOf("Summary b-second.jpg") < text.indexOf("Summary a-first.jpg"));
        QVERIFY(text.indexOf("Summary a-first.jpg") > text.indexOf("File b-second.jpg"));

        // The values --report prints for the same pictures.
        const QString reportOut = dir.filePath("builtin-" + format + ".odt");
        QFile::remove(reportOut);
        QCOMPARE(runTool(inspector(), {"--odt", reportOut, a, b}).status, 0);
        ZipArchive builtin;
        QVERIFY(builtin.read(reportOut, &error));
        const QString reportText = plainText(builtin.file("content.xml"));
        // Each match captures the maximum, the token after it, and the mean. Only the maximum and
        // the mean are looked up in the built-in report's text.
        const QRegularExpressionMatchIterator maxima = QRegularExpression("Max: (\\S+) (\\S+)\\s+Mean: (\\S+)").globalMatch(text);
        int pictures = 0;
        // The loop counts matches. Exactly two means the picture section was filled once for each
        // picture.
        for (auto it = maxima; it.hasNext(); ++pictures) {
            const QRegularExpressionMatch m = it.next();
            QVERIFY2(reportText.contains(m.captured(1)) && reportText.contains(m.captured(3)), qPrintable(m.captured(0)));
        }
        QCOMPARE(pictures, 2);

        // Two tables of measurements; infrared pictures 16 cm wide, photos
        // in the 8 cm cell, both keeping the 4:3 shape.
        if (odt) {
            // Two tables named by the tool, one for each picture's {{picture.measurements}}.
            QCOMPARE(xml.count("<table:table table:name=\"VelkTable"), 2);
            // Infrared images are 16 cm wide, one for each picture. The photos are 7.8 cm wide in
            // the 8 cm cell, and 7.8 × 3/4 gives their 5.850 cm height.
            QCOMPARE(xml.count("svg:width=\"16.000cm\""), 2);
            QCOMPARE(xml.count("svg:width=\"7.800cm\""), 2);
            QCOMPARE(xml.count("svg:height=\"5.850cm\""), 2);
            const QByteArray manifest = zip.file("META-INF/manifest.xml");
            // Every picture stored in the package must also be listed in the manifest.
            for (const QString &name : zip.names()) {
                if (name.startsWith("Pictures/"))
                    QVERIFY2(manifest.contains(name.toUtf8()), qPrintable(name));
            }
            // Four stored pictures: an infrared image and a photo for each of the two pictures.
            QCOMPARE(zip.names().filter("Pictures/").size(), 4);
        } else {
            QCOMPARE(xml.count("<w:tbl>"), 4); // the template's own and a filled one, per picture
            // Drawing sizes are in EMU, 360000 to the cm. 5760000 is 16 cm. 2743200 is 7.62 cm,
            // which fits inside the 4536-twip cell.
            QCOMPARE(xml.count("cx=\"5760000\""), 4); // extent and transform of two
            QCOMPARE(xml.count("cx=\"2743200\""), 4); // the photos in their 8 cm cells
            const QByteArray rels = zip.file("word/_rels/document.xml.rels");
            QCOMPARE(zip.names().filter("word/media/").size(), 4);
            // mid(5) drops "word/", because relationships name media relative to the word folder,
            // as media/....
            for (const QString &name : zip.names().filter("word/media/"))
                QVERIFY(rels.contains(name.mid(5).toUtf8()));
            // The filled package must declare the jpg extension, which the template's content
            // types lack.
            QVERIFY(zip.file("[Content_Types].xml").contains("Extension=\"jpg\""));
        }
        // A reader of its own sees the same.
        if (odt && !QStandardPaths::findExecutable("odt2txt").isEmpty()) {
            const Run read = runTool("odt2txt", {out});
            QCOMPARE(read.status, 0);
            QVERIFY(read.out.contains("File b-second.jpg"));
            QVERIFY(read.out.contains(QString::fromUtf8("北京 暖气片")));
        }
    }

    void unknownFieldRefused_data()
    {
        QTest::addColumn<QByteArray>("templateBytes");
        QTest::addColumn<QString>("format");
        // "{{titel}}" and "{{picture.colour}}" are not known fields. They are added next to the
        // customer field.
        QTest::newRow("odt") << libreOfficeTemplate("{{titel}} {{picture.colour}}") << "odt";
        QTest::newRow("docx") << wordTemplate("{{titel}} {{picture.colour}}") << "docx";
    }

    // Named with the known fields, status 2, and nothing written.
    void unknownFieldRefused()
    {
        QFETCH(QByteArray, templateBytes);
        QFETCH(QString, format);
        const QString templ = dir.filePath("unknown." + format);
        QVERIFY(writeFile(templ, templateBytes));
        const QString out = dir.filePath("never." + format);
        // A single picture is enough, since the template is refused before anything is filled.
        const Run run = runTool(inspector(), {"--template", templ, "--" + format, out, a});
        // Status 2 is reserved for a refused template. The error names both unknown fields and
        // lists the known ones, written as patterns such as measurement.LABEL.max.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("{{titel}}") && run.err.contains("{{picture.colour}}"), qPrintable(run.err));
        QVERIFY(run.err.contains("{{picture.measurement.LABEL.max}}"));
        // Nothing is written, not even an empty or partial output, and nothing is printed.
        QVERIFY(!QFile::exists(out));
        QVERIFY(run.out.isEmpty());
    }

    void sectionProblems_data()
    {
        QTest::addColumn<QString>("body");
        // The three rows: a section that never closes, a picture field with no section around it,
        // and an end marker with no start.
        QTest::newRow("not closed") << "<text:p>{{#pictures}}</text:p><text:p>{{picture.file}}</text:p>";
        QTest::newRow("picture field outside") << "<text:p>{{picture.file}}</text:p>";
        QTest::newRow("end without start") << "<text:p>{{/findings}}</text:p>";
    }

    void sectionProblems()
    {
        QFETCH(QString, body);
        ZipArchive zip;
        zip.setFile("mimetype", "application/vnd.oasis.opendocument.text");
        // A minimal content.xml holding only the row's body, with no styles part.
        zip.setFile("content.xml", QStringLiteral("<office:document-content %1><office:body><office:text>%2</office:text></office:body></office:document-content>")
                                       .arg(QLatin1String(OdfNamespaces), body).toUtf8());
        QString error;
        TemplateReport report;
        // Loading still succeeds. The section problem is only recorded, and can be read through
        // problem().
        QVERIFY(report.loadBytes(zip.toBytes(&error), &error));
        QVERIFY(!report.problem().isEmpty());
        // Filling refuses while a problem is recorded, even with an empty header and no pictures.
        QVERIFY(!report.fill(ReportHeader(), QString(), QLocale::c(), 0, nullptr, &error));
    }

    // Every starting template loads clean in both formats and fills.
    void presets()
    {
        // Three presets, each in both formats, all go through the command-line tool.
        for (const QString &preset : {QStringLiteral("PDF 1"), QStringLiteral("Electrical"), QStringLiteral("Building")}) {
            for (TemplateReport::Format format : {TemplateReport::Odt, TemplateReport::Docx}) {
                // Each preset is written under the file name TemplatePresets gives it. The output
                // file is reused and removed first.
                const QString path = dir.filePath(TemplatePresets::fileName(preset, format));
                QVERIFY(writeFile(path, TemplatePresets::bytes(preset, format)));
                const QString out = dir.filePath("preset-out." + TemplateReport::suffix(format));
                QFile::remove(out);
                const Run run = runTool(inspector(), {"--template", path, "--" + TemplateReport::suffix(format), out, a, b});
                QVERIFY2(run.status == 0, qPrintable(preset + ": " + run.err));
                ZipArchive zip;
                QString error;
                QVERIFY(zip.read(out, &error));
                const QByteArray xml = zip.file(format == TemplateReport::Odt ? "content.xml" : "word/document.xml");
                QVERIFY(!xml.contains("{{"));
                // The Electrical preset shows each file name twice and the others once. No other
                // text in these presets may contain a-first.jpg.
                QCOMPARE(plainText(xml).count("a-first.jpg"), preset == "Electrical" ? 2 : 1);
            }
        }
    }

    void pdfNeedsLibreOffice()
    {
        // The message for a missing office program can only be seen where officeProgram() finds
        // none.
        if (!TemplateReport::officeProgram().isEmpty())
            QSKIP("LibreOffice is installed: the message for its absence cannot be seen");
        const QString templ = dir.filePath("General.odt");
        QVERIFY(writeFile(templ, TemplatePresets::bytes("PDF 1", TemplateReport::Odt)));
        const QString out = dir.filePath("nopdf.odt");
        // The odt and a PDF made from it are both asked for.
        const Run run = runTool(inspector(), {"--template", templ, "--odt", out, "--pdf-from-template", dir.filePath("x.pdf"), a});
        // Status 1 with the office program named in the error. The odt is still written and
        // printed; only the PDF is missing.
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains("LibreOffice"));
        QCOMPARE(run.out.trimmed(), out);
        QVERIFY(QFile::exists(out));
        QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
    }

    void chosenInSettings_data()
    {
        QTest::addColumn<QByteArray>("templateBytes");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("page");
        // Rows cover the analysis page's report and the batch export, each with an odt and a docx
        // template.
        QTest::newRow("page, odt") << libreOfficeTemplate() << "odt" << true;
        QTest::newRow("page, docx") << wordTemplate() << "docx" << true;
        QTest::newRow("batch, odt") << libreOfficeTemplate() << "odt" << false;
        QTest::newRow("batch, docx") << wordTemplate() << "docx" << false;
    }

    // A user's template chosen on the settings page is what the page's
    // report and the batch export's one report fill.
    void chosenInSettings()
    {
        QFETCH(QByteArray, templateBytes);
        QFETCH(QString, format);
        QFETCH(bool, page);
        // The guard resets the chosen template even when a QVERIFY below returns early. The next
        // row and later tests therefore start from "PDF 1".
        const auto forget = qScopeGuard([] { forgetChosenTemplate(); });
        QDir().mkpath(ReportSetup::templatesFolder());
        QVERIFY(writeFile(ReportSetup::templatesFolder() + "/Mine." + format, templateBytes));
        // The setting holds the template's file name inside the templates folder.
        TestSupport::writeSetting("setting/pdfExcel", "Mine." + format);
        const QString folder = dir.filePath(QString("chosen-%1-%2").arg(page ? "page" : "batch", format));
        QVERIFY(QDir().mkpath(folder));

        QString out;
        if (page) {
            // The page reports on a alone. Its output suffix follows the template's format.
            AnalysisView view(a);
            out = folder + "/report." + format;
            QString error;
            QVERIFY2(view.writeReportTo(out, &error), qPrintable(error));
        } else {
            ExportOptions options = ExportOptions::fromSettings();
            // One report for both pictures. odt is switched on, and the written file takes the
            // template's suffix: batch.docx in the docx rows.
            options.mode = ExportOptions::OneReport;
            options.odt = true;
            options.folder = folder;
            options.reportName = "batch";
            const ExportResult result = ExportEngine({a, b}, options).run();
            QVERIFY2(result.failed.isEmpty(), qPrintable(result.summary(folder)));
            out = folder + "/batch." + format;
            QCOMPARE(result.written, QStringList{out});
        }
        // Only the report is in the folder, with no hidden or temporary file left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(out).fileName()});

        ZipArchive zip;
        QString error;
        QVERIFY2(zip.read(out, &error), qPrintable(error));
        const QByteArray xml = zip.file(format == "odt" ? "content.xml" : "word/document.xml");
        QVERIFY(!xml.contains("{{"));
        const QString text = plainText(xml);
        QVERIFY2(text.contains("File a-first.jpg"), qPrintable(text));
        // b appears only in the batch report, which covers both pictures.
        QCOMPARE(text.contains("File b-second.jpg"), !page);
        // The maximum has at least one digit, so a real value was filled in.
        const QRegularExpressionMatch max = QRegularExpression("Max: (\\S*\\d\\S*)").match(text);
        QVERIFY2(max.hasMatch(), qPrintable(text));
    }

    void unusableTemplateWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // An empty value means no template file exists under that name.
        QTest::addColumn<QByteArray>("templateBytes"); // empty: the file is removed
        QTest::addColumn<QString>("reason");
        // The reason is the file's name for a missing or damaged template, and the unknown field
        // itself for a refused one.
        QTest::newRow("removed") << "Gone.odt" << QByteArray() << "Gone.odt";
        // The bytes start with a zip signature but are not a document.
        QTest::newRow("damaged") << "Broken.docx" << QByteArray("PK\x03\x04 not a document") << "Broken.docx";
        QTest::newRow("unknown field") << "Odd.odt" << libreOfficeTemplate("{{titel}}") << "{{titel}}";
    }

    // The reason, and neither the page nor the batch export writes a file.
    void unusableTemplateWritesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, templateBytes);
        QFETCH(QString, reason);
        const auto forget = qScopeGuard([] { forgetChosenTemplate(); });
        QDir().mkpath(ReportSetup::templatesFolder());
        const QString templ = ReportSetup::templatesFolder() + "/" + name;
        // An old file is removed so the "removed" row really has no template.
        QFile::remove(templ);
        if (!templateBytes.isEmpty())
            QVERIFY(writeFile(templ, templateBytes));
        TestSupport::writeSetting("setting/pdfExcel", name);
        const QString folder = dir.filePath("unusable-" + QFileInfo(name).completeBaseName());
        QVERIFY(QDir().mkpath(folder));

        AnalysisView view(a);
        QString error;
        // The page refuses even a PDF request, and the error carries the row's reason.
        QVERIFY(!view.writeReportTo(folder + "/page.pdf", &error));
        QVERIFY2(error.contains(reason), qPrintable(error));

        ExportOptions options = ExportOptions::fromSettings();
        options.mode = ExportOptions::OneReport;
        // All three outputs are asked for, yet exactly one failure is reported and nothing is
        // written.
        options.pdf = options.odt = options.xlsx = true;
        options.folder = folder;
        const ExportResult result = ExportEngine({a}, options).run();
        QVERIFY(result.written.isEmpty());
        QCOMPARE(result.failed.size(), 1);
        QVERIFY2(result.failed.first().second.contains(reason), qPrintable(result.failed.first().second));
        // The folder stays empty; the page's attempt left nothing either.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Without LibreOffice the page and the batch export say a PDF from a
    // template needs it, and still write the document.
    void chosenTemplatePdfNeedsLibreOffice()
    {
        // This test runs only where no office program is found, like pdfNeedsLibreOffice.
        if (!TemplateReport::officeProgram().isEmpty())
            QSKIP("LibreOffice is installed: the message for its absence cannot be seen");
        const auto forget = qScopeGuard([] { forgetChosenTemplate(); });
        QDir().mkpath(ReportSetup::templatesFolder());
        QVERIFY(writeFile(ReportSetup::templatesFolder() + "/Mine.odt", libreOfficeTemplate()));
        TestSupport::writeSetting("setting/pdfExcel", "Mine.odt");
        const QString folder = dir.filePath("chosen-nopdf");
        QVERIFY(QDir().mkpath(folder));

        AnalysisView view(a);
        QString error;
        // Asked for page.pdf, the page writes page.odt beside it and fails. The error names both
        // the missing program and the odt it did write.
        QVERIFY(!view.writeReportTo(folder + "/page.pdf", &error));
        QVERIFY2(error.contains("LibreOffice") && error.contains("page.odt"), qPrintable(error));
        QVERIFY(!QFile::exists(folder + "/page.pdf"));
        TemplateReport check;
        // Loading page.odt back as a template proves it is a whole package.
        QVERIFY2(check.load(folder + "/page.odt", &error), qPrintable(error));

        ExportOptions options = ExportOptions::fromSettings();
        options.mode = ExportOptions::OneReport;
        // Only a PDF is asked for. The odt is written anyway, as the document the PDF would be
        // made from, and the PDF alone is reported as failed.
        options.pdf = true;
        options.folder = folder;
        options.reportName = "batch";
        const ExportResult result = ExportEngine({a, b}, options).run();
        QCOMPARE(result.written, QStringList{folder + "/batch.odt"});
        QCOMPARE(result.failed.size(), 1);
        QCOMPARE(result.failed.first().first, QString("batch.pdf"));
        QVERIFY(result.failed.first().second.contains("LibreOffice"));
        QVERIFY(!QFile::exists(folder + "/batch.pdf"));
    }

    // Killed at any moment, the output is whole under its name or absent.
    void killedWriteLeavesNoPartialFile()
    {
        const QString templ = dir.filePath("kill.odt");
        // The Electrical preset with twelve pictures gives the tool enough work for a kill to land
        // during writing.
        QVERIFY(writeFile(templ, TemplatePresets::bytes("Electrical", TemplateReport::Odt)));
        QStringList pictures;
        // Pictures alternate b, a: even positions get b.
        for (int i = 0; i < 12; ++i)
            pictures << (i % 2 ? a : b);
        // Several delays, so kills land at different stages, from start-up to the end of writing.
        for (int delay : {40, 120, 250, 400, 600, 900}) {
            const QString folder = dir.filePath(QString("kill%1").arg(delay));
            QDir().mkpath(folder);
            QProcess process;
            process.start(inspector(), QStringList{"--template", templ, "--odt", folder + "/out.odt"} + pictures);
            QVERIFY(process.waitForStarted());
            QTest::qWait(delay);
            // Once the tool has ended its id reads 0, and kill(0) would end
            // this test's whole process group.
            const qint64 pid = process.processId();
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
            process.waitForFinished();
            // An absent file is accepted. A present one must load as a template, which rules out a
            // truncated package under the final name.
            if (QFile::exists(folder + "/out.odt")) {
                TemplateReport check;
                QString error;
                QVERIFY2(check.load(folder + "/out.odt", &error), qPrintable(error));
            }
        }
    }

    // Export, import on a fresh HOME, the same report; damaged or foreign
    // files change nothing; one undo restores the set-up before.
    void teamSetUpRoundTrip()
    {
        QDir().mkpath(ReportSetup::templatesFolder());
        // Team.docx is the only user template here, because earlier tests removed theirs through
        // forgetChosenTemplate.
        QVERIFY(writeFile(ReportSetup::templatesFolder() + "/Team.docx", wordTemplate()));
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(dir.filePath("logo.png")));
        setIni("report/logo", dir.filePath("logo.png"));
        setIni("reportHeader/title", "Thermografie-Bericht");
        setIni("reportHeader/inspector", "M. Muster");
        // Logo, title, severity threshold, emissivity and units are part of the set-up that is
        // exported.
        setIni("severityScheme/similar_major", 25.0);
        setIni("objectParameters/emissivity", "0.93");
        setIni("setting/UnitTemp", "K");
        setIni("setting/UnitDistence", "ft");
        // A snapshot compared after the undo at the end.
        const ReportSetup before = ReportSetup::current();

        const QString file = dir.filePath("team.zip");
        Run run = runTool(inspector(), {"--export-report-setup", file});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // The export prints only the written file's path.
        QCOMPARE(run.out.trimmed(), file);

        QTemporaryDir fresh;
        // The import into the fresh home prints a summary that includes the title and the template
        // names.
        run = runTool(inspector(), {"--import-report-setup", file}, fresh.path());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("Thermografie-Bericht"));
        QVERIFY(run.out.contains("Team.docx"));
        // Templates land in the fresh home's data folder. This works only because runTool removed
        // the XDG variables.
        QVERIFY(QFile::exists(fresh.path() + "/.local/share/VELKThermal/Templates/Team.docx"));

        // The same report from both homes (pictures without a kept set-up);
        // customer and site belong to the job, not to the team's set-up.
        setIni("reportHeader/customer", "");
        setIni("reportHeader/site", "");
        // c has no kept set-up, so both homes fill from the picture and the imported set-up alone.
        const QString c = writePicture(dir.filePath("c-plain.jpg"), 3, "plain");
        const QString here = dir.filePath("here.docx"), there = dir.filePath("there.docx");
        QFile::remove(here);
        QFile::remove(there);
        QCOMPARE(runTool(inspector(), {"--template", ReportSetup::templatesFolder() + "/Team.docx", "--docx", here, c}).status, 0);
        QCOMPARE(runTool(inspector(), {"--template", fresh.path() + "/.local/share/VELKThermal/Templates/Team.docx", "--docx", there, c},
                         fresh.path()).status, 0);
        ZipArchive one, two;
        QString error;
        QVERIFY(one.read(here, &error) && two.read(there, &error));
        // Attributes may come in another order: the words and the pictures count.
        QCOMPARE(plainText(one.file("word/document.xml")), plainText(two.file("word/document.xml")));
        // Same entries in both packages, and byte-equal media below, so the logo and images match
        // too.
        QCOMPARE(one.names(), two.names());
        for (const QString &name : one.names().filter("word/media/"))
            QCOMPARE(one.file(name), two.file(name));
        // The imported title reached the filled document.
        QVERIFY(one.file("word/document.xml").contains("Thermografie-Bericht"));
        // The same with the program's own reader in that home.
        const QString freshIni = fresh.path() + "/Documents/VELKThermal/SystemCON/IniFormat.ini";
        // The fresh home's ini file is read directly to check the units and the severity
        // threshold.
        QSettings imported(freshIni, QSettings::IniFormat);
        QCOMPARE(imported.value("setting/UnitTemp").toString(), QString("K"));
        QCOMPARE(imported.value("setting/UnitDistence").toString(), QString("ft"));
        QCOMPARE(imported.value("severityScheme/similar_major").toDouble(), 25.0);

        // Undo in this home: import a changed set-up, undo, as before.
        ReportSetup changed = before;
        changed.header.company = "Other GmbH";
        changed.unitTemp = QString(QChar(0x2109));
        // The changed set-up carries one odt template instead of the team's docx.
        changed.templates.clear();
        changed.templates << qMakePair(QString("Other.odt"), libreOfficeTemplate());
        // Importing makes an undo available. One undo brings back a set-up equal to the snapshot,
        // and none is left after it.
        QVERIFY(changed.import(&error));
        QCOMPARE(ReportSetup::current().header.company, QString("Other GmbH"));
        QVERIFY(ReportSetup::canUndoImport());
        QVERIFY2(ReportSetup::undoImport(&error), qPrintable(error));
        QVERIFY(ReportSetup::current() == before);
        QVERIFY(!ReportSetup::canUndoImport());
    }

    void badSetUpFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QString error;
        // Built from the current set-up, which includes Team.docx left by teamSetUpRoundTrip. The
        // last row's replacement relies on that name being present.
        const QByteArray good = ReportSetup::current().toBytes(&error);
        // Cut in half, so the zip cannot be read.
        QTest::newRow("truncated") << good.left(good.size() / 2) << "";
        QTest::newRow("not a zip") << QByteArray("PK\x03\x04 nothing else") << "";
        ZipArchive foreign;
        foreign.setFile("word/document.xml", "<w:document/>");
        // A zip without velk-report-setup.json; the reason names that missing entry.
        QTest::newRow("foreign zip") << foreign.toBytes(&error) << "velk-report-setup.json";
        // Rewrites one text in the set-up's JSON and repacks it. This produces files that are
        // valid zips but carry bad content.
        const auto edited = [&](const QByteArray &from, const QByteArray &to) {
            ZipArchive zip;
            zip.readBytes(good, &error);
            zip.setFile("velk-report-setup.json", zip.file("velk-report-setup.json").replace(from, to));
            return zip.toBytes(&error);
        };
        QTest::newRow("other format") << edited("VELK report set-up", "Something else") << "";
        // A version above the one supported; the reason shows the 7.
        QTest::newRow("newer version") << edited("\"version\": 1", "\"version\": 7") << "7";
        // "yd" is put in front of the stored distance unit, making it unknown.
        QTest::newRow("unknown unit") << edited("\"distance\": \"", "\"distance\": \"yd") << "";
        // A template name that climbs out of the templates folder must be refused; the reason
        // names the file.
        QTest::newRow("template outside its folder") << edited("\"Team.docx\"", "\"../../evil.docx\"") << "evil";
    }

    void badSetUpFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString file = dir.filePath("bad.zip");
        QVERIFY(writeFile(file, bytes));
        // The ini bytes and the template list are taken before the import, to prove they are
        // unchanged after.
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray settingsBefore = ini.readAll();
        ini.close();
        const QStringList templatesBefore = ReportSetup::userTemplates();
        const Run run = runTool(inspector(), {"--import-report-setup", file});
        // Status 1, and the error starts with the file's path and a colon.
        QCOMPARE(run.status, 1);
        // The reason follows the file's name (its words follow the language).
        QVERIFY2(run.err.contains(file + ": ") && run.err.trimmed().size() > file.size() + 20, qPrintable(run.err));
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // Byte for byte the same settings, so a failed import writes no key at all.
        QCOMPARE(ini.readAll(), settingsBefore);
        QCOMPARE(ReportSetup::userTemplates(), templatesBefore);
    }
};

int main(int argc, char *argv[])
{
    VELK_TEST_RUN(TestTemplateReport)
}
#include "tst_templatereport.moc"
