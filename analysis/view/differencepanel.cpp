/*
 * Shows the picture's temperature differences in a four-column table, builds a new difference from
 * combo boxes and a spin box, and edits the alarm limits of one measurement. The panel never
 * changes its own state: add, remove and apply build a new list or alarm and emit it, and the
 * table changes only when setState is next called. setState caches the picture, the display, the
 * severity scheme and one evaluated result per difference, then refills the choices, the table and
 * the texts in that order. Spin boxes show values in the display's unit, and edited() and
 * editedAlarm() convert them to Celsius through the cached ValueDisplay.
 */
#include "differencepanel.h"

#include "bandradiance.h"
#include "textcontrast.h"
#include "valuespinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The reference box holds the labels first, then these two.
constexpr int TypedItem = -1;
// Both markers are negative so they can never equal a measurement's item data, which refill
// numbers from 0 up; referenceChosen and edited tell the reference kinds apart by these values and
// by sign.
constexpr int AtmosphereItem = -2;

// Shared by the typed reference and both alarm limits so all three show two decimals; their range
// and suffix are set later in retranslate, from the current display.
ValueSpinBox *temperatureSpin(QWidget *parent)
{
    auto *spin = new ValueSpinBox(parent);
    spin->setDecimals(2);
    return spin;
}

} // namespace

DifferencePanel::DifferencePanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("sectionTitle"));
    layout->addWidget(title);
    // The four columns follow the Column enum (expression, value, class, action), and fillTable
    // writes them by that index.
    table = new QTableWidget(0, 4, this);
    table->setObjectName(QStringLiteral("differenceTable"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are read-only; differences change only through the add and remove buttons.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);

    auto *row = new QHBoxLayout;
    leftBox = new QComboBox(this);
    leftBox->setObjectName(QStringLiteral("differenceLeft"));
    leftStat = new QComboBox(this);
    leftStat->setObjectName(QStringLiteral("differenceLeftStat"));
    minusLabel = new QLabel(QStringLiteral("−"), this);
    referenceBox = new QComboBox(this);
    referenceBox->setObjectName(QStringLiteral("differenceReference"));
    rightStat = new QComboBox(this);
    rightStat->setObjectName(QStringLiteral("differenceRightStat"));
    typedSpin = temperatureSpin(this);
    typedSpin->setObjectName(QStringLiteral("differenceTyped"));
    typedSpin->setValue(20);
    // Both statistic boxes hold Max, Min and Mean in that order, with the enum value as item data;
    // their texts stay empty until retranslate names them from that data.
    for (QComboBox *box : {leftStat, rightStat}) {
        for (TemperatureDifference::Statistic s : {TemperatureDifference::Max, TemperatureDifference::Min,
                                                   TemperatureDifference::Mean})
            box->addItem(QString(), int(s));
    }
    // Two rows: one wide row would not fit the side tabs in every language.
    for (QComboBox *box : {leftBox, leftStat, referenceBox, rightStat}) {
        // Boxes size to about six characters rather than their longest entry, so long measurement
        // names do not widen the panel.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(6);
    }
    row->addWidget(leftBox, 1);
    row->addWidget(leftStat, 1);
    row->addWidget(minusLabel);
    layout->addLayout(row);
    auto *second = new QHBoxLayout;
    second->addWidget(referenceBox, 1);
    second->addWidget(rightStat, 1);
    second->addWidget(typedSpin, 1);
    layout->addLayout(second);
    auto *buttons = new QHBoxLayout;
    addButton = new QPushButton(this);
    addButton->setObjectName(QStringLiteral("differenceAdd"));
    removeButton = new QPushButton(this);
    removeButton->setObjectName(QStringLiteral("differenceRemove"));
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    alarmTitle = new QLabel(this);
    alarmTitle->setObjectName(QStringLiteral("sectionTitle"));
    layout->addSpacing(8);
    layout->addWidget(alarmTitle);
    auto *alarms = new QGridLayout;
    alarmBox = new QComboBox(this);
    alarmBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    alarmBox->setMinimumContentsLength(6);
    alarmBox->setObjectName(QStringLiteral("alarmMeasurement"));
    upperCheck = new QCheckBox(this);
    upperCheck->setObjectName(QStringLiteral("alarmUpperSet"));
    upperSpin = temperatureSpin(this);
    upperSpin->setObjectName(QStringLiteral("alarmUpper"));
    lowerCheck = new QCheckBox(this);
    lowerCheck->setObjectName(QStringLiteral("alarmLowerSet"));
    lowerSpin = temperatureSpin(this);
    lowerSpin->setObjectName(QStringLiteral("alarmLower"));
    alarmButton = new QPushButton(this);
    alarmButton->setObjectName(QStringLiteral("alarmApply"));
    alarms->addWidget(alarmBox, 0, 0, 1, 2);
    alarms->addWidget(upperCheck, 1, 0);
    alarms->addWidget(upperSpin, 1, 1);
    alarms->addWidget(lowerCheck, 2, 0);
    alarms->addWidget(lowerSpin, 2, 1);
    alarms->addWidget(alarmButton, 3, 1);
    layout->addLayout(alarms);

    connect(referenceBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DifferencePanel::referenceChosen);
    connect(addButton, &QPushButton::clicked, this, [this] {
        // Nothing is emitted without a left measurement, or when a measurement is the reference
        // but has no label, as when the picture has no measurements. The emitted list is a copy
        // with the new difference appended.
        const TemperatureDifference d = edited();
        if (d.label.isEmpty() || (d.reference == TemperatureDifference::OtherMeasurement && d.otherLabel.isEmpty()))
            return;
        QList<TemperatureDifference> list = state.differences;
        list << d;
        emit differencesChanged(list);
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        // currentRow can point at a row with nothing selected, so the selection is checked too;
        // rows map to state.differences one to one because fillTable writes them in that order.
        const int row = table->currentRow();
        if (row < 0 || row >= state.differences.size() || table->selectedItems().isEmpty())
            return;
        QList<TemperatureDifference> list = state.differences;
        list.removeAt(row);
        emit differencesChanged(list);
    });
    connect(alarmBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DifferencePanel::loadAlarm);
    connect(alarmButton, &QPushButton::clicked, this, [this] {
        // currentIndex is -1 only while the alarm box is empty.
        if (alarmBox->currentIndex() >= 0)
            emit alarmChanged(editedAlarm());
    });
    // The typed and atmosphere items do not exist until fillChoices adds them, so they are named
    // on the next setState. With the reference box still empty, currentData().toInt() gives 0, so
    // the right statistic box shows and the typed spin box hides.
    retranslate();
    referenceChosen();
}

