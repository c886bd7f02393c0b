/*
 * Lays out the analysis tool bar in three rows: drawing tools with undo and redo, then zoom and
 * palette, then export, compare, history and setup. It turns their clicks into the bar's own
 * signals. The constructor leaves every text empty; retranslate fills them, and its text arrays
 * follow the same order as the tool buttons. setPaletteKind, setZoom and setTool let the view
 * mirror its state back without re-emitting paletteChosen or toolChosen.
 */
#include "analysistoolbar.h"

#include "thermalimagewidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeySequence>
#include <QPushButton>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

AnalysisToolBar::AnalysisToolBar(QWidget *parent)
    : QWidget(parent)
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);

    auto *tools = new QHBoxLayout;
    toolGroup = new QButtonGroup(this);
    // Index i in toolNames, toolIds and retranslate's toolTexts and toolTips describes the same
    // button, so all four must keep one order.
    const char *const toolNames[] = {"toolSelect", "toolSpot", "toolBox", "toolEllipse", "toolLine",
                                     "toolPolygon", "toolFreehand", "toolText", "toolArrow"};
    const ThermalImageWidget::Tool toolIds[] = {ThermalImageWidget::SelectTool, ThermalImageWidget::SpotTool,
                                                ThermalImageWidget::BoxTool, ThermalImageWidget::EllipseTool,
                                                ThermalImageWidget::LineTool, ThermalImageWidget::PolygonTool,
                                                ThermalImageWidget::FreehandTool, ThermalImageWidget::TextTool,
                                                ThermalImageWidget::ArrowTool};
    for (int i = 0; i < int(std::size(toolIds)); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(toolNames[i]));
        button->setCheckable(true);
        // The group id is the Tool value itself, so idClicked reports a Tool that toolChosen can
        // pass on unchanged.
        toolGroup->addButton(button, int(toolIds[i]));
        toolButtons << button;
        tools->addWidget(button);
    }
    // Select starts checked; the group is exclusive, so exactly one tool button shows as checked.
    toolButtons.first()->setChecked(true);
    tools->addSpacing(12);
    // Undo and redo beside their keys, for those who do not know the keys.
    for (const bool redoing : {false, true}) {
        auto *button = new QToolButton(this);
        button->setObjectName(redoing ? QStringLiteral("redoButton") : QStringLiteral("undoButton"));
        button->setIcon(style()->standardIcon(redoing ? QStyle::SP_ArrowForward : QStyle::SP_ArrowBack));
        connect(button, &QToolButton::clicked, this,
                redoing ? &AnalysisToolBar::redoRequested : &AnalysisToolBar::undoRequested);
        (redoing ? redoButton : undoButton) = button;
        tools->addWidget(button);
    }
    tools->addStretch(1);
    rows->addLayout(tools);

    // Zoom and palette on a row of their own: with the drawing tools, the
    // German, French and Spanish texts widen the window past 1280 px.
    auto *viewRow = new QHBoxLayout;
    fitButton = new QToolButton(this);
    fitButton->setObjectName(QStringLiteral("zoomFit"));
    oneToOneButton = new QToolButton(this);
    oneToOneButton->setObjectName(QStringLiteral("zoomOneToOne"));
    zoomLabel = new QLabel(this);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel->setMinimumWidth(50);
    extremesBox = new QCheckBox(this);
    extremesBox->setObjectName(QStringLiteral("areaExtremes"));
    // Area extremes start shown; areaExtremesShown() reads this box.
    extremesBox->setChecked(true);
    viewRow->addWidget(fitButton);
    viewRow->addWidget(oneToOneButton);
    viewRow->addWidget(zoomLabel);
    viewRow->addWidget(extremesBox);
    viewRow->addSpacing(12);

    auto *exports = new QHBoxLayout;
    paletteLabel = new QLabel(this);
    paletteBox = new QComboBox(this);
    paletteBox->setObjectName(QStringLiteral("paletteBox"));
    // Each item's data is the palette kind as an int, which the lambda below and setPaletteKind
    // both use. The item text stays empty until retranslate.
    for (ThermalPalette::Kind each : ThermalPalette::kinds())
        paletteBox->addItem(QString(), int(each));
    viewRow->addWidget(paletteLabel);
    viewRow->addWidget(paletteBox);
    viewRow->addStretch(1);
    rows->addLayout(viewRow);
    pngButton = new QPushButton(this);
    pngButton->setObjectName(QStringLiteral("exportPng"));
    csvButton = new QPushButton(this);
    csvButton->setObjectName(QStringLiteral("exportCsv"));
    pdfButton = new QPushButton(this);
    pdfButton->setObjectName(QStringLiteral("exportPdf"));
    compareButton = new QPushButton(this);
    compareButton->setObjectName(QStringLiteral("compareWith"));
    historyButton = new QPushButton(this);
    historyButton->setObjectName(QStringLiteral("assetHistoryButton"));
    exports->addWidget(pngButton);
    exports->addWidget(csvButton);
    exports->addWidget(pdfButton);
    exports->addSpacing(12);
    exports->addWidget(compareButton);
    exports->addWidget(historyButton);
    // One button with both actions: two would widen the row past a
    // 1280 px screen in German and French.
    setupButton = new QToolButton(this);
    setupButton->setObjectName(QStringLiteral("setupMenu"));
    // InstantPopup opens the menu on any press, so the button itself emits nothing; only the two
    // actions do.
    setupButton->setPopupMode(QToolButton::InstantPopup);
    auto *setupMenu = new QMenu(setupButton);
    applySetupAction = setupMenu->addAction(QString());
    applySetupAction->setObjectName(QStringLiteral("applySetup"));
    undoApplyAction = setupMenu->addAction(QString());
    undoApplyAction->setObjectName(QStringLiteral("undoApplySetup"));
    setupButton->setMenu(setupMenu);
    exports->addWidget(setupButton);
    exports->addStretch(1);
    rows->addLayout(exports);

    // idClicked fires only on user clicks, so setTool's setChecked does not emit toolChosen.
    connect(toolGroup, &QButtonGroup::idClicked, this, &AnalysisToolBar::toolChosen);
    connect(fitButton, &QToolButton::clicked, this, &AnalysisToolBar::fitRequested);
    connect(oneToOneButton, &QToolButton::clicked, this, &AnalysisToolBar::oneToOneRequested);
    connect(extremesBox, &QCheckBox::toggled, this, &AnalysisToolBar::areaExtremesToggled);
    // currentIndexChanged also fires on programmatic changes, which is why setPaletteKind blocks
    // the box's signals.
    connect(paletteBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        emit paletteChosen(ThermalPalette::Kind(paletteBox->itemData(index).toInt()));
    });
    connect(pngButton, &QPushButton::clicked, this, &AnalysisToolBar::pngRequested);
    connect(csvButton, &QPushButton::clicked, this, &AnalysisToolBar::csvRequested);
    connect(pdfButton, &QPushButton::clicked, this, &AnalysisToolBar::reportRequested);
    connect(compareButton, &QPushButton::clicked, this, &AnalysisToolBar::compareRequested);
    connect(historyButton, &QPushButton::clicked, this, &AnalysisToolBar::historyRequested);
    connect(applySetupAction, &QAction::triggered, this, &AnalysisToolBar::applySetupRequested);
    connect(undoApplyAction, &QAction::triggered, this, &AnalysisToolBar::undoApplySetupRequested);
}

