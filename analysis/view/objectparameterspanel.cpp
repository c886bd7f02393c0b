/*
 * Lays out the object-parameter fields, a scope choice, the apply and defaults buttons and two
 * helper sections, and turns clicks into signals for the page to act on. setParameters converts
 * Celsius and metres into the field values, and parameters() converts them back, both using the
 * unit and distance unit stored by setDisplay. setDisplay stores both units before it refreshes
 * the texts and ranges and reloads the display's parameters, so the fields always show values in
 * the new unit. retranslate sets every text as well as the temperature ranges that depend on the
 * unit, so it runs at construction, on each setDisplay and on every language change.
 */
#include "objectparameterspanel.h"

#include "bandradiance.h"
#include "valuespinbox.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a spin box with its range, decimals and an object name that identifies the field.
ValueSpinBox *spin(QWidget *parent, const char *name, double low, double high, int decimals)
{
    auto *box = new ValueSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setDecimals(decimals);
    return box;
}

} // namespace

ObjectParametersPanel::ObjectParametersPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The form's row order must match the order of the label list in retranslate, which finds each
    // label by its row.
    form = new QFormLayout;
    // The fields refuse what the parameters cannot be: 0 emissivity and 0
    // transmission, and temperatures the model does not cover (set with
    // the unit).
    emissivitySpin = spin(this, "parameterEmissivity", 0.01, 1, 3);
    emissivitySpin->setSingleStep(0.01);
    // The -273..5000 bounds hold only until retranslate replaces them with the model's temperature
    // range in the current unit.
    reflectedSpin = spin(this, "parameterReflected", -273, 5000, 2);
    // The distance is bounded in whichever distance unit is shown, metres or feet.
    distanceSpin = spin(this, "parameterDistance", 0, 100000, 2);
    atmosphereSpin = spin(this, "parameterAtmosphere", -273, 5000, 2);
    humiditySpin = spin(this, "parameterHumidity", 0, 100, 1);
    humiditySpin->setSuffix(QStringLiteral(" %"));
    windowSpin = spin(this, "parameterWindow", 0.01, 1, 3);
    windowSpin->setSingleStep(0.01);
    windowTemperatureSpin = spin(this, "parameterWindowTemperature", -273, 5000, 2);
    // Labels of their own: addRow() with an empty text makes none, and the
    // texts come in retranslate().
    for (ValueSpinBox *box : {emissivitySpin, reflectedSpin, distanceSpin, atmosphereSpin, humiditySpin,
                              windowSpin, windowTemperatureSpin}) {
        // The labels start empty; each is the buddy of its field, so its shortcut moves focus to
        // that field.
        auto *label = new QLabel(this);
        label->setBuddy(box);
        form->addRow(label, box);
    }
    layout->addLayout(form);

    scopeBox = new QComboBox(this);
    scopeBox->setObjectName(QStringLiteral("parameterScope"));
    // The translated choices are long; the side tabs are at most 440 wide.
    scopeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    scopeBox->setMinimumContentsLength(16);
    // Each choice carries its Scope as item data, so scope() and setScope go by value, but
    // retranslate sets the texts by position and relies on this order.
    scopeBox->addItem(QString(), int(ThisPicture));
    scopeBox->addItem(QString(), int(AllPictures));
    scopeBox->addItem(QString(), int(SelectedMeasurement));
    layout->addWidget(scopeBox);
    auto *buttons = new QHBoxLayout;
    applyButton = new QPushButton(this);
    applyButton->setObjectName(QStringLiteral("parameterApply"));
    defaultsButton = new QPushButton(this);
    defaultsButton->setObjectName(QStringLiteral("parameterUseDefaults"));
    buttons->addStretch(1);
    buttons->addWidget(applyButton);
    buttons->addWidget(defaultsButton);
    layout->addLayout(buttons);

    helpersTitle = new QLabel(this);
    helpersTitle->setObjectName(QStringLiteral("sectionTitle"));
    layout->addSpacing(12);
    layout->addWidget(helpersTitle);
    // What each helper does in a label that wraps; the buttons stay short,
    // since a button's text does not wrap and the side tabs are narrow.
    reflectedHint = new QLabel(this);
    reflectedHint->setWordWrap(true);
    reflectedButton = new QPushButton(this);
    reflectedButton->setObjectName(QStringLiteral("parameterReflectedFromArea"));
    layout->addWidget(reflectedHint);
    layout->addWidget(reflectedButton);
    emissivityHint = new QLabel(this);
    emissivityHint->setWordWrap(true);
    layout->addWidget(emissivityHint);
    auto *trueRow = new QHBoxLayout;
    trueLabel = new QLabel(this);
    trueSpin = spin(this, "parameterTrueTemperature", -273, 5000, 2);
    emissivityButton = new QPushButton(this);
    emissivityButton->setObjectName(QStringLiteral("parameterEmissivityFromReference"));
    trueLabel->setBuddy(trueSpin);
    trueRow->addWidget(trueLabel);
    trueRow->addWidget(trueSpin, 1);
    layout->addLayout(trueRow);
    layout->addWidget(emissivityButton);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("parameterMessage"));
    messageLabel->setWordWrap(true);
    layout->addWidget(messageLabel);
    layout->addStretch(1);

    // Apply sends what the fields hold, converted to Celsius and metres, together with the chosen
    // scope.
    connect(applyButton, &QPushButton::clicked, this, [this] { emit applyRequested(parameters(), scope()); });
    connect(defaultsButton, &QPushButton::clicked, this, &ObjectParametersPanel::useDefaultsRequested);
    connect(reflectedButton, &QPushButton::clicked, this, &ObjectParametersPanel::reflectedRequested);
    connect(emissivityButton, &QPushButton::clicked, this, [this] {
        // The true temperature is entered in the current unit and sent in Celsius.
        emit emissivityRequested(TemperatureUnit::toCelsius(trueSpin->value(), unit));
    });
    // At this point the unit is Celsius and the distance unit is metres, so the default parameters
    // show unconverted.
    setParameters(ObjectParameters());
    retranslate();
}