double DifferencePanel::toCelsius(double shown) const
{
    return display.storedCelsius(shown);
}

double DifferencePanel::fromCelsius(double celsius) const
{
    return display.shownFromCelsius(celsius);
}

TemperatureDifference DifferencePanel::edited() const
{
    // The reference item's data picks the kind: TypedItem stores the spin value in Celsius,
    // AtmosphereItem needs nothing more, and any index of 0 or above takes that measurement's
    // label and the right statistic. Fields of the kinds not chosen keep TemperatureDifference's
    // defaults.
    TemperatureDifference d;
    d.label = leftBox->currentText();
    d.statistic = TemperatureDifference::Statistic(leftStat->currentData().toInt());
    const int reference = referenceBox->currentData().toInt();
    if (reference == TypedItem) {
        d.reference = TemperatureDifference::TypedTemperature;
        d.typedCelsius = toCelsius(typedSpin->value());
    } else if (reference == AtmosphereItem) {
        d.reference = TemperatureDifference::Atmosphere;
    } else {
        d.reference = TemperatureDifference::OtherMeasurement;
        d.otherLabel = referenceBox->currentText();
        d.otherStatistic = TemperatureDifference::Statistic(rightStat->currentData().toInt());
    }
    return d;
}

MeasurementAlarm DifferencePanel::editedAlarm() const
{
    // Both limits are converted and stored even when their check box is off; hasUpper and hasLower
    // say which of them count.
    MeasurementAlarm alarm;
    alarm.label = alarmBox->currentText();
    alarm.hasUpper = upperCheck->isChecked();
    alarm.upperCelsius = toCelsius(upperSpin->value());
    alarm.hasLower = lowerCheck->isChecked();
    alarm.lowerCelsius = toCelsius(lowerSpin->value());
    return alarm;
}

