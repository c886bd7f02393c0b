// Renders the user manual from its Markdown sources into one PDF: a
// contents page, then one chapter per source (one per language), each
// starting on a new page, with the screenshots its Markdown names:
//   makemanual <output.pdf> <image-folder> <chapter.md>...
// Images are named relative to the image folder. Qt's own text layout does
// the work, so the build needs no document tool.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>

#include "velkversion.h"

namespace {

const char *const Title = "VELK Thermal Camera PC Software";
const char *const Version = VELK_VERSION;
// Screenshots take this share of the text width: two fit on a page.
const qreal ImageShare = 0.92;

struct Chapter
{
    QString title;
    QTextCursor start;   // at its first block; follows later edits
};

QString readText(const QString &path, QTextStream &err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << path << "\n";
        return QString();
    }
    // The chapters name the version as @VERSION@, so it is set in one place.
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("@VERSION@"), QLatin1String(Version));
}

// The first level-one heading of a chapter.
QString chapterTitle(const QTextDocument &chapter)
{
    for (QTextBlock block = chapter.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1)
            return block.text();
    }
    return QString();
}

// Loads every image the text names and gives it a width that fits the
// page; false when one is missing.
bool placeImages(QTextDocument &document, const QString &imageFolder, qreal textWidth,
                 QTextStream &err)
{
    bool ok = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image(imageFolder + QLatin1Char('/') + format.name());
            if (image.isNull()) {
                err << "missing image " << imageFolder << "/" << format.name() << "\n";
                ok = false;
                continue;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            const qreal width = qMin<qreal>(textWidth * ImageShare, image.width());
            format.setWidth(width);
            format.setHeight(width * image.height() / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 4) {
        err << "usage: makemanual <output.pdf> <image-folder> <chapter.md>...\n";
        return 2;
    }
    const QString output = args.at(1);
    const QString imageFolder = args.at(2);

    QPdfWriter writer(output);
    writer.setTitle(QStringLiteral("%1 - User Manual").arg(QLatin1String(Title)));
    writer.setCreator(QStringLiteral("makemanual"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 12), QPageLayout::Millimeter));
    const qreal pageWidth = writer.width();
    const qreal pageHeight = writer.height();
    const qreal footer = writer.resolution() * 10 / 25.4;   // 10 mm for the page number

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(QSizeF(pageWidth, pageHeight));
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    root.setBottomMargin(footer);
    document.rootFrame()->setFrameFormat(root);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);

    // Contents page: title, then one row per chapter with its first page.
    QTextCursor cursor(&document);
    QTextCharFormat titleFormat;
    titleFormat.setFontPointSize(22);
    titleFormat.setFontWeight(QFont::Bold);
    titleFormat.setForeground(QColor(0x29, 0x3F, 0x6F));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(120);
    cursor.setBlockFormat(centred);
    cursor.insertText(QString::fromLatin1(Title), titleFormat);
    QTextCharFormat subtitleFormat;
    subtitleFormat.setFontPointSize(12);
    centred.setTopMargin(20);
    cursor.insertBlock(centred);
    cursor.insertText(QStringLiteral("User Manual · Benutzerhandbuch · Manuel d'utilisation · Manual de usuario"),
                      subtitleFormat);
    cursor.insertBlock(centred);
    cursor.insertText(QStringLiteral("Version %1").arg(QLatin1String(Version)), subtitleFormat);

    QTextBlockFormat contentsHeading;
    contentsHeading.setTopMargin(80);
    contentsHeading.setBottomMargin(20);
    cursor.insertBlock(contentsHeading);
    QTextCharFormat headingFormat = titleFormat;
    headingFormat.setFontPointSize(16);
    cursor.insertText(QStringLiteral("Contents · Inhalt · Sommaire · Índice"), headingFormat);

    const QStringList sources = args.mid(3);
    QTextTableFormat tableFormat;
    tableFormat.setBorder(0);
    tableFormat.setCellPadding(6);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 85),
                                           QTextLength(QTextLength::PercentageLength, 15)});
    QTextTable *contents = cursor.insertTable(sources.size(), 2, tableFormat);
    cursor.movePosition(QTextCursor::End);

    QVector<Chapter> chapters;
    for (const QString &source : sources) {
        QTextDocument chapter;
        chapter.setMarkdown(readText(source, err));
        Chapter entry;
        entry.title = chapterTitle(chapter);
        if (entry.title.isEmpty()) {
            err << source << " has no level-one heading to name its chapter\n";
            return 1;
        }
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        const int position = cursor.position();
        cursor.insertFragment(QTextDocumentFragment(&chapter));
        entry.start = QTextCursor(document.findBlock(position));
        // Each chapter on a page of its own.
        QTextCursor first = entry.start;
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        first.mergeBlockFormat(breakBefore);
        chapters.append(entry);
    }

    const qreal textWidth = pageWidth * 96.0 / writer.resolution();
    if (!placeImages(document, imageFolder, textWidth, err))
        return 1;

    // Page numbers of the chapters, now that the text is laid out; the
    // numbers take no more room than the placeholders the layout had.
    QTextCharFormat rowFormat;
    rowFormat.setFontPointSize(12);
    for (int i = 0; i < chapters.size(); ++i) {
        contents->cellAt(i, 0).firstCursorPosition().insertText(chapters.at(i).title, rowFormat);
        contents->cellAt(i, 1).firstCursorPosition().insertText(QStringLiteral("00"), rowFormat);
    }
    document.documentLayout()->documentSize();   // the whole text laid out
    for (int i = 0; i < chapters.size(); ++i) {
        // Where its first line is drawn: the block's own rectangle still
        // starts on the page before its page break.
        const QTextBlock block = chapters.at(i).start.block();
        const qreal top = block.layout()->position().y() + block.layout()->lineAt(0).y();
        const int page = int(top / pageHeight) + 1;
        QTextCursor cell = contents->cellAt(i, 1).firstCursorPosition();
        cell.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        cell.mergeBlockFormat(right);
        cell.insertText(QString::number(page), rowFormat);
    }

    QPainter painter(&writer);
    if (!painter.isActive()) {
        err << "cannot write " << output << "\n";
        return 1;
    }
    const int pages = document.pageCount();
    painter.setFont(font);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        const QRectF view(0, page * pageHeight, pageWidth, pageHeight);
        // Not into the footer: the next page's first line begins right below.
        painter.setClipRect(QRectF(0, 0, pageWidth, pageHeight - footer));
        painter.translate(0, -view.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (page > 0)
            painter.drawText(QRectF(0, pageHeight - footer, pageWidth, footer),
                             Qt::AlignRight | Qt::AlignBottom, QString::number(page + 1));
    }
    painter.end();

    if (!QFile::exists(output) || QFile(output).size() == 0) {
        err << "no PDF was written to " << output << "\n";
        return 1;
    }
    return 0;
}