bool AnalysisToolBar::areaExtremesShown() const
{
    return extremesBox->isChecked();
}

void AnalysisToolBar::setPaletteKind(ThermalPalette::Kind kind)
{
    // findData returns −1 for a kind not in the box, and setting index −1 leaves the box with no
    // current item.
    const int index = paletteBox->findData(int(kind));
    // Skips work when the kind is already shown. The blocker keeps this mirror update from
    // emitting paletteChosen.
    if (index != paletteBox->currentIndex()) {
        const QSignalBlocker blocker(paletteBox);
        paletteBox->setCurrentIndex(index);
    }
}

void AnalysisToolBar::setZoom(double zoom)
{
    // Rounded to whole percent. Example: 1.5 shows "150 %", and 0.333 shows "33 %".
    zoomLabel->setText(QStringLiteral("%1 %").arg(qRound(zoom * 100)));
}

void AnalysisToolBar::setTool(int tool)
{
    // An id with no button leaves the current tool checked.
    if (QAbstractButton *button = toolGroup->button(tool))
        button->setChecked(true);
}

void AnalysisToolBar::retranslate()
{
    const char *const toolTexts[] = {
        QT_TRANSLATE_NOOP("AnalysisView", "选择"), QT_TRANSLATE_NOOP("AnalysisView", "点"),
        QT_TRANSLATE_NOOP("AnalysisView", "矩形"), QT_TRANSLATE_NOOP("AnalysisView", "椭圆"),
        QT_TRANSLATE_NOOP("AnalysisView", "线"), QT_TRANSLATE_NOOP("AnalysisView", "多边形"),
        QT_TRANSLATE_NOOP("AnalysisView", "手绘"), QT_TRANSLATE_NOOP("AnalysisView", "文字"),
        QT_TRANSLATE_NOOP("AnalysisView", "箭头")};
    const char *const toolTips[] = {
        QT_TRANSLATE_NOOP("AnalysisView", "选择、移动或调整测量；Delete 键删除所选测量；拖动空白处平移"),
        QT_TRANSLATE_NOOP("AnalysisView", "点击放置测温点"),
        QT_TRANSLATE_NOOP("AnalysisView", "拖动画出矩形区域"),
        QT_TRANSLATE_NOOP("AnalysisView", "拖动画出椭圆区域"),
        QT_TRANSLATE_NOOP("AnalysisView", "拖动画出测温线"),
        QT_TRANSLATE_NOOP("AnalysisView", "每次点击放置一个角点；双击或 Enter 闭合，Esc 放弃"),
        QT_TRANSLATE_NOOP("AnalysisView", "拖动沿物体边缘画出区域"),
        QT_TRANSLATE_NOOP("AnalysisView", "点击放置文字"),
        QT_TRANSLATE_NOOP("AnalysisView", "从所指的点拖动到文字的位置")};
    // QT_TRANSLATE_NOOP only marks the strings for extraction; they are translated here at run
    // time under the same context.
    for (int i = 0; i < toolButtons.size(); ++i) {
        toolButtons.at(i)->setText(QCoreApplication::translate("AnalysisView", toolTexts[i]));
        toolButtons.at(i)->setToolTip(QCoreApplication::translate("AnalysisView", toolTips[i]));
    }
    const auto keyText = [](const QKeySequence &key) { return key.toString(QKeySequence::NativeText); };
    // NativeText shows the key in the platform's own form. Undo uses the standard Undo key, while
    // redo's text comes from the explicit Ctrl+Shift+Z sequence.
    undoButton->setToolTip(QCoreApplication::translate("AnalysisView", "撤销 (%1)").arg(keyText(QKeySequence::Undo)));
    redoButton->setToolTip(QCoreApplication::translate("AnalysisView", "重做 (%1)")
                               .arg(keyText(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))));
    fitButton->setText(QCoreApplication::translate("AnalysisView", "适应窗口"));
    // "1:1" is left untranslated; only its tooltip goes through translation.
    oneToOneButton->setText(QStringLiteral("1:1"));
    oneToOneButton->setToolTip(QCoreApplication::translate("AnalysisView", "一个红外像素对应一个屏幕像素；滚轮缩放"));
    extremesBox->setText(QCoreApplication::translate("AnalysisView", "区域最高/最低点"));
    paletteLabel->setText(QCoreApplication::translate("ImageAnalysisK52", "色板"));
    // Names come from each item's stored kind, so the order of the box does not matter. Changing
    // item text leaves the current index, and therefore paletteChosen, untouched.
    for (int i = 0; i < paletteBox->count(); ++i)
        paletteBox->setItemText(i, ThermalPalette::name(ThermalPalette::Kind(paletteBox->itemData(i).toInt())));
    pngButton->setText(QCoreApplication::translate("ImageAnalysisK52", "导出 PNG"));
    csvButton->setText(QCoreApplication::translate("ImageAnalysisK52", "导出 CSV"));
    pdfButton->setText(QCoreApplication::translate("ImageAnalysisK52", "PDF 报告"));
    compareButton->setText(QCoreApplication::translate("AnalysisView", "对比…"));
    historyButton->setText(QCoreApplication::translate("AnalysisView", "资产历史…"));
    historyButton->setToolTip(QCoreApplication::translate("AnalysisView", "相册中带同一二维码的照片，按拍摄时间排列"));
    setupButton->setText(QCoreApplication::translate("AnalysisView", "设置"));
    setupButton->setToolTip(QCoreApplication::translate("AnalysisView", "把此照片的测量、参数、色标等复制到其他照片"));
    applySetupAction->setText(QCoreApplication::translate("AnalysisView", "应用设置到…"));
    undoApplyAction->setText(QCoreApplication::translate("AnalysisView", "撤销应用设置"));
}
