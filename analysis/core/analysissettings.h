#ifndef ANALYSISSETTINGS_H
#define ANALYSISSETTINGS_H

#include "imageanalysisk52_global.h"
#include "temperatureunit.h"
#include "thermalpalette.h"

#include <QString>

// The program's settings that the analysis uses, read from the program's
// settings store each time they are asked for, so a change made on the
// settings page is seen at once. The analysis keeps its own choices (the
// palette, the report's logo and folder) in groups of their own there.
class IMAGEANALYSISK52_EXPORT AnalysisSettings
{
public:
    static QString settingsFile();
    static QString unitTemp();      // "UnitTemp", default the degree Celsius sign
    static TemperatureUnit::Unit temperatureUnit(); // unitTemp() as a unit
    static QString unitDistence();  // "UnitDistence", default "m"
    static QString pdfPath();       // "PDFPath", default the album folder
    static QString pdfExcel();      // "pdfExcel", default "PDF 1"
    static QString language();      // "language", default "English"

    // The company logo printed on every report page (an image file chosen
    // on the settings page); empty for none.
    static QString reportLogo();
    static void setReportLogo(const QString &path);
    // The folder the page's last PDF report went to; the PDF folder before.
    static QString lastReportFolder();
    static void setLastReportFolder(const QString &folder);

    // The palette chosen last, kept between pictures and runs.
    static ThermalPalette::Kind palette();
    static void setPalette(ThermalPalette::Kind kind);

private:
    // A key of ProgramSettings.
    static QString value(int key);
};

#endif // ANALYSISSETTINGS_H
