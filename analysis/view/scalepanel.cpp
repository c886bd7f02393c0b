/*
 * Edits the colour scale: automatic from the picture's range, or fixed limits typed as shown
 * values. showScale copies the scale into the controls with their signals blocked; user edits are
 * turned back into raw values through the ValueDisplay and sent out as scaleChanged. The lock box
 * only forwards its state through lockToggled.
 */
#include "scalepanel.h"

#include <cmath>

#include "valuespinbox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

ScalePanel::ScalePanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    automaticBox = new QCheckBox(this);
    automaticBox->setObjectName(QStringLiteral("scaleAutomatic"));
    automaticBox->setChecked(true);
    lowLabel = new QLabel(this);
    highLabel = new QLabel(this);
    lowSpin = new ValueSpinBox(this);
    lowSpin->setObjectName(QStringLiteral("scaleLow"));
    highSpin = new ValueSpinBox(this);
    highSpin->setObjectName(QStringLiteral("scaleHigh"));
    lockBox = new QCheckBox(this);
    lockBox->setObjectName(QStringLiteral("scaleLock"));
    layout->addWidget(automaticBox, 0, 0, 1, 2);
    layout->addWidget(highLabel, 1, 0);
    layout->addWidget(highSpin, 1, 1);
    lowLabel->setBuddy(lowSpin);
    highLabel->setBuddy(highSpin);
    layout->addWidget(lowLabel, 2, 0);
    layout->addWidget(lowSpin, 2, 1);
    layout->addWidget(lockBox, 3, 0, 1, 2);

    connect(automaticBox, &QCheckBox::toggled, this, [this](bool automatic) {
        // When the box already agrees with the scale, there is nothing to change or emit.
        if (automatic == !scale.manual)
            return;
        // Turning manual on starts with fixed limits at the picture's current raw range.
        scale = automatic ? ColourScale::automatic() : ColourScale::fixed(frameLow, frameHigh);
        showScale();
        emit scaleChanged(scale);
    });
    connect(lowSpin, QOverload<double>::of(&ValueSpinBox::valueChanged), this, &ScalePanel::limitsEdited);
    connect(highSpin, QOverload<double>::of(&ValueSpinBox::valueChanged), this, &ScalePanel::limitsEdited);
    // The lock is passed on as it is, without changing the scale.
    connect(lockBox, &QCheckBox::toggled, this, &ScalePanel::lockToggled);
    retranslate();
    showScale();
}

void ScalePanel::retranslate()
{
    automaticBox->setText(tr("自动（照片的范围）"));
    highLabel->setText(tr("最大"));
    lowLabel->setText(tr("最小"));
    lockBox->setText(tr("锁定：下一张照片使用同一色标"));
    lockBox->setToolTip(tr("打开其他照片时保留此手动色标，以便在同一色标上比较照片。"));
}

void ScalePanel::setDisplay(const ValueDisplay &value)
{
    display = value;
    showScale();
}

void ScalePanel::setFrameRange(qint32 minimum, qint32 maximum)
{
    frameLow = minimum;
    frameHigh = maximum;
    showScale();
}

void ScalePanel::setScale(const ColourScale &value)
{
    scale = value;
    showScale();
}

void ScalePanel::setLocked(bool locked)
{
    // Setting the lock from outside does not echo back as lockToggled.
    const QSignalBlocker blocker(lockBox);
    lockBox->setChecked(locked);
}

bool ScalePanel::isLocked() const
{
    return lockBox->isChecked();
}

void ScalePanel::showScale()
{
    const QSignalBlocker a(automaticBox), b(lowSpin), c(highSpin);
    automaticBox->setChecked(!scale.manual);
    // An automatic scale shows the picture's own range in the disabled spin boxes.
    const double rawLow = scale.manual ? scale.low : frameLow;
    const double rawHigh = scale.manual ? scale.high : frameHigh;
    // A negative gain turns the raw order round.
    const double one = display.shown(rawLow), other = display.shown(rawHigh);
    for (ValueSpinBox *spin : {lowSpin, highSpin}) {
        spin->setDisplay(display);
        spin->setEnabled(scale.manual);
    }
    // Sorting the two shown values keeps the smaller one in the low box, even when the display
    // reverses them.
    lowSpin->setValue(qMin(one, other));
    highSpin->setValue(qMax(one, other));
    // A checked lock stays enabled under an automatic scale, so it can still be turned off.
    lockBox->setEnabled(scale.manual || lockBox->isChecked());
}

void ScalePanel::limitsEdited()
{
    // Edits only count on a manual scale; showScale's own setValue calls are blocked.
    if (!scale.manual)
        return;
    const double low = display.raw(lowSpin->value()), high = display.raw(highSpin->value());
    // A temperature that no raw value gives (below what the model covers)
    // is not a limit: the scale stays as it was.
    if (!std::isfinite(low) || !std::isfinite(high)) {
        showScale();
        return;
    }
    const ColourScale edited = ColourScale::fixed(low, high);
    // If the converted limits equal the current ones, nothing is emitted.
    if (edited == scale)
        return;
    scale = edited;
    showScale();
    emit scaleChanged(scale);
}

void ScalePanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
