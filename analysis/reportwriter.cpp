/*
 * Turns one ThermalFrame into report outputs: a colour picture, PNG and CSV files, CSV text in
 * calibrated units, detail rows and a one-page A4 PDF. thermalPicture is the shared renderer;
 * writePng saves its result, and writePdf draws it scaled by 3 above the photo, detail rows,
 * remark and a note on raw values. writePng and writeCsv write through QSaveFile, and writePdf
 * deletes its file when it fails. The methods that draw or write a frame return an empty result or
 * false when the frame is invalid.
 */
#include "reportwriter.h"

#include "analysissettings.h"
#include "colourbar.h"
#include "thermalimagewidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Gives the translated yes or no text used in the detail rows.
QString yesNo(bool value)
{
    return value ? QCoreApplication::translate("ImageAnalysisK52", "有")
                 : QCoreApplication::translate("ImageAnalysisK52", "无");
}

// For example, pixel (12, 40) with value 3051 gives "x 12, y 40: 3051".
QString pointText(const QPoint &pixel, qint32 value)
{
    return QStringLiteral("x %1, y %2: %3").arg(pixel.x()).arg(pixel.y()).arg(value);
}

// Draws image scaled into box (aspect kept, top-left aligned); returns the
// height used.
int drawFitted(QPainter &painter, const QImage &image, const QRect &box)
{
    // A null image or an empty box draws nothing and uses no height.
    if (image.isNull() || box.isEmpty())
        return 0;
    // For example, a 1000x750 image in a 600x600 box is drawn at 600x450, and 450 is returned.
    const QSize size = image.size().scaled(box.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(box.topLeft(), size), image);
    return size.height();
}

// Returns the height the wrapped text needs, measured with the same flags as the drawing, so
// callers can move y past it. This height can exceed the box.
int drawTextBlock(QPainter &painter, const QRect &box, const QString &text, int flags = 0)
{
    const QRect used = painter.boundingRect(box, Qt::TextWordWrap | flags, text);
    painter.drawText(box, Qt::TextWordWrap | flags, text);
    return used.height();
}

} // namespace

// Maps raw values through the palette between frame.minimum and frame.maximum, enlarges the result
// by scale, marks the hottest and coldest points and adds a colour bar on the right. Scales below
// 1 count as 1. For example, scale 3 gives a bar strip 130 pixels wide and 18-pixel text.
QImage ReportWriter::thermalPicture(const ThermalFrame &frame, ThermalPalette::Kind kind, int scale)
{
    if (!frame.isValid())
        return QImage();
    scale = qMax(1, scale);
    const QImage palette = ThermalPalette::render(frame.raw, ThermalFrame::Width, ThermalFrame::Height,
                                                  frame.minimum, frame.maximum, kind);
    const QSize pictureSize(ThermalFrame::Width * scale, ThermalFrame::Height * scale);
    const int barWidth = 40 + 30 * scale;
    QImage out(pictureSize.width() + barWidth, pictureSize.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    QFont font = painter.font();
    font.setPixelSize(6 + 4 * scale);
    painter.setFont(font);
    const QRect target(QPoint(0, 0), pictureSize);
    painter.drawImage(target, palette);
    ThermalImageWidget::paintMarkers(painter, target, palette.size(), frame.hottest, frame.coldest);
    ColourBar::paint(painter, QRect(pictureSize.width() + 8, 0, barWidth - 8, pictureSize.height()),
                     kind, frame.minimum, frame.maximum);
    return out;
}

bool ReportWriter::writePng(const QString &path, const ThermalFrame &frame, ThermalPalette::Kind kind)
{
    const QImage picture = thermalPicture(frame, kind);
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    // path is replaced only when the PNG encodes and the commit succeeds.
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

bool ReportWriter::writeCsv(const QString &path, const ThermalFrame &frame)
{
    if (!frame.isValid())
        return false;
    QByteArray text;
    text.reserve(frame.raw.size() * 6);
    for (int y = 0; y < ThermalFrame::Height; ++y) {
        for (int x = 0; x < ThermalFrame::Width; ++x) {
            if (x > 0)
                text.append(',');
            text.append(QByteArray::number(frame.raw.at(y * ThermalFrame::Width + x)));
        }
        text.append('\n');
    }
    // Written whole or not at all: a half-written table would look complete.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

// Uses the same layout as writeCsv: Height lines of Width comma-separated values. With a valid
// calibration, each raw value is converted to unit and printed in the shortest form that reads
// back exactly; otherwise the raw integers are written. An invalid frame gives empty bytes.
QByteArray ReportWriter::csvText(const ThermalFrame &frame, const Calibration &calibration,
                                 TemperatureUnit::Unit unit)
{
    QByteArray csv;
    if (!frame.isValid())
        return csv;
    csv.reserve(frame.raw.size() * 8);
    for (int y = 0; y < ThermalFrame::Height; ++y) {
        for (int x = 0; x < ThermalFrame::Width; ++x) {
            if (x > 0)
                csv += ',';
            const qint32 raw = frame.raw.at(y * ThermalFrame::Width + x);
            if (calibration.isValid())
                csv += QByteArray::number(calibration.value(raw, unit), 'g', QLocale::FloatingPointShortest);
            else
                csv += QByteArray::number(raw);
        }
        csv += '\n';
    }
    return csv;
}

// Returns a PDF path in folder that no file uses yet. For "a.b.tif" it tries "a.b.pdf", then
// "a.b_1.pdf", "a.b_2.pdf" and so on. An empty base name becomes "report".
QString ReportWriter::reportPath(const QString &folder, const QString &picturePath)
{
    QString name = QFileInfo(picturePath).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("report");
    const QDir dir(folder);
    QString candidate = dir.filePath(name + QStringLiteral(".pdf"));
    for (int number = 1; QFileInfo::exists(candidate); ++number)
        candidate = dir.filePath(QStringLiteral("%1_%2.pdf").arg(name).arg(number));
    return candidate;
}

// Shows the time in UTC, so the text does not depend on the local time zone; for example, 0 gives
// "1970-01-01 00:00:00 UTC".
QString ReportWriter::captureTimeText(qint64 captureTimeMs)
{
    return QDateTime::fromMSecsSinceEpoch(captureTimeMs, Qt::UTC)
               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QStringLiteral(" UTC");
}

// Builds label and value pairs. The labels are marked with QT_TRANSLATE_NOOP and translated when
// each row is added. The remark row appears only when withRemark is set; writePdf passes false
// because it prints the remark on its own line.
QList<QPair<QString, QString>> ReportWriter::detailRows(const ThermalFrame &frame, bool withRemark)
{
    QList<QPair<QString, QString>> rows;
    const auto add = [&rows](const char *label, const QString &value) {
        rows.append({QCoreApplication::translate("ImageAnalysisK52", label), value});
    };
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "相机型号"), frame.cameraType);
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "拍摄时间"), captureTimeText(frame.captureTimeMs));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "分辨率"), frame.resolution);
    if (withRemark)
        add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "备注"), frame.remark);
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "语音备注"), yesNo(frame.soundNote));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "二维码"), yesNo(frame.qrText));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "原始值范围"),
        QStringLiteral("%1 – %2").arg(frame.minimum).arg(frame.maximum));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "最高点"), pointText(frame.hottest, frame.maximum));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "最低点"), pointText(frame.coldest, frame.minimum));
    return rows;
}

