/*
 * Turns one PictureDocument into files: the shown picture as PNG, the values as CSV, the displayed
 * temperatures as a float TIFF, and a report through ExportEngine. Every method reads the document
 * at call time through the held reference, so the document must outlive the exporter. The overlay
 * and area-extremes settings held by the exporter only reach shownPicture and writePng. An invalid
 * document makes every writer except writePng return false or an empty path.
 */
#include "pictureexporter.h"

#include "analysissettings.h"
#include "atomicfilewriter.h"
#include "picturedocument.h"
#include "picturerenderer.h"
#include "reportitem.h"
#include "reportwriter.h"
#include "temperaturetiff.h"

#include <QDir>
#include <QFileInfo>

PictureExporter::PictureExporter(const PictureDocument &picture)
    : document(picture)
{
}

QImage PictureExporter::shownPicture(int scale) const
{
    return PictureRenderer::shownPicture(document.frame(), document.state(), document.calibration(), document.unit(),
                                         document.paletteKind(), scale, areaExtremes, document.statistics(), overlay);
}

bool PictureExporter::writePng(const QString &path) const
{
    // Default scale 2; a null image stops here, before any file is touched.
    const QImage picture = shownPicture();
    if (picture.isNull())
        return false;
    return AtomicFileWriter::writeImage(path, picture, "PNG");
}

bool PictureExporter::writeCsv(const QString &path) const
{
    if (!document.isValid())
        return false;
    const QByteArray csv = ReportWriter::csvText(document.frame(), document.valueDisplay());
    return AtomicFileWriter::writeFile(path, csv);
}

bool PictureExporter::writeTemperatureTiff(const QString &path) const
{
    const ValueDisplay &display = document.valueDisplay();
    if (!document.isValid() || !display.isTemperature())
        return false;
    // The frame in the form ValueDisplay shows it, written with the fixed sensor width and height.
    return TemperatureTiff::write(path, display.shownFrame(document.frame()), ThermalFrame::Width,
                                  ThermalFrame::Height);
}

ExportOptions PictureExporter::options() const
{
    ExportOptions options = ExportOptions::fromSettings();
    options.unit = document.unit();
    options.palette = document.paletteKind();
    return options;
}

QString PictureExporter::writeReport(QString *error) const
{
    // A picture that could not be read has nothing to report.
    if (!document.isValid())
        return QString();
    // Filled locally, so callers may pass a null error pointer and still get the path.
    QString why;
    const QString path = ExportEngine::writePictureReport(
        ReportItem::fromAnalysis(document.frame(), document.state(), document.calibration(), document.unit(),
                                 document.paletteKind()),
        options(), &why);
    if (error)
        *error = why;
    return path;
}

bool PictureExporter::writeReportTo(const QString &path, QString *error) const
{
    if (!document.isValid())
        return false;
    QString why;
    const bool written = ExportEngine::writePictureReportTo(
        ReportItem::fromAnalysis(document.frame(), document.state(), document.calibration(), document.unit(),
                                 document.paletteKind()),
        options(), path, &why);
    if (error)
        *error = why;
    return written;
}

QString PictureExporter::defaultPath(const QString &suffix) const
{
    // completeBaseName drops only the last suffix: a picture at dir/b.x.jpg with suffix ".pdf"
    // gives <pdfPath>/b.x.pdf.
    return QDir(AnalysisSettings::pdfPath()).filePath(QFileInfo(document.frame().path).completeBaseName() + suffix);
}
