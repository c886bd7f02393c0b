/*
 * Declares the finding panel: setState loads a picture's finding, building conditions and
 * evaluated figures, finding() and building() read what the controls hold, and the signals carry a
 * changed Finding or BuildingCheck out, leaving the stored state as it was until the next
 * setState.
 */
#ifndef FINDINGPANEL_H
#define FINDINGPANEL_H

#include "imageanalysisk52_global.h"
#include "buildingcheck.h"
#include "finding.h"
#include "findingevaluator.h"
#include "picturestate.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class ValueSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

// The finding of the picture as the inspector types it (location, notes,
// probable cause, recommendation, severity, load) and the building
// conditions with the dew point and each measurement's f_Rsi.
class IMAGEANALYSISK52_EXPORT FindingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit FindingPanel(QWidget *parent = nullptr);

    void setState(const PictureState &state, const FindingEvaluator &evaluator);
    // What the fields hold now.
    Finding finding() const;
    BuildingCheck building() const;

signals:
    void findingChanged(const Finding &finding);
    void buildingChanged(const BuildingCheck &building);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void textEdited();
    void buildingEdited();
    void showChecks();
    double toCelsius(double shown) const;
    double fromCelsius(double celsius) const;

    PictureState state;
    ValueDisplay display;
    // The class the evaluator picks on its own, named in the severity box's automatic entry.
    SeverityScheme::Class worst = SeverityScheme::None;
    // f_Rsi per measurement, indexed like state.measurements; entries may be non-finite.
    QList<double> fRsi;
    double dewPoint = 0;
    // True while setState fills the controls, and the edit handlers then return at once.
    bool filling = false;

    QFormLayout *form = nullptr;
    QList<QLabel *> formLabels;
    QList<QLabel *> buildingLabels;
    QLineEdit *locationEdit = nullptr;
    QPlainTextEdit *notesEdit = nullptr;
    QLineEdit *causeEdit = nullptr;
    QLineEdit *recommendationEdit = nullptr;
    QComboBox *severityBox = nullptr;
    QCheckBox *loadCheck = nullptr;
    ValueSpinBox *loadSpin = nullptr;
    // Single-shot; it is running while typed notes are still unsent.
    QTimer *notesTimer = nullptr;

    QGroupBox *buildingBox = nullptr;
    QFormLayout *buildingForm = nullptr;
    ValueSpinBox *insideSpin = nullptr;
    ValueSpinBox *outsideSpin = nullptr;
    ValueSpinBox *humiditySpin = nullptr;
    ValueSpinBox *limitSpin = nullptr;
    QLabel *checks = nullptr;
};

#endif // FINDINGPANEL_H
