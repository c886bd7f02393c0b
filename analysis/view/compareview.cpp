/*
 * Shows a second picture beside the analysis page's picture. The second frame, its calibration and
 * its stored set-up are loaded once, while the first side is read live from the page through a
 * QPointer. refresh redraws both pictures, the difference picture, the colour bar and the number
 * table; it runs at construction, on each pictureChanged from the page and on a language change.
 * Copies towards the second picture are appended to its set-up and saved under the file's key.
 * Copies towards the first go through the page's addMeasurement. Each public entry returns early
 * when the page is gone or the second frame did not load.
 */
#include "compareview.h"

#include "analysisview.h"
#include "numberlocale.h"
#include "colourbar.h"
#include "findingevaluator.h"
#include "picturecomparison.h"
#include "picturerenderer.h"
#include "thermalimagewidget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

CompareView::CompareView(AnalysisView *firstView, const QString &secondPath, QWidget *parent)
    : QWidget(parent)
    , first(firstView)
    , second(ThermalFrame::load(secondPath))
{
    setObjectName(QStringLiteral("compareView"));
    // Only a frame that loaded gets a calibration and a stored set-up. When keyForFile gives no
    // key, secondSetUp keeps its default state and copies to it are never saved.
    if (second.isValid()) {
        secondCalibration = Calibration::load(second.cameraType);
        secondKey = PictureState::keyForFile(secondPath);
        if (!secondKey.isEmpty())
            secondSetUp.load(secondKey, QSize(ThermalFrame::Width, ThermalFrame::Height));
    }
    auto *layout = new QGridLayout(this);
    firstName = new QLabel(this);
    secondName = new QLabel(this);
    firstImage = new ThermalImageWidget(this);
    firstImage->setObjectName(QStringLiteral("compareFirst"));
    secondImage = new ThermalImageWidget(this);
    secondImage->setObjectName(QStringLiteral("compareSecond"));
    // Picking does nothing here: the pictures are only looked at.
    firstImage->setTool(ThermalImageWidget::PickTool);
    secondImage->setTool(ThermalImageWidget::PickTool);
    differenceImage = new ThermalImageWidget(this);
    differenceImage->setObjectName(QStringLiteral("compareDifference"));
    differenceImage->setTool(ThermalImageWidget::PickTool);
    differenceNote = new QLabel(this);
    differenceNote->setObjectName(QStringLiteral("compareDifferenceNote"));
    // Seven columns: the label, then the maximum of the left picture, the right picture and their
    // difference, then the same three for the mean, in the order fillNumbers fills them.
    table = new QTableWidget(0, 7, this);
    table->setObjectName(QStringLiteral("compareTable"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setMaximumHeight(160);
    bar = new ColourBar(this);
    bar->setObjectName(QStringLiteral("compareBar"));
    // Disabled, so its limits cannot be dragged; here it only shows the shared scale.
    bar->setEnabled(false);
    scaleNote = new QLabel(this);
    scaleNote->setWordWrap(true);
    toSecond = new QPushButton(this);
    toSecond->setObjectName(QStringLiteral("copyToSecond"));
    toFirst = new QPushButton(this);
    toFirst->setObjectName(QStringLiteral("copyToFirst"));
    layout->addWidget(firstName, 0, 0);
    layout->addWidget(secondName, 0, 1);
    layout->addWidget(firstImage, 1, 0);
    layout->addWidget(secondImage, 1, 1);
    layout->addWidget(bar, 1, 2);
    layout->addWidget(differenceNote, 0, 3);
    layout->addWidget(differenceImage, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(toSecond);
    buttons->addWidget(toFirst);
    buttons->addStretch(1);
    layout->addLayout(buttons, 2, 0, 1, 4);
    layout->addWidget(scaleNote, 3, 0, 1, 4);
    layout->addWidget(table, 4, 0, 1, 4);
    connect(toSecond, &QPushButton::clicked, this, &CompareView::copyToSecond);
    connect(toFirst, &QPushButton::clicked, this, &CompareView::copyToFirst);
    // What changes on the page shows here too.
    if (first)
        connect(first.data(), &AnalysisView::pictureChanged, this, [this] {
            retranslate();
            refresh();
        });
    retranslate();
    refresh();
}

ColourScale CompareView::sharedScale(const ThermalFrame &a, const ColourScale &aScale, const ThermalFrame &b)
{
    // The page's manual scale is kept as it is, even if the second frame's values fall outside it.
    // Otherwise the scale spans the lower minimum to the higher maximum; for example, frames of
    // 2000–3000 and 2500–3400 give 2000–3400.
    if (aScale.manual)
        return aScale;
    return ColourScale::fixed(qMin(a.minimum, b.minimum), qMax(a.maximum, b.maximum));
}

ColourScale CompareView::sharedScale() const
{
    if (!first || !second.isValid())
        return ColourScale::automatic();
    return sharedScale(first->frame(), first->pictureState().scale, second);
}

ThermalPalette::Kind CompareView::paletteKind() const
{
    return first ? first->paletteKind() : ThermalPalette::Iron;
}

void CompareView::refresh()
{
    // Also requires a valid frame on the page, since both pictures and the table read from it.
    if (!first || !second.isValid() || !first->frame().isValid())
        return;
    const ColourScale scale = sharedScale();
    const ThermalPalette::Kind kind = paletteKind();
    PictureState left = first->pictureState();
    left.scale = scale;
    // The second picture keeps its own measurements and annotations; only the scale, isotherms and
    // building are taken from the page.
    PictureState right = secondSetUp;
    right.scale = scale;
    // The page's isotherms on both pictures, for the same bands on each.
    right.isotherms = left.isotherms;
    right.building = left.building;
    const ThermalFrame &a = first->frame();
    // The second picture with its own calibration and object parameters.
    const ValueDisplay secondDisplay(secondCalibration, secondSetUp.objectParameters(), first->valueDisplay().unit(),
                                     &second);
    firstImage->setPicture(PictureRenderer::palettePicture(a, left, kind, first->valueDisplay()), a.hottest, a.coldest);
    firstImage->setMeasurements(left.measurements);
    firstImage->setAnnotations(first->pictureState().annotations);
    secondImage->setPicture(PictureRenderer::palettePicture(second, right, kind, secondDisplay), second.hottest,
                            second.coldest);
    secondImage->setMeasurements(right.measurements);
    secondImage->setAnnotations(secondSetUp.annotations);
    const PictureComparison::Side one{a, first->pictureState(), first->valueDisplay()};
    const PictureComparison::Side two{second, secondSetUp, secondDisplay};
    // Each side is converted with its own display. differencePicture writes the largest |A - B|
    // into limit, which fillNumbers then prints in the note. Both point arguments are (-1, -1)
    // rather than frame points.
    differenceImage->setPicture(PictureComparison::differencePicture(PictureComparison::pixelDifference(one, two), &limit),
                                QPoint(-1, -1), QPoint(-1, -1));
    // The page's measurements are drawn on the difference picture at the same frame coordinates.
    differenceImage->setMeasurements(left.measurements);
    fillNumbers();
    bar->setPaletteKind(kind);
    bar->setAxis(scale.low, scale.high);
    bar->setScale(scale.low, scale.high);
    const ValueDisplay display = first->valueDisplay();
    // The display is captured by value, so the bar's labels keep this refresh's unit and locale
    // until the next refresh.
    bar->setLabelFormat([display](double raw) { return display.text(raw); });
    firstName->setText(QFileInfo(a.path).fileName());
    secondName->setText(QFileInfo(second.path).fileName());
}

// A measurement counts as present when one in to has the same kind, start, end, size and corners.
// Labels are not compared, so a differently labelled twin still counts as present. The order of
// from is kept.
QList<Measurement> CompareView::missing(const QList<Measurement> &from, const QList<Measurement> &to)
{
    QList<Measurement> out;
    for (const Measurement &m : from) {
        bool present = false;
        for (const Measurement &t : to)
            present = present
                || (t.kind == m.kind && t.start == m.start && t.end == m.end && t.size == m.size && t.corners == m.corners);
        if (!present)
            out << m;
    }
    return out;
}

int CompareView::copyToSecond()
{
    if (!first || !second.isValid())
        return 0;
    const QList<Measurement> copies = missing(first->pictureState().measurements, secondSetUp.measurements);
    for (Measurement m : copies) {
        // The label is chosen against the list that already holds the copies appended so far, so
        // two copies of one kind get different labels.
        m.label = Measurement::nextLabel(m.kind, secondSetUp.measurements);
        secondSetUp.measurements << m;
    }
    // Saved only when something was added and the file has a key.
    if (!copies.isEmpty() && !secondKey.isEmpty())
        secondSetUp.save(secondKey);
    refresh();
    return copies.size();
}

int CompareView::copyToFirst()
{
    if (!first || !second.isValid())
        return 0;
    int copied = 0;
    for (const Measurement &m : missing(secondSetUp.measurements, first->pictureState().measurements)) {
        // Only measurements the page accepts with NoProblem are counted; refused ones are skipped
        // without a message here.
        if (first->addMeasurement(m) == Measurement::NoProblem)
            ++copied;
    }
    refresh();
    return copied;
}

void CompareView::fillNumbers()
{
    const ValueDisplay display = first->valueDisplay();
    const PictureComparison::Side one{first->frame(), first->pictureState(), display};
    const PictureComparison::Side two{
        second, secondSetUp, ValueDisplay(secondCalibration, secondSetUp.objectParameters(), display.unit(), &second)};
    const QList<PictureComparison::Row> rows = PictureComparison::rows(one, two);
    // All numbers use the page's locale and decimals. Differences are first minus second, and a
    // cell stays empty when either side lacks that label.
    const int decimals = display.decimals();
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const PictureComparison::Row &row = rows.at(r);
        const auto number = [&display, decimals](double value) { return NumberLocale::fixed(display.locale(), value, decimals); };
        const QStringList texts = {
            row.label,
            row.inFirst ? number(row.first.maximum) : QString(), row.inSecond ? number(row.second.maximum) : QString(),
            row.both() ? number(row.first.maximum - row.second.maximum) : QString(),
            row.inFirst ? number(row.first.mean) : QString(), row.inSecond ? number(row.second.mean) : QString(),
            row.both() ? number(row.first.mean - row.second.mean) : QString()};
        for (int c = 0; c < texts.size(); ++c) {
            auto *cell = new QTableWidgetItem(texts.at(c));
            // Column 0 holds the label; the numeric columns are right-aligned.
            if (c > 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, cell);
        }
    }
    // The difference columns and the note use the unit FindingEvaluator gives for differences, not
    // the plain value unit.
    const QString unit = display.unitText(), delta = FindingEvaluator::differenceUnitText(display);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("MeasurementTable", "标签"),
                                      QCoreApplication::translate("CompareView", "左图最大 (%1)").arg(unit), QCoreApplication::translate("CompareView", "右图最大 (%1)").arg(unit),
                                      QCoreApplication::translate("CompareView", "最大差 (%1)").arg(delta), QCoreApplication::translate("CompareView", "左图平均 (%1)").arg(unit),
                                      QCoreApplication::translate("CompareView", "右图平均 (%1)").arg(unit), QCoreApplication::translate("CompareView", "平均差 (%1)").arg(delta)});
    // The note shows the colour ends as −limit and +limit around white at 0.
    differenceNote->setText(QCoreApplication::translate("CompareView", "左图 − 右图：蓝 −%1，白 0，红 +%1 %2")
                                .arg(NumberLocale::fixed(display.locale(), limit, decimals), delta));
}

