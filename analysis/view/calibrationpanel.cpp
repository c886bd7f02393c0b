/*
 * Fits or enters the mapping from a camera type's raw values to temperature, and saves it under
 * that type. In two-point mode the user arms a row's pick button, and the host answers with
 * setPoint carrying the pixel and raw value. The user types the temperature the camera showed and
 * an emissivity, and apply fits the chosen model through every picked row. In gain-and-offset mode
 * apply takes the two numbers directly. Both modes check the band first, save, and emit
 * calibrationChanged. setDisplay and setCameraType feed in the current state, and showState
 * derives every enabled state and text from it.
 */
#include "calibrationpanel.h"

#include "bandradiance.h"
#include "valuespinbox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CalibrationPanel::CalibrationPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    twoPointsRadio = new QRadioButton(this);
    twoPointsRadio->setObjectName(QStringLiteral("calibrationTwoPoints"));
    // Both radios have this panel as parent, so auto-exclusivity keeps one of them checked. Only
    // this radio's toggled signal is connected; it also fires when gainRadio takes over, which
    // updates both modes.
    twoPointsRadio->setChecked(true);
    layout->addWidget(twoPointsRadio, 0, 0, 1, 3);
    twoPointsHint = new QLabel(this);
    twoPointsHint->setWordWrap(true);
    layout->addWidget(twoPointsHint, 1, 0, 1, 3);
    pointsGrid = new QGridLayout;
    pointsGrid->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(pointsGrid, 2, 0, 1, 3);
    // Two rows to start with, the fewest a fit accepts.
    addPointRow();
    addPointRow();
    // Radiance by default: a sensor tracks band radiance, not temperature.
    auto *modelRow = new QHBoxLayout;
    addPointButton = new QPushButton(this);
    addPointButton->setObjectName(QStringLiteral("calibrationAddPoint"));
    modelLabel = new QLabel(this);
    modelBox = new QComboBox(this);
    modelBox->setObjectName(QStringLiteral("calibrationModel"));
    // The formulas are long in some languages; the side tabs are at most 440 wide.
    modelBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    modelBox->setMinimumContentsLength(12);
    modelBox->addItem(QString(), int(Calibration::Radiance));
    modelBox->addItem(QString(), int(Calibration::Linear));
    // The formulas get a row of their own: beside the button they were cut
    // in most languages.
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(addPointButton);
    addRow->addStretch(1);
    modelRow->addWidget(modelLabel);
    modelRow->addWidget(modelBox, 1);
    auto *modelRows = new QVBoxLayout;
    modelRows->addLayout(addRow);
    modelRows->addLayout(modelRow);
    layout->addLayout(modelRows, 3, 0, 1, 3);
    connect(addPointButton, &QPushButton::clicked, this, [this] {
        // retranslate gives the new row's button and fields their texts and ends in showState,
        // which sets their enabled and checked states.
        addPointRow();
        retranslate();
    });
    // The formula is long in some languages; a radio button cannot wrap
    // its text, so a label beside it carries it and answers clicks.
    gainRadio = new QRadioButton(this);
    gainRadio->setObjectName(QStringLiteral("calibrationGainOffset"));
    gainRadioText = new QLabel(this);
    gainRadioText->setObjectName(QStringLiteral("calibrationGainOffsetText"));
    gainRadioText->setWordWrap(true);
    // The filter turns a click on the wrapping label into a click on gainRadio.
    gainRadioText->installEventFilter(this);
    auto *gainChoice = new QHBoxLayout;
    gainChoice->addWidget(gainRadio);
    gainChoice->addWidget(gainRadioText, 1);
    layout->addLayout(gainChoice, 4, 0, 1, 3);
    gainLabel = new QLabel(this);
    gainSpin = new ValueSpinBox(this);
    gainSpin->setObjectName(QStringLiteral("calibrationGain"));
    gainSpin->setRange(-1e6, 1e6);
    // Eight decimals keep small gains exact; the default is 0.01 per raw unit.
    gainSpin->setDecimals(8);
    gainSpin->setValue(0.01);
    offsetLabel = new QLabel(this);
    offsetSpin = new ValueSpinBox(this);
    offsetSpin->setObjectName(QStringLiteral("calibrationOffset"));
    offsetSpin->setRange(-1e6, 1e6);
    offsetSpin->setDecimals(4);
    gainLabel->setBuddy(gainSpin);
    offsetLabel->setBuddy(offsetSpin);
    layout->addWidget(gainLabel, 5, 0);
    layout->addWidget(gainSpin, 5, 1, 1, 2);
    layout->addWidget(offsetLabel, 6, 0);
    layout->addWidget(offsetSpin, 6, 1, 1, 2);
    // The band belongs to the camera type, whichever model maps raw values.
    auto *bandRow = new QHBoxLayout;
    bandLabel = new QLabel(this);
    bandMinSpin = new ValueSpinBox(this);
    bandMinSpin->setObjectName(QStringLiteral("calibrationBandMin"));
    bandMaxSpin = new ValueSpinBox(this);
    bandMaxSpin->setObjectName(QStringLiteral("calibrationBandMax"));
    for (ValueSpinBox *spin : {bandMinSpin, bandMaxSpin}) {
        // Both band ends take 0.1 to 1000 µm, and the default band is 8 to 14 µm.
        spin->setRange(0.1, 1000);
        spin->setDecimals(2);
        spin->setSuffix(QStringLiteral(" µm"));
    }
    bandMinSpin->setValue(8);
    bandMaxSpin->setValue(14);
    bandLabel->setBuddy(bandMinSpin);
    bandRow->addWidget(bandLabel);
    bandRow->addWidget(bandMinSpin);
    bandRow->addWidget(new QLabel(QStringLiteral("–"), this));
    bandRow->addWidget(bandMaxSpin);
    bandRow->addStretch(1);
    // Grid row 10 puts the band under the current calibration and the message in rows 8 and 9; row
    // 11 takes the spare height.
    layout->addLayout(bandRow, 10, 0, 1, 3);
    applyButton = new QPushButton(this);
    applyButton->setObjectName(QStringLiteral("calibrationApply"));
    removeButton = new QPushButton(this);
    removeButton->setObjectName(QStringLiteral("calibrationRemove"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(applyButton);
    buttons->addWidget(removeButton);
    layout->addLayout(buttons, 7, 0, 1, 3);
    currentLabel = new QLabel(this);
    currentLabel->setObjectName(QStringLiteral("calibrationCurrent"));
    currentLabel->setWordWrap(true);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("calibrationMessage"));
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(QStringLiteral("color: #C0392B;"));
    layout->addWidget(currentLabel, 8, 0, 1, 3);
    layout->addWidget(messageLabel, 9, 0, 1, 3);
    layout->setRowStretch(11, 1);

    connect(twoPointsRadio, &QRadioButton::toggled, this, &CalibrationPanel::showState);
    connect(applyButton, &QPushButton::clicked, this, &CalibrationPanel::apply);
    connect(removeButton, &QPushButton::clicked, this, [this] {
        // Removal deletes the stored calibration for this camera type and emits a default
        // Calibration.
        Calibration::remove(cameraType);
        showMessage(QString());
        emit calibrationChanged(Calibration());
    });
    retranslate();
}

