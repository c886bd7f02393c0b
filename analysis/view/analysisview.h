#ifndef ANALYSISVIEW_H
#define ANALYSISVIEW_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "measurementstatistics.h"
#include "objectparameters.h"
#include "picturestate.h"
#include "statehistory.h"
#include "thermalframe.h"
#include "thermalpalette.h"
#include "valuedisplay.h"

#include <QWidget>

class CalibrationPanel;
class ColourBar;
class DifferencePanel;
class FindingEvaluator;
class FindingPanel;
class IsothermPanel;
class MeasurementTable;
class ObjectParametersPanel;
class OverlayPanel;
class ProfilePlot;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QAction;
class QPushButton;
class QTabWidget;
class QToolButton;
class ScalePanel;
class ThermalImageWidget;

// The analysis of one camera picture: the palette picture with its colour
// bar, histogram and markers; measurements placed on it with their table
// and line profile; the scale, isotherms and calibration; the value under
// the mouse, the visible photo, the details and the exports. What the user
// sets up is kept per picture and comes back when it is opened again. A
// file that cannot be analysed shows a message instead.
class IMAGEANALYSISK52_EXPORT AnalysisView : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisView(const QString &path, QWidget *parent = nullptr);

    const ThermalFrame &frame() const { return thermalFrame; }
    ThermalPalette::Kind paletteKind() const { return kind; }
    void setPaletteKind(ThermalPalette::Kind value);

    // Re-reads the unit settings and refreshes everything that shows a value.
    void reloadUnits();

    const PictureState &pictureState() const { return state; }
    // Raw statistics, one per measurement.
    const QList<MeasurementStatistics> &statistics() const { return stats; }
    // Raw values to object temperatures in the unit, tabulated for this
    // frame; numbers in the interface language's locale (the view's own).
    const ValueDisplay &valueDisplay() const { return display; }
    // Statistics as shown, one per measurement.
    const QList<MeasurementStatistics> &shownStatistics() const { return shownStats; }
    // The picture's own parameters, or the global defaults.
    ObjectParameters objectParameters() const;
    // For this picture only, or (picture false) as the defaults of every
    // picture without its own; invalid ones are refused (false).
    bool setObjectParameters(const ObjectParameters &parameters, bool picture);
    // Back to the defaults for this picture.
    void useDefaultParameters();
    // A measurement's own emissivity, reflected temperature (°C) and
    // distance (m); nullopt for the picture's.
    bool setMeasurementParameters(int index, std::optional<double> emissivity, std::optional<double> reflected,
                                  std::optional<double> distance);
    // Numbers and adds the measurement; refused ones leave the page as it is.
    Measurement::Problem addMeasurement(const Measurement &measurement);
    void removeMeasurement(int index);
    void setScale(const ColourScale &scale);
    void setIsotherms(const QList<Isotherm> &isotherms);
    void setCalibration(const Calibration &calibration);
    const Calibration &currentCalibration() const { return calibration; }
    // The finding's parts; each is one step of the undo history.
    void setDifferences(const QList<TemperatureDifference> &differences);
    void setAlarm(const MeasurementAlarm &alarm);
    void setBuilding(const BuildingCheck &building);
    void setFinding(const Finding &finding);
    // Renames a measurement everywhere; false (with a message on the page)
    // when the name cannot be used.
    bool renameMeasurement(int index, const QString &label);
    // The picture's finding evaluated as the page shows it.
    FindingEvaluator evaluator() const;

    // Every change of the picture's state since it was opened can be undone
    // (Ctrl+Z) and redone (Ctrl+Shift+Z); what is stored follows.
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    void undo();
    void redo();
    // The picture as shown (scale, isotherms, measurements, markers).
    QImage shownPicture(int scale = 2) const;

    // The exports behind the buttons, without asking for a path.
    bool exportPng(const QString &path) const;
    bool exportCsv(const QString &path) const;
    // The object temperatures in the unit as a 32-bit float TIFF (NaN where
    // no value); false without a calibration.
    bool exportTemperatureTiff(const QString &path) const;
    // A window with path beside this picture on one scale; null (after a
    // message) when path cannot be read.
    QWidget *compareWith(const QString &path);

    // The report of this picture, written into the report folder of the
    // settings with the remembered header; empty on failure (why in *error).
    QString writeReport(QString *error = nullptr) const;
    // The report of this picture into path (replaced); false with *error.
    bool writeReportTo(const QString &path, QString *error = nullptr) const;

