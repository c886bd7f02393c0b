/*
 * Edits a list of isotherm bands: a mode, two limits and a colour describe the band being edited,
 * and a table lists every band with its range and share of the picture. Bands hold raw values
 * while the spin boxes show the display's unit, so edited() converts with display.raw and
 * loadControls with display.shown; with a decreasing display, above and below swap on the way in
 * and back on the way out. Adding, removing, editing a selected band or choosing its colour
 * changes the local list and emits it whole, and setIsotherms replaces it together with the shares
 * and resolved building-check bands.
 */
#include "isothermpanel.h"

#include <cmath>

#include "valuespinbox.h"
#include "numberlocale.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Colours offered to new bands in turn; none is common in the palettes.
const QRgb BandColours[] = {0x00FF00, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x0000FF};

} // namespace

IsothermPanel::IsothermPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    modeLabel = new QLabel(this);
    modeBox = new QComboBox(this);
    modeBox->setObjectName(QStringLiteral("isothermMode"));
    // The building checks' long names must not widen the side tabs.
    modeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    modeBox->setMinimumContentsLength(12);
    // Item order matches retranslate's indexes 0 to 4; item data is the mode value, which
    // loadControls searches by.
    for (Isotherm::Mode mode : {Isotherm::Above, Isotherm::Below, Isotherm::Interval, Isotherm::Condensation,
                                Isotherm::MouldRisk})
        modeBox->addItem(QString(), int(mode));
    lowLabel = new QLabel(this);
    lowSpin = new ValueSpinBox(this);
    lowSpin->setObjectName(QStringLiteral("isothermLow"));
    highLabel = new QLabel(this);
    highSpin = new ValueSpinBox(this);
    highSpin->setObjectName(QStringLiteral("isothermHigh"));
    colourButton = new QPushButton(this);
    colourButton->setObjectName(QStringLiteral("isothermColour"));
    addButton = new QPushButton(this);
    addButton->setObjectName(QStringLiteral("isothermAdd"));
    removeButton = new QPushButton(this);
    removeButton->setObjectName(QStringLiteral("isothermRemove"));
    table = new QTableWidget(0, 3, this);
    table->setObjectName(QStringLiteral("isothermTable"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumHeight(90);

    layout->addWidget(modeLabel, 0, 0);
    layout->addWidget(modeBox, 0, 1);
    lowLabel->setBuddy(lowSpin);
    highLabel->setBuddy(highSpin);
    layout->addWidget(lowLabel, 1, 0);
    layout->addWidget(lowSpin, 1, 1);
    layout->addWidget(highLabel, 2, 0);
    layout->addWidget(highSpin, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(colourButton);
    buttons->addStretch(1);
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->addWidget(table, 4, 0, 1, 2);

    // Any change of mode or limit re-derives the selected band through controlsEdited; with no
    // selection it only updates which limits can be typed.
    connect(modeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &IsothermPanel::controlsEdited);
    connect(lowSpin, QOverload<double>::of(&ValueSpinBox::valueChanged), this, &IsothermPanel::controlsEdited);
    connect(highSpin, QOverload<double>::of(&ValueSpinBox::valueChanged), this, &IsothermPanel::controlsEdited);
    connect(colourButton, &QPushButton::clicked, this, &IsothermPanel::chooseColour);
    connect(addButton, &QPushButton::clicked, this, [this] {
        // A limit without a value (a temperature no raw value gives) is no band.
        Isotherm iso = edited();
        if (!std::isfinite(iso.low) || !std::isfinite(iso.high))
            return;
        // Building-check bands always take their risk colour rather than the one offered.
        if (iso.isBuildingCheck())
            iso.colour = Isotherm::riskColour(iso.mode);
        bands << iso;
        colour = QColor(BandColours[bands.size() % (sizeof(BandColours) / sizeof(BandColours[0]))]);
        showColour();
        emit isothermsChanged(bands);
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        // currentRow can point at a row with nothing selected, so the selection is checked too.
        const int row = table->currentRow();
        if (row < 0 || row >= bands.size() || table->selectedItems().isEmpty())
            return;
        bands.removeAt(row);
        emit isothermsChanged(bands);
    });
    // Selecting a row loads that band into the controls, so later edits change it.
    connect(table, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem *> chosen = table->selectedItems();
        removeButton->setEnabled(!chosen.isEmpty());
        if (!chosen.isEmpty())
            loadControls(chosen.first()->row());
    });
    removeButton->setEnabled(false);
    highSpin->setEnabled(false); // "above" uses the lower limit only
    retranslate();
    showColour();
}

void IsothermPanel::retranslate()
{
    modeLabel->setText(tr("范围"));
    modeBox->setItemText(0, tr("高于"));
    modeBox->setItemText(1, tr("低于"));
    modeBox->setItemText(2, tr("区间"));
    modeBox->setItemText(3, Isotherm::buildingCheckText(Isotherm::Condensation));
    modeBox->setItemText(4, Isotherm::buildingCheckText(Isotherm::MouldRisk));
    lowLabel->setText(tr("下限"));
    highLabel->setText(tr("上限"));
    colourButton->setText(tr("颜色…"));
    addButton->setText(tr("添加"));
    removeButton->setText(tr("删除"));
    // fillTable runs again because describe and the risk texts are translated.
    table->setHorizontalHeaderLabels({tr("颜色"), tr("范围"), tr("占画面")});
    fillTable();
}

QString IsothermPanel::describe(const Isotherm &iso, const ValueDisplay &display)
{
    // With a negative gain "above" in raw values is "below" in degrees.
    const bool flipped = !display.increasing();
    const QString low = display.text(iso.low), high = display.text(iso.high);
    switch (iso.mode) {
    case Isotherm::Above:
        return (flipped ? QStringLiteral("≤ ") : QStringLiteral("≥ ")) + low;
    case Isotherm::Below:
        return (flipped ? QStringLiteral("≥ ") : QStringLiteral("≤ ")) + high;
    case Isotherm::Interval:
        return flipped ? high + QStringLiteral(" … ") + low : low + QStringLiteral(" … ") + high;
    case Isotherm::Condensation:
    case Isotherm::MouldRisk:
        return Isotherm::buildingCheckText(iso.mode);
    }
    return QString();
}

void IsothermPanel::setDisplay(const ValueDisplay &value)
{
    // A selected band is reloaded in the new unit; otherwise the default limits are recomputed
    // from the last frame range.
    display = value;
    for (ValueSpinBox *spin : {lowSpin, highSpin})
        spin->setDisplay(display);
    const int row = table->currentRow();
    if (row >= 0 && row < bands.size() && !table->selectedItems().isEmpty())
        loadControls(row);
    else
        setFrameRange(frameLow, frameHigh);
    fillTable();
}

void IsothermPanel::setFrameRange(qint32 minimum, qint32 maximum)
{
    frameLow = minimum;
    frameHigh = maximum;
    // A new band starts at the upper quarter of the frame's range.
    const QSignalBlocker a(lowSpin), b(highSpin);
    // Worked in double so subtracting extreme qint32 values cannot overflow; a frame from 1000 to
    // 2000 gives 1750 and 2000, and qMin and qMax keep low ≤ high when the display decreases.
    const double quarter = minimum + (double(maximum) - minimum) * 0.75;
    const double one = display.shown(quarter), other = display.shown(maximum);
    lowSpin->setValue(qMin(one, other));
    highSpin->setValue(qMax(one, other));
}

void IsothermPanel::setIsotherms(const QList<Isotherm> &list, const QVector<double> &values,
                                 const QList<Isotherm> &resolved)
{
    bands = list;
    // values holds each band's share of the picture as a fraction, indexed like list.
    shares = values;
    resolvedBands = resolved;
    fillTable();
    // A selected risk band follows its conditions.
    const int row = table->currentRow();
    if (row >= 0 && row < bands.size() && bands.at(row).isBuildingCheck() && !table->selectedItems().isEmpty())
        loadControls(row);
}

Isotherm IsothermPanel::edited() const
{
    const Isotherm::Mode mode = Isotherm::Mode(modeBox->currentData().toInt());
    // With a decreasing display the higher temperature gives the lower raw value, so a and b may
    // come in either order.
    const double a = display.raw(lowSpin->value());
    const double b = display.raw(highSpin->value());
    // Limits typed as temperatures map to raw values in either order.
    Isotherm iso = Isotherm::interval(a, b, colour);
    iso.mode = mode;
    const bool flipped = !display.increasing();
    // One-sided modes collapse to a single raw limit: the low spin box for above and the high one
    // for below, picked with qMax or qMin when the display is decreasing. The mode then swaps so
    // the raw band lies on the same side in degrees; above 30 ℃ becomes raw Below raw(30).
    if (mode == Isotherm::Above)
        iso.low = iso.high = flipped ? qMax(a, b) : a;
    else if (mode == Isotherm::Below)
        iso.low = iso.high = flipped ? qMin(a, b) : b;
    if (flipped && (mode == Isotherm::Above || mode == Isotherm::Below))
        iso.mode = mode == Isotherm::Above ? Isotherm::Below : Isotherm::Above;
    // The building checks take their limits from the conditions.
    if (iso.isBuildingCheck())
        iso.low = iso.high = 0;
    return iso;
}

void IsothermPanel::fillTable()
{
    // Blocked so the rebuild does not fire itemSelectionChanged and reload the controls.
    const QSignalBlocker blocker(table);
    const int current = table->currentRow();
    table->setRowCount(bands.size());
    for (int row = 0; row < bands.size(); ++row) {
        // Items are created afresh on each fill, and setItem deletes the item it replaces.
        auto *swatch = new QTableWidgetItem;
        swatch->setBackground(bands.at(row).colour);
        table->setItem(row, 0, swatch);
        QString text = describe(bands.at(row), display);
        // A risk band names the limit it uses now, e.g. the dew point.
        if (bands.at(row).isBuildingCheck() && row < resolvedBands.size())
            text += QStringLiteral(": ") + riskLimitText(resolvedBands.at(row));
        table->setItem(row, 1, new QTableWidgetItem(text));
        // shares.value gives 0 for a row with no share yet; a share of 0.125 shows as 12.5 %.
        auto *share = new QTableWidgetItem(NumberLocale::withUnit(display.locale(), shares.value(row) * 100, 1, QStringLiteral("%")));
        share->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, 2, share);
    }
    if (current >= 0 && current < bands.size())
        table->selectRow(current);
    // The selection handler did not run while blocked, so the button state is set here.
    removeButton->setEnabled(!table->selectedItems().isEmpty());
}

