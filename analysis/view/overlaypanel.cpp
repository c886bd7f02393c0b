/*
 * Edits how a visible-light photo is laid over the infrared picture: the blend mode, the blend or
 * edge strength, the picture-in-picture size and the camera type's alignment, all held in one
 * PhotoOverlay value. Each control, and the AlignmentView, writes its part into that value and
 * then calls changed(), which redraws the controls, keeps the choice in the settings, stores the
 * alignment under the camera type when asked to, and emits overlayChanged. showValues copies the
 * value back into the controls with their signals blocked, so that refresh never re-enters the
 * handlers. retranslate sets every text, including the hint, which depends on whether a photo is
 * present and whether a point pair is being picked.
 */
#include "overlaypanel.h"

#include "valuespinbox.h"

#include "alignmentview.h"
#include "numberlocale.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Looks the text up in the OverlayPanel translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("OverlayPanel", text);
}

} // namespace

OverlayPanel::OverlayPanel(const QString &type, QWidget *parent)
    : QWidget(parent)
    , cameraType(type)
    , current(PhotoOverlay::fromSettings(type))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The side tabs are at most 440 px wide: long translated texts wrap
    // rather than widen the page.
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    modeLabel = new QLabel(this);
    modeBox = new QComboBox(this);
    modeBox->setObjectName(QStringLiteral("overlayMode"));
    modeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    modeBox->setMinimumContentsLength(14);
    // Each item stores its mode as an int, and the text stays empty until retranslate fills it
    // from modeName; showValues finds the item by this data, so the item order does not matter.
    for (PhotoOverlay::Mode mode : PhotoOverlay::modes())
        modeBox->addItem(QString(), int(mode));
    alphaLabel = new QLabel(this);
    alphaSlider = new QSlider(Qt::Horizontal, this);
    alphaSlider->setObjectName(QStringLiteral("overlayAlpha"));
    // Percent of the slider maps to a 0 to 1 fraction in the handler: 35 becomes 0.35.
    alphaSlider->setRange(0, 100);
    insetLabel = new QLabel(this);
    insetSlider = new QSlider(Qt::Horizontal, this);
    insetSlider->setObjectName(QStringLiteral("overlayInset"));
    // The box never goes below a tenth of the picture: 10 becomes 0.10 and 100 the full 1.00.
    insetSlider->setRange(10, 100);
    form->addRow(modeLabel, modeBox);
    form->addRow(alphaLabel, alphaSlider);
    form->addRow(insetLabel, insetSlider);
    layout->addLayout(form);

    alignTitle = new QLabel(this);
    alignTitle->setObjectName(QStringLiteral("sectionTitle"));
    layout->addSpacing(8);
    layout->addWidget(alignTitle);
    view = new AlignmentView(this);
    view->setObjectName(QStringLiteral("alignmentView"));
    layout->addWidget(view, 1);
    auto *row = new QHBoxLayout;
    scaleLabel = new QLabel(this);
    scaleBox = new ValueSpinBox(this);
    scaleBox->setObjectName(QStringLiteral("alignmentScale"));
    scaleBox->setDecimals(3);
    scaleBox->setSingleStep(0.01);
    // The spin box takes the same limits that bounded() applies, so a typed value stays inside the
    // alignment's range.
    scaleBox->setRange(PhotoAlignment::MinScale, PhotoAlignment::MaxScale);
    shiftLabel = new QLabel(this);
    shiftLabel->setObjectName(QStringLiteral("alignmentShift"));
    shiftLabel->setWordWrap(true);
    resetButton = new QPushButton(this);
    resetButton->setObjectName(QStringLiteral("alignmentReset"));
    scaleLabel->setBuddy(scaleBox);
    row->addWidget(scaleLabel);
    row->addWidget(scaleBox);
    row->addWidget(resetButton);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(shiftLabel);
    auto *buttons = new QHBoxLayout;
    pickButton = new QPushButton(this);
    pickButton->setObjectName(QStringLiteral("alignmentPick"));
    buttons->addWidget(pickButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("overlayHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    // Mode, strength and inset pass false, so they are kept as choices but the camera type's
    // alignment is not rewritten.
    connect(modeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        current.mode = PhotoOverlay::Mode(modeBox->itemData(index).toInt());
        changed(false);
    });
    connect(alphaSlider, &QSlider::valueChanged, this, [this](int value) {
        current.alpha = value / 100.0;
        changed(false);
    });
    connect(insetSlider, &QSlider::valueChanged, this, [this](int value) {
        current.inset = value / 100.0;
        changed(false);
    });
    // The scale is bounded before it reaches the view, and passing true stores the alignment under
    // the camera type.
    connect(scaleBox, QOverload<double>::of(&ValueSpinBox::valueChanged), this, [this](double value) {
        current.alignment.scale = value;
        current.alignment = current.alignment.bounded();
        view->setAlignment(current.alignment);
        changed(true);
    });
    // While dragging, the view reports steps with finished false: every step redraws and is
    // emitted, but the alignment is stored only once the drag ends.
    connect(view, &AlignmentView::alignmentChanged, this, [this](const PhotoAlignment &alignment, bool finished) {
        current.alignment = alignment;
        changed(finished);
    });
    // Each picking step can change the hint and the button text.
    connect(view, &AlignmentView::pickingStep, this, [this](int) { retranslate(); });
    // The one button starts or cancels picking; retranslate then swaps its text and the hint to
    // match the new state.
    connect(pickButton, &QPushButton::clicked, this, [this] {
        if (view->isPicking())
            view->cancelPicking();
        else
            view->startPicking();
        retranslate();
    });
    // A default-constructed alignment is the reset value, and it is stored for the camera type
    // like any other edit.
    connect(resetButton, &QPushButton::clicked, this, [this] {
        current.alignment = PhotoAlignment();
        view->setAlignment(current.alignment);
        changed(true);
    });
    // Setting up the view and the controls emits nothing; overlayChanged is only sent after a
    // change.
    view->setAlignment(current.alignment);
    showValues();
    retranslate();
}

