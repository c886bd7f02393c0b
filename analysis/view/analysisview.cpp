#include "analysisview.h"

#include "analysissettings.h"
#include "assethistoryview.h"
#include "calibrationpanel.h"
#include "colourbar.h"
#include "colourbarpainter.h"
#include "compareview.h"
#include "differencepanel.h"
#include "findingevaluator.h"
#include "findingpanel.h"
#include "exportengine.h"
#include "isothermpanel.h"
#include "measurementtable.h"
#include "objectparameterspanel.h"
#include "parameterhelpers.h"
#include "numberlocale.h"
#include "overlaypanel.h"
#include "picturerenderer.h"
#include "profileplot.h"
#include "reportheaderdialog.h"
#include "reportitem.h"
#include "reportwriter.h"
#include "temperaturetiff.h"
#include "scalepanel.h"
#include "scrollingtabs.h"
#include "thermalimagewidget.h"
#include "voicenotebar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QScrollArea>
#include <QShortcut>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const viewStyle =
    "AnalysisView{background-color: #FFFFFF;}\n"
    "QLabel{font-family: PingFang SC; font-size: 14px; color: #333333;}\n"
    "QLabel#unitNote{color: #999999;}\n"
    "QLabel#sectionTitle{font-weight: bold;}\n"
    "QTableWidget, QHeaderView{font-family: PingFang SC; font-size: 12px; color: #333333;}\n"
    "QPushButton, QToolButton{font-family: PingFang SC; font-size: 14px; color: #333333;"
    " background-color: #F8F8F8; border: 1px solid #ECECEC; padding: 4px 10px;}\n"
    "QPushButton:hover, QToolButton:hover{background-color: #ECECEC;}\n"
    "QToolButton:checked, QPushButton:checked{background-color: #DDE8F5; border-color: #9DB7D5;}";

constexpr int HistogramBins = 64;
const QSize FrameSize(ThermalFrame::Width, ThermalFrame::Height);

QLabel *sectionTitle(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("sectionTitle"));
    return label;
}

} // namespace

