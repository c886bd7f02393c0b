/*
 * Builds the per-picture data the exports use and answers their questions about it. load reads
 * everything from the file and the settings, while fromAnalysis takes what the analysis page
 * already holds. Both compute raw statistics for each measurement and read the visible photo's
 * stored bytes. The other methods derive from these fields: problemText for unreadable files,
 * shownStatistics and evaluator through a ValueDisplay of calibration, parameters and unit,
 * shownPicture through PictureRenderer, and photoBytes from the stored or decoded photo.
 */
#include "reportitem.h"

#include "camerafilereader.h"
#include "picturerenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>

ReportItem ReportItem::load(const QString &path, TemperatureUnit::Unit unit, ThermalPalette::Kind kind)
{
    ReportItem item;
    item.path = path;
    item.unit = unit;
    item.kind = kind;
    item.frame = ThermalFrame::load(path);
    // An unreadable frame returns early with only path, unit and kind set. Calibration, state and
    // stats stay default, and problemText explains the file.
    if (!item.frame.isValid())
        return item;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            item.photoJpeg = CameraFileReader::readVisiblePhotoBytes(file);
    }
    item.calibration = Calibration::load(item.frame.cameraType);
    item.overlay = PhotoOverlay::fromSettings(item.frame.cameraType);
    // A stored set-up that cannot be read gives the bare picture, as on the page.
    const QString key = PictureState::keyForFile(path);
    // An empty key skips loading, so the state keeps no measurements and stats stays empty.
    if (!key.isEmpty())
        item.state.load(key, QSize(ThermalFrame::Width, ThermalFrame::Height));
    // Taken after the state load, so it holds the picture's stored parameters when there are any.
    item.parameters = item.state.objectParameters();
    for (const Measurement &m : item.state.measurements)
        item.stats << MeasurementStatistics::compute(item.frame, m);
    return item;
}

ReportItem ReportItem::fromAnalysis(const ThermalFrame &frame, const PictureState &state,
                                    const Calibration &calibration, TemperatureUnit::Unit unit,
                                    ThermalPalette::Kind kind)
{
    ReportItem item;
    item.path = frame.path;
    item.frame = frame;
    item.state = state;
    item.calibration = calibration;
    item.unit = unit;
    item.kind = kind;
    item.parameters = state.objectParameters();
    item.overlay = PhotoOverlay::fromSettings(frame.cameraType);
    for (const Measurement &m : state.measurements)
        item.stats << MeasurementStatistics::compute(frame, m);
    // A file that fails to open leaves photoJpeg empty, and photoBytes then encodes frame.photo
    // instead.
    QFile file(frame.path);
    if (file.open(QIODevice::ReadOnly))
        item.photoJpeg = CameraFileReader::readVisiblePhotoBytes(file);
    return item;
}

QString ReportItem::problemText() const
{
    if (isReadable())
        return QString();
    const QString name = QDir::toNativeSeparators(path);
    if (frame.status == ThermalFrame::AllZero)
        return QCoreApplication::translate("ImageAnalysisK52", "此照片的红外数据全为零，无法分析。\n%1").arg(name);
    return QCoreApplication::translate("ImageAnalysisK52", "无法读取此文件，或它不是热像仪拍摄的照片。\n%1").arg(name);
}

MeasurementStatistics ReportItem::shownStatistics(int index) const
{
    // An index outside the measurements gives default statistics instead of failing.
    if (index < 0 || index >= state.measurements.size())
        return MeasurementStatistics();
    return ValueDisplay(calibration, parameters, unit).statistics(frame, state.measurements.at(index));
}

FindingEvaluator ReportItem::evaluator() const
{
    const ValueDisplay shown = display();
    // display() adds the item's locale and frame, which the ValueDisplay in shownStatistics lacks.
    return FindingEvaluator(shown, state, FindingEvaluator::shownStatistics(shown, frame, state.measurements),
                            SeverityScheme::load());
}

QImage ReportItem::shownPicture(int scale) const
{
    return PictureRenderer::shownPicture(frame, state, calibration, unit, kind, scale, true, stats, overlay);
}

QByteArray ReportItem::photoBytes() const
{
    // Stored bytes that decode are used as they are: no second compression.
    if (!photoJpeg.isEmpty() && !frame.photo.isNull())
        return photoJpeg;
    // Without a decoded photo the result is empty even when photoJpeg holds bytes.
    if (frame.photo.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // A failed write returns empty bytes, never what the buffer holds.
    writer.setQuality(90);
    return writer.write(frame.photo) ? bytes : QByteArray();
}

QString ReportItem::kindText(Measurement::Kind kind)
{
    switch (kind) {
    case Measurement::Spot:
        return QCoreApplication::translate("AnalysisView", "点");
    case Measurement::Box:
        return QCoreApplication::translate("AnalysisView", "矩形");
    case Measurement::Ellipse:
        return QCoreApplication::translate("AnalysisView", "椭圆");
    case Measurement::Line:
        return QCoreApplication::translate("AnalysisView", "线");
    case Measurement::Polygon:
        return QCoreApplication::translate("AnalysisView", "多边形");
    }
    // Reached only for a kind outside the listed ones; gives an empty word.
    return QString();
}