void IsothermPanel::loadControls(int row)
{
    if (row < 0 || row >= bands.size())
        return;
    const Isotherm &iso = bands.at(row);
    // Blocked so loading does not call controlsEdited and emit the band back.
    const QSignalBlocker a(modeBox), b(lowSpin), c(highSpin);
    const bool flipped = !display.increasing();
    Isotherm::Mode mode = iso.mode;
    // Swapped back, so the box shows the side in degrees that edited() stored as the other raw
    // side.
    if (flipped && (mode == Isotherm::Above || mode == Isotherm::Below))
        mode = mode == Isotherm::Above ? Isotherm::Below : Isotherm::Above;
    modeBox->setCurrentIndex(modeBox->findData(int(mode)));
    lowSpin->setEnabled(mode == Isotherm::Above || mode == Isotherm::Interval);
    highSpin->setEnabled(mode == Isotherm::Below || mode == Isotherm::Interval);
    // A risk band shows the limit it uses now, or "no value" without
    // conditions; its own stored limits mean nothing.
    double one = 0, other = 0;
    if (iso.isBuildingCheck()) {
        const double raw = row < resolvedBands.size() ? resolvedBands.at(row).low : qQNaN();
        // Without a finite resolved limit both spin boxes show their minimum.
        one = other = std::isfinite(raw) ? display.shown(raw) : lowSpin->minimum();
    } else {
        one = display.shown(iso.low);
        other = display.shown(iso.high);
    }
    lowSpin->setValue(qMin(one, other));
    highSpin->setValue(qMax(one, other));
    // The band's colour also becomes the one offered to the next new band.
    colour = iso.colour;
    showColour();
}