bool CalibrationPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release counts, and only while gainRadio is enabled; the event is
    // consumed so the label does nothing else with it.
    if (watched == gainRadioText && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && gainRadio->isEnabled()) {
        gainRadio->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CalibrationPanel::addPointRow()
{
    // The row index is captured by value in the pick lambda. Rows are only ever added, so it stays
    // valid.
    const int i = points.size();
    points.append(Point());
    auto *pick = new QPushButton(this);
    pick->setObjectName(QStringLiteral("calibrationPick%1").arg(i + 1));
    pick->setCheckable(true);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("calibrationPoint%1").arg(i + 1));
    // A picked point's pixel and raw value are long; the tab is narrow.
    label->setWordWrap(true);
    auto *spin = new ValueSpinBox(this);
    spin->setObjectName(QStringLiteral("calibrationTemperature%1").arg(i + 1));
    spin->setDecimals(2);
    auto *residual = new QLabel(this);
    residual->setObjectName(QStringLiteral("calibrationResidual%1").arg(i + 1));
    // The residual goes under its point: a fourth column would widen the tab.
    label->setBuddy(spin);
    // Each point takes two grid rows: the button, label and temperature on row 2i, and the
    // residual and emissivity on row 2i+1. For example, the third point (i = 2) uses rows 4 and 5.
    pointsGrid->addWidget(pick, 2 * i, 0);
    pointsGrid->addWidget(label, 2 * i, 1);
    pointsGrid->addWidget(spin, 2 * i, 2);
    pointsGrid->addWidget(residual, 2 * i + 1, 1);
    auto *emissivity = new ValueSpinBox(this);
    emissivity->setObjectName(QStringLiteral("calibrationEmissivity%1").arg(i + 1));
    emissivity->setRange(0.01, 1);
    emissivity->setDecimals(2);
    emissivity->setSingleStep(0.01);
    emissivity->setValue(1);
    emissivity->setPrefix(QStringLiteral("ε "));
    pointsGrid->addWidget(emissivity, 2 * i + 1, 2);
    emissivitySpins << emissivity;
    pickButtons << pick;
    pointLabels << label;
    temperatureSpins << spin;
    residualLabels << residual;
    connect(pick, &QPushButton::clicked, this, [this, i](bool on) {
        // Unchecking the armed button sets picking to -1, which tells the host to stop picking.
        // showState unchecks every other pick button.
        picking = on ? i : -1;
        showState();
        emit pickRequested(picking);
    });
}

