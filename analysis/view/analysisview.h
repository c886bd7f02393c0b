#ifndef ANALYSISVIEW_H
#define ANALYSISVIEW_H

#include "imageanalysisk52_global.h"
#include "picturedocument.h"

#include <functional>
#include <QWidget>

class AnalysisPanels;
class PictureExporter;
class QLabel;

// The analysis of one camera picture: the palette picture with its colour
// bar, histogram and markers; measurements placed on it with their table
// and line profile; the scale, isotherms and calibration; the value under
// the mouse, the visible photo, the details and the exports. The panels
// show and edit a PictureDocument, which keeps what the user sets up per
// picture; this class only puts them together and wires them. A file that
// cannot be analysed shows a message instead.
class IMAGEANALYSISK52_EXPORT AnalysisView : public QWidget
{
    Q_OBJECT

public:
    // reuse: the panels of an earlier view (see releasePanels), which this
    // one takes; null to build them.
    explicit AnalysisView(const QString &path, QWidget *parent = nullptr, AnalysisPanels *reuse = nullptr);
    ~AnalysisView() override;

    // Hands the panels over for the next picture's view and leaves this one
    // empty; null when it has none (a message).
    AnalysisPanels *releasePanels();

    PictureDocument &document() { return *doc; }
    const PictureDocument &document() const { return *doc; }

    const ThermalFrame &frame() const { return doc->frame(); }
    ThermalPalette::Kind paletteKind() const { return doc->paletteKind(); }
    void setPaletteKind(ThermalPalette::Kind value) { doc->setPaletteKind(value); }
    // Re-reads the unit settings and refreshes everything that shows a value.
    void reloadUnits() { doc->reloadUnits(); }

    const PictureState &pictureState() const { return doc->state(); }
    const QList<MeasurementStatistics> &statistics() const { return doc->statistics(); }
    const ValueDisplay &valueDisplay() const { return doc->valueDisplay(); }
    const QList<MeasurementStatistics> &shownStatistics() const { return doc->shownStatistics(); }
    ObjectParameters objectParameters() const { return doc->objectParameters(); }
    bool setObjectParameters(const ObjectParameters &parameters, bool picture)
    {
        return doc->setObjectParameters(parameters, picture);
    }
    void useDefaultParameters() { doc->useDefaultParameters(); }
    bool setMeasurementParameters(int index, std::optional<double> emissivity, std::optional<double> reflected,
                                  std::optional<double> distance)
    {
        return doc->setMeasurementParameters(index, emissivity, reflected, distance);
    }
    // Numbers, adds and selects the measurement; refused ones leave the page
    // as it is.
    Measurement::Problem addMeasurement(const Measurement &measurement);

    // Pictures the host offers as targets of "Apply set-up to…" besides the
    // file dialog (the archive page's selection); none when unset or empty.
    void setTargetSelection(std::function<QStringList()> selection) { targetSelection = std::move(selection); }
    // The stored set-ups of files were replaced elsewhere: a page showing
    // one of them follows, or its next edit would save the old set-up over it.
    void storedSetupsChanged(const QStringList &files);
    void removeMeasurement(int index);
    void setScale(const ColourScale &scale) { doc->setScale(scale); }
    void setIsotherms(const QList<Isotherm> &isotherms) { doc->setIsotherms(isotherms); }
    void setCalibration(const Calibration &calibration) { doc->setCalibration(calibration); }
    const Calibration &currentCalibration() const { return doc->calibration(); }
    void setDifferences(const QList<TemperatureDifference> &differences) { doc->setDifferences(differences); }
    void setAlarm(const MeasurementAlarm &alarm) { doc->setAlarm(alarm); }
    void setBuilding(const BuildingCheck &building) { doc->setBuilding(building); }
    void setFinding(const Finding &finding) { doc->setFinding(finding); }
    // Renames a measurement everywhere; false (with a message on the page)
    // when the name cannot be used.
    bool renameMeasurement(int index, const QString &label);
    FindingEvaluator evaluator() const { return doc->evaluator(); }

    // Every change of the picture's state since it was opened can be undone
    // (Ctrl+Z) and redone (Ctrl+Shift+Z); what is stored follows.
    bool canUndo() const { return doc->canUndo(); }
    bool canRedo() const { return doc->canRedo(); }
    void undo() { doc->undo(); }
    void redo() { doc->redo(); }

    // The exports as the page shows the picture (markers, photo overlay).
    PictureExporter exporter() const;
    QImage shownPicture(int scale = 2) const;
    bool exportPng(const QString &path) const;
    bool exportCsv(const QString &path) const;
    bool exportTemperatureTiff(const QString &path) const;
    QString writeReport(QString *error = nullptr) const;
    bool writeReportTo(const QString &path, QString *error = nullptr) const;
    // A window with path beside this picture on one scale; null (after a
    // message) when path cannot be read.
    QWidget *compareWith(const QString &path);

signals:
    // Measurements, scale, isotherms or palette changed.
    void pictureChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildMessage();
    void wire();
    void retranslate();
    void selectMeasurement(int index);
    void scaleEdited(const ColourScale &scale, bool finished);
    void lockToggled(bool locked);
    void pickRequested(int which);
    void pixelPicked(const QPoint &pixel);
    // This picture's set-up onto pictures chosen in a file dialog, and the
    // undo of the last such apply.
    void applySetupTo();
    void undoApplySetup();
    void applyParameters(const ObjectParameters &parameters, int scope);
    void reflectedFromSelection();
    void emissivityFromSelection(double trueCelsius);
    void askForLabel(int index);
    void choosePathAndExport(bool png);
    void createReport();
    void chooseAndCompare();
    void showWritten(const QString &path, const QString &error, bool written);

    PictureDocument *doc = nullptr;
    int toolBeforePick = 0;
    std::function<QStringList()> targetSelection;

    QLabel *message = nullptr;
    AnalysisPanels *panels = nullptr;
};

#endif // ANALYSISVIEW_H