AnalysisView::AnalysisView(const QString &path, QWidget *parent)
    : QWidget(parent)
    , thermalFrame(ThermalFrame::load(path))
{
    setObjectName(QStringLiteral("analysisView"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromLatin1(viewStyle));
    // Every number on the page, spin boxes included, in the interface
    // language's way; the exports keep the point.
    setLocale(NumberLocale::shown());
    unitTemp = AnalysisSettings::unitTemp();
    unitDistence = AnalysisSettings::unitDistence();
    unit = TemperatureUnit::fromSymbol(unitTemp);
    kind = AnalysisSettings::palette();
    if (thermalFrame.isValid()) {
        calibration = Calibration::load(thermalFrame.cameraType);
        defaults = ObjectParameters::loadDefaults();
        stateKey = PictureState::keyForFile(path);
        stateUnusable = state.load(stateKey, FrameSize) == PictureState::Unusable;
        // A locked scale wins over the one kept with the picture: it is
        // there to compare pictures.
        if (const std::optional<ColourScale> locked = ColourScale::locked())
            state.scale = *locked;
        for (const Measurement &m : state.measurements)
            stats << MeasurementStatistics::compute(thermalFrame, m);
        history.reset(state);
        buildAnalysis();
    } else {
        buildMessage();
    }
    retranslate();
}

void AnalysisView::buildMessage()
{
    auto *layout = new QVBoxLayout(this);
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("analysisMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message);
}

void AnalysisView::buildAnalysis()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);

    // Two rows: the drawing and zoom tools, then the palette and what
    // leaves the page. In one row the German, French and Spanish texts
    // widen the window past a 1280 px screen.
    auto *tools = new QHBoxLayout;
    toolGroup = new QButtonGroup(this);
    const char *const toolNames[] = {"toolSelect", "toolSpot", "toolBox", "toolEllipse", "toolLine"};
    const ThermalImageWidget::Tool toolIds[] = {ThermalImageWidget::SelectTool, ThermalImageWidget::SpotTool,
                                                ThermalImageWidget::BoxTool, ThermalImageWidget::EllipseTool,
                                                ThermalImageWidget::LineTool};
    for (int i = 0; i < 5; ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(toolNames[i]));
        button->setCheckable(true);
        toolGroup->addButton(button, int(toolIds[i]));
        toolButtons << button;
        tools->addWidget(button);
    }
    toolButtons.first()->setChecked(true);
    tools->addSpacing(12);
    // Undo and redo beside their keys, for those who do not know the keys.
    for (const bool redoing : {false, true}) {
        auto *button = new QToolButton(this);
        button->setObjectName(redoing ? QStringLiteral("redoButton") : QStringLiteral("undoButton"));
        button->setIcon(style()->standardIcon(redoing ? QStyle::SP_ArrowForward : QStyle::SP_ArrowBack));
        connect(button, &QToolButton::clicked, this, redoing ? &AnalysisView::redo : &AnalysisView::undo);
        tools->addWidget(button);
    }
    tools->addSpacing(12);
    fitButton = new QToolButton(this);
    fitButton->setObjectName(QStringLiteral("zoomFit"));
    oneToOneButton = new QToolButton(this);
    oneToOneButton->setObjectName(QStringLiteral("zoomOneToOne"));
    zoomLabel = new QLabel(this);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel->setMinimumWidth(50);
    extremesBox = new QCheckBox(this);
    extremesBox->setObjectName(QStringLiteral("areaExtremes"));
    extremesBox->setChecked(true);
    tools->addWidget(fitButton);
    tools->addWidget(oneToOneButton);
    tools->addWidget(zoomLabel);
    tools->addWidget(extremesBox);
    tools->addStretch(1);
    layout->addLayout(tools);

    auto *exports = new QHBoxLayout;
    paletteLabel = new QLabel(this);
    paletteBox = new QComboBox(this);
    paletteBox->setObjectName(QStringLiteral("paletteBox"));
    for (ThermalPalette::Kind each : ThermalPalette::kinds())
        paletteBox->addItem(QString(), int(each));
    exports->addWidget(paletteLabel);
    exports->addWidget(paletteBox);
    exports->addSpacing(12);
    pngButton = new QPushButton(this);
    pngButton->setObjectName(QStringLiteral("exportPng"));
    csvButton = new QPushButton(this);
    csvButton->setObjectName(QStringLiteral("exportCsv"));
    pdfButton = new QPushButton(this);
    pdfButton->setObjectName(QStringLiteral("exportPdf"));
    compareButton = new QPushButton(this);
    compareButton->setObjectName(QStringLiteral("compareWith"));
    exports->addWidget(pngButton);
    exports->addWidget(csvButton);
    exports->addWidget(pdfButton);
    exports->addSpacing(12);
    exports->addWidget(compareButton);
    historyButton = new QPushButton(this);
    historyButton->setObjectName(QStringLiteral("assetHistoryButton"));
    exports->addWidget(historyButton);
    exports->addStretch(1);
    layout->addLayout(exports);

    auto *body = new QHBoxLayout;
    image = new ThermalImageWidget(this);
    image->setObjectName(QStringLiteral("thermalImage"));
    colourBar = new ColourBar(this);
    colourBar->setObjectName(QStringLiteral("colourBar"));
    body->addWidget(image, 1);
    body->addWidget(colourBar);

    sideTabs = new QTabWidget(this);
    sideTabs->setObjectName(QStringLiteral("sideTabs"));
    // Four pages, related panels one below the other, so the titles fit
    // above a 440 px panel in every language and the picture keeps most of
    // the room.
    sideTabs->setMaximumWidth(440);
    sideTabs->setUsesScrollButtons(true);
    sideTabs->setElideMode(Qt::ElideNone);
    // The page's padded tool buttons would hide the bar's arrows.
    sideTabs->tabBar()->setStyleSheet(QStringLiteral("QToolButton{padding: 0px;}"));

    auto *measurePage = new QWidget(sideTabs);
    auto *measureLayout = new QVBoxLayout(measurePage);
    table = new MeasurementTable(measurePage);
    table->setObjectName(QStringLiteral("measurementTable"));
    profile = new ProfilePlot(measurePage);
    profile->setObjectName(QStringLiteral("profilePlot"));
    // Some rows stay in sight above the differences below it.
    table->setMinimumHeight(150);
    measureLayout->addWidget(table, 1);
    measureLayout->addWidget(profile);
    measureLayout->addSpacing(12);
    differencePanel = new DifferencePanel(measurePage);
    differencePanel->setObjectName(QStringLiteral("differencePanel"));
    measureLayout->addWidget(differencePanel);
    sideTabs->addTab(measurePage, QString());

    auto *scalePage = new QWidget(sideTabs);
    auto *scaleLayout = new QVBoxLayout(scalePage);
    scaleTitle = sectionTitle(scalePage);
    scalePanel = new ScalePanel(scalePage);
    scalePanel->setObjectName(QStringLiteral("scalePanel"));
    isothermTitle = sectionTitle(scalePage);
    isothermPanel = new IsothermPanel(scalePage);
    isothermPanel->setObjectName(QStringLiteral("isothermPanel"));
    scaleLayout->addWidget(scaleTitle);
    scaleLayout->addWidget(scalePanel);
    scaleLayout->addSpacing(12);
    scaleLayout->addWidget(isothermTitle);
    scaleLayout->addWidget(isothermPanel, 1);
    overlayTitle = sectionTitle(scalePage);
    scaleLayout->addSpacing(12);
    scaleLayout->addWidget(overlayTitle);
    overlayPanel = new OverlayPanel(thermalFrame.cameraType, scalePage);
    overlayPanel->setObjectName(QStringLiteral("overlayPanel"));
    scaleLayout->addWidget(overlayPanel);
    sideTabs->addTab(scalePage, QString());

    auto *calibrationPage = new QWidget(sideTabs);
    auto *calibrationLayout = new QVBoxLayout(calibrationPage);
    calibrationPanel = new CalibrationPanel(calibrationPage);
    calibrationPanel->setObjectName(QStringLiteral("calibrationPanel"));
    calibrationPanel->setCameraType(thermalFrame.cameraType);
    calibrationLayout->addWidget(calibrationPanel);
    parametersTitle = sectionTitle(calibrationPage);
    calibrationLayout->addSpacing(12);
    calibrationLayout->addWidget(parametersTitle);
    parametersPanel = new ObjectParametersPanel(calibrationPage);
    parametersPanel->setObjectName(QStringLiteral("objectParametersPanel"));
    calibrationLayout->addWidget(parametersPanel);
    sideTabs->addTab(calibrationPage, QString());

    // The finding, then the picture's details it rests on.
    auto *detailsPage = new QWidget(sideTabs);
    auto *detailsLayout = new QVBoxLayout(detailsPage);
    findingPanel = new FindingPanel(detailsPage);
    findingPanel->setObjectName(QStringLiteral("findingPanel"));
    detailsLayout->addWidget(findingPanel);
    detailsTitle = sectionTitle(detailsPage);
    detailsLayout->addSpacing(12);
    detailsLayout->addWidget(detailsTitle);
    photo = new QLabel(detailsPage);
    photo->setObjectName(QStringLiteral("photo"));
    photo->setFixedSize(ThermalFrame::Width, ThermalFrame::Height);
    photo->setAlignment(Qt::AlignCenter);
    if (!thermalFrame.photo.isNull())
        photo->setPixmap(QPixmap::fromImage(thermalFrame.photo.scaled(
            photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    detailsLayout->addWidget(photo);
    details = new QFormLayout;
    details->setLabelAlignment(Qt::AlignLeft);
    detailsLayout->addLayout(details);
    if (thermalFrame.voiceNote.state != SoundNote::Absent) {
        auto *voiceNote = new VoiceNoteBar(thermalFrame.path, thermalFrame.voiceNote, detailsPage);
        voiceNote->setObjectName(QStringLiteral("voiceNoteBar"));
        detailsLayout->addWidget(voiceNote);
    }
    detailsLayout->addStretch(1);
    sideTabs->addTab(detailsPage, QString());
    connect(overlayPanel, &OverlayPanel::overlayChanged, this, [this] {
        renderPicture();
        emit pictureChanged();
    });
    ScrollingTabs::wrapPages(sideTabs);
    body->addWidget(sideTabs);
    layout->addLayout(body, 1);

    readout = new QLabel(this);
    readout->setObjectName(QStringLiteral("readout"));
    unitNote = new QLabel(this);
    unitNote->setObjectName(QStringLiteral("unitNote"));
    unitNote->setWordWrap(true);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(readout);
    layout->addWidget(unitNote);
    layout->addWidget(status);

    connect(toolGroup, &QButtonGroup::idClicked, this, [this](int id) {
        calibrationPanel->cancelPicking();
        image->setTool(ThermalImageWidget::Tool(id));
    });
    connect(fitButton, &QToolButton::clicked, image, &ThermalImageWidget::fitToWidget);
    connect(oneToOneButton, &QToolButton::clicked, image, &ThermalImageWidget::zoomOneToOne);
    connect(image, &ThermalImageWidget::zoomChanged, this, [this] {
        zoomLabel->setText(QStringLiteral("%1 %").arg(qRound(image->zoom() * 100)));
    });
    connect(extremesBox, &QCheckBox::toggled, image, &ThermalImageWidget::setAreaExtremesShown);
    connect(paletteBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        setPaletteKind(ThermalPalette::Kind(paletteBox->itemData(index).toInt()));
        AnalysisSettings::setPalette(kind);
    });
    connect(image, &ThermalImageWidget::pixelHovered, this, &AnalysisView::showPixel);
    connect(image, &ThermalImageWidget::pointerLeft, this, &AnalysisView::clearReadout);
    connect(image, &ThermalImageWidget::measurementCreated, this, [this](const Measurement &m) {
        const Measurement::Problem problem = addMeasurement(m);
        if (problem != Measurement::NoProblem)
            status->setText(Measurement::problemText(problem));
    });
    connect(image, &ThermalImageWidget::creationRefused, this, [this](Measurement::Problem problem) {
        status->setText(Measurement::problemText(problem));
    });
    connect(image, &ThermalImageWidget::measurementEdited, this, &AnalysisView::editMeasurement);
    connect(image, &ThermalImageWidget::selectionChanged, this, &AnalysisView::selectMeasurement);
    connect(image, &ThermalImageWidget::deleteRequested, this, &AnalysisView::removeMeasurement);
    connect(image, &ThermalImageWidget::pixelPicked, this, &AnalysisView::pixelPicked);
    connect(table, &MeasurementTable::measurementSelected, this, &AnalysisView::selectMeasurement);
    connect(table, &MeasurementTable::deleteRequested, this, &AnalysisView::removeMeasurement);
    connect(scalePanel, &ScalePanel::scaleChanged, this, [this](const ColourScale &s) { scaleEdited(s, true); });
    connect(scalePanel, &ScalePanel::lockToggled, this, &AnalysisView::lockToggled);
    connect(colourBar, &ColourBar::scaleDragged, this, [this](double low, double high, bool finished) {
        scaleEdited(ColourScale::fixed(low, high), finished);
    });
    connect(isothermPanel, &IsothermPanel::isothermsChanged, this, &AnalysisView::setIsotherms);
    connect(calibrationPanel, &CalibrationPanel::pickRequested, this, [this](int which) {
        if (which < 0) {
            if (image->tool() == ThermalImageWidget::PickTool)
                image->setTool(ThermalImageWidget::Tool(toolBeforePick));
            return;
        }
        if (image->tool() != ThermalImageWidget::PickTool)
            toolBeforePick = int(image->tool());
        image->setTool(ThermalImageWidget::PickTool);
    });
    connect(calibrationPanel, &CalibrationPanel::calibrationChanged, this, &AnalysisView::setCalibration);
    connect(parametersPanel, &ObjectParametersPanel::applyRequested, this, &AnalysisView::applyParameters);
    connect(parametersPanel, &ObjectParametersPanel::useDefaultsRequested, this, &AnalysisView::useDefaultParameters);
    connect(parametersPanel, &ObjectParametersPanel::reflectedRequested, this, &AnalysisView::reflectedFromSelection);
    connect(parametersPanel, &ObjectParametersPanel::emissivityRequested, this, &AnalysisView::emissivityFromSelection);
    connect(differencePanel, &DifferencePanel::differencesChanged, this, &AnalysisView::setDifferences);
    connect(differencePanel, &DifferencePanel::alarmChanged, this, &AnalysisView::setAlarm);
    connect(findingPanel, &FindingPanel::findingChanged, this, &AnalysisView::setFinding);
    connect(findingPanel, &FindingPanel::buildingChanged, this, &AnalysisView::setBuilding);
    connect(table, &MeasurementTable::renameRequested, this, &AnalysisView::renameMeasurement);
    connect(image, &ThermalImageWidget::renameRequested, this, &AnalysisView::askForLabel);
    auto *undoKey = new QShortcut(QKeySequence::Undo, this, this, &AnalysisView::undo);
    undoKey->setContext(Qt::WidgetWithChildrenShortcut);
    auto *redoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, this, &AnalysisView::redo);
    redoKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pngButton, &QPushButton::clicked, this, [this] { choosePathAndExport(true); });
    connect(csvButton, &QPushButton::clicked, this, [this] { choosePathAndExport(false); });
    connect(pdfButton, &QPushButton::clicked, this, &AnalysisView::createReport);
    connect(compareButton, &QPushButton::clicked, this, &AnalysisView::chooseAndCompare);
    connect(historyButton, &QPushButton::clicked, this, [this] { AssetHistoryView::openFor(thermalFrame.path, this); });

    scalePanel->setFrameRange(thermalFrame.minimum, thermalFrame.maximum);
    scalePanel->setLocked(ColourScale::locked().has_value());
    isothermPanel->setFrameRange(thermalFrame.minimum, thermalFrame.maximum);
    {
        const QSignalBlocker blocker(paletteBox);
        paletteBox->setCurrentIndex(paletteBox->findData(int(kind)));
    }
    colourBar->setPaletteKind(kind);
    // The rest is filled by retranslate(), which the constructor calls next.
    zoomLabel->setText(QStringLiteral("%1 %").arg(qRound(image->zoom() * 100)));
}

