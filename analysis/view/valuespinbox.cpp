/*
 * A QDoubleSpinBox that reads and writes its own text: validate, valueFromText and checkTyped all
 * go through numberPart, which strips prefix and suffix, and the static parse, which takes '.' or
 * ',' as the decimal separator. validate never answers Invalid, so bad text stays in the field
 * instead of being corrected. On focus out or Enter, checkTyped turns the shown text into a
 * reason, and refuse stores it, puts it in the tool tip and accessible description and emits
 * refused. A later value change calls clearRefusal, and changeEvent keeps tool tips set from
 * outside so they survive a refusal.
 */
#include "valuespinbox.h"

#include "bandradiance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace {

// Offset used to turn kelvin limits into the Celsius that TemperatureUnit::fromCelsius takes.
constexpr double ZeroCelsiusKelvin = 273.15;

} // namespace

ValueSpinBox::ValueSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    // valueChanged fires only when editing finishes, not for each keystroke.
    setKeyboardTracking(false);
    // Only a click or Tab gives the focus, so a wheel turn over a panel
    // reaches the panel and not the field under the pointer.
    setFocusPolicy(Qt::StrongFocus);
    // Any taken value drops an earlier refusal; clearRefusal returns at once when there is none.
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &ValueSpinBox::clearRefusal);
}

void ValueSpinBox::setDisplay(const ValueDisplay &display)
{
    // The decimals drive both the rounding in validate and the text from textFromValue.
    setDecimals(display.decimals());
    if (display.isTemperature()) {
        // The lowest value is the "no value" of a limit that no raw value
        // gives; absolute zero cannot be typed, so nothing typed is mistaken
        // for it.
        setTemperatureRange(display.unit(), 0, BandRadiance::MaxKelvin);
        // A nonempty special text also makes validate refuse the minimum itself and rangeText
        // exclude it.
        setSpecialValueText(ValueDisplay::noValueText());
    } else {
        // Whatever a frame's raw values can be.
        setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        // Without special text the minimum is an ordinary value that validate accepts.
        setSpecialValueText(QString());
        setSuffix(QString());
    }
}

void ValueSpinBox::setTemperatureRange(TemperatureUnit::Unit unit, double lowKelvin, double highKelvin)
{
    // E.g. lowKelvin 0 becomes -273.15 in Celsius before conversion to the unit.
    setRange(TemperatureUnit::fromCelsius(lowKelvin - ZeroCelsiusKelvin, unit),
             TemperatureUnit::fromCelsius(highKelvin - ZeroCelsiusKelvin, unit));
    // numberPart strips this suffix before parsing, and rangeText reads it back trimmed.
    setSuffix(QLatin1Char(' ') + TemperatureUnit::symbol(unit));
}

void ValueSpinBox::setRangeText(const QString &text)
{
    m_rangeText = text;
}

QString ValueSpinBox::rangeText() const
{
    // An explicit range text wins over the generated one.
    if (!m_rangeText.isEmpty())
        return m_rangeText;
    const QString unit = suffix().trimmed();
    const auto withUnit = [&](double v) {
        // The no-break space keeps number and unit together when the text wraps.
        return unit.isEmpty() ? textFromValue(v) : textFromValue(v) + QChar(0x00A0) + unit;
    };
    // The lowest value stands for "no value" where there is such a text.
    if (!specialValueText().isEmpty())
        return QCoreApplication::translate("ValueSpinBox", "大于 %1，至多 %2")
            .arg(withUnit(minimum()), withUnit(maximum()));
    return QCoreApplication::translate("ValueSpinBox", "%1 至 %2").arg(withUnit(minimum()), withUnit(maximum()));
}

bool ValueSpinBox::parse(const QString &text, const QLocale &locale, double *value)
{
    QString t = text.trimmed();
    // All spaces are removed, not only at the ends, so "- 5" reads as -5.
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    // The locale's signs and the Unicode minus are mapped to ASCII so the pattern needs only '+'
    // and '-'.
    t.replace(locale.negativeSign(), QStringLiteral("-"));
    t.replace(QChar(0x2212), QLatin1Char('-'));
    t.replace(locale.positiveSign(), QStringLiteral("+"));
    // One separator at most, either kind: "1.500" is one and a half in
    // every language, never fifteen hundred.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!number.match(t).hasMatch())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale reads the unified '.' whatever the interface language is.
    const double v = QLocale::c().toDouble(t, &ok);
    // A digit string beyond the double range gives infinity and is refused.
    if (!ok || !std::isfinite(v))
        return false;
    // value may be null when only the test is wanted.
    if (value)
        *value = v;
    return true;
}

