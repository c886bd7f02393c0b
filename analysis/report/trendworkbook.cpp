/*
 * Writes an asset's history as a one-sheet Excel workbook through libxlsxwriter: the QR text and
 * quantity name on the first two rows, bold column heads on row 3 (zero-based), then one row per
 * point from row 4. The workbook is built in a temporary file in the target's folder, closed, and
 * only then renamed over path, so path is replaced only by a finished file. Every failure goes
 * through the fail lambda, which puts the path and reason into *error when one is given and
 * returns false.
 */
#include "trendworkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TrendWorkbook", text);
}

// libxlsxwriter takes char strings, so the text goes in as UTF-8; a null format uses the default
// cell format.
void text(lxw_worksheet *sheet, int row, int column, const QString &value, lxw_format *format = nullptr)
{
    worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), value.toUtf8().constData(), format);
}

} // namespace

bool TrendWorkbook::write(const QString &path, const QString &qrText, const QString &valueTitle,
                          const QList<AssetHistory::Point> &points, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = tr("无法保存 %1：%2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    // A name of our own beside the target; the workbook is written there.
    QTemporaryFile temp(QFileInfo(path).absolutePath() + QStringLiteral("/.trend-XXXXXX.xlsx"));
    // Opening creates the file and so reserves the unique name. Closing it lets libxlsxwriter open
    // and write that name itself. Any early return deletes the file, because temp still removes it
    // automatically when it goes out of scope.
    if (!temp.open())
        return fail(temp.errorString());
    temp.close();
    lxw_workbook *book = workbook_new(QFile::encodeName(temp.fileName()).constData());
    if (!book)
        return fail(tr("无法创建工作簿"));
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd hh:mm:ss");
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    worksheet_set_column(sheet, 0, 0, 40, nullptr);
    worksheet_set_column(sheet, 1, 3, 20, nullptr);
    text(sheet, 0, 0, tr("二维码"), bold);
    text(sheet, 0, 1, qrText);
    text(sheet, 1, 0, tr("数值"), bold);
    text(sheet, 1, 1, valueTitle);
    text(sheet, 3, 0, tr("文件"), bold);
    text(sheet, 3, 1, tr("拍摄时间（UTC）"), bold);
    text(sheet, 3, 2, QStringLiteral("captureTimeMs"), bold);
    text(sheet, 3, 3, valueTitle, bold);
    int row = 4;
    for (const AssetHistory::Point &point : points) {
        text(sheet, row, 0, QDir::toNativeSeparators(point.path));
        // Excel's serial date: days since 1899-12-30.
        worksheet_write_number(sheet, lxw_row_t(row), 1, 25569.0 + double(point.captureTimeMs) / 86400000.0, date);
        // The raw milliseconds beside the date cell keep the exact value, which the date format
        // rounds to whole seconds.
        worksheet_write_number(sheet, lxw_row_t(row), 2, double(point.captureTimeMs), nullptr);
        // A point without a value leaves column 3 empty rather than showing zero.
        if (point.hasValue)
            worksheet_write_number(sheet, lxw_row_t(row), 3, point.value, nullptr);
        ++row;
    }
    // workbook_close writes the whole file and frees book. On failure the temporary file is
    // removed as temp goes out of scope.
    if (workbook_close(book) != LXW_NO_ERROR)
        return fail(tr("无法写入工作簿"));
    // rename() replaces the target in one step where the system can.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(tr("无法重命名临时文件"));
    // After the rename the temporary name no longer exists, so temp is told not to remove it.
    temp.setAutoRemove(false);
    // QTemporaryFile creates owner-only files, so the result is widened to owner read/write and
    // read for group and others.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}