void AnalysisView::setPaletteKind(ThermalPalette::Kind value)
{
    kind = value;
    if (!thermalFrame.isValid())
        return;
    const int index = paletteBox->findData(int(kind));
    if (index != paletteBox->currentIndex()) {
        const QSignalBlocker blocker(paletteBox);
        paletteBox->setCurrentIndex(index);
    }
    renderPicture();
    colourBar->setPaletteKind(kind);
    emit pictureChanged();
}

void AnalysisView::rebuildDisplay()
{
    display = ValueDisplay(calibration, objectParameters(), unit, &thermalFrame);
    display.setLocale(locale());
    shownStats.clear();
    for (const Measurement &m : state.measurements)
        shownStats << display.statistics(thermalFrame, m);
}

void AnalysisView::refreshMeasurementTable()
{
    table->setMeasurements(state.measurements, shownStats, display);
    table->selectMeasurement(image->selectedIndex());
}

ObjectParameters AnalysisView::objectParameters() const
{
    return state.parameters ? *state.parameters : defaults;
}

bool AnalysisView::setObjectParameters(const ObjectParameters &parameters, bool picture)
{
    if (!parameters.isValid() || !thermalFrame.isValid())
        return false;
    if (picture) {
        state.parameters = parameters;
        saveState();
    } else {
        defaults = parameters;
        ObjectParameters::saveDefaults(parameters);
    }
    refreshAll();
    return true;
}

