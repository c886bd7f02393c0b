/*
 * Edits the picture's finding and building conditions and reports them through findingChanged and
 * buildingChanged. setState fills every control while the filling flag is set, so the control
 * signals it sets off are ignored. User edits go through textEdited or buildingEdited, which build
 * a Finding or BuildingCheck from the controls and emit only when it differs from the stored one.
 * Temperatures are shown in the display's unit and converted to Celsius on the way out. Notes are
 * reported once typing pauses for 700 ms; line edits report when editing finishes.
 */
#include "findingpanel.h"

#include "valuespinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Item data of the severity box's first entry; class entries use their class number from 0 up, so
// -1 never matches one.
constexpr int Automatic = -1;

// Sets name, decimals and range in one call; the air temperatures get their range replaced by
// setAirRange right after.
ValueSpinBox *spin(QWidget *parent, double low, double high, int decimals, const char *name)
{
    auto *box = new ValueSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(decimals);
    box->setRange(low, high);
    return box;
}

// Indoor and outdoor air from -100 to 200 ℃, in the unit shown; set before
// a value in a new unit, which the old range would clamp.
void setAirRange(ValueSpinBox *box, const ValueDisplay &display)
{
    box->setTemperatureRange(display.isTemperature() ? display.unit() : TemperatureUnit::Celsius, 173.15, 473.15);
}

// What the user is typing stays; it is taken when the typing ends.
void setText(QLineEdit *edit, const QString &text)
{
    // The text is replaced only when it differs.
    if (edit->text() != text && !(edit->hasFocus() && edit->isModified()))
        edit->setText(text);
}

} // namespace

