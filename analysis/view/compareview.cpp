#include "compareview.h"

#include "analysisview.h"
#include "colourbar.h"
#include "picturerenderer.h"
#include "thermalimagewidget.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CompareView::CompareView(AnalysisView *firstView, const QString &secondPath, QWidget *parent)
    : QWidget(parent)
    , first(firstView)
    , second(ThermalFrame::load(secondPath))
{
    setObjectName(QStringLiteral("compareView"));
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
    bar = new ColourBar(this);
    bar->setObjectName(QStringLiteral("compareBar"));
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
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(toSecond);
    buttons->addWidget(toFirst);
    buttons->addStretch(1);
    layout->addLayout(buttons, 2, 0, 1, 3);
    layout->addWidget(scaleNote, 3, 0, 1, 3);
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
    if (!first || !second.isValid() || !first->frame().isValid())
        return;
    const ColourScale scale = sharedScale();
    const ThermalPalette::Kind kind = paletteKind();
    PictureState left = first->pictureState();
    left.scale = scale;
    PictureState right = secondSetUp;
    right.scale = scale;
    const ThermalFrame &a = first->frame();
    firstImage->setPicture(PictureRenderer::palettePicture(a, left, kind), a.hottest, a.coldest);
    firstImage->setMeasurements(left.measurements);
    secondImage->setPicture(PictureRenderer::palettePicture(second, right, kind), second.hottest, second.coldest);
    secondImage->setMeasurements(right.measurements);
    bar->setPaletteKind(kind);
    bar->setAxis(scale.low, scale.high);
    bar->setScale(scale.low, scale.high);
    const ValueDisplay display = first->valueDisplay();
    bar->setLabelFormat([display](double raw) { return display.text(raw); });
    firstName->setText(QFileInfo(a.path).fileName());
    secondName->setText(QFileInfo(second.path).fileName());
}

QList<Measurement> CompareView::missing(const QList<Measurement> &from, const QList<Measurement> &to)
{
    QList<Measurement> out;
    for (const Measurement &m : from) {
        bool present = false;
        for (const Measurement &t : to)
            present = present || (t.kind == m.kind && t.start == m.start && t.end == m.end && t.size == m.size);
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
        m.label = Measurement::nextLabel(m.kind, secondSetUp.measurements);
        secondSetUp.measurements << m;
    }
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
        if (first->addMeasurement(m) == Measurement::NoProblem)
            ++copied;
    }
    refresh();
    return copied;
}

void CompareView::retranslate()
{
    toSecond->setText(tr("测量复制到右图 →"));
    toFirst->setText(tr("← 测量复制到左图"));
    const bool manual = first && first->pictureState().scale.manual;
    scaleNote->setText(manual ? tr("两张照片使用左图的手动色标和色板。")
                              : tr("两张照片使用同一色标（覆盖两张照片的范围）和左图的色板。"));
}

void CompareView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
