/*
 * Builds a photo report as an Excel workbook through libxlsxwriter in constant-memory mode. open()
 * must come first: it creates the workbook, its bold, date-time and two-decimal formats, and the
 * summary sheet with the report's header block. Each addPicture() appends one block to the summary
 * sheet (details, pictures, then measurement, isotherm and difference tables) and adds a sheet of
 * its own holding the frame's values. summaryRow, pictures and sheetNames carry the running state
 * between calls. close() writes the file; the destructor only closes a workbook that close() did
 * not.
 */
#include "xlsxreport.h"

#include "analysissettings.h"
#include "findingevaluator.h"

#include <cmath>

#include "isotherm.h"
#include "reportitem.h"
#include "reportwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageWriter>

#include <xlsxwriter.h>

namespace {


// Compression level 1 favours speed over size, since one picture is encoded per item. An empty
// array means encoding failed, and the caller then inserts no image.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(1);
    return writer.write(image) ? bytes : QByteArray();
}

// Excel's serial date: days since 1899-12-30.
double excelTime(qint64 msSinceEpoch)
{
    // 25569 is the serial of 1970-01-01, so 86400000 ms (one day later) gives 25570.0, and half a
    // day adds 0.5.
    return 25569.0 + double(msSinceEpoch) / 86400000.0;
}

} // namespace

XlsxReport::XlsxReport(const ReportHeader &reportHeader)
    : header(reportHeader)
{
}

XlsxReport::~XlsxReport()
{
    // Never closed (a failure or a cancel): closing is the only way to free
    // the workbook; it writes its temporary path, which the caller removes.
    if (workbook)
        workbook_close(workbook);
}

void XlsxReport::writeText(lxw_worksheet *sheet, int row, int column, const QString &text, lxw_format *format)
{
    // Empty text writes nothing, leaving the cell blank instead of holding an empty string.
    if (text.isEmpty())
        return;
    worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(), format);
}

QString XlsxReport::uniqueSheetName(const QString &wanted)
{
    // Excel: at most 31 characters, none of []:*?/\, unique ignoring case.
    QString base = wanted;
    // Each forbidden character becomes an underscore, so "A/B: x" becomes "A_B_ x".
    for (const QChar bad : {QLatin1Char('['), QLatin1Char(']'), QLatin1Char(':'), QLatin1Char('*'),
                            QLatin1Char('?'), QLatin1Char('/'), QLatin1Char('\\')})
        base.replace(bad, QLatin1Char('_'));
    // A sheet name may not begin with an apostrophe, so a leading one is replaced as well.
    if (base.startsWith(QLatin1Char('\'')))
        base[0] = QLatin1Char('_');
    // The name is truncated before the uniqueness check, so the check sees the name the sheet will
    // really get.
    base = base.left(31);
    QString name = base;
    // Names are compared in lower case. On a clash the counter starts at 2 and the base is
    // shortened to fit the suffix: a 31-character base that clashes twice becomes its first 27
    // characters plus " (3)".
    for (int n = 2; sheetNames.contains(name.toLower()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = base.left(31 - suffix.size()) + suffix;
    }
    // The lower-case form is recorded so that later calls see this name as taken.
    sheetNames.insert(name.toLower());
    return name;
}

bool XlsxReport::open(const QString &path, QString *error)
{
    lxw_workbook_options options = {};
    // In constant-memory mode libxlsxwriter flushes a row once a later row is written. Cells must
    // therefore go in by increasing row, which is why summaryRow only ever grows and the frame is
    // written row by row.
    options.constant_memory = LXW_TRUE;
    workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook) {
        if (error)
            *error = QCoreApplication::translate("XlsxReport", "无法创建工作簿");
        return false;
    }
    // The formats belong to the workbook and are freed with it.
    bold = workbook_add_format(workbook);
    format_set_bold(bold);
    dateTime = workbook_add_format(workbook);
    format_set_num_format(dateTime, "yyyy-mm-dd hh:mm:ss");
    fixed2 = workbook_add_format(workbook);
    format_set_num_format(fixed2, "0.00");

    // The summary sheet's name is registered first, so a picture sheet cannot take it.
    const QString summaryName = uniqueSheetName(QCoreApplication::translate("XlsxReport", "照片"));
    summary = workbook_add_worksheet(workbook, summaryName.toUtf8().constData());
    worksheet_set_column(summary, 0, 0, 22, nullptr);
    worksheet_set_column(summary, 1, 1, 30, nullptr);
    worksheet_set_column(summary, 2, 12, 12, nullptr);
    // summaryRow++ writes on the current row and then moves past it.
    writeText(summary, summaryRow++, 0, header.shownTitle(), bold);
    const QList<QPair<QString, QString>> fields = {
        {QCoreApplication::translate("ReportDocument", "公司"), header.company},
        {QCoreApplication::translate("ReportDocument", "检测员"), header.inspector},
        {QCoreApplication::translate("ReportDocument", "客户"), header.customer},
        {QCoreApplication::translate("ReportDocument", "地点"), header.site},
    };
    for (const auto &field : fields) {
        // Fields that are blank or only whitespace are skipped, so no label stands alone.
        if (field.second.trimmed().isEmpty())
            continue;
        writeText(summary, summaryRow, 0, field.first);
        writeText(summary, summaryRow++, 1, field.second);
    }
    writeText(summary, summaryRow, 0, QCoreApplication::translate("ReportDocument", "报告日期"));
    // The report date is the current time, as a serial in the date-time format.
    worksheet_write_number(summary, lxw_row_t(summaryRow++), 1,
                           excelTime(QDateTime::currentMSecsSinceEpoch()), dateTime);
    // A blank row separates the header from the first picture's block.
    ++summaryRow;
    return true;
}

