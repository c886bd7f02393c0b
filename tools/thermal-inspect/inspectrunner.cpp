/*
 * Carries out a parsed command line and returns its exit status. Help and template return first.
 * Next, leftover files are swept from every folder this run will write to. Then exactly one mode
 * runs: set-up, reports, trend, or per-file inspection. The last two run only after
 * checkCalibrations has accepted every picture. Status 1 marks a file that failed while the rest
 * go on; status 2 comes only from the calibration check, before any output line.
 */
#include "inspectrunner.h"

#include "exportengine.h"
#include "fileinspector.h"
#include "inspectoptions.h"
#include "leftoversweep.h"
#include "templateoptions.h"
#include "thermalframe.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

int InspectRunner::run(InspectOptions &options)
{
    if (options.action == InspectOptions::Help) {
        fputs(InspectOptions::helpText().constData(), stdout);
        return 0;
    }
    if (options.action == InspectOptions::Template)
        return TemplateOptions::run(options.arguments);

    MeasureRequest &measure = options.measure;
    // What killed runs left where this one writes.
    QStringList outputFolders = options.media.outputFolders() << options.exportDir << measure.radiometry.tiffFolder();
    for (const auto &output : qAsConst(options.reportOutputs))
        outputFolders << QFileInfo(output.second).absolutePath();
    outputFolders.removeAll(QString());
    outputFolders.removeDuplicates();
    for (const QString &folder : qAsConst(outputFolders))
        LeftoverSweep::sweep(folder);

    // The set-up and report modes return before the calibration check, since neither uses the
    // typed calibration or points.
    if (options.setup.isRequested())
        return options.setup.run(options.files, out);
    if (!options.reportOutputs.isEmpty()) {
        options.reportLanguage.apply();
        return writeReports(options);
    }
    // A nonzero status here means a message was already printed, so the run stops before the trend
    // or any inspection line.
    if (const int status = checkCalibrations(options))
        return status;
    if (options.trend.isRequested())
        return options.trend.run(options.files, measure.measurements, measure.calibration, measure.unit, out);

    FileInspector inspector(out, options.exportDir, measure, &options.media);
    int status = 0;
    for (const QString &path : qAsConst(options.files)) {
        // A set-up is saved only for a file that was inspected successfully; a failed save also
        // sets status 1.
        if (!inspector.inspect(path))
            status = 1;
        else if (options.setup.saveRequested()
                 && !SetupOptions::saveSetup(path, measure.measurements, measure.radiometry.parameters()))
            status = 1;
    }
    return status;
}

int InspectRunner::checkCalibrations(const InspectOptions &options) const
{
    const MeasureRequest &measure = options.measure;
    const RadiometryOptions &radiometry = measure.radiometry;
    // The check is needed only when points are given, or when a typed calibration is used with
    // measurements.
    if (!radiometry.pointsGiven() && !(options.calibrationGiven && !measure.measurements.isEmpty()))
        return 0;
    // A typed calibration must also keep each picture's raw values within
    // what the model covers.
    for (const QString &file : options.files) {
        const ThermalFrame frame = ThermalFrame::load(file);
        RadiometryOptions::Picture picture;
        QString error;
        // Files whose frame does not hold 320 x 240 raw values are skipped here and left for the
        // inspection to report. With points, an empty Calibration is passed so that the points
        // alone decide.
        if (frame.raw.size() == ThermalFrame::Width * ThermalFrame::Height
            && !radiometry.prepare(frame, radiometry.pointsGiven() ? Calibration() : measure.calibration, &picture,
                                   &error)) {
            fprintf(stderr, "thermal-inspect: %s\n", qUtf8Printable(error));
            return 2;
        }
    }
    return 0;
}

int InspectRunner::writeReports(const InspectOptions &options) const
{
    int status = 0;
    for (const QString &file : options.files) {
        const QFileInfo info(file);
        // Unreadable files are only reported here. All files still go to the engine, which gives
        // each one a page saying so.
        if (!info.isFile() || !ThermalFrame::load(file).isValid()) {
            fprintf(stderr, "thermal-inspect: %s: %s\n", qUtf8Printable(file),
                    info.exists() ? "not a readable camera picture (its report page says so)"
                                  : "no such file (its report page says so)");
            status = 1;
        }
    }
    for (const auto &output : options.reportOutputs) {
        // Each output starts from the saved settings and sets one format only. For example,
        // "--report out/site.pdf" gives the absolute path of out as the folder, "site" as the
        // report name, and pdf alone.
        ExportOptions exportOptions = ExportOptions::fromSettings();
        exportOptions.mode = ExportOptions::OneReport;
        exportOptions.pdf = output.first == QLatin1String("--report");
        exportOptions.odt = output.first == QLatin1String("--odt");
        exportOptions.xlsx = output.first == QLatin1String("--xlsx");
        const QFileInfo target(output.second);
        exportOptions.folder = target.absolutePath();
        exportOptions.reportName = target.completeBaseName();
        ExportEngine engine(options.files, exportOptions);
        const ExportResult result = engine.run();
        // Paths are printed as the engine wrote them, which may differ from the request since an
        // existing file is not replaced.
        for (const QString &path : result.written)
            fprintf(stdout, "%s\n", qUtf8Printable(QDir::toNativeSeparators(path)));
        for (const auto &failure : result.failed) {
            fprintf(stderr, "thermal-inspect: %s: %s\n", qUtf8Printable(failure.first), qUtf8Printable(failure.second));
            status = 1;
        }
    }
    return status;
}
