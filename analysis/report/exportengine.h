#ifndef EXPORTENGINE_H
#define EXPORTENGINE_H

#include "imageanalysisk52_global.h"
#include "reportheader.h"
#include "temperatureunit.h"
#include "thermalpalette.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class ReportItem;
class TemplateReport;

// What a batch export writes, and where.
struct IMAGEANALYSISK52_EXPORT ExportOptions
{
    enum Mode { OneReport, PerPicture };
    Mode mode = PerPicture;
    // One report: pdf, odt and xlsx of all pictures. Per picture: pdf,
    // xlsx, png and csv of each.
    bool pdf = false;
    bool odt = false;
    bool xlsx = false;
    bool png = false;
    bool csv = false;
    QString folder;
    QString reportName; // the one report's file name without suffix
    ReportHeader header;
    TemperatureUnit::Unit unit = TemperatureUnit::Celsius;
    ThermalPalette::Kind palette = ThermalPalette::Iron;
    QString templateName = QStringLiteral("PDF 1"); // a preset, or a user's template file name
    QString logoPath; // the company logo on every page; empty for none

    // Unit, palette, template, report folder and header from the settings.
    static ExportOptions fromSettings();
    bool anyFormat() const;
};

struct IMAGEANALYSISK52_EXPORT ExportResult
{
    QStringList written;                      // final paths
    QList<QPair<QString, QString>> failed;    // what, why
    bool cancelled = false;

    // One text for the user: what was written and what failed, with why.
    QString summary(const QString &folder) const;
    // The same in two parts for a box that scrolls: one line of counts,
    // then one line per file (failures first, with why).
    QString headline(const QString &folder) const;
    QStringList details() const;
};

// Writes reports and exports of many pictures: the engine behind the
// archive page's batch export and the command line's --report, --odt and
// --xlsx. run() blocks and is meant for a worker thread (it uses no
// widget); cancel() may be called from any thread. Every file is written
// under a temporary name in the target folder and renamed when complete,
// so a cancel, a failure or a full disk leaves no partial file; an
// existing file is never replaced (name_1, name_2, ... instead).
class IMAGEANALYSISK52_EXPORT ExportEngine : public QObject
{
    Q_OBJECT

public:
    ExportEngine(const QStringList &paths, const ExportOptions &options, QObject *parent = nullptr);

    ExportResult run();
    void cancel() { cancelled = true; }
    bool isCancelled() const { return cancelled; }

    // Why files cannot be written into folder (created when missing); empty
    // when they can.
    static QString folderProblem(const QString &folder);
    // folder/base.suffix, else base_1.suffix, base_2.suffix, ... that does
    // not exist yet.
    static QString freePath(const QString &folder, const QString &base, const QString &suffix);

    // The report of one picture into options.folder, named after the
    // picture (name.pdf, name_1.pdf, ...): the analysis page's report.
    // With a user's template chosen, the filled document in the template's
    // format (name.odt or name.docx). Returns the path written, or empty
    // with *error set.
    static QString writePictureReport(const ReportItem &item, const ExportOptions &options, QString *error);
    // The same report into path, replacing it (the user chose it); false
    // with *error set on failure. With a user's template chosen, path in
    // .pdf is made from the filled document, which is written beside it
    // (never replacing a file) and stays when LibreOffice is missing;
    // any other path gets the document itself.
    static bool writePictureReportTo(const ReportItem &item, const ExportOptions &options, const QString &path,
                                     QString *error);
    // A loaded template filled with count pictures, the options' header
    // and logo, in the settings' language; false with the reason.
    static bool fillTemplate(TemplateReport *report, const ExportOptions &options, int count,
                             const std::function<ReportItem(int)> &loadItem, QString *error);

signals:
    // done of total steps; current is the picture or file in hand.
    void progress(int done, int total, const QString &current);

private:
    void runReport(ExportResult &result);
    void runTemplateReport(TemplateReport &report, const QString &base, ExportResult &result);
    void runPerPicture(ExportResult &result);
    void step(const QString &current);

    QStringList paths;
    ExportOptions options;
    std::atomic_bool cancelled{false};
    int done = 0;
    int total = 0;
};

#endif // EXPORTENGINE_H