QString IsothermPanel::riskLimitText(const Isotherm &resolved) const
{
    // The band's name says on which side of the limit it lies.
    if (!std::isfinite(resolved.low))
        return ValueDisplay::noValueText();
    return display.text(resolved.low);
}

void IsothermPanel::controlsEdited()
{
    // Only the limits the band uses can be typed.
    const Isotherm::Mode mode = Isotherm::Mode(modeBox->currentData().toInt());
    lowSpin->setEnabled(mode == Isotherm::Above || mode == Isotherm::Interval);
    highSpin->setEnabled(mode == Isotherm::Below || mode == Isotherm::Interval);
    const int row = table->currentRow();
    if (row < 0 || row >= bands.size() || table->selectedItems().isEmpty())
        return;
    Isotherm iso = edited();
    // A new kind or new limits keep the band's colour; the colour button
    // changes it.
    iso.colour = bands.at(row).colour;
    // Nothing is emitted for an unchanged band or for a limit with no raw value.
    if (iso == bands.at(row) || !std::isfinite(iso.low) || !std::isfinite(iso.high))
        return;
    bands[row] = iso;
    emit isothermsChanged(bands);
}

void IsothermPanel::chooseColour()
{
    // An invalid colour means the dialog was cancelled, and nothing changes.
    const QColor chosen = QColorDialog::getColor(colour, this, tr("等温线颜色"));
    if (!chosen.isValid())
        return;
    // The chosen colour is offered to new bands even with no selection; a selected band takes it
    // only if its colour differs.
    colour = chosen;
    showColour();
    const int row = table->currentRow();
    if (row < 0 || row >= bands.size() || table->selectedItems().isEmpty() || bands.at(row).colour == chosen)
        return;
    bands[row].colour = chosen;
    emit isothermsChanged(bands);
}

void IsothermPanel::showColour()
{
    // A 14-pixel swatch of the offered colour serves as the button's icon.
    QPixmap swatch(14, 14);
    swatch.fill(colour);
    colourButton->setIcon(QIcon(swatch));
}

void IsothermPanel::changeEvent(QEvent *event)
{
    // Base handling runs first; a language change then rewrites every text and refills the table.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
