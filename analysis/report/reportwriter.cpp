/*
 * Turns one thermal frame into exported pictures, tables and report text. thermalPicture paints
 * the scaled palette image with hottest and coldest markers and a colour bar to its right, and
 * writePng stores it. writeCsv dumps raw values, while csvText builds a labelled table of raw
 * values or shown temperatures through a ValueDisplay. The remaining static helpers give
 * translated notes, capture time, detail rows and isotherm ranges, and keep no state between
 * calls.
 */
#include "reportwriter.h"

#include "atomicfilewriter.h"
#include "reportdocument.h"

#include <cmath>

#include "colourbarpainter.h"
#include "overlaypainter.h"
#include "recordingdetails.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace {

// For example, pixel (12, 40) with "31.5" gives "x 12, y 40: 31.5".
QString pointText(const QPoint &pixel, const QString &value)
{
    return QStringLiteral("x %1, y %2: %3").arg(pixel.x()).arg(pixel.y()).arg(value);
}

} // namespace

QImage ReportWriter::thermalPicture(const ThermalFrame &frame, ThermalPalette::Kind kind, int scale)
{
    if (!frame.isValid())
        return QImage();
    // A scale below 1 is treated as 1, so the picture keeps at least the frame's size.
    scale = qMax(1, scale);
    const QImage palette = ThermalPalette::render(frame.raw, ThermalFrame::Width, ThermalFrame::Height,
                                                  frame.minimum, frame.maximum, kind);
    const QSize pictureSize(ThermalFrame::Width * scale, ThermalFrame::Height * scale);
    // The bar grows with the scale: at scale 2 it is 40 + 60 = 100 pixels, the first 8 of them a
    // white gap.
    const int barWidth = 40 + 30 * scale;
    QImage out(pictureSize.width() + barWidth, pictureSize.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    QFont font = painter.font();
    // The text grows with the scale too, for example to 14 pixels at scale 2.
    font.setPixelSize(6 + 4 * scale);
    painter.setFont(font);
    const QRect target(QPoint(0, 0), pictureSize);
    painter.drawImage(target, palette);
    // The unscaled palette size lets the marker painter map frame pixels onto the scaled target.
    OverlayPainter::paintMarkers(painter, target, palette.size(), frame.hottest, frame.coldest);
    ColourBarPainter::paint(painter, QRect(pictureSize.width() + 8, 0, barWidth - 8, pictureSize.height()),
                     kind, frame.minimum, frame.maximum);
    return out;
}

bool ReportWriter::writePng(const QString &path, const ThermalFrame &frame, ThermalPalette::Kind kind)
{
    const QImage picture = thermalPicture(frame, kind);
    // An invalid frame gives a null picture, so nothing is written.
    if (picture.isNull())
        return false;
    return AtomicFileWriter::writeImage(path, picture, "PNG");
}

bool ReportWriter::writeCsv(const QString &path, const ThermalFrame &frame)
{
    if (!frame.isValid())
        return false;
    QByteArray text;
    // Writes Height rows of Width comma-separated raw numbers with no header, reserving about six
    // bytes per value.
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
    return AtomicFileWriter::writeFile(path, text);
}

QByteArray ReportWriter::csvText(const ThermalFrame &frame, const Calibration &calibration,
                                 TemperatureUnit::Unit unit)
{
    return csvText(frame, ValueDisplay(calibration, unit));
}

QByteArray ReportWriter::csvText(const ThermalFrame &frame, const ValueDisplay &display)
{
    QByteArray csv;
    if (!frame.isValid())
        return csv;
    // This one flag decides the whole table: all raw integers or all shown values, never a mix.
    const bool temperatures = display.isTemperature();
    // Column names carry the unit, so the file says what its numbers are;
    // "raw" whatever the interface language, as the file is for programs.
    const QByteArray unitName = temperatures ? TemperatureUnit::symbol(display.unit()).toUtf8() : QByteArrayLiteral("raw");
    csv.reserve(frame.raw.size() * 8 + ThermalFrame::Width * 12);
    for (int x = 0; x < ThermalFrame::Width; ++x) {
        if (x > 0)
            csv += ',';
        // Header cells read like "x0 (raw)", or the unit symbol in place of raw.
        csv += 'x' + QByteArray::number(x) + " (" + unitName + ')';
    }
    csv += '\n';
    // The shown values are computed once for the whole frame and indexed like raw, row by row.
    const QVector<double> values = temperatures ? display.shownFrame(frame) : QVector<double>();
    for (int y = 0; y < ThermalFrame::Height; ++y) {
        for (int x = 0; x < ThermalFrame::Width; ++x) {
            if (x > 0)
                csv += ',';
            const int i = y * ThermalFrame::Width + x;
            if (!temperatures) {
                csv += QByteArray::number(frame.raw.at(i));
                continue;
            }
            // A pixel without a value is an empty cell, never a number.
            const double value = values.at(i);
            if (!std::isfinite(value))
                continue;
            // Hundredths: the camera resolves no finer, and the unit
            // conversion leaves tails such as 37.999999999999964.
            csv += std::abs(value) < 0.005 ? QByteArrayLiteral("0.00") : QByteArray::number(value, 'f', 2);
        }
        csv += '\n';
    }
    return csv;
}

QString ReportWriter::temperatureNote(const QString &cameraType, const Calibration &calibration,
                                     TemperatureUnit::Unit unit, const QLocale &locale)
{
    // The formula text follows the given locale, so the note matches the report's number style.
    return QCoreApplication::translate("ReportWriter", "温度由您为 %1 设置的校准得出（%2），经物体参数修正，以 %3 显示；相机文件本身只有原始值。")
        .arg(cameraType, calibration.formulaText(locale), TemperatureUnit::symbol(unit));
}

QString ReportWriter::captureTimeText(qint64 captureTimeMs)
{
    // The camera counts from 1970 in UTC; the reader wants the clock on the wall.
    return ReportDocument::localTimeText(QDateTime::fromMSecsSinceEpoch(captureTimeMs, Qt::UTC));
}

QList<QPair<QString, QString>> ReportWriter::detailRows(const ThermalFrame &frame, bool withRemark,
                                                        const ValueDisplay &display)
{
    QList<QPair<QString, QString>> rows;
    // Labels are marked with QT_TRANSLATE_NOOP for extraction and translated here at run time
    // under the same context.
    const auto add = [&rows](const char *label, const QString &value) {
        rows.append({QCoreApplication::translate("ImageAnalysisK52", label), value});
    };
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "相机型号"), frame.cameraType);
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "拍摄时间"), captureTimeText(frame.captureTimeMs));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "分辨率"), frame.resolution);
    // The remark row is added only with withRemark; the voice note and QR rows are added
    // unconditionally.
    if (withRemark)
        add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "备注"), frame.remark);
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "语音备注"), RecordingDetails::voiceNoteText(frame.voiceNote));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "二维码"), RecordingDetails::qrText(frame.qrContent));
    // For raw values, the range and extremes show the frame's raw numbers with the display's unit
    // text, and the function returns here.
    if (!display.isTemperature()) {
        const QString raw = QLatin1Char(' ') + display.unitText();
        add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "原始值范围"),
            QStringLiteral("%1 – %2").arg(frame.minimum).arg(frame.maximum));
        add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "最高点"), pointText(frame.hottest, QString::number(frame.maximum) + raw));
        add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "最低点"), pointText(frame.coldest, QString::number(frame.minimum) + raw));
        return rows;
    }
    // A calibration that falls with the raw value puts the hottest object
    // temperature where the raw value is smallest.
    const bool rising = display.increasing();
    // With a falling calibration, the raw minimum at frame.coldest is the highest temperature, so
    // hot takes that position and that value.
    const QPoint hot = rising ? frame.hottest : frame.coldest, cold = rising ? frame.coldest : frame.hottest;
    const double hotRaw = rising ? frame.maximum : frame.minimum, coldRaw = rising ? frame.minimum : frame.maximum;
    // The range reads lowest temperature first, whichever way the calibration runs.
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "温度范围"),
        QStringLiteral("%1 – %2").arg(display.text(coldRaw), display.text(hotRaw)));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "最高点"), pointText(hot, display.text(hotRaw)));
    add(QT_TRANSLATE_NOOP("ImageAnalysisK52", "最低点"), pointText(cold, display.text(coldRaw)));
    return rows;
}