void AnalysisView::useDefaultParameters()
{
    if (!state.parameters)
        return;
    state.parameters.reset();
    saveState();
    refreshAll();
}

bool AnalysisView::setMeasurementParameters(int index, std::optional<double> emissivity,
                                            std::optional<double> reflected, std::optional<double> distance)
{
    if (index < 0 || index >= state.measurements.size())
        return false;
    Measurement m = state.measurements.at(index);
    m.emissivity = emissivity;
    m.reflected = reflected;
    m.distance = distance;
    if (!objectParameters().forMeasurement(m).isValid())
        return false;
    state.measurements[index] = m;
    shownStats[index] = display.statistics(thermalFrame, m);
    refreshMeasurementTable();
    refreshProfile();
    saveState();
    return true;
}

void AnalysisView::applyParameters(const ObjectParameters &parameters, int scope)
{
    bool done = false;
    if (scope == ObjectParametersPanel::SelectedMeasurement) {
        const int index = image->selectedIndex();
        if (index < 0) {
            parametersPanel->showMessage(QCoreApplication::translate("AnalysisView", "请先选择一个测量。"));
            return;
        }
        // A field left at the picture's value is no value of the measurement's own.
        const ObjectParameters picture = objectParameters();
        const auto own = [](double value, double pictureValue) {
            return value == pictureValue ? std::nullopt : std::optional<double>(value);
        };
        done = setMeasurementParameters(index, own(parameters.emissivity, picture.emissivity),
                                        own(parameters.reflected, picture.reflected),
                                        own(parameters.distance, picture.distance));
    } else {
        done = setObjectParameters(parameters, scope == ObjectParametersPanel::ThisPicture);
    }
    parametersPanel->showMessage(done ? QString() : ObjectParameters::problemText(parameters.check()));
}

void AnalysisView::reflectedFromSelection()
{
    const int index = image->selectedIndex();
    if (index < 0 || !state.measurements.at(index).isArea()) {
        parametersPanel->showMessage(QCoreApplication::translate("AnalysisView", "请先选择铝箔上的矩形或椭圆区域。"));
        return;
    }
    QString problem;
    const double reflected = ParameterHelpers::reflectedFromArea(thermalFrame, state.measurements.at(index),
                                                                 calibration, &problem);
    if (!problem.isEmpty()) {
        parametersPanel->showMessage(problem);
        return;
    }
    ObjectParameters p = parametersPanel->parameters();
    p.reflected = reflected;
    parametersPanel->setParameters(p);
    parametersPanel->showMessage(QCoreApplication::translate("AnalysisView", "反射温度已填入；点击“应用”使用它。"));
}

void AnalysisView::emissivityFromSelection(double trueCelsius)
{
    const int index = image->selectedIndex();
    if (index < 0) {
        parametersPanel->showMessage(QCoreApplication::translate("AnalysisView", "请先选择一个测量。"));
        return;
    }
    // With the fields as they stand (a reflected temperature just found on
    // foil counts before it is applied), not only what was applied.
    ObjectParameters p = parametersPanel->parameters();
    QString problem;
    const double emissivity = ParameterHelpers::emissivityFor(thermalFrame, state.measurements.at(index), calibration,
                                                              p, trueCelsius, &problem);
    if (!problem.isEmpty()) {
        parametersPanel->showMessage(problem);
        return;
    }
    p.emissivity = emissivity;
    parametersPanel->setParameters(p);
    parametersPanel->showMessage(QCoreApplication::translate("AnalysisView", "发射率已填入；点击“应用”使用它。"));
}

void AnalysisView::refreshAll()
{
    rebuildDisplay();
    renderPicture();
    refreshColourBar();
    image->setMeasurements(state.measurements);
    refreshExtremes();
    refreshMeasurementTable();
    scalePanel->setDisplay(display);
    scalePanel->setScale(state.scale);
    isothermPanel->setDisplay(display);
    refreshIsotherms();
    calibrationPanel->setDisplay(display);
    parametersPanel->setDisplay(display, unitDistence);
    const ValueDisplay shown = display;
    profile->setLabelFormat([shown](double raw) { return shown.text(raw); });
    refreshProfile();
    refreshUnitNote();
    refreshFinding();
    if (hoveredPixel.x() < 0)
        clearReadout();
    else
        showPixel(hoveredPixel);
}