void OverlayPanel::setCameraType(const QString &type)
{
    // Any picking in progress is cancelled before the alignment is replaced by the other type's
    // one.
    if (view->isPicking())
        view->cancelPicking();
    cameraType = type;
    // Unlike setOverlay, this emits nothing and stores nothing; retranslate refreshes the controls
    // and puts the new type in the alignment title.
    current = PhotoOverlay::fromSettings(type);
    view->setAlignment(current.alignment);
    retranslate();
}

void OverlayPanel::setPictures(const QImage &palette, const QImage &photo)
{
    // Without a photo (a null image), every control is disabled and the hint says that no overlay
    // is possible.
    hasPhoto = !photo.isNull();
    view->setPictures(palette, photo);
    for (QWidget *each : std::initializer_list<QWidget *>{modeBox, alphaSlider, insetSlider, view, scaleBox,
                                                           pickButton, resetButton})
        each->setEnabled(hasPhoto);
    retranslate();
}

void OverlayPanel::setOverlay(const PhotoOverlay &overlay)
{
    current = overlay;
    // An incoming alignment is bounded first, then stored for the current camera type and emitted
    // through changed(true).
    current.alignment = current.alignment.bounded();
    view->setAlignment(current.alignment);
    showValues();
    changed(true);
}

void OverlayPanel::showValues()
{
    // Without these blockers, each setValue would fire its handler, which calls changed() and so
    // showValues again, also storing the settings.
    const QSignalBlocker a(modeBox), b(alphaSlider), c(insetSlider), d(scaleBox);
    modeBox->setCurrentIndex(modeBox->findData(int(current.mode)));
    // The fraction is rounded back to a percent: 0.456 shows as 46.
    alphaSlider->setValue(qRound(current.alpha * 100));
    insetSlider->setValue(qRound(current.inset * 100));
    scaleBox->setValue(current.alignment.scale);
    const QLocale shown = NumberLocale::shown();
    // The shift is written with one decimal in the locale used for numbers on screen.
    shiftLabel->setText(tr("偏移 x %1, y %2 像素")
                            .arg(NumberLocale::fixed(shown, current.alignment.dx, 1), NumberLocale::fixed(shown, current.alignment.dy, 1)));
}

void OverlayPanel::changed(bool saveAlignment)
{
    // Refreshing here also updates the shift text that a drag in the view has changed.
    showValues();
    current.saveChoice();
    // The alignment belongs to the camera type: the next picture of this
    // type starts with it.
    if (saveAlignment && !cameraType.isEmpty())
        PhotoAlignment::save(cameraType, current.alignment);
    emit overlayChanged(current);
}

void OverlayPanel::retranslate()
{
    modeLabel->setText(tr("叠加方式"));
    // The item texts are rebuilt from each item's stored mode, so they follow a language change.
    for (int i = 0; i < modeBox->count(); ++i)
        modeBox->setItemText(i, PhotoOverlay::modeName(PhotoOverlay::Mode(modeBox->itemData(i).toInt())));
    alphaLabel->setText(tr("红外比例/边缘强度"));
    insetLabel->setText(tr("画中画大小"));
    alignTitle->setText(tr("对齐（%1）").arg(cameraType));
    scaleLabel->setText(tr("缩放"));
    pickButton->setText(view->isPicking() ? tr("取消选点") : tr("选一对对应点"));
    resetButton->setText(tr("复位"));
    // A missing photo takes precedence over picking, and picking takes precedence over the drag
    // instructions.
    if (!hasPhoto)
        hint->setText(tr("此照片没有可见光照片，无法叠加。"));
    else if (view->isPicking())
        hint->setText(tr("先点击照片中的一处，再点击红外图像中的同一处。"));
    else
        hint->setText(tr("拖动可移动照片，滚轮可缩放；对齐对此型号的所有照片有效。"));
    // The shift text is translated too, so the values are shown again.
    showValues();
}

void OverlayPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The base handler runs first; only a language change needs new texts.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
