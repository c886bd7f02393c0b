#ifndef OBJECTPARAMETERSPANEL_H
#define OBJECTPARAMETERSPANEL_H

#include "imageanalysisk52_global.h"
#include "objectparameters.h"
#include "valuedisplay.h"

#include <QWidget>

class QComboBox;
class ValueSpinBox;
class QFormLayout;
class QLabel;
class QPushButton;

// The object parameters as fields (temperatures in the settings' unit, the
// distance in its distance unit), where they apply (this picture, every
// picture, the selected measurement) and the two helpers. The page does
// the work; the panel only asks.
class IMAGEANALYSISK52_EXPORT ObjectParametersPanel : public QWidget
{
    Q_OBJECT

public:
    enum Scope { ThisPicture, AllPictures, SelectedMeasurement };

    explicit ObjectParametersPanel(QWidget *parent = nullptr);

    // The unit of the fields and the parameters they show.
    void setDisplay(const ValueDisplay &display, const QString &distanceUnit);
    void setParameters(const ObjectParameters &parameters);
    // What the fields hold, in degrees Celsius and metres.
    ObjectParameters parameters() const;
    Scope scope() const;
    void setScope(Scope scope);
    // The helpers' true temperature, in the unit.
    void setTrueTemperature(double value);
    void showMessage(const QString &text);
    QString message() const;

signals:
    void applyRequested(const ObjectParameters &parameters, ObjectParametersPanel::Scope scope);
    void useDefaultsRequested();
    void reflectedRequested();
    void emissivityRequested(double trueCelsius);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    TemperatureUnit::Unit unit = TemperatureUnit::Celsius;
    QString distanceUnit = QStringLiteral("m");
    QFormLayout *form = nullptr;
    ValueSpinBox *emissivitySpin = nullptr;
    ValueSpinBox *reflectedSpin = nullptr;
    ValueSpinBox *distanceSpin = nullptr;
    ValueSpinBox *atmosphereSpin = nullptr;
    ValueSpinBox *humiditySpin = nullptr;
    ValueSpinBox *windowSpin = nullptr;
    ValueSpinBox *windowTemperatureSpin = nullptr;
    QComboBox *scopeBox = nullptr;
    QPushButton *applyButton = nullptr;
    QPushButton *defaultsButton = nullptr;
    QLabel *helpersTitle = nullptr;
    QLabel *reflectedHint = nullptr;
    QPushButton *reflectedButton = nullptr;
    QLabel *emissivityHint = nullptr;
    QLabel *trueLabel = nullptr;
    ValueSpinBox *trueSpin = nullptr;
    QPushButton *emissivityButton = nullptr;
    QLabel *messageLabel = nullptr;
};

#endif // OBJECTPARAMETERSPANEL_H
