#ifndef VALUESPINBOX_H
#define VALUESPINBOX_H

#include "imageanalysisk52_global.h"
#include "valuedisplay.h"

#include <QDoubleSpinBox>

// A spin box for a value as the page shows it: raw, or a temperature with
// its unit and two decimals. A value counts when typing is finished, so a
// half-typed number does not redraw the picture.
class IMAGEANALYSISK52_EXPORT ValueSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit ValueSpinBox(QWidget *parent = nullptr);

    void setDisplay(const ValueDisplay &display);
};

#endif // VALUESPINBOX_H