QImage AnalysisView::palettePicture() const
{
    QImage picture = ThermalPalette::renderRange(thermalFrame.raw, ThermalFrame::Width, ThermalFrame::Height,
                                                 state.scale.lowFor(thermalFrame), state.scale.highFor(thermalFrame),
                                                 kind);
    Isotherm::paint(picture, thermalFrame.raw, state.shownIsotherms(valueDisplay()));
    return picture;
}

bool AnalysisView::hotIsLowRaw() const
{
    // With a negative gain the largest raw value is the coldest place.
    return !calibration.increasing();
}

QVector<QPair<QPoint, QPoint>> AnalysisView::shownExtremes() const
{
    ThermalImageWidget::Extremes extremes;
    for (const MeasurementStatistics &s : stats)
        extremes << (hotIsLowRaw() ? qMakePair(s.maxAt, s.minAt) : qMakePair(s.minAt, s.maxAt));
    return extremes;
}

void AnalysisView::renderPicture()
{
    QImage picture = palettePicture();
    if (overlayPanel) {
        overlayPanel->setPictures(picture, thermalFrame.photo);
        picture = overlayPanel->overlay().compose(picture, thermalFrame.photo, thermalFrame.raw, state.isotherms,
                                                  FrameSize);
    }
    image->setPicture(picture, hotIsLowRaw() ? thermalFrame.coldest : thermalFrame.hottest,
                      hotIsLowRaw() ? thermalFrame.hottest : thermalFrame.coldest);
}

void AnalysisView::refreshColourBar()
{
    setUpColourBar(*colourBar);
}

void AnalysisView::setUpColourBar(ColourBar &bar) const
{
    // The axis shows the whole frame, and the scale where it goes beyond.
    const double low = state.scale.lowFor(thermalFrame);
    const double high = state.scale.highFor(thermalFrame);
    const double axisLow = qMin<double>(thermalFrame.minimum, low);
    const double axisHigh = qMax<double>(thermalFrame.maximum, high);
    bar.setPaletteKind(kind);
    bar.setAxis(axisLow, axisHigh);
    bar.setScale(low, high);
    bar.setHistogram(ColourBarPainter::histogram(thermalFrame.raw, axisLow, axisHigh, HistogramBins));
    const ValueDisplay shown = display;
    bar.setLabelFormat([shown](double raw) { return shown.text(raw); });
}

void AnalysisView::refreshIsotherms()
{
    QVector<double> shares;
    const QList<Isotherm> shown = state.shownIsotherms(valueDisplay());
    for (const Isotherm &iso : shown)
        shares << iso.share(thermalFrame.raw);
    isothermPanel->setIsotherms(state.isotherms, shares, shown);
}

void AnalysisView::refreshExtremes()
{
    image->setExtremes(shownExtremes());
}

void AnalysisView::refreshProfile()
{
    // The selected line, else the first line.
    int line = -1;
    const int selected = image->selectedIndex();
    if (selected >= 0 && state.measurements.at(selected).kind == Measurement::Line)
        line = selected;
    for (int i = 0; line < 0 && i < state.measurements.size(); ++i) {
        if (state.measurements.at(i).kind == Measurement::Line)
            line = i;
    }
    if (line < 0) {
        profile->setProfile(QString(), {});
        return;
    }
    const Measurement &m = state.measurements.at(line);
    profile->setProfile(QCoreApplication::translate("AnalysisView", "%1 的剖面（%2 个像素）").arg(m.label).arg(stats.value(line).count),
                        MeasurementStatistics::profile(thermalFrame.raw, FrameSize, m));
}

void AnalysisView::refreshUnitNote()
{
    if (!unitNote)
        return;
    if (calibration.isValid())
        unitNote->setText(ReportWriter::temperatureNote(thermalFrame.cameraType, calibration, unit, locale()));
    else
        unitNote->setText(ReportWriter::rawValueNote(unitTemp, unitDistence));
}