FindingPanel::FindingPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    form = new QFormLayout;
    locationEdit = new QLineEdit(this);
    locationEdit->setObjectName(QStringLiteral("findingLocation"));
    notesEdit = new QPlainTextEdit(this);
    notesEdit->setObjectName(QStringLiteral("findingNotes"));
    notesEdit->setMaximumHeight(70);
    causeEdit = new QLineEdit(this);
    causeEdit->setObjectName(QStringLiteral("findingCause"));
    recommendationEdit = new QLineEdit(this);
    recommendationEdit->setObjectName(QStringLiteral("findingRecommendation"));
    severityBox = new QComboBox(this);
    severityBox->setObjectName(QStringLiteral("findingSeverity"));
    // Index 0 is Automatic and index cls + 1 is class cls; retranslate writes the texts by that
    // layout.
    severityBox->addItem(QString(), Automatic);
    for (int cls = 0; cls < SeverityScheme::ClassCount; ++cls)
        severityBox->addItem(QString(), cls);
    auto *loadRow = new QHBoxLayout;
    loadCheck = new QCheckBox(this);
    loadCheck->setObjectName(QStringLiteral("findingLoadSet"));
    // Load runs from 0 to 1000 % in whole numbers, starting at 100 %.
    loadSpin = spin(this, 0, 1000, 0, "findingLoad");
    loadSpin->setSuffix(QStringLiteral(" %"));
    loadSpin->setValue(100);
    loadRow->addWidget(loadCheck);
    loadRow->addWidget(loadSpin, 1);
    // Six labels, one per form row in the order of retranslate's names; adding a row means
    // changing both.
    for (int i = 0; i < 6; ++i)
        formLabels << new QLabel(this);
    form->addRow(formLabels.at(0), locationEdit);
    form->addRow(formLabels.at(1), notesEdit);
    form->addRow(formLabels.at(2), causeEdit);
    form->addRow(formLabels.at(3), recommendationEdit);
    form->addRow(formLabels.at(4), severityBox);
    form->addRow(formLabels.at(5), loadRow);
    // The buddy is the spin box, not the check box beside it.
    formLabels.at(5)->setBuddy(loadSpin);
    layout->addLayout(form);

    buildingBox = new QGroupBox(this);
    buildingBox->setObjectName(QStringLiteral("buildingConditions"));
    buildingBox->setCheckable(true);
    // The group starts unchecked; its check state is the BuildingCheck's isSet.
    buildingBox->setChecked(false);
    buildingForm = new QFormLayout(buildingBox);
    insideSpin = spin(buildingBox, -100, 200, 1, "buildingInside");
    // spin()'s -100 to 200 range is replaced at once by the range for the display unit.
    setAirRange(insideSpin, display);
    // These defaults stand until a set BuildingCheck overwrites them.
    insideSpin->setValue(20);
    outsideSpin = spin(buildingBox, -100, 200, 1, "buildingOutside");
    setAirRange(outsideSpin, display);
    humiditySpin = spin(buildingBox, 0.1, 100, 1, "buildingHumidity");
    humiditySpin->setSuffix(QStringLiteral(" %"));
    humiditySpin->setValue(50);
    // The f_Rsi limit is a ratio from 0 to 1 in steps of 0.01.
    limitSpin = spin(buildingBox, 0, 1, 2, "buildingLimit");
    limitSpin->setSingleStep(0.01);
    limitSpin->setValue(0.70);
    checks = new QLabel(buildingBox);
    checks->setObjectName(QStringLiteral("buildingChecks"));
    checks->setWordWrap(true);
    checks->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (int i = 0; i < 4; ++i)
        buildingLabels << new QLabel(buildingBox);
    buildingForm->addRow(buildingLabels.at(0), insideSpin);
    buildingForm->addRow(buildingLabels.at(1), outsideSpin);
    buildingForm->addRow(buildingLabels.at(2), humiditySpin);
    buildingForm->addRow(buildingLabels.at(3), limitSpin);
    // addRow() with a label widget ties nothing by itself.
    for (int i = 0; i < 4; ++i)
        buildingLabels.at(i)->setBuddy(buildingForm->itemAt(i, QFormLayout::FieldRole)->widget());
    // The check results take a full-width row below the four fields.
    buildingForm->addRow(checks);
    layout->addWidget(buildingBox);
    layout->addStretch(1);

    // Notes are typed at length: one change when the typing pauses.
    notesTimer = new QTimer(this);
    notesTimer->setSingleShot(true);
    notesTimer->setInterval(700);
    // The timer's end and every other finding control lead to textEdited, which stops the timer so
    // pending notes are not sent twice.
    connect(notesTimer, &QTimer::timeout, this, &FindingPanel::textEdited);
    connect(notesEdit, &QPlainTextEdit::textChanged, this, [this] {
        // Ignored while setState fills the notes, so loading a picture does not start the timer.
        if (!filling)
            notesTimer->start();
    });
    for (QLineEdit *edit : {locationEdit, causeEdit, recommendationEdit})
        connect(edit, &QLineEdit::editingFinished, this, &FindingPanel::textEdited);
    // activated fires only on the user's choice, not on setState's setCurrentIndex.
    connect(severityBox, QOverload<int>::of(&QComboBox::activated), this, &FindingPanel::textEdited);
    connect(loadCheck, &QCheckBox::toggled, this, &FindingPanel::textEdited);
    connect(loadSpin, QOverload<double>::of(&ValueSpinBox::valueChanged), this, &FindingPanel::textEdited);
    // Toggling the group and changing any of its four values report the whole BuildingCheck.
    connect(buildingBox, &QGroupBox::toggled, this, &FindingPanel::buildingEdited);
    for (ValueSpinBox *box : {insideSpin, outsideSpin, humiditySpin, limitSpin})
        connect(box, QOverload<double>::of(&ValueSpinBox::valueChanged), this, &FindingPanel::buildingEdited);
    retranslate();
}

double FindingPanel::toCelsius(double shown) const
{
    return display.storedCelsius(shown);
}

double FindingPanel::fromCelsius(double celsius) const
{
    return display.shownFromCelsius(celsius);
}

