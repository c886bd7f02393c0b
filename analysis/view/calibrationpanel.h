#ifndef CALIBRATIONPANEL_H
#define CALIBRATIONPANEL_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "valuedisplay.h"

#include <QPoint>
#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Gives the camera type a calibration: two pixels picked on the picture
// with the temperatures the camera showed for them, or a gain and an
// offset typed directly. Refusals are shown in the panel.
class IMAGEANALYSISK52_EXPORT CalibrationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CalibrationPanel(QWidget *parent = nullptr);

    void setCameraType(const QString &type);
    void setDisplay(const ValueDisplay &display);
    // The pixel picked for point 0 or 1 and its raw value.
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

    QString cameraType;
    ValueDisplay display;
    Point points[2];
    int picking = -1;

    QRadioButton *twoPointsRadio = nullptr;
    QLabel *twoPointsHint = nullptr;
    QRadioButton *gainRadio = nullptr;
    QLabel *gainRadioText = nullptr;
    QPushButton *pickButtons[2] = {nullptr, nullptr};
    QLabel *pointLabels[2] = {nullptr, nullptr};
    QDoubleSpinBox *temperatureSpins[2] = {nullptr, nullptr};
    QLabel *gainLabel = nullptr;
    QDoubleSpinBox *gainSpin = nullptr;
    QLabel *offsetLabel = nullptr;
    QDoubleSpinBox *offsetSpin = nullptr;
    QPushButton *applyButton = nullptr;
    QPushButton *removeButton = nullptr;
    QLabel *currentLabel = nullptr;
    QLabel *messageLabel = nullptr;
};

#endif // CALIBRATIONPANEL_H