signals:
    // Measurements, scale, isotherms or palette changed.
    void pictureChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildAnalysis();
    void buildMessage();
    void retranslate();
    void refreshAll();
    void applyParameters(const ObjectParameters &parameters, int scope);
    void reflectedFromSelection();
    void emissivityFromSelection(double trueCelsius);
    void rebuildDisplay();
    void refreshMeasurementTable();
    QImage palettePicture() const;
    bool hotIsLowRaw() const;
    QVector<QPair<QPoint, QPoint>> shownExtremes() const;
    void renderPicture();
    void refreshColourBar();
    void setUpColourBar(ColourBar &bar) const;
    void refreshIsotherms();
    void refreshProfile();
    void refreshExtremes();
    void refreshUnitNote();
    void showPixel(const QPoint &pixel);
    void clearReadout();
    void editMeasurement(int index, const Measurement &measurement, bool finished);
    void selectMeasurement(int index);
    void scaleEdited(const ColourScale &scale, bool finished);
    void lockToggled(bool locked);
    void pixelPicked(const QPoint &pixel);
    void saveState();
    // This picture's set-up onto pictures chosen in a file dialog, and the
    // undo of the last such apply.
    void applySetupTo();
    void undoApplySetup();
    void refreshFinding();
    void applyState(const PictureState &restored);
    void askForLabel(int index);
    void choosePathAndExport(bool png);
    void createReport();
    void chooseAndCompare();
    QString defaultExportPath(const QString &suffix) const;

    ThermalFrame thermalFrame;
    ThermalPalette::Kind kind = ThermalPalette::Iron;
    QString unitTemp;
    QString unitDistence;
    TemperatureUnit::Unit unit = TemperatureUnit::Celsius;
    Calibration calibration;
    QString stateKey;
    PictureState state;
    StateHistory history;
    bool stateUnusable = false;
    QList<MeasurementStatistics> stats;
    ObjectParameters defaults;
    ValueDisplay display;
    QList<MeasurementStatistics> shownStats;
    QPoint hoveredPixel{-1, -1};
    int toolBeforePick = 0;

    QLabel *message = nullptr;
    QButtonGroup *toolGroup = nullptr;
    QList<QToolButton *> toolButtons;
    QToolButton *fitButton = nullptr;
    QToolButton *oneToOneButton = nullptr;
    QLabel *zoomLabel = nullptr;
    QCheckBox *extremesBox = nullptr;
    QLabel *paletteLabel = nullptr;
    QComboBox *paletteBox = nullptr;
    QPushButton *pngButton = nullptr;
    QPushButton *csvButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *compareButton = nullptr;
    QPushButton *historyButton = nullptr;
    QToolButton *setupButton = nullptr;
    QAction *applySetupAction = nullptr;
    QAction *undoApplyAction = nullptr;
    ThermalImageWidget *image = nullptr;
    ColourBar *colourBar = nullptr;
    QTabWidget *sideTabs = nullptr;
    MeasurementTable *table = nullptr;
    ProfilePlot *profile = nullptr;
    QLabel *scaleTitle = nullptr;
    ScalePanel *scalePanel = nullptr;
    QLabel *isothermTitle = nullptr;
    QLabel *overlayTitle = nullptr;
    QLabel *parametersTitle = nullptr;
    QLabel *detailsTitle = nullptr;
    IsothermPanel *isothermPanel = nullptr;
    CalibrationPanel *calibrationPanel = nullptr;
    ObjectParametersPanel *parametersPanel = nullptr;
    OverlayPanel *overlayPanel = nullptr;
    DifferencePanel *differencePanel = nullptr;
    FindingPanel *findingPanel = nullptr;
    QLabel *photo = nullptr;
    QFormLayout *details = nullptr;
    QLabel *readout = nullptr;
    QLabel *unitNote = nullptr;
    QLabel *status = nullptr;
};

#endif // ANALYSISVIEW_H