bool XlsxReport::addPicture(const ReportItem &item, QString *error)
{
    // Without open() there is nothing to write to; the result is false and *error is left
    // untouched.
    if (!workbook)
        return false;
    // pictures numbers each block from 1 and also prefixes the picture's sheet name.
    ++pictures;
    // blockStart keeps the title row, since both images are anchored one row below it.
    const int blockStart = summaryRow;
    writeText(summary, summaryRow++, 0, QStringLiteral("%1. %2").arg(pictures).arg(QFileInfo(item.path).fileName()), bold);
    // An unreadable picture gets its title, its problem text on one line and a blank row, but no
    // sheet of its own. It still counts as success.
    if (!item.isReadable()) {
        writeText(summary, summaryRow++, 0, item.problemText().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        ++summaryRow;
        return true;
    }

    const ValueDisplay display = item.display();
    const QString unit = display.unitText();
    // Temperatures keep every digit in the cell and show two; raw values
    // keep the general format.
    lxw_format *temperature = display.isTemperature() ? fixed2 : nullptr;
    for (const auto &row : ReportWriter::detailRows(item.frame, true, display)) {
        writeText(summary, summaryRow, 0, row.first);
        writeText(summary, summaryRow++, 1, row.second);
    }
    writeText(summary, summaryRow, 0, QCoreApplication::translate("XlsxReport", "单位"));
    writeText(summary, summaryRow++, 1, unit);
    if (display.isTemperature()) {
        writeText(summary, summaryRow, 0, QCoreApplication::translate("ReportDocument", "校准"));
        writeText(summary, summaryRow++, 1, item.calibration.formulaText(item.locale));
        for (const auto &row : item.parameters.describe(item.unit, AnalysisSettings::unitDistence(), item.locale)) {
            writeText(summary, summaryRow, 0, row.first);
            writeText(summary, summaryRow++, 1, row.second);
        }
        // Only measurements with their own parameters add a line, in column 1 beneath the shared
        // parameters.
        for (const Measurement &m : item.state.measurements) {
            const QString own = ObjectParameters::overridesText(m, item.unit, AnalysisSettings::unitDistence(), item.locale);
            if (!own.isEmpty())
                writeText(summary, summaryRow++, 1, own);
        }
    }
    // The pictures beside the details, half size.
    const QByteArray ir = pngBytes(item.shownPicture(1));
    // Both images keep their natural size. The photo starts from a copy of these options.
    lxw_image_options imageOptions = {};
    imageOptions.x_scale = imageOptions.y_scale = 1;
    imageOptions.description = const_cast<char *>("");
    if (!ir.isEmpty())
        worksheet_insert_image_buffer_opt(summary, lxw_row_t(blockStart + 1), 3,
                                          reinterpret_cast<const unsigned char *>(ir.constData()),
                                          size_t(ir.size()), &imageOptions);
    const QByteArray photo = item.photoBytes();
    if (!photo.isEmpty() && !item.frame.photo.isNull()) {
        lxw_image_options photoOptions = imageOptions;
        // The photo is anchored at the same cell but shifted right, clear of the infrared picture.
        // It is scaled to ThermalFrame::Height, so a 960-pixel-high photo with a height of 240
        // gets a scale of 0.25. qMax avoids dividing by zero for a zero-height photo.
        photoOptions.x_offset = (ThermalFrame::Width + 150) + 16;
        photoOptions.x_scale = photoOptions.y_scale = double(ThermalFrame::Height) / qMax(1, item.frame.photo.height());
        worksheet_insert_image_buffer_opt(summary, lxw_row_t(blockStart + 1), 3,
                                          reinterpret_cast<const unsigned char *>(photo.constData()),
                                          size_t(photo.size()), &photoOptions);
    }
    // The pictures are 240 pixels high: some 12 rows of 20.
    summaryRow = qMax(summaryRow, blockStart + 14);

    if (!item.state.measurements.isEmpty()) {
        ++summaryRow;
        const QStringList heads = {QCoreApplication::translate("MeasurementTable", "标签"), QCoreApplication::translate("ReportDocument", "类型"),
                                   QCoreApplication::translate("MeasurementTable", "值/平均 (%1)").arg(unit),
                                   QCoreApplication::translate("MeasurementTable", "最小") + QStringLiteral(" (%1)").arg(unit),
                                   QCoreApplication::translate("MeasurementTable", "最大") + QStringLiteral(" (%1)").arg(unit),
                                   QCoreApplication::translate("XlsxReport", "最小点 x"), QCoreApplication::translate("XlsxReport", "最小点 y"),
                                   QCoreApplication::translate("XlsxReport", "最大点 x"), QCoreApplication::translate("XlsxReport", "最大点 y"),
                                   QCoreApplication::translate("MeasurementTable", "像素")};
        for (int c = 0; c < heads.size(); ++c)
            writeText(summary, summaryRow, c, heads.at(c), bold);
        ++summaryRow;
        // The index goes to shownStatistics, so each row's numbers belong to the measurement at
        // the same position.
        for (int i = 0; i < item.state.measurements.size(); ++i) {
            const Measurement &m = item.state.measurements.at(i);
            const MeasurementStatistics s = item.shownStatistics(i);
            const auto row = lxw_row_t(summaryRow++);
            writeText(summary, int(row), 0, m.label);
            writeText(summary, int(row), 1, ReportItem::kindText(m.kind));
            // Without statistics the row keeps only the label and kind.
            if (s.isEmpty())
                continue;
            // No value: the reason in words where the numbers would be.
            if (!s.problem.isEmpty()) {
                writeText(summary, int(row), 2, s.problem);
            } else {
                worksheet_write_number(summary, row, 2, s.mean, temperature);
                worksheet_write_number(summary, row, 3, s.minimum, temperature);
                worksheet_write_number(summary, row, 4, s.maximum, temperature);
            }
            // The extreme points and pixel count are written even when a problem replaces the
            // values.
            worksheet_write_number(summary, row, 5, s.minAt.x(), nullptr);
            worksheet_write_number(summary, row, 6, s.minAt.y(), nullptr);
            worksheet_write_number(summary, row, 7, s.maxAt.x(), nullptr);
            worksheet_write_number(summary, row, 8, s.maxAt.y(), nullptr);
            worksheet_write_number(summary, row, 9, s.count, nullptr);
        }
    }
    if (!item.state.isotherms.isEmpty()) {
        ++summaryRow;
        const QStringList heads = {QCoreApplication::translate("AnalysisView", "等温线"), QCoreApplication::translate("IsothermPanel", "下限") + QStringLiteral(" (%1)").arg(unit),
                                   QCoreApplication::translate("IsothermPanel", "上限") + QStringLiteral(" (%1)").arg(unit),
                                   QCoreApplication::translate("IsothermPanel", "占画面") + QStringLiteral(" (%)"), QCoreApplication::translate("IsothermPanel", "颜色")};
        for (int c = 0; c < heads.size(); ++c)
            writeText(summary, summaryRow, c, heads.at(c), bold);
        ++summaryRow;
        // shownBands is computed once and indexed in step with state.isotherms.
        const QList<Isotherm> shownBands = item.state.shownIsotherms(item.display());
        for (int band = 0; band < item.state.isotherms.size(); ++band) {
            const Isotherm &iso = item.state.isotherms.at(band);
            const auto row = lxw_row_t(summaryRow++);
            // The mode stays as source text and is translated in the IsothermPanel context on the
            // next line.
            const char *mode = iso.mode == Isotherm::Above ? "高于" : iso.mode == Isotherm::Below ? "低于" : "区间";
            writeText(summary, int(row), 0, iso.isBuildingCheck() ? Isotherm::buildingCheckText(iso.mode)
                                                                  : QCoreApplication::translate("IsothermPanel", mode));
            // A risk band's limit is the one its conditions give now.
            const Isotherm &limits = iso.isBuildingCheck() ? shownBands.at(band) : iso;
            const double low = item.shown(limits.low), high = item.shown(limits.high);
            // An Above band has only a lower limit and a Below band only an upper one. Non-finite
            // limits stay blank.
            if (limits.mode != Isotherm::Below && std::isfinite(low))
                worksheet_write_number(summary, row, 1, low, temperature);
            if (limits.mode != Isotherm::Above && std::isfinite(high))
                worksheet_write_number(summary, row, 2, high, temperature);
            // share is a fraction of the frame, so 0.125 becomes 12.50 with two decimals.
            worksheet_write_number(summary, row, 3, shownBands.at(band).share(item.frame.raw) * 100, fixed2);
            // The colour goes in as #rrggbb text.
            writeText(summary, int(row), 4, iso.colour.name());
        }
    }
    // The table is written when there are differences or a finding. The finding's texts follow the
    // difference rows.
    if (!item.state.differences.isEmpty() || !item.state.finding.isEmpty()) {
        const FindingEvaluator evaluator = item.evaluator();
        const ValueDisplay display = item.display();
        ++summaryRow;
        const QStringList heads = {QCoreApplication::translate("DifferencePanel", "温差"),
                                   QStringLiteral("ΔT (%1)").arg(FindingEvaluator::differenceUnitText(display)),
                                   QCoreApplication::translate("FindingReport", "参照"),
                                   QCoreApplication::translate("DifferencePanel", "等级"),
                                   QCoreApplication::translate("DifferencePanel", "建议措施")};
        for (int c = 0; c < heads.size(); ++c)
            writeText(summary, summaryRow, c, heads.at(c), bold);
        ++summaryRow;
        for (const TemperatureDifference &d : item.state.differences) {
            const FindingEvaluator::DifferenceResult r = evaluator.difference(d);
            const auto row = lxw_row_t(summaryRow++);
            // The expression uses the display's unit, or Celsius when the display does not show
            // temperatures.
            writeText(summary, int(row), 0, d.expression(display.isTemperature() ? display.unit() : TemperatureUnit::Celsius));
            // An invalid result puts its problem text where the number would be.
            if (r.valid)
                worksheet_write_number(summary, row, 1, r.value, nullptr);
            else
                writeText(summary, int(row), 1, r.problem);
            writeText(summary, int(row), 2, SeverityScheme::kindText(r.scheme));
            // Severity and action are given only for valid results on a temperature display.
            if (r.valid && display.isTemperature()) {
                writeText(summary, int(row), 3, SeverityScheme::classText(r.severity));
                writeText(summary, int(row), 4, evaluator.severityScheme().action(r.severity));
            }
        }
        const Finding &f = item.state.finding;
        const QList<QPair<QString, QString>> texts = {
            {QCoreApplication::translate("FindingPanel", "位置/部件"), f.location},
            {QCoreApplication::translate("FindingPanel", "严重程度"), SeverityScheme::classText(evaluator.severity(f))},
            {QCoreApplication::translate("FindingPanel", "可能原因"), f.cause},
            {QCoreApplication::translate("FindingPanel", "建议"), f.recommendation},
            {QCoreApplication::translate("FindingPanel", "注释"), f.notes}};
        for (const auto &text : texts) {
            if (text.second.isEmpty())
                continue;
            writeText(summary, summaryRow, 0, text.first, bold);
            writeText(summary, summaryRow++, 1, text.second);
        }
        // The load is written only when the finding has one, as a plain number.
        if (f.hasLoad) {
            writeText(summary, summaryRow, 0, QCoreApplication::translate("FindingPanel", "负载") + QStringLiteral(" (%)"), bold);
            worksheet_write_number(summary, lxw_row_t(summaryRow++), 1, f.loadPercent, nullptr);
        }
    }
    // Two blank rows precede the next picture's block.
    summaryRow += 2;

    // The frame's own sheet.
    const QString name = uniqueSheetName(QStringLiteral("%1 %2").arg(pictures).arg(QFileInfo(item.path).completeBaseName()));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, name.toUtf8().constData());
    // The summary block is already written at this point; only the frame sheet is missing.
    if (!sheet) {
        if (error)
            *error = QCoreApplication::translate("XlsxReport", "无法添加工作表 %1").arg(name);
        return false;
    }
    writeText(sheet, 0, 0, QCoreApplication::translate("XlsxReport", "文件"));
    writeText(sheet, 0, 1, QFileInfo(item.path).fileName());
    writeText(sheet, 1, 0, QCoreApplication::translate("XlsxReport", "单位"));
    writeText(sheet, 1, 1, unit);
    writeText(sheet, 2, 0, QCoreApplication::translate("XlsxReport", "240 行 × 320 列，从第 4 行 A 列开始"));
    // shownFrame gives Width×Height values row by row, read at y * Width + x. The outer loop over
    // y writes rows in increasing order, as constant-memory mode requires.
    const QVector<double> values = display.shownFrame(item.frame);
    for (int y = 0; y < ThermalFrame::Height; ++y) {
        for (int x = 0; x < ThermalFrame::Width; ++x) {
            // A pixel without a value stays an empty cell.
            const double v = values.at(y * ThermalFrame::Width + x);
            if (std::isfinite(v))
                worksheet_write_number(sheet, lxw_row_t(FrameFirstRow + y), lxw_col_t(x), v, temperature);
        }
    }
    return true;
}

bool XlsxReport::close(QString *error)
{
    if (!workbook)
        return false;
    // workbook_close frees the workbook whatever its result, so the pointer is cleared before the
    // check; the destructor must not close it again.
    const lxw_error result = workbook_close(workbook);
    workbook = nullptr;
    if (result == LXW_NO_ERROR)
        return true;
    if (error)
        *error = QString::fromUtf8(lxw_strerror(result));
    return false;
}
