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
    setSuffix(display.isTemperature() ? QLatin1Char(' ') + display.unitText() : QString());
}
