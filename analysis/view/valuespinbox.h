#ifndef VALUESPINBOX_H
#define VALUESPINBOX_H

#include "imageanalysisk52_global.h"
#include "temperatureunit.h"
#include "valuedisplay.h"

#include <QDoubleSpinBox>

// The one field for a typed number, on the analysis page, its dialogs and
// the settings page. It shows the interface language's decimal separator
// and reads both '.' and ',' as the decimal separator, never as a group
// separator. A value out of range, or text that is no number, is refused
// when the field is left or Enter is pressed: the field keeps its last
// value and says why in its tool tip, instead of taking a clamped or cut
// number. The wheel turns it only while it has the focus, so a turn over a
// panel scrolls the panel. A value counts when typing is finished, so a
// half-typed number does not redraw the picture.
class IMAGEANALYSISK52_EXPORT ValueSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit ValueSpinBox(QWidget *parent = nullptr);

    // A value as the page shows it: raw (whatever a frame's raw values can
    // be), or a temperature with its unit and two decimals, above absolute
    // zero and within what the model covers.
    void setDisplay(const ValueDisplay &display);
    // A temperature in a unit between two limits in kelvin; the unit is the
    // suffix.
    void setTemperatureRange(TemperatureUnit::Unit unit, double lowKelvin, double highKelvin);
    // The allowed values as the refusal states them, e.g. "0 < ε ≤ 1";
    // without one it is written from the range and the unit.
    void setRangeText(const QString &text);
    QString rangeText() const;
    // Why the last text typed was refused; empty once a value was taken.
    QString refusal() const { return m_refusal; }
    // The value a text stands for, both separators taken as the decimal
    // one; false for anything else (groups, letters, two separators).
    static bool parse(const QString &text, const QLocale &locale, double *value);

signals:
    void refused(const QString &reason);

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;
    void fixup(QString &input) const override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString numberPart(const QString &text) const;
    // The reason the shown text cannot be taken; empty when it can.
    QString checkTyped() const;
    void refuse(const QString &reason);
    void clearRefusal();

    QString m_rangeText;
    QString m_refusal;
    QString m_ownToolTip;
    bool m_settingToolTip = false;
};

#endif // VALUESPINBOX_H