// Builds the footnote saying the values are uncalibrated raw values, and names the configured
// units as not applicable.
QString ReportWriter::rawValueNote(const QString &unitTemp, const QString &unitDistence)
{
    return QCoreApplication::translate(
               "ImageAnalysisK52",
               "数值为相机的原始值，未经校准，不是温度（温度单位 %1、距离单位 %2 不适用）。")
        .arg(unitTemp, unitDistence);
}

// Writes a one-page A4 PDF at 150 dpi with 15 mm margins into folder, creating folder if needed,
// under a name from reportPath, and returns its path. It returns an empty string when the frame is
// invalid, folder is empty or cannot be made, painting fails or the file comes out empty. y is the
// next free vertical position in device pixels; each block moves it down by its height plus gap.
QString ReportWriter::writePdf(const ThermalFrame &frame, ThermalPalette::Kind kind,
                               const QString &folder, const QString &templateName)
{
    Q_UNUSED(templateName) // "PDF 1" is the only template
    if (!frame.isValid() || folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    const QString path = reportPath(folder, frame.path);
    const QString title = QCoreApplication::translate("ImageAnalysisK52", "热像分析报告");

    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(150);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("ImageAnalysisK52"));

    QPainter painter;
    if (!painter.begin(&writer)) {
        QFile::remove(path);
        return QString();
    }
    const int width = writer.width();
    const int height = writer.height();
    const int gap = 20;
    int y = 0;

    QFont font(QStringLiteral("PingFang SC"));
    font.setPointSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    y += drawTextBlock(painter, QRect(0, y, width, height), title) + gap;

    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    const QString fileLine = QCoreApplication::translate("ImageAnalysisK52", "文件：%1")
                                 .arg(QFileInfo(frame.path).fileName());
    const QString timeLine = QCoreApplication::translate("ImageAnalysisK52", "拍摄时间：%1")
                                 .arg(captureTimeText(frame.captureTimeMs));
    y += drawTextBlock(painter, QRect(0, y, width, height - y), fileLine + QLatin1Char('\n') + timeLine)
        + gap;

    // The scale-3 picture is shrunk to fit the page width and at most half of the page height.
    y += drawFitted(painter, thermalPicture(frame, kind, 3), QRect(0, y, width, height / 2)) + gap;

    // Photo on the left, details on the right.
    const int half = (width - gap) / 2;
    // The photo gets at most a quarter of the page height, and y then moves past whichever column
    // is taller.
    const int photoHeight = drawFitted(painter, frame.photo, QRect(0, y, half, height / 4));
    QString details;
    for (const auto &row : detailRows(frame, false))
        details += row.first + QStringLiteral("：") + row.second + QLatin1Char('\n');
    // trimmed() removes the last row's newline, so no empty line is added to the measured height.
    const int detailsHeight = drawTextBlock(painter, QRect(half + gap, y, width - half - gap, height - y),
                                            details.trimmed());
    y += qMax(photoHeight, detailsHeight) + gap;

    const QString remark = QCoreApplication::translate("ImageAnalysisK52", "备注：%1").arg(frame.remark);
    y += drawTextBlock(painter, QRect(0, y, width, height - y), remark) + gap;
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    drawTextBlock(painter, QRect(0, y, width, height - y),
                  rawValueNote(AnalysisSettings::unitTemp(), AnalysisSettings::unitDistence()));

    // A painter that cannot finish, or a file of size 0, counts as a failure, and the file is
    // removed.
    if (!painter.end() || QFileInfo(path).size() == 0) {
        QFile::remove(path);
        return QString();
    }
    return path;
}
