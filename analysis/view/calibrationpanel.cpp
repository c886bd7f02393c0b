#include "calibrationpanel.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

CalibrationPanel::CalibrationPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    twoPointsRadio = new QRadioButton(this);
    twoPointsRadio->setObjectName(QStringLiteral("calibrationTwoPoints"));
    twoPointsRadio->setChecked(true);
    layout->addWidget(twoPointsRadio, 0, 0, 1, 3);
    twoPointsHint = new QLabel(this);
    twoPointsHint->setWordWrap(true);
    layout->addWidget(twoPointsHint, 1, 0, 1, 3);
    for (int i = 0; i < 2; ++i) {
        pickButtons[i] = new QPushButton(this);
        pickButtons[i]->setObjectName(QStringLiteral("calibrationPick%1").arg(i + 1));
        pickButtons[i]->setCheckable(true);
        pointLabels[i] = new QLabel(this);
        pointLabels[i]->setObjectName(QStringLiteral("calibrationPoint%1").arg(i + 1));
        temperatureSpins[i] = new QDoubleSpinBox(this);
        temperatureSpins[i]->setObjectName(QStringLiteral("calibrationTemperature%1").arg(i + 1));
        temperatureSpins[i]->setRange(-1000, 10000);
        temperatureSpins[i]->setDecimals(2);
        layout->addWidget(pickButtons[i], 2 + i, 0);
        layout->addWidget(pointLabels[i], 2 + i, 1);
        layout->addWidget(temperatureSpins[i], 2 + i, 2);
        connect(pickButtons[i], &QPushButton::clicked, this, [this, i](bool on) {
            picking = on ? i : -1;
            showState();
            emit pickRequested(picking);
        });
    }
    // The formula is long in some languages; a radio button cannot wrap
    // its text, so a label beside it carries it and answers clicks.
    gainRadio = new QRadioButton(this);
    gainRadio->setObjectName(QStringLiteral("calibrationGainOffset"));
    gainRadioText = new QLabel(this);
    gainRadioText->setObjectName(QStringLiteral("calibrationGainOffsetText"));
    gainRadioText->setWordWrap(true);
    gainRadioText->installEventFilter(this);
    auto *gainChoice = new QHBoxLayout;
    gainChoice->addWidget(gainRadio);
    gainChoice->addWidget(gainRadioText, 1);
    layout->addLayout(gainChoice, 4, 0, 1, 3);
    gainLabel = new QLabel(this);
    gainSpin = new QDoubleSpinBox(this);
    gainSpin->setObjectName(QStringLiteral("calibrationGain"));
    gainSpin->setRange(-1e6, 1e6);
    gainSpin->setDecimals(8);
    gainSpin->setValue(0.01);
    offsetLabel = new QLabel(this);
    offsetSpin = new QDoubleSpinBox(this);
    offsetSpin->setObjectName(QStringLiteral("calibrationOffset"));
    offsetSpin->setRange(-1e6, 1e6);
    offsetSpin->setDecimals(4);
    layout->addWidget(gainLabel, 5, 0);
    layout->addWidget(gainSpin, 5, 1, 1, 2);
    layout->addWidget(offsetLabel, 6, 0);
    layout->addWidget(offsetSpin, 6, 1, 1, 2);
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
    layout->setRowStretch(10, 1);

    connect(twoPointsRadio, &QRadioButton::toggled, this, &CalibrationPanel::showState);
    connect(applyButton, &QPushButton::clicked, this, &CalibrationPanel::apply);
    connect(removeButton, &QPushButton::clicked, this, [this] {
        Calibration::remove(cameraType);
        showMessage(QString());
        emit calibrationChanged(Calibration());
    });
    retranslate();
}

bool CalibrationPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == gainRadioText && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && gainRadio->isEnabled()) {
        gainRadio->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CalibrationPanel::retranslate()
{
    twoPointsRadio->setText(tr("两点"));
    twoPointsHint->setText(tr("在图像上选取两个像素，然后输入相机为它们显示的温度（见相机屏幕或它保存的照片）。"));
    gainRadioText->setText(tr("增益和偏移：℃ = 增益 × 原始值 + 偏移"));
    gainRadio->setAccessibleName(gainRadioText->text());
    for (int i = 0; i < 2; ++i)
        pickButtons[i]->setText(tr("选取点 %1").arg(i + 1));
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
        const QSignalBlocker a(gainSpin), b(offsetSpin);
        gainSpin->setValue(display.calibration().gain());
        offsetSpin->setValue(display.calibration().offset());
    }
    showState();
}

void CalibrationPanel::setPoint(int which, const QPoint &pixel, qint32 raw)
{
    if (which < 0 || which > 1)
        return;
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
    const QString unit = TemperatureUnit::symbol(display.unit());
    for (int i = 0; i < 2; ++i) {
        pickButtons[i]->setEnabled(twoPoints);
        pickButtons[i]->setChecked(picking == i);
        temperatureSpins[i]->setEnabled(twoPoints);
        temperatureSpins[i]->setSuffix(QLatin1Char(' ') + unit);
        pointLabels[i]->setText(points[i].set ? tr("x %1, y %2：原始值 %3")
                                                    .arg(points[i].pixel.x())
                                                    .arg(points[i].pixel.y())
                                                    .arg(points[i].raw)
                                              : (picking == i ? tr("请点击图像…") : tr("未选取")));
    }
    gainSpin->setEnabled(!twoPoints);
    offsetSpin->setEnabled(!twoPoints);
    if (display.isTemperature())
        currentLabel->setText(tr("%1 的校准：℃ = %2 × 原始值 + %3")
                                  .arg(cameraType)
                                  .arg(display.localNumber(display.calibration().gain(), 'g', 10))
                                  .arg(display.localNumber(display.calibration().offset(), 'g', 10)));
    else
        currentLabel->setText(tr("%1 没有校准：显示原始值。").arg(cameraType));
    removeButton->setEnabled(display.isTemperature());
}

void CalibrationPanel::apply()
{
    Calibration calibration;
    if (twoPointsRadio->isChecked()) {
        if (!points[0].set || !points[1].set) {
            showMessage(tr("请先在图像上选取两个点。"));
            return;
        }
        Calibration::Problem problem = Calibration::NoProblem;
        calibration = Calibration::fromTwoPoints(points[0].raw, temperatureSpins[0]->value(), points[1].raw,
                                                 temperatureSpins[1]->value(), display.unit(), &problem);
        if (problem != Calibration::NoProblem) {
            showMessage(Calibration::problemText(problem));
            return;
        }
    } else {
        const Calibration::Problem problem = Calibration::check(gainSpin->value(), offsetSpin->value());
        if (problem != Calibration::NoProblem) {
            showMessage(Calibration::problemText(problem));
            return;
        }
        calibration = Calibration(gainSpin->value(), offsetSpin->value());
    }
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