Finding FindingPanel::finding() const
{
    Finding f;
    // Texts are trimmed, so spaces alone count as empty and compare equal to the stored trimmed
    // text.
    f.location = locationEdit->text().trimmed();
    f.notes = notesEdit->toPlainText().trimmed();
    f.cause = causeEdit->text().trimmed();
    f.recommendation = recommendationEdit->text().trimmed();
    const int severity = severityBox->currentData().toInt();
    // Automatic maps to None with severityOverridden false; any other entry stores its class as
    // chosen.
    f.severityOverridden = severity != Automatic;
    f.severity = f.severityOverridden ? SeverityScheme::Class(severity) : SeverityScheme::None;
    f.hasLoad = loadCheck->isChecked();
    // An unknown load is stored as 0 whatever the spin box shows, so a hidden value cannot make
    // two findings differ.
    f.loadPercent = f.hasLoad ? loadSpin->value() : 0;
    return f;
}

BuildingCheck FindingPanel::building() const
{
    BuildingCheck b;
    b.isSet = buildingBox->isChecked();
    // Air temperatures are stored in Celsius even when the group is off; humidity and the limit
    // have no unit to convert.
    b.insideCelsius = toCelsius(insideSpin->value());
    b.outsideCelsius = toCelsius(outsideSpin->value());
    b.humidity = humiditySpin->value();
    b.fRsiLimit = limitSpin->value();
    return b;
}

void FindingPanel::textEdited()
{
    if (filling)
        return;
    // Stopping the timer here lets a finished line edit take the typed notes too, without the
    // timer sending them again.
    notesTimer->stop();
    // The load spin box is usable only while the load is known.
    loadSpin->setEnabled(loadCheck->isChecked());
    const Finding f = finding();
    // Nothing is emitted when the values did not change, for example when focus leaves a field
    // without typing.
    if (f != state.finding)
        emit findingChanged(f);
}

void FindingPanel::buildingEdited()
{
    if (filling)
        return;
    const BuildingCheck b = building();
    if (b != state.building)
        emit buildingChanged(b);
}

void FindingPanel::setState(const PictureState &value, const FindingEvaluator &evaluator)
{
    // Every control signal set off below reaches textEdited or buildingEdited, which return while
    // filling is true; the rollback resets the flag on return.
    const QScopedValueRollback<bool> guard(filling, true);
    state = value;
    display = evaluator.valueDisplay();
    worst = evaluator.automaticClass();
    fRsi.clear();
    // One f_Rsi per measurement, indexed like state.measurements; showChecks skips values that are
    // not finite.
    for (int i = 0; i < state.measurements.size(); ++i)
        fRsi << evaluator.fRsi(i);
    dewPoint = evaluator.dewPoint();

    const Finding &f = state.finding;
    setText(locationEdit, f.location);
    // Notes still being typed are kept; the timer takes them.
    if (!notesTimer->isActive() && notesEdit->toPlainText().trimmed() != f.notes)
        notesEdit->setPlainText(f.notes);
    setText(causeEdit, f.cause);
    setText(recommendationEdit, f.recommendation);
    // findData gives the stored class's entry, or entry 0 for Automatic.
    severityBox->setCurrentIndex(severityBox->findData(f.severityOverridden ? int(f.severity) : Automatic));
    loadCheck->setChecked(f.hasLoad);
    // An unknown load leaves the spin box's last value in place.
    if (f.hasLoad)
        loadSpin->setValue(f.loadPercent);
    loadSpin->setEnabled(f.hasLoad);

    const BuildingCheck &b = state.building;
    buildingBox->setChecked(b.isSet);
    // Done even when the conditions are unset, so the spin boxes follow a unit change.
    setAirRange(insideSpin, display);
    setAirRange(outsideSpin, display);
    // Unset conditions keep the last values shown, so ticking the group starts from them.
    if (b.isSet) {
        insideSpin->setValue(fromCelsius(b.insideCelsius));
        outsideSpin->setValue(fromCelsius(b.outsideCelsius));
        humiditySpin->setValue(b.humidity);
        limitSpin->setValue(b.fRsiLimit);
    }
    // retranslate also rewrites the automatic severity entry from worst and the check lines from
    // dewPoint and fRsi, so it runs last.
    retranslate();
}

