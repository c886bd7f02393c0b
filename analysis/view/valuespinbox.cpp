#include "valuespinbox.h"

ValueSpinBox::ValueSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setRange(-1e9, 1e9);
    setKeyboardTracking(false);
}

void ValueSpinBox::setDisplay(const ValueDisplay &display)
{
    setDecimals(display.decimals());
    // A limit without a value is set as the minimum and reads as such.
    setSpecialValueText(display.isTemperature() ? ValueDisplay::noValueText() : QString());
    setSuffix(display.isTemperature() ? QLatin1Char(' ') + display.unitText() : QString());
}
