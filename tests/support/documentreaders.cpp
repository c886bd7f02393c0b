/*
 * Runs external readers through runTool() and runPython() and parses their standard output. Page
 * counts and text come from poppler's command-line tools, and workbook rows and XML from Python. A
 * failed run gives -1, an empty list or whatever output there was.
 */
#include "documentreaders.h"

#include "toolrun.h"

#include <QRegularExpression>

namespace TestSupport {

int pdfPages(const QString &path)
{
    // MultilineOption lets ^ match at each line of pdfinfo's report, so the Pages line is found
    // wherever it is.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(runTool(QStringLiteral("pdfinfo"), {path}).out);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString &path, int page, bool layout)
{
    QStringList args;
    // Page 0 or less passes no range, so every page is read.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    if (layout)
        args << QStringLiteral("-layout");
    // "-" as output file makes pdftotext write to standard output.
    return runTool(QStringLiteral("pdftotext"), args << path << QStringLiteral("-")).out;
}

bool haveOpenpyxl()
{
    return runPython(QStringLiteral("import openpyxl"), {}).status == 0;
}

QStringList xlsxRows(const QString &path, int sheet)
{
    const ToolRun run = runPython(QStringLiteral(R"PY(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[int(sys.argv[2])]
for row in sheet.iter_rows(values_only=True):
    print("|".join("" if v is None else str(v) for v in row))
)PY"),
                                  {path, QString::number(sheet)});
    if (run.status != 0)
        return {};
    // SkipEmptyParts drops the final newline's empty item, and also drops a row that prints as
    // blank, such as a one-column row with an empty cell.
    return run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString xlsxXml(const QString &path)
{
    // Joins every member ending in .xml, decoded as UTF-8, in the zip's own order.
    return runPython(QStringLiteral("import sys, zipfile\n"
                                    "z = zipfile.ZipFile(sys.argv[1])\n"
                                    "sys.stdout.write(''.join(z.read(n).decode('utf-8') "
                                    "for n in z.namelist() if n.endswith('.xml')))"),
                     {path})
        .out;
}

} // namespace TestSupport