QString ValueSpinBox::numberPart(const QString &text) const
{
    QString t = text;
    // Prefix and suffix are cut only where present, so partly deleted text still yields its
    // number.
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    return t.trimmed();
}

QValidator::State ValueSpinBox::validate(QString &text, int &pos) const
{
    Q_UNUSED(pos)
    if (!specialValueText().isEmpty() && text == specialValueText())
        return QValidator::Acceptable;
    double v = 0;
    // Anything may be typed; what cannot be taken is refused, with the
    // reason, when typing ends.
    if (!parse(numberPart(text), locale(), &v))
        return QValidator::Intermediate;
    // The check uses the value as shown: with 2 decimals and maximum 100, "100.004" rounds to 100
    // and is taken, "100.006" gives 100.01 and is not.
    const double rounded = QString::number(v, 'f', decimals()).toDouble();
    if (rounded > maximum() || rounded < minimum()
        || (rounded == minimum() && !specialValueText().isEmpty()))
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

double ValueSpinBox::valueFromText(const QString &text) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return minimum();
    double v = 0;
    // Text that cannot be read keeps the current value.
    return parse(numberPart(text), locale(), &v) ? v : value();
}

QString ValueSpinBox::textFromValue(double v) const
{
    QLocale shown = locale();
    // parse refuses group separators, so the shown text must leave them out to read back.
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown.toString(v, 'f', decimals());
}

void ValueSpinBox::fixup(QString &input) const
{
    // Nothing is corrected: QDoubleSpinBox would drop group separators,
    // turning a German "22.5" into 225.
    Q_UNUSED(input)
}

QString ValueSpinBox::checkTyped() const
{
    QString text = lineEdit()->displayText();
    int pos = 0;
    if (validate(text, pos) == QValidator::Acceptable)
        return QString();
    double v = 0;
    if (!parse(numberPart(text), locale(), &v))
        return QCoreApplication::translate("ValueSpinBox", "不是数字。允许：%1").arg(rangeText());
    return QCoreApplication::translate("ValueSpinBox", "超出范围。允许：%1").arg(rangeText());
}

void ValueSpinBox::refuse(const QString &reason)
{
    m_refusal = reason;
    // The flag stops changeEvent from taking this tool tip for one set from outside.
    m_settingToolTip = true;
    setToolTip(m_ownToolTip.isEmpty() ? reason : reason + QLatin1Char('\n') + m_ownToolTip);
    setAccessibleDescription(reason);
    m_settingToolTip = false;
    if (isVisible())
        QToolTip::showText(mapToGlobal(QPoint(0, height())), reason, this);
    emit refused(reason);
}

void ValueSpinBox::clearRefusal()
{
    if (m_refusal.isEmpty())
        return;
    m_refusal.clear();
    m_settingToolTip = true;
    setToolTip(m_ownToolTip);
    setAccessibleDescription(QString());
    m_settingToolTip = false;
}

void ValueSpinBox::wheelEvent(QWheelEvent *event)
{
    // Ignored, the event goes on to the parent, so a panel under the pointer scrolls.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QDoubleSpinBox::wheelEvent(event);
}

void ValueSpinBox::focusOutEvent(QFocusEvent *event)
{
    // The text is checked before the base handler ends the edit.
    const QString reason = checkTyped();
    if (!reason.isEmpty())
        refuse(reason);
    else
        clearRefusal();
    QDoubleSpinBox::focusOutEvent(event);
}

void ValueSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Enter gets the same check as leaving the field, before the base handler takes the text.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QString reason = checkTyped();
        if (!reason.isEmpty())
            refuse(reason);
        else
            clearRefusal();
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void ValueSpinBox::changeEvent(QEvent *event)
{
    // Only tool tips set from outside are kept, to be shown under a refusal and restored after it.
    if (event->type() == QEvent::ToolTipChange && !m_settingToolTip)
        m_ownToolTip = toolTip();
    QDoubleSpinBox::changeEvent(event);
}