void CalibrationPanel::showResiduals(const Calibration &calibration, const QVector<Calibration::Point> &used,
                                     const QVector<int> &rows)
{
    for (QLabel *label : residualLabels)
        label->clear();
    // Residuals come in the order of used, and rows maps each one back to its row. For example,
    // with points 1 and 3 picked, the second residual goes under row 3 and row 2 stays blank.
    const QVector<double> residuals = calibration.residuals(used, display.unit());
    for (int i = 0; i < rows.size() && i < residuals.size(); ++i)
        residualLabels[rows[i]]->setText(tr("残差 %1 %2")
                                             .arg(NumberLocale::fixed(display.locale(), residuals[i], 2))
                                             .arg(TemperatureUnit::symbol(display.unit())));
}

void CalibrationPanel::retranslate()
{
    twoPointsRadio->setText(tr("两点"));
    twoPointsHint->setText(tr("在图像上选取两个像素，然后输入相机为它们显示的温度（见相机屏幕或它保存的照片）。"));
    gainRadioText->setText(tr("增益和偏移：℃ = 增益 × 原始值 + 偏移"));
    gainRadio->setAccessibleName(gainRadioText->text());
    // Button and field names are numbered from 1.
    for (int i = 0; i < pickButtons.size(); ++i) {
        pickButtons[i]->setText(tr("选取点 %1").arg(i + 1));
        // The label beside the field shows the picked pixel, not a name.
        temperatureSpins[i]->setAccessibleName(tr("点 %1 的温度").arg(i + 1));
        emissivitySpins[i]->setAccessibleName(tr("点 %1 的发射率").arg(i + 1));
    }
    addPointButton->setText(tr("添加点"));
    modelLabel->setText(tr("模型"));
    modelBox->setItemText(0, tr("辐射：原始值 = G × L(T) + O"));
    modelBox->setItemText(1, tr("线性：℃ = 增益 × 原始值 + 偏移"));
    bandLabel->setText(tr("波段"));
    bandMinSpin->setAccessibleName(tr("波段下限 (µm)"));
    bandMaxSpin->setAccessibleName(tr("波段上限 (µm)"));
    gainLabel->setText(tr("增益"));
    offsetLabel->setText(tr("偏移 (℃)"));
    applyButton->setText(tr("应用"));
    removeButton->setText(tr("删除校准"));
    showState();
}

void CalibrationPanel::setCameraType(const QString &type)
{
    cameraType = type;
    showState();
}

void CalibrationPanel::setDisplay(const ValueDisplay &value)
{
    display = value;
    if (display.isTemperature()) {
        // Loading the display's values emits no change. Gain and offset are overwritten only for a
        // linear calibration, so a radiance calibration leaves the typed numbers. The band always
        // follows the calibration.
        const QSignalBlocker a(gainSpin), b(offsetSpin);
        if (display.calibration().model() == Calibration::Linear) {
            gainSpin->setValue(display.calibration().gain());
            offsetSpin->setValue(display.calibration().offset());
        }
        bandMinSpin->setValue(display.calibration().band().bandMin());
        bandMaxSpin->setValue(display.calibration().band().bandMax());
    }
    showState();
}

void CalibrationPanel::setPoint(int which, const QPoint &pixel, qint32 raw)
{
    if (which < 0 || which >= points.size())
        return;
    // Storing a point also ends picking; an index outside the rows is ignored.
    points[which] = Point{true, pixel, raw};
    picking = -1;
    showState();
}

void CalibrationPanel::cancelPicking()
{
    picking = -1;
    showState();
}

