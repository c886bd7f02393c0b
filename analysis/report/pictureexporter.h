#ifndef PICTUREEXPORTER_H
#define PICTUREEXPORTER_H

#include "imageanalysisk52_global.h"
#include "exportengine.h"
#include "photooverlay.h"

#include <QImage>
#include <QString>

class PictureDocument;

// What leaves the analysis page for one picture: the picture as shown
// (PNG), the values (CSV, float TIFF) and its report, all from the
// document and written whole or not at all.
class IMAGEANALYSISK52_EXPORT PictureExporter
{
public:
    explicit PictureExporter(const PictureDocument &document);

    // How the page shows the picture beyond its state.
    void setAreaExtremes(bool shown) { areaExtremes = shown; }
    void setOverlay(const PhotoOverlay &value) { overlay = value; }

    // The picture as shown (scale, isotherms, measurements, markers).
    QImage shownPicture(int scale = 2) const;
    bool writePng(const QString &path) const;
    bool writeCsv(const QString &path) const;
    // The object temperatures in the unit as a 32-bit float TIFF (NaN where
    // no value); false without a calibration.
    bool writeTemperatureTiff(const QString &path) const;

    // The settings' report options with the picture's unit and palette.
    ExportOptions options() const;
    // The report into the report folder of the settings with the remembered
    // header; empty on failure (why in *error).
    QString writeReport(QString *error = nullptr) const;
    // The report into path (replaced); false with *error.
    bool writeReportTo(const QString &path, QString *error = nullptr) const;
    // path in the report folder of the settings, named after the picture.
    QString defaultPath(const QString &suffix) const;

private:
    const PictureDocument &document;
    bool areaExtremes = true;
    PhotoOverlay overlay;
};

#endif // PICTUREEXPORTER_H