void DifferencePanel::setState(const PictureState &value, const FindingEvaluator &evaluator)
{
    // Compared before the display is replaced, so the typed reference can keep the same
    // temperature when the unit changes.
    const bool unitChanged = display.unit() != evaluator.valueDisplay().unit()
        || display.isTemperature() != evaluator.valueDisplay().isTemperature();
    // Read through the old display, so the value refers to one temperature before and after the
    // change.
    const double typed = toCelsius(typedSpin->value());
    state = value;
    display = evaluator.valueDisplay();
    scheme = evaluator.severityScheme();
    results.clear();
    // results runs parallel to state.differences, one entry each; fillTable indexes both by row.
    for (const TemperatureDifference &d : state.differences)
        results << evaluator.difference(d);
    // Only the typed reference is converted here; the alarm spin boxes are rewritten by loadAlarm
    // only when the chosen measurement changes.
    if (unitChanged) {
        const QSignalBlocker blocker(typedSpin);
        typedSpin->setValue(fromCelsius(typed));
    }
    // fillChoices must run before retranslate so the typed and atmosphere items exist to be named,
    // and fillTable needs results filled first.
    fillChoices();
    fillTable();
    retranslate();
}

void DifferencePanel::fillChoices()
{
    QStringList labels;
    for (const Measurement &m : state.measurements)
        labels << m.label;
    // Keeps the current choice across a refill: first by text, so a measurement keeps its place
    // even if others before it were removed, and then, for the two negative reference items, by
    // data, since their new text is still empty. A measurement index is never matched by data, as
    // it may now belong to another measurement. Otherwise the first item is chosen.
    const auto refill = [&labels](QComboBox *box, bool withReferences) {
        const QVariant keep = box->currentData();
        const QString keepText = box->currentText();
        // Blocked so clearing and refilling do not call referenceChosen or loadAlarm at each step;
        // fillChoices calls them once at the end.
        const QSignalBlocker blocker(box);
        box->clear();
        // Item data is the measurement's position; of two equal labels, findText finds the first.
        for (int i = 0; i < labels.size(); ++i)
            box->addItem(labels.at(i), i);
        if (withReferences) {
            box->addItem(QString(), TypedItem);
            box->addItem(QString(), AtmosphereItem);
        }
        int index = box->findText(keepText);
        if (index < 0 && keep.isValid() && keep.toInt() < 0)
            index = box->findData(keep);
        box->setCurrentIndex(qMax(0, index));
    };
    refill(leftBox, false);
    // Captured before the alarm box is refilled, to tell whether the chosen measurement changed;
    // if it did not, limits the user has not yet applied stay.
    const bool alarmWasEmpty = alarmBox->count() == 0;
    const QString alarmLabel = alarmBox->currentText();
    refill(referenceBox, true);
    refill(alarmBox, false);
    // A second measurement makes a good default partner for the first.
    if (referenceBox->currentIndex() == 0 && labels.size() > 1 && leftBox->currentIndex() == 0) {
        // For example, measurements A and B with both boxes on A give A − B; referenceChosen runs
        // right after, so the signal is not needed.
        const QSignalBlocker blocker(referenceBox);
        referenceBox->setCurrentIndex(1);
    }
    referenceChosen();
    if (alarmWasEmpty || alarmLabel != alarmBox->currentText())
        loadAlarm();
    // Both buttons stay off until the picture has a measurement.
    addButton->setEnabled(!labels.isEmpty());
    alarmButton->setEnabled(!labels.isEmpty());
}

void DifferencePanel::referenceChosen()
{
    // Measurement indexes (0 and up) need a statistic on the right side, and only the typed item
    // needs a value; the atmosphere item hides both.
    const int reference = referenceBox->currentData().toInt();
    rightStat->setVisible(reference >= 0);
    typedSpin->setVisible(reference == TypedItem);
}

void DifferencePanel::loadAlarm()
{
    // state.alarmFor looks the alarm up by the box's label. A limit that is not set leaves its
    // spin box at its last value, so ticking its check box starts from there.
    const MeasurementAlarm alarm = state.alarmFor(alarmBox->currentText());
    upperCheck->setChecked(alarm.hasUpper);
    lowerCheck->setChecked(alarm.hasLower);
    if (alarm.hasUpper)
        upperSpin->setValue(fromCelsius(alarm.upperCelsius));
    if (alarm.hasLower)
        lowerSpin->setValue(fromCelsius(alarm.lowerCelsius));
}