QString CalibrationPanel::message() const
{
    return messageLabel->text();
}

void CalibrationPanel::showMessage(const QString &text)
{
    messageLabel->setText(text);
    messageLabel->setVisible(!text.isEmpty());
}

void CalibrationPanel::showState()
{
    const bool twoPoints = twoPointsRadio->isChecked();
    modelBox->setEnabled(twoPoints);
    addPointButton->setEnabled(twoPoints);
    for (int i = 0; i < points.size(); ++i) {
        pickButtons[i]->setEnabled(twoPoints);
        // The checked state follows picking, so at most one pick button is down.
        pickButtons[i]->setChecked(picking == i);
        temperatureSpins[i]->setEnabled(twoPoints);
        emissivitySpins[i]->setEnabled(twoPoints);
        emissivitySpins[i]->setToolTip(tr("发射率低于 1 时，所输入的是表面的真实温度，按物体参数中的反射温度换算。"));
        // The camera shows no temperature the model does not cover.
        temperatureSpins[i]->setTemperatureRange(display.unit(), BandRadiance::MinKelvin, BandRadiance::MaxKelvin);
        pointLabels[i]->setText(points[i].set ? tr("x %1, y %2：原始值 %3")
                                                    .arg(points[i].pixel.x())
                                                    .arg(points[i].pixel.y())
                                                    .arg(points[i].raw)
                                              : (picking == i ? tr("请点击图像…") : tr("未选取")));
    }
    gainSpin->setEnabled(!twoPoints);
    offsetSpin->setEnabled(!twoPoints);
    // Without a temperature calibration the panel says that raw values are shown, and removal is
    // disabled.
    if (display.isTemperature())
        currentLabel->setText(tr("%1 的校准：%2").arg(cameraType, display.calibration().formulaText(display.locale())));
    else
        currentLabel->setText(tr("%1 没有校准：显示原始值。").arg(cameraType));
    removeButton->setEnabled(display.isTemperature());
}

void CalibrationPanel::apply()
{
    Calibration calibration;
    const double bandMin = bandMinSpin->value(), bandMax = bandMaxSpin->value();
    // The band is checked before either mode, so a reversed band never reaches the fit or the
    // store.
    if (!BandRadiance::isValidBand(bandMin, bandMax)) {
        showMessage(tr("波段的下限必须小于上限。"));
        return;
    }
    if (twoPointsRadio->isChecked()) {
        QVector<Calibration::Point> used;
        QVector<int> rows;
        for (int i = 0; i < points.size(); ++i) {
            // Rows without a picked pixel are left out; only picked rows are fitted.
            if (!points[i].set)
                continue;
            // The typed value is in the displayed unit, so it is converted to Celsius. It is then
            // turned into an apparent temperature using the row's emissivity and the display
            // parameters' reflected temperature.
            const double typed = TemperatureUnit::toCelsius(temperatureSpins[i]->value(), display.unit());
            used << Calibration::Point{double(points[i].raw),
                                       Calibration::apparentOfTrue(typed, emissivitySpins[i]->value(),
                                                                   display.parameters().reflected, bandMin, bandMax)};
            rows << i;
        }
        // With fewer than two picked points nothing is fitted or saved.
        if (used.size() < 2) {
            showMessage(tr("请先在图像上选取两个点。"));
            return;
        }
        Calibration::Problem problem = Calibration::NoProblem;
        calibration = Calibration::fit(used, Calibration::Model(modelBox->currentData().toInt()), bandMin, bandMax,
                                       &problem);
        // A fit problem is shown as text; nothing is saved, and the earlier residuals stay.
        if (problem != Calibration::NoProblem) {
            showMessage(Calibration::problemText(problem));
            return;
        }
        // Residuals are shown only for a fit that succeeded.
        showResiduals(calibration, used, rows);
    } else {
        // The typed gain and offset are checked by Calibration::check before use; a problem is
        // shown and nothing is saved.
        const Calibration::Problem problem = Calibration::check(gainSpin->value(), offsetSpin->value());
        if (problem != Calibration::NoProblem) {
            showMessage(Calibration::problemText(problem));
            return;
        }
        calibration = Calibration::linear(gainSpin->value(), offsetSpin->value(), bandMin, bandMax);
    }
    // Either mode ends here: the calibration is stored under the camera type, the message is
    // cleared, and the change is signalled.
    Calibration::save(cameraType, calibration);
    showMessage(QString());
    emit calibrationChanged(calibration);
}

void CalibrationPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
