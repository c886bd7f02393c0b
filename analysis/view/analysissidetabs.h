#ifndef ANALYSISSIDETABS_H
#define ANALYSISSIDETABS_H

#include "valuedisplay.h"

#include <QTabWidget>

class CalibrationPanel;
class DifferencePanel;
class FindingPanel;
class IsothermPanel;
class MeasurementTable;
class ObjectParametersPanel;
class OverlayPanel;
class ProfilePlot;
class QFormLayout;
class QLabel;
class QVBoxLayout;
class ScalePanel;
class VoiceNoteControl;
class ThermalFrame;

// The four pages beside the picture, related panels one below the other so
// the titles fit above a 440 px panel in every language and the picture
// keeps most of the room: measurements, scale and isotherms, calibration,
// and the finding with the picture's details.
class AnalysisSideTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit AnalysisSideTabs(QWidget *parent = nullptr);

    // Another picture: its camera type, photo, details and voice note.
    void showFrame(const ThermalFrame &frame);
    void retranslate(const ThermalFrame &frame);
    // The details with the extremes as the display shows them (object
    // temperatures with a calibration).
    void showDetails(const ThermalFrame &frame, const ValueDisplay &display);

    MeasurementTable *table = nullptr;
    ProfilePlot *profile = nullptr;
    DifferencePanel *differencePanel = nullptr;
    ScalePanel *scalePanel = nullptr;
    IsothermPanel *isothermPanel = nullptr;
    OverlayPanel *overlayPanel = nullptr;
    CalibrationPanel *calibrationPanel = nullptr;
    ObjectParametersPanel *parametersPanel = nullptr;
    FindingPanel *findingPanel = nullptr;

private:
    QLabel *scaleTitle = nullptr;
    QLabel *isothermTitle = nullptr;
    QLabel *overlayTitle = nullptr;
    QLabel *parametersTitle = nullptr;
    QLabel *detailsTitle = nullptr;
    QLabel *photo = nullptr;
    QFormLayout *details = nullptr;
    QVBoxLayout *detailsLayout = nullptr;
    VoiceNoteControl *voiceNote = nullptr;
    ValueDisplay detailsDisplay;
};

#endif // ANALYSISSIDETABS_H