void AnalysisView::retranslate()
{
    const QString fileName = QDir::toNativeSeparators(thermalFrame.path);
    if (message) {
        if (thermalFrame.status == ThermalFrame::AllZero)
            message->setText(QCoreApplication::translate("ImageAnalysisK52", "此照片的红外数据全为零，无法分析。\n%1").arg(fileName));
        else
            message->setText(QCoreApplication::translate("ImageAnalysisK52", "无法读取此文件，或它不是热像仪拍摄的照片。\n%1").arg(fileName));
        return;
    }
    const char *const toolTexts[] = {
        QT_TRANSLATE_NOOP("AnalysisView", "选择"), QT_TRANSLATE_NOOP("AnalysisView", "点"),
        QT_TRANSLATE_NOOP("AnalysisView", "矩形"), QT_TRANSLATE_NOOP("AnalysisView", "椭圆"),
        QT_TRANSLATE_NOOP("AnalysisView", "线")};
    const char *const toolTips[] = {
        QT_TRANSLATE_NOOP("AnalysisView", "选择、移动或调整测量；Delete 键删除所选测量；拖动空白处平移"),
        QT_TRANSLATE_NOOP("AnalysisView", "点击放置测温点"),
        QT_TRANSLATE_NOOP("AnalysisView", "拖动画出矩形区域"),
        QT_TRANSLATE_NOOP("AnalysisView", "拖动画出椭圆区域"),
        QT_TRANSLATE_NOOP("AnalysisView", "拖动画出测温线")};
    for (int i = 0; i < toolButtons.size(); ++i) {
        toolButtons.at(i)->setText(QCoreApplication::translate("AnalysisView", toolTexts[i]));
        toolButtons.at(i)->setToolTip(QCoreApplication::translate("AnalysisView", toolTips[i]));
    }
    const auto keyText = [](const QKeySequence &key) { return key.toString(QKeySequence::NativeText); };
    if (auto *button = findChild<QToolButton *>(QStringLiteral("undoButton")))
        button->setToolTip(QCoreApplication::translate("AnalysisView", "撤销 (%1)").arg(keyText(QKeySequence::Undo)));
    if (auto *button = findChild<QToolButton *>(QStringLiteral("redoButton")))
        button->setToolTip(QCoreApplication::translate("AnalysisView", "重做 (%1)")
                               .arg(keyText(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))));
    fitButton->setText(QCoreApplication::translate("AnalysisView", "适应窗口"));
    oneToOneButton->setText(QStringLiteral("1:1"));
    oneToOneButton->setToolTip(QCoreApplication::translate("AnalysisView", "一个红外像素对应一个屏幕像素；滚轮缩放"));
    extremesBox->setText(QCoreApplication::translate("AnalysisView", "区域最高/最低点"));
    paletteLabel->setText(QCoreApplication::translate("ImageAnalysisK52", "色板"));
    for (int i = 0; i < paletteBox->count(); ++i)
        paletteBox->setItemText(i, ThermalPalette::name(ThermalPalette::Kind(paletteBox->itemData(i).toInt())));
    pngButton->setText(QCoreApplication::translate("ImageAnalysisK52", "导出 PNG"));
    csvButton->setText(QCoreApplication::translate("ImageAnalysisK52", "导出 CSV"));
    pdfButton->setText(QCoreApplication::translate("ImageAnalysisK52", "PDF 报告"));
    compareButton->setText(QCoreApplication::translate("AnalysisView", "对比…"));
    historyButton->setText(QCoreApplication::translate("AnalysisView", "资产历史…"));
    historyButton->setToolTip(QCoreApplication::translate("AnalysisView", "相册中带同一二维码的照片，按拍摄时间排列"));
    sideTabs->setTabText(0, QCoreApplication::translate("AnalysisView", "测量"));
    sideTabs->setTabText(1, QCoreApplication::translate("AnalysisView", "色标和等温线"));
    sideTabs->setTabText(2, QCoreApplication::translate("AnalysisView", "校准"));
    sideTabs->setTabText(3, QCoreApplication::translate("AnalysisView", "结论"));
    overlayTitle->setText(QCoreApplication::translate("AnalysisView", "照片叠加"));
    parametersTitle->setText(QCoreApplication::translate("AnalysisView", "物体参数"));
    detailsTitle->setText(QCoreApplication::translate("AnalysisView", "详情"));
    scaleTitle->setText(QCoreApplication::translate("AnalysisView", "色标"));
    isothermTitle->setText(QCoreApplication::translate("AnalysisView", "等温线"));
    profile->setHint(QCoreApplication::translate("AnalysisView", "画一条线即可在此看到沿线的数值。"));
    photo->setText(thermalFrame.photo.isNull() ? QCoreApplication::translate("ImageAnalysisK52", "没有可见光照片") : QString());

    while (details->rowCount() > 0)
        details->removeRow(0);
    for (const auto &row : ReportWriter::detailRows(thermalFrame, true)) {
        auto *value = new QLabel(row.second, this);
        value->setWordWrap(true);
        value->setMaximumWidth(ThermalFrame::Width - 100);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->addRow(row.first, value);
    }
    if (stateUnusable)
        status->setText(QCoreApplication::translate("AnalysisView", "此照片保存的测量无法读取，已忽略：%1")
                            .arg(QDir::toNativeSeparators(PictureState::storePath(stateKey))));
    reloadUnits();
}

void AnalysisView::reloadUnits()
{
    unitTemp = AnalysisSettings::unitTemp();
    unitDistence = AnalysisSettings::unitDistence();
    unit = TemperatureUnit::fromSymbol(unitTemp);
    if (thermalFrame.isValid() && image)
        refreshAll();
}

void AnalysisView::showPixel(const QPoint &pixel)
{
    hoveredPixel = pixel;
    const qint32 raw = thermalFrame.valueAt(pixel);
    if (calibration.isValid()) {
        const QString why = display.noValueReason(raw);
        readout->setText(QCoreApplication::translate("AnalysisView", "x %1, y %2：%3（原始值 %4）")
                             .arg(pixel.x()).arg(pixel.y()).arg(why.isEmpty() ? display.text(raw) : why).arg(raw));
    }
    else
        readout->setText(QCoreApplication::translate("ImageAnalysisK52", "x %1, y %2：原始值 %3")
                             .arg(pixel.x()).arg(pixel.y()).arg(raw));
}

void AnalysisView::clearReadout()
{
    hoveredPixel = QPoint(-1, -1);
    readout->setText(calibration.isValid() ? QCoreApplication::translate("AnalysisView", "把鼠标移到图像上可查看该点的温度")
                                           : QCoreApplication::translate("ImageAnalysisK52", "把鼠标移到图像上可查看该点的原始值"));
}

Measurement::Problem AnalysisView::addMeasurement(const Measurement &measurement)
{
    if (!thermalFrame.isValid())
        return Measurement::OutsideFrame;
    const Measurement::Problem problem = measurement.check(FrameSize);
    if (problem != Measurement::NoProblem)
        return problem;
    Measurement m = measurement;
    m.label = Measurement::nextLabel(m.kind, state.measurements);
    state.measurements << m;
    stats << MeasurementStatistics::compute(thermalFrame, m);
    shownStats << display.statistics(thermalFrame, m);
    image->setMeasurements(state.measurements);
    refreshExtremes();
    table->setMeasurements(state.measurements, shownStats, display);
    image->setSelectedIndex(state.measurements.size() - 1);
    refreshFinding();
    status->clear();
    saveState();
    return Measurement::NoProblem;
}

