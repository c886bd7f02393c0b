#ifndef CALIBRATIONPANEL_H
#define CALIBRATIONPANEL_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "valuedisplay.h"

#include <QPoint>
#include <QWidget>

class QComboBox;
class ValueSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

// Gives the camera type a calibration: pixels picked on the picture with
// the temperatures the camera showed for them (two or more, fitted to the
// radiance or the linear model, each point's residual shown), or a gain
// and an offset typed directly. Refusals are shown in the panel.
class IMAGEANALYSISK52_EXPORT CalibrationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CalibrationPanel(QWidget *parent = nullptr);

    void setCameraType(const QString &type);
    void setDisplay(const ValueDisplay &display);
    // The pixel picked for point which (0, 1, ...) and its raw value.
    void setPoint(int which, const QPoint &pixel, qint32 raw);
    // Waiting for a click on the picture for point which; -1 when not.
    int pickingPoint() const { return picking; }
    void cancelPicking();

    QString message() const;

signals:
    // A click on the picture is wanted for point which; -1: no longer.
    void pickRequested(int which);
    void calibrationChanged(const Calibration &calibration);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Point
    {
        bool set = false;
        QPoint pixel;
        qint32 raw = 0;
    };

    void retranslate();
    void showState();
    void apply();
    void showMessage(const QString &text);
    void addPointRow();
    void showResiduals(const Calibration &calibration, const QVector<Calibration::Point> &used,
                       const QVector<int> &rows);

    QString cameraType;
    ValueDisplay display;
    QVector<Point> points;
    int picking = -1;

    QRadioButton *twoPointsRadio = nullptr;
    QLabel *twoPointsHint = nullptr;
    QRadioButton *gainRadio = nullptr;
    QLabel *gainRadioText = nullptr;
    QGridLayout *pointsGrid = nullptr;
    QVector<QPushButton *> pickButtons;
    QVector<QLabel *> pointLabels;
    QVector<ValueSpinBox *> temperatureSpins;
    QVector<QLabel *> residualLabels;
    // Below 1: the temperature typed is a surface's true one, not apparent.
    QVector<ValueSpinBox *> emissivitySpins;
    QPushButton *addPointButton = nullptr;
    QLabel *modelLabel = nullptr;
    QComboBox *modelBox = nullptr;
    QLabel *bandLabel = nullptr;
    ValueSpinBox *bandMinSpin = nullptr;
    ValueSpinBox *bandMaxSpin = nullptr;
    QLabel *gainLabel = nullptr;
    ValueSpinBox *gainSpin = nullptr;
    QLabel *offsetLabel = nullptr;
    ValueSpinBox *offsetSpin = nullptr;
    QPushButton *applyButton = nullptr;
    QPushButton *removeButton = nullptr;
    QLabel *currentLabel = nullptr;
    QLabel *messageLabel = nullptr;
};

#endif // CALIBRATIONPANEL_H