void CompareView::retranslate()
{
    toSecond->setText(tr("测量复制到右图 →"));
    toFirst->setText(tr("← 测量复制到左图"));
    // Follows the same rule as sharedScale: a manual scale on the page is used as is, otherwise a
    // scale covers both frames.
    const bool manual = first && first->pictureState().scale.manual;
    scaleNote->setText(manual ? tr("两张照片使用左图的手动色标和色板。")
                              : tr("两张照片使用同一色标（覆盖两张照片的范围）和左图的色板。"));
}

void CompareView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Both calls are needed: retranslate sets the button and note texts, and refresh, through
    // fillNumbers, sets the translated table headers and difference note.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refresh();
    }
}

QWidget *CompareView::openWindow(AnalysisView *first, const QString &path)
{
    // The dialog is a child of the page and deletes itself when closed.
    auto *window = new QDialog(first);
    window->setObjectName(QStringLiteral("compareWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::translate("AnalysisView", "对比…"));
    auto *compare = new CompareView(first, path, window);
    if (!compare->isValid()) {
        // Deleting the dialog also deletes the compare view inside it before the message is shown,
        // so the caller gets only null.
        delete window;
        QMessageBox::critical(first, QCoreApplication::translate("ImageAnalysisK52", "照片/影片分析"),
                              QCoreApplication::translate("ImageAnalysisK52", "无法读取此文件，或它不是热像仪拍摄的照片。\n%1").arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(compare);
    window->resize(1400, 720);
    window->show();
    return window;
}