void AnalysisView::removeMeasurement(int index)
{
    if (index < 0 || index >= state.measurements.size())
        return;
    state.removeMeasurement(index);
    stats.removeAt(index);
    shownStats.removeAt(index);
    image->setSelectedIndex(-1);
    image->setMeasurements(state.measurements);
    refreshExtremes();
    table->setMeasurements(state.measurements, shownStats, display);
    refreshProfile();
    refreshFinding();
    saveState();
}

void AnalysisView::editMeasurement(int index, const Measurement &measurement, bool finished)
{
    if (index < 0 || index >= state.measurements.size())
        return;
    state.measurements[index] = measurement;
    stats[index] = MeasurementStatistics::compute(thermalFrame, measurement);
    shownStats[index] = display.statistics(thermalFrame, measurement);
    table->updateRow(index, measurement, shownStats.at(index), display);
    refreshExtremes();
    if (measurement.kind == Measurement::Line)
        refreshProfile();
    if (finished) {
        refreshFinding();
        saveState();
    }
}

void AnalysisView::selectMeasurement(int index)
{
    if (image->selectedIndex() != index)
        image->setSelectedIndex(index);
    table->selectMeasurement(index);
    refreshProfile();
}

void AnalysisView::setScale(const ColourScale &scale)
{
    scaleEdited(scale, true);
    scalePanel->setScale(state.scale);
}

void AnalysisView::scaleEdited(const ColourScale &scale, bool finished)
{
    state.scale = scale;
    if (scalePanel->isLocked() && scale.manual)
        ColourScale::lock(scale);
    renderPicture();
    refreshColourBar();
    if (!finished)
        return;
    scalePanel->setScale(state.scale);
    saveState();
}

void AnalysisView::lockToggled(bool locked)
{
    if (!locked) {
        ColourScale::unlock();
        return;
    }
    if (!state.scale.manual)
        setScale(ColourScale::fixed(thermalFrame.minimum, thermalFrame.maximum));
    ColourScale::lock(state.scale);
}

void AnalysisView::setIsotherms(const QList<Isotherm> &isotherms)
{
    state.isotherms = isotherms;
    renderPicture();
    refreshIsotherms();
    saveState();
}

void AnalysisView::setCalibration(const Calibration &value)
{
    calibration = value;
    refreshAll();
}

FindingEvaluator AnalysisView::evaluator() const
{
    return FindingEvaluator(valueDisplay(), state, shownStats, SeverityScheme::load());
}

void AnalysisView::refreshFinding()
{
    if (!differencePanel)
        return;
    const FindingEvaluator evaluation = evaluator();
    const OverlayPainter::LabelMarks marks = evaluation.labelMarks();
    image->setLabelMarks(marks);
    table->setLabelMarks(marks);
    differencePanel->setState(state, evaluation);
    findingPanel->setState(state, evaluation);
}

void AnalysisView::setDifferences(const QList<TemperatureDifference> &differences)
{
    state.differences = differences;
    refreshFinding();
    saveState();
}

void AnalysisView::setAlarm(const MeasurementAlarm &alarm)
{
    state.setAlarm(alarm);
    refreshFinding();
    saveState();
}

void AnalysisView::setBuilding(const BuildingCheck &building)
{
    state.building = building;
    // The building-check isotherms follow the conditions.
    renderPicture();
    refreshIsotherms();
    refreshFinding();
    saveState();
}

void AnalysisView::setFinding(const Finding &finding)
{
    state.finding = finding;
    refreshFinding();
    saveState();
}

bool AnalysisView::renameMeasurement(int index, const QString &label)
{
    if (index < 0 || index >= state.measurements.size())
        return false;
    QList<Measurement> others = state.measurements;
    others.removeAt(index);
    const Measurement::LabelProblem problem = Measurement::labelProblem(label, state.measurements.at(index).kind, others);
    if (label != state.measurements.at(index).label && problem != Measurement::LabelUsable) {
        status->setText(QCoreApplication::translate("AnalysisView", "无法将 %1 重命名为“%2”：%3")
                            .arg(state.measurements.at(index).label, label, Measurement::labelProblemText(problem)));
        // The table cell still shows what was typed.
        table->setMeasurements(state.measurements, shownStats, valueDisplay());
        refreshFinding();
        return false;
    }
    if (!state.renameMeasurement(index, label))
        return false;
    image->setMeasurements(state.measurements);
    table->setMeasurements(state.measurements, shownStats, valueDisplay());
    table->selectMeasurement(image->selectedIndex());
    refreshProfile();
    refreshFinding();
    status->clear();
    saveState();
    return true;
}

void AnalysisView::askForLabel(int index)
{
    if (index < 0 || index >= state.measurements.size())
        return;
    bool ok = false;
    const QString label = QInputDialog::getText(this, QCoreApplication::translate("AnalysisView", "重命名测量"),
                                                QCoreApplication::translate("AnalysisView", "新标签："), QLineEdit::Normal,
                                                state.measurements.at(index).label, &ok);
    if (ok)
        renameMeasurement(index, label.trimmed());
}

void AnalysisView::undo()
{
    if (history.canUndo())
        applyState(history.undo());
}

void AnalysisView::redo()
{
    if (history.canRedo())
        applyState(history.redo());
}

void AnalysisView::applyState(const PictureState &restored)
{
    state = restored;
    stats.clear();
    for (const Measurement &m : state.measurements)
        stats << MeasurementStatistics::compute(thermalFrame, m);
    if (image->selectedIndex() >= state.measurements.size())
        image->setSelectedIndex(-1);
    if (scalePanel->isLocked() && state.scale.manual)
        ColourScale::lock(state.scale);
    refreshAll();
    emit pictureChanged();
    // What is stored follows the history; it is no new step.
    if (!stateKey.isEmpty() && !state.save(stateKey))
        status->setText(QCoreApplication::translate("AnalysisView", "无法保存此照片的测量：%1")
                            .arg(QDir::toNativeSeparators(PictureState::storePath(stateKey))));
}