void DifferencePanel::fillTable()
{
    // Remembered so the selection survives the rebuild; existing rows are reused and only their
    // texts change.
    const int keep = table->currentRow();
    // setRowCount drops surplus rows with their items and adds empty ones, which the loop fills.
    table->setRowCount(state.differences.size());
    for (int row = 0; row < state.differences.size(); ++row) {
        const TemperatureDifference &d = state.differences.at(row);
        const FindingEvaluator::DifferenceResult &r = results.at(row);
        // Without a temperature display the expression is written in Celsius.
        QString expression = d.expression(display.isTemperature() ? display.unit() : TemperatureUnit::Celsius);
        // Only a typed reference gets the unit symbol appended, and only while values are
        // temperatures.
        if (d.reference == TemperatureDifference::TypedTemperature)
            expression += display.isTemperature() ? TemperatureUnit::symbol(display.unit()) : QString();
        // Class and action are shown only for a valid result in a temperature display; otherwise
        // the class column gets a dash and no action. The value has two decimals for temperatures
        // and none for raw values, or the result's problem text when it is not valid.
        const bool graded = r.valid && display.isTemperature();
        const QStringList texts = {expression,
                                   r.valid ? NumberLocale::fixed(display.locale(), r.value, display.isTemperature() ? 2 : 0) : r.problem,
                                   graded ? SeverityScheme::classText(r.severity) : QStringLiteral("—"),
                                   graded ? scheme.action(r.severity) : QString()};
        for (int column = 0; column < texts.size(); ++column) {
            QTableWidgetItem *cell = table->item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                table->setItem(row, column, cell);
            }
            cell->setText(texts.at(column));
            if (column == ValueColumn)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // The class cell always exists here, since the loop above creates every column.
        QTableWidgetItem *classCell = table->item(row, ClassColumn);
        // Tinted only for a graded result above None; the text colour is chosen against the tint
        // by TextContrast.
        const bool tinted = graded && r.severity != SeverityScheme::None;
        const QColor tint = scheme.colour(r.severity);
        classCell->setBackground(tinted ? QBrush(tint) : QBrush());
        classCell->setForeground(tinted ? QBrush(TextContrast::textOn(tint)) : QBrush());
        classCell->setToolTip(SeverityScheme::kindText(r.scheme));
    }
    if (keep >= 0 && keep < table->rowCount())
        table->selectRow(keep);
}

void DifferencePanel::retranslate()
{
    title->setText(QCoreApplication::translate("DifferencePanel", "温差"));
    // The value header's unit comes from the display, so retranslate runs after every setState.
    const QString unit = FindingEvaluator::differenceUnitText(display);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("DifferencePanel", "表达式"),
                                      QStringLiteral("ΔT (%1)").arg(unit),
                                      QCoreApplication::translate("DifferencePanel", "等级"),
                                      QCoreApplication::translate("DifferencePanel", "建议措施")});
    for (QComboBox *box : {leftStat, rightStat}) {
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, TemperatureDifference::statisticText(TemperatureDifference::Statistic(box->itemData(i).toInt())));
    }
    // findData returns -1 until fillChoices first adds these items.
    const int typed = referenceBox->findData(TypedItem);
    if (typed >= 0)
        referenceBox->setItemText(typed, QCoreApplication::translate("DifferencePanel", "输入的温度"));
    const int atmosphere = referenceBox->findData(AtmosphereItem);
    if (atmosphere >= 0)
        referenceBox->setItemText(atmosphere, QCoreApplication::translate("DifferencePanel", "大气温度"));
    // A temperature is above absolute zero; raw values are what a frame holds.
    for (ValueSpinBox *spin : {typedSpin, upperSpin, lowerSpin}) {
        if (display.isTemperature()) {
            // Raw values get the full qint32 range and lose any suffix the temperature range set.
            spin->setTemperatureRange(display.unit(), 0, BandRadiance::MaxKelvin);
        } else {
            spin->setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
            spin->setSuffix(QString());
        }
    }
    addButton->setText(QCoreApplication::translate("DifferencePanel", "添加温差"));
    removeButton->setText(QCoreApplication::translate("DifferencePanel", "删除所选"));
    alarmTitle->setText(QCoreApplication::translate("DifferencePanel", "报警"));
    upperCheck->setText(QCoreApplication::translate("DifferencePanel", "最大值高于"));
    lowerCheck->setText(QCoreApplication::translate("DifferencePanel", "最小值低于"));
    // The check boxes beside them carry their names.
    typedSpin->setAccessibleName(QCoreApplication::translate("DifferencePanel", "输入的温度"));
    upperSpin->setAccessibleName(upperCheck->text());
    lowerSpin->setAccessibleName(lowerCheck->text());
    alarmButton->setText(QCoreApplication::translate("DifferencePanel", "设置报警"));
}

void DifferencePanel::changeEvent(QEvent *event)
{
    // Base handling runs first; a language change then rewrites every text.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