void ObjectParametersPanel::retranslate()
{
    const QStringList labels = {tr("发射率"), tr("反射温度"), tr("距离"), tr("大气温度"), tr("相对湿度"),
                                tr("窗口透过率"), tr("窗口温度")};
    for (int row = 0; row < labels.size(); ++row) {
        // A row without a label item is skipped rather than dereferenced.
        if (auto *label = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)
                                                     ? form->itemAt(row, QFormLayout::LabelRole)->widget()
                                                     : nullptr))
            label->setText(labels.at(row));
    }
    // Only the temperature fields follow the unit; their bounds come from the model's kelvin
    // limits, converted into the unit.
    for (ValueSpinBox *box : {reflectedSpin, atmosphereSpin, windowTemperatureSpin, trueSpin})
        box->setTemperatureRange(unit, BandRadiance::MinKelvin, BandRadiance::MaxKelvin);
    distanceSpin->setSuffix(QLatin1Char(' ') + distanceUnit);
    // Item texts are set by index, in the order the scopes were added in the constructor.
    scopeBox->setItemText(0, tr("用于此照片"));
    scopeBox->setItemText(1, tr("作为所有照片的默认值"));
    scopeBox->setItemText(2, tr("用于所选测量（发射率、反射温度、距离）"));
    applyButton->setText(tr("应用"));
    defaultsButton->setText(tr("此照片使用默认值"));
    helpersTitle->setText(tr("辅助"));
    reflectedHint->setText(tr("由所选区域（褶皱铝箔）得出反射温度"));
    reflectedButton->setText(tr("求反射温度"));
    emissivityHint->setText(tr("由所选测量的真实温度得出发射率"));
    trueLabel->setText(tr("真实温度"));
    emissivityButton->setText(tr("求发射率"));
}

void ObjectParametersPanel::setDisplay(const ValueDisplay &display, const QString &distance)
{
    unit = display.unit();
    // Any distance unit other than "ft" is shown in metres.
    distanceUnit = distance == QLatin1String("ft") ? QStringLiteral("ft") : QStringLiteral("m");
    // Every field and button is disabled when the display does not show temperatures.
    setEnabled(display.isTemperature());
    retranslate();
    // The parameters are loaded after the unit is stored, so they are converted into the new unit.
    setParameters(display.parameters());
}

void ObjectParametersPanel::setParameters(const ObjectParameters &p)
{
    emissivitySpin->setValue(p.emissivity);
    reflectedSpin->setValue(TemperatureUnit::fromCelsius(p.reflected, unit));
    distanceSpin->setValue(ObjectParameters::distanceIn(p.distance, distanceUnit));
    atmosphereSpin->setValue(TemperatureUnit::fromCelsius(p.atmosphere, unit));
    humiditySpin->setValue(p.humidity);
    windowSpin->setValue(p.windowTransmission);
    windowTemperatureSpin->setValue(TemperatureUnit::fromCelsius(p.windowTemperature, unit));
}

ObjectParameters ObjectParametersPanel::parameters() const
{
    ObjectParameters p;
    p.emissivity = emissivitySpin->value();
    // Each conversion is the inverse of the one in setParameters, so a value read back can differ
    // only by the field's rounding.
    p.reflected = TemperatureUnit::toCelsius(reflectedSpin->value(), unit);
    p.distance = ObjectParameters::metresFrom(distanceSpin->value(), distanceUnit);
    p.atmosphere = TemperatureUnit::toCelsius(atmosphereSpin->value(), unit);
    p.humidity = humiditySpin->value();
    p.windowTransmission = windowSpin->value();
    p.windowTemperature = TemperatureUnit::toCelsius(windowTemperatureSpin->value(), unit);
    return p;
}

ObjectParametersPanel::Scope ObjectParametersPanel::scope() const
{
    // The scope comes from the item data, not from the item's position.
    return Scope(scopeBox->currentData().toInt());
}

void ObjectParametersPanel::setScope(Scope value)
{
    scopeBox->setCurrentIndex(scopeBox->findData(int(value)));
}

void ObjectParametersPanel::setTrueTemperature(double value)
{
    // The value is taken as already in the current unit and is not converted, unlike the fields in
    // setParameters.
    trueSpin->setValue(value);
}

void ObjectParametersPanel::showMessage(const QString &text)
{
    messageLabel->setText(text);
}

QString ObjectParametersPanel::message() const
{
    return messageLabel->text();
}

void ObjectParametersPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The texts change with the language, and the temperature ranges are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