void AnalysisView::pixelPicked(const QPoint &pixel)
{
    const int which = calibrationPanel->pickingPoint();
    if (which < 0)
        return;
    calibrationPanel->setPoint(which, pixel, thermalFrame.valueAt(pixel));
    image->setTool(ThermalImageWidget::Tool(toolBeforePick));
}

void AnalysisView::saveState()
{
    history.record(state);
    emit pictureChanged();
    if (stateKey.isEmpty())
        return;
    // A file that could not be read stays until the user sets up the
    // picture anew.
    stateUnusable = false;
    if (!state.save(stateKey))
        status->setText(QCoreApplication::translate("AnalysisView", "无法保存此照片的测量：%1")
                            .arg(QDir::toNativeSeparators(PictureState::storePath(stateKey))));
}

QImage AnalysisView::shownPicture(int scale) const
{
    return PictureRenderer::shownPicture(thermalFrame, state, calibration, unit, kind, scale,
                                         extremesBox && extremesBox->isChecked(), stats,
                                         overlayPanel ? overlayPanel->overlay() : PhotoOverlay());
}

bool AnalysisView::exportPng(const QString &path) const
{
    const QImage picture = shownPicture();
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

bool AnalysisView::exportCsv(const QString &path) const
{
    if (!thermalFrame.isValid())
        return false;
    const QByteArray csv = ReportWriter::csvText(thermalFrame, display);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit();
}

bool AnalysisView::exportTemperatureTiff(const QString &path) const
{
    if (!thermalFrame.isValid() || !display.isTemperature())
        return false;
    return TemperatureTiff::write(path, display.shownFrame(thermalFrame), ThermalFrame::Width, ThermalFrame::Height);
}

QString AnalysisView::writeReport(QString *error) const
{
    // A page that shows a message has nothing to report.
    if (!thermalFrame.isValid())
        return QString();
    ExportOptions options = ExportOptions::fromSettings();
    options.unit = unit;
    options.palette = kind;
    QString why;
    const QString path = ExportEngine::writePictureReport(
        ReportItem::fromAnalysis(thermalFrame, state, calibration, unit, kind), options, &why);
    if (error)
        *error = why;
    return path;
}

QString AnalysisView::defaultExportPath(const QString &suffix) const
{
    return QDir(AnalysisSettings::pdfPath())
        .filePath(QFileInfo(thermalFrame.path).completeBaseName() + suffix);
}

void AnalysisView::choosePathAndExport(bool png)
{
    const QString path = QFileDialog::getSaveFileName(
        this, png ? QCoreApplication::translate("ImageAnalysisK52", "导出 PNG") : QCoreApplication::translate("ImageAnalysisK52", "导出 CSV"),
        defaultExportPath(png ? QStringLiteral(".png") : QStringLiteral(".csv")),
        // The temperatures also as a float TIFF, which radiometric tools read.
        png ? QStringLiteral("PNG (*.png)")
            : QStringLiteral("CSV (*.csv)") + (display.isTemperature() ? QStringLiteral(";;TIFF (*.tiff *.tif)") : QString()));
    if (path.isEmpty())
        return;
    const bool tiff = !png && (path.endsWith(QLatin1String(".tiff"), Qt::CaseInsensitive)
                               || path.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive));
    const bool written = png ? exportPng(path) : tiff ? exportTemperatureTiff(path) : exportCsv(path);
    if (written)
        status->setText(QCoreApplication::translate("ImageAnalysisK52", "已保存：%1").arg(QDir::toNativeSeparators(path)));
    else
        QMessageBox::critical(this, QCoreApplication::translate("ImageAnalysisK52", "照片/影片分析"),
                              QCoreApplication::translate("ImageAnalysisK52", "无法保存文件：%1").arg(QDir::toNativeSeparators(path)));
}

bool AnalysisView::writeReportTo(const QString &path, QString *error) const
{
    if (!thermalFrame.isValid())
        return false;
    ExportOptions options = ExportOptions::fromSettings();
    options.unit = unit;
    options.palette = kind;
    QString why;
    const bool written = ExportEngine::writePictureReportTo(
        ReportItem::fromAnalysis(thermalFrame, state, calibration, unit, kind), options, path, &why);
    if (error)
        *error = why;
    return written;
}

void AnalysisView::createReport()
{
    ReportHeaderDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Starts in the folder chosen last, the PDF folder the first time.
    const QString suggested = QDir(AnalysisSettings::lastReportFolder())
                                  .filePath(QFileInfo(thermalFrame.path).completeBaseName() + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("ImageAnalysisK52", "PDF 报告"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    AnalysisSettings::setLastReportFolder(QFileInfo(path).absolutePath());
    QString error;
    if (writeReportTo(path, &error))
        status->setText(QCoreApplication::translate("ImageAnalysisK52", "已保存：%1").arg(QDir::toNativeSeparators(path)));
    else
        QMessageBox::critical(this, QCoreApplication::translate("ImageAnalysisK52", "照片/影片分析"),
                              QCoreApplication::translate("ImageAnalysisK52", "无法保存文件：%1").arg(QDir::toNativeSeparators(path))
                                  + QLatin1Char('\n') + error);
}

void AnalysisView::chooseAndCompare()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("AnalysisView", "对比…"), QFileInfo(thermalFrame.path).absolutePath(),
        QCoreApplication::translate("AnalysisView", "热像照片 (*.jpg)"));
    if (!path.isEmpty())
        compareWith(path);
}

QWidget *AnalysisView::compareWith(const QString &path)
{
    auto *window = new QDialog(this);
    window->setObjectName(QStringLiteral("compareWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::translate("AnalysisView", "对比…"));
    auto *compare = new CompareView(this, path, window);
    if (!compare->isValid()) {
        delete window;
        QMessageBox::critical(this, QCoreApplication::translate("ImageAnalysisK52", "照片/影片分析"),
                              QCoreApplication::translate("ImageAnalysisK52", "无法读取此文件，或它不是热像仪拍摄的照片。\n%1")
                                  .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(compare);
    window->resize(1400, 720);
    window->show();
    return window;
}

void AnalysisView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
