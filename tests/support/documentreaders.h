#ifndef DOCUMENTREADERS_H
#define DOCUMENTREADERS_H

#include <QString>
#include <QStringList>

// Reads the documents the program writes with readers of their own:
// poppler's tools for PDF, openpyxl and the zip module for workbooks. A
// test checks haveTool() / haveOpenpyxl() first and skips with the reason.
namespace TestSupport {

// The page count pdfinfo reports, -1 when it cannot read the file.
int pdfPages(const QString &path);
// The text of one page (1-based), or of all pages for 0; layout keeps the
// columns as pdftotext -layout places them.
QString pdfText(const QString &path, int page = 0, bool layout = false);

bool haveOpenpyxl();
// Each row of a worksheet (0-based) as its cells' values joined by "|",
// an empty cell as "", as openpyxl reads them.
QStringList xlsxRows(const QString &path, int sheet = 0);
// Every XML part of a workbook, as text: for texts wherever they are.
QString xlsxXml(const QString &path);

} // namespace TestSupport

#endif // DOCUMENTREADERS_H