void FindingPanel::showChecks()
{
    // Shows nothing for unset conditions, only the problem text when the conditions have one, and
    // otherwise the dew point followed by a line for each measurement with a finite f_Rsi.
    const BuildingCheck &b = state.building;
    if (!b.isSet) {
        checks->clear();
        return;
    }
    if (b.problem() != BuildingCheck::NoProblem) {
        checks->setText(BuildingCheck::problemText(b.problem()));
        return;
    }
    // The symbol falls back to Celsius when the display shows raw values.
    const QString unit = display.isTemperature() ? TemperatureUnit::symbol(display.unit())
                                                 : TemperatureUnit::symbol(TemperatureUnit::Celsius);
    QStringList lines;
    lines << QCoreApplication::translate("FindingPanel", "露点：%1")
                 .arg(NumberLocale::withUnit(display.locale(), fromCelsius(dewPoint), 1, unit));
    for (int i = 0; i < fRsi.size(); ++i) {
        if (!std::isfinite(fRsi.at(i)))
            continue;
        QString line = QStringLiteral("%1: f_Rsi %2").arg(state.measurements.at(i).label)
                           .arg(NumberLocale::fixed(display.locale(), fRsi.at(i), 2));
        // A measurement below the limit gets the warning appended; with the default 0.70, an f_Rsi
        // of 0.65 is flagged and 0.70 itself is not.
        if (fRsi.at(i) < b.fRsiLimit)
            line += QStringLiteral(" — ") + QCoreApplication::translate("FindingPanel", "有霉变风险");
        lines << line;
    }
    // Raw displays get one more note line after the measurements.
    if (!display.isTemperature())
        lines << QCoreApplication::translate("FindingPanel", "f_Rsi 需要温度：请先校准。");
    checks->setText(lines.join(QLatin1Char('\n')));
}

void FindingPanel::retranslate()
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; translate() below looks them up at
    // run time.
    const char *const names[] = {QT_TRANSLATE_NOOP("FindingPanel", "位置/部件"), QT_TRANSLATE_NOOP("FindingPanel", "注释"),
                                 QT_TRANSLATE_NOOP("FindingPanel", "可能原因"), QT_TRANSLATE_NOOP("FindingPanel", "建议"),
                                 QT_TRANSLATE_NOOP("FindingPanel", "严重程度"), QT_TRANSLATE_NOOP("FindingPanel", "负载")};
    for (int row = 0; row < formLabels.size(); ++row)
        formLabels.at(row)->setText(QCoreApplication::translate("FindingPanel", names[row]));
    // Entry 0 names the class the evaluator found, so it changes with each setState.
    severityBox->setItemText(0, QCoreApplication::translate("FindingPanel", "自动（%1）").arg(SeverityScheme::classText(worst)));
    for (int cls = 0; cls < SeverityScheme::ClassCount; ++cls)
        severityBox->setItemText(cls + 1, SeverityScheme::classText(SeverityScheme::Class(cls)));
    loadCheck->setText(QCoreApplication::translate("FindingPanel", "已知"));
    buildingBox->setTitle(QCoreApplication::translate("FindingPanel", "建筑检测条件"));
    const char *const buildingNames[] = {QT_TRANSLATE_NOOP("FindingPanel", "室内温度 T_i"),
                                         QT_TRANSLATE_NOOP("FindingPanel", "室外温度 T_e"),
                                         QT_TRANSLATE_NOOP("FindingPanel", "室内相对湿度"),
                                         QT_TRANSLATE_NOOP("FindingPanel", "f_Rsi 限值")};
    for (int row = 0; row < buildingLabels.size(); ++row)
        buildingLabels.at(row)->setText(QCoreApplication::translate("FindingPanel", buildingNames[row]));
    // The air ranges follow the display's unit here as well.
    setAirRange(insideSpin, display);
    setAirRange(outsideSpin, display);
    showChecks();
}

void FindingPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
