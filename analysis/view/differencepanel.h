/*
 * Declares the difference and alarm panel: setState feeds it the picture and its evaluation,
 * edited() and editedAlarm() read the controls, and the two signals carry a proposed list or alarm
 * out without changing the panel's own state.
 */
#ifndef DIFFERENCEPANEL_H
#define DIFFERENCEPANEL_H

#include "imageanalysisk52_global.h"
#include "findingevaluator.h"
#include "measurementalarm.h"
#include "picturestate.h"
#include "temperaturedifference.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class ValueSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The differences of the picture with their values and classes, the
// controls that add one, and the alarm limits of a measurement.
class IMAGEANALYSISK52_EXPORT DifferencePanel : public QWidget
{
    Q_OBJECT

public:
    // fillTable uses ValueColumn and ClassColumn by these values, so the order must match the
    // table's columns.
    enum Column { ExpressionColumn, ValueColumn, ClassColumn, ActionColumn };

    explicit DifferencePanel(QWidget *parent = nullptr);

    // Shows state's differences and alarms as evaluated.
    void setState(const PictureState &state, const FindingEvaluator &evaluator);
    QTableWidget *differenceTable() const { return table; }

    // What the controls describe.
    TemperatureDifference edited() const;
    MeasurementAlarm editedAlarm() const;

signals:
    // Carries the whole proposed list: the current differences with one added, or without the
    // selected one.
    void differencesChanged(const QList<TemperatureDifference> &differences);
    void alarmChanged(const MeasurementAlarm &alarm);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillTable();
    void fillChoices();
    void referenceChosen();
    void loadAlarm();
    double toCelsius(double shown) const;
    double fromCelsius(double celsius) const;

    // A copy of the last picture given; add and remove build on its differences.
    PictureState state;
    // One evaluated result per entry of state.differences, in the same order.
    QList<FindingEvaluator::DifferenceResult> results;
    SeverityScheme scheme;
    ValueDisplay display;

    QLabel *title = nullptr;
    QTableWidget *table = nullptr;
    QComboBox *leftBox = nullptr;
    QComboBox *leftStat = nullptr;
    QLabel *minusLabel = nullptr;
    QComboBox *referenceBox = nullptr;
    QComboBox *rightStat = nullptr;
    ValueSpinBox *typedSpin = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;

    QLabel *alarmTitle = nullptr;
    QComboBox *alarmBox = nullptr;
    QCheckBox *upperCheck = nullptr;
    ValueSpinBox *upperSpin = nullptr;
    QCheckBox *lowerCheck = nullptr;
    ValueSpinBox *lowerSpin = nullptr;
    QPushButton *alarmButton = nullptr;
};

#endif // DIFFERENCEPANEL_H
