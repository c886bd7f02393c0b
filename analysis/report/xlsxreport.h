#ifndef XLSXREPORT_H
#define XLSXREPORT_H

#include "imageanalysisk52_global.h"
#include "reportheader.h"

#include <QSet>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
class ReportItem;

// An Excel workbook of pictures: the sheet "Pictures" (first) with the
// header and, per picture, its details, measurements and isotherms in the
// page's unit as numbers, with the infrared picture and the photo beside
// them; then one sheet per readable picture with its 240 rows of 320
// values (raw, or temperatures with a calibration; the unit in B2, the
// values from row 4, column A). Rows are written once, in order, so the
// memory stays small for many pictures. Works off the GUI thread.
class IMAGEANALYSISK52_EXPORT XlsxReport
{
public:
    static constexpr int FrameFirstRow = 3; // zero-based: row 4

    explicit XlsxReport(const ReportHeader &header);
    ~XlsxReport();
    XlsxReport(const XlsxReport &) = delete;
    XlsxReport &operator=(const XlsxReport &) = delete;

    // The workbook goes to path when close() succeeds.
    bool open(const QString &path, QString *error = nullptr);
    // False when a sheet could not be written (the reason in *error).
    bool addPicture(const ReportItem &item, QString *error = nullptr);
    bool close(QString *error = nullptr);

private:
    void writeText(lxw_worksheet *sheet, int row, int column, const QString &text, lxw_format *format = nullptr);
    QString uniqueSheetName(const QString &wanted);

    ReportHeader header;
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *summary = nullptr;
    lxw_format *bold = nullptr;
    lxw_format *dateTime = nullptr;
    lxw_format *fixed2 = nullptr;
    int summaryRow = 0;
    int pictures = 0;
    QSet<QString> sheetNames;
};

#endif // XLSXREPORT_H