QString ReportWriter::rawValueNote(const QString &unitTemp, const QString &unitDistence)
{
    // Both units are named only to say they do not apply to raw values.
    return QCoreApplication::translate(
               "ImageAnalysisK52",
               "数值为相机的原始值，未经校准，不是温度（温度单位 %1、距离单位 %2 不适用）。")
        .arg(unitTemp, unitDistence);
}

QString ReportWriter::isothermRangeText(const Isotherm &iso, const ValueDisplay &display)
{
    // Building-check modes ignore low and high and use Isotherm's own text; Above shows only low,
    // Below only high, Interval both.
    switch (iso.mode) {
    case Isotherm::Condensation:
    case Isotherm::MouldRisk:
        return Isotherm::buildingCheckText(iso.mode);
    case Isotherm::Above:
        return QCoreApplication::translate("IsothermPanel", "高于") + QLatin1Char(' ') + display.text(iso.low);
    case Isotherm::Below:
        return QCoreApplication::translate("IsothermPanel", "低于") + QLatin1Char(' ') + display.text(iso.high);
    case Isotherm::Interval:
        return QCoreApplication::translate("IsothermPanel", "区间") + QLatin1Char(' ') + display.text(iso.low)
            + QStringLiteral(" – ") + display.text(iso.high);
    }
    // Reached only for a mode outside the listed ones; gives empty text.
    return QString();
}
