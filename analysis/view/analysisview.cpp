#include "analysisview.h"

#include "analysissettings.h"
#include "analysissidetabs.h"
#include "analysistoolbar.h"
#include "assethistoryview.h"
#include "calibrationpanel.h"
#include "colourbar.h"
#include "colourbarpainter.h"
#include "compareview.h"
#include "differencepanel.h"
#include "findingpanel.h"
#include "isothermpanel.h"
#include "measurementtable.h"
#include "numberlocale.h"
#include "objectparameterspanel.h"
#include "overlaypanel.h"
#include "parameterhelpers.h"
#include "pictureexporter.h"
#include "picturerenderer.h"
#include "profileplot.h"
#include "reportheaderdialog.h"
#include "reportwriter.h"
#include "scalepanel.h"
#include "thermalimagewidget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>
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

} // namespace

AnalysisView::AnalysisView(const QString &path, QWidget *parent)
    : QWidget(parent)
    , doc(new PictureDocument(path, this))
{
    setObjectName(QStringLiteral("analysisView"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromLatin1(viewStyle));
    // Every number on the page, spin boxes included, in the interface
    // language's way; the exports keep the point.
    setLocale(NumberLocale::shown());
    if (doc->isValid()) {
        buildAnalysis();
        wire();
    } else {
        buildMessage();
    }
    retranslate();
}

AnalysisView::~AnalysisView() = default;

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
    toolBar = new AnalysisToolBar(this);
    layout->addWidget(toolBar);

    auto *body = new QHBoxLayout;
    image = new ThermalImageWidget(this);
    image->setObjectName(QStringLiteral("thermalImage"));
    colourBar = new ColourBar(this);
    colourBar->setObjectName(QStringLiteral("colourBar"));
    tabs = new AnalysisSideTabs(doc->frame().cameraType, this);
    body->addWidget(image, 1);
    body->addWidget(colourBar);
    body->addWidget(tabs);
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

    const ThermalFrame &frame = doc->frame();
    tabs->showDetails(frame);
    tabs->scalePanel->setFrameRange(frame.minimum, frame.maximum);
    tabs->scalePanel->setLocked(ColourScale::locked().has_value());
    tabs->isothermPanel->setFrameRange(frame.minimum, frame.maximum);
    toolBar->setPaletteKind(doc->paletteKind());
    colourBar->setPaletteKind(doc->paletteKind());
    toolBar->setZoom(image->zoom());
}

void AnalysisView::wire()
{
    connect(doc, &PictureDocument::changed, this, &AnalysisView::documentChanged);
    connect(doc, &PictureDocument::measurementEdited, this, &AnalysisView::measurementEdited);
    connect(doc, &PictureDocument::saveFailed, status, &QLabel::setText);

    connect(toolBar, &AnalysisToolBar::toolChosen, this, [this](int id) {
        tabs->calibrationPanel->cancelPicking();
        image->setTool(ThermalImageWidget::Tool(id));
    });
    connect(toolBar, &AnalysisToolBar::fitRequested, image, &ThermalImageWidget::fitToWidget);
    connect(toolBar, &AnalysisToolBar::oneToOneRequested, image, &ThermalImageWidget::zoomOneToOne);
    connect(image, &ThermalImageWidget::zoomChanged, this, [this] { toolBar->setZoom(image->zoom()); });
    connect(toolBar, &AnalysisToolBar::areaExtremesToggled, image, &ThermalImageWidget::setAreaExtremesShown);
    connect(toolBar, &AnalysisToolBar::paletteChosen, this, [this](ThermalPalette::Kind kind) {
        doc->setPaletteKind(kind);
        AnalysisSettings::setPalette(kind);
    });
    connect(toolBar, &AnalysisToolBar::pngRequested, this, [this] { choosePathAndExport(true); });
    connect(toolBar, &AnalysisToolBar::csvRequested, this, [this] { choosePathAndExport(false); });
    connect(toolBar, &AnalysisToolBar::reportRequested, this, &AnalysisView::createReport);
    connect(toolBar, &AnalysisToolBar::compareRequested, this, &AnalysisView::chooseAndCompare);
    connect(toolBar, &AnalysisToolBar::historyRequested, this,
            [this] { AssetHistoryView::openFor(doc->frame().path, this); });

    connect(image, &ThermalImageWidget::pixelHovered, this, &AnalysisView::showPixel);
    connect(image, &ThermalImageWidget::pointerLeft, this, &AnalysisView::clearReadout);
    connect(image, &ThermalImageWidget::measurementCreated, this, [this](const Measurement &m) {
        const Measurement::Problem problem = addMeasurement(m);
        if (problem != Measurement::NoProblem)
            status->setText(Measurement::problemText(problem));
    });
    connect(image, &ThermalImageWidget::creationRefused, this,
            [this](Measurement::Problem problem) { status->setText(Measurement::problemText(problem)); });
    connect(image, &ThermalImageWidget::measurementEdited, doc, &PictureDocument::editMeasurement);
    connect(image, &ThermalImageWidget::selectionChanged, this, &AnalysisView::selectMeasurement);
    connect(image, &ThermalImageWidget::deleteRequested, this, &AnalysisView::removeMeasurement);
    connect(image, &ThermalImageWidget::pixelPicked, this, &AnalysisView::pixelPicked);
    connect(image, &ThermalImageWidget::renameRequested, this, &AnalysisView::askForLabel);
    connect(tabs->table, &MeasurementTable::measurementSelected, this, &AnalysisView::selectMeasurement);
    connect(tabs->table, &MeasurementTable::deleteRequested, this, &AnalysisView::removeMeasurement);
    connect(tabs->table, &MeasurementTable::renameRequested, this, &AnalysisView::renameMeasurement);
    connect(tabs->scalePanel, &ScalePanel::scaleChanged, this, [this](const ColourScale &s) { scaleEdited(s, true); });
    connect(tabs->scalePanel, &ScalePanel::lockToggled, this, &AnalysisView::lockToggled);
    connect(colourBar, &ColourBar::scaleDragged, this, [this](double low, double high, bool finished) {
        scaleEdited(ColourScale::fixed(low, high), finished);
    });
    connect(tabs->isothermPanel, &IsothermPanel::isothermsChanged, doc, &PictureDocument::setIsotherms);
    connect(tabs->overlayPanel, &OverlayPanel::overlayChanged, this, [this] {
        renderPicture();
        emit pictureChanged();
    });
    connect(tabs->calibrationPanel, &CalibrationPanel::pickRequested, this, &AnalysisView::pickRequested);
    connect(tabs->calibrationPanel, &CalibrationPanel::calibrationChanged, doc, &PictureDocument::setCalibration);
    connect(tabs->parametersPanel, &ObjectParametersPanel::applyRequested, this, &AnalysisView::applyParameters);
    connect(tabs->parametersPanel, &ObjectParametersPanel::useDefaultsRequested, doc,
            &PictureDocument::useDefaultParameters);
    connect(tabs->parametersPanel, &ObjectParametersPanel::reflectedRequested, this,
            &AnalysisView::reflectedFromSelection);
    connect(tabs->parametersPanel, &ObjectParametersPanel::emissivityRequested, this,
            &AnalysisView::emissivityFromSelection);
    connect(tabs->differencePanel, &DifferencePanel::differencesChanged, doc, &PictureDocument::setDifferences);
    connect(tabs->differencePanel, &DifferencePanel::alarmChanged, doc, &PictureDocument::setAlarm);
    connect(tabs->findingPanel, &FindingPanel::findingChanged, doc, &PictureDocument::setFinding);
    connect(tabs->findingPanel, &FindingPanel::buildingChanged, doc, &PictureDocument::setBuilding);

    auto *undoKey = new QShortcut(QKeySequence::Undo, this, doc, &PictureDocument::undo);
    undoKey->setContext(Qt::WidgetWithChildrenShortcut);
    auto *redoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, doc, &PictureDocument::redo);
    redoKey->setContext(Qt::WidgetWithChildrenShortcut);
}

void AnalysisView::documentChanged(PictureDocument::Changes what)
{
    const PictureState &state = doc->state();
    // An undo may take the selected measurement away.
    if (image->selectedIndex() >= state.measurements.size())
        image->setSelectedIndex(-1);
    if ((what & (PictureDocument::ScaleChanged | PictureDocument::ScaleDragged)) && tabs->scalePanel->isLocked()
        && state.scale.manual)
        ColourScale::lock(state.scale);
    if (what & PictureDocument::ValuesChanged) {
        refreshAll();
    } else {
        if (what & (PictureDocument::ScaleChanged | PictureDocument::ScaleDragged | PictureDocument::IsothermsChanged
                    | PictureDocument::PaletteChanged))
            renderPicture();
        if (what & (PictureDocument::ScaleChanged | PictureDocument::ScaleDragged | PictureDocument::PaletteChanged))
            refreshColourBar();
        if (what & PictureDocument::ScaleChanged)
            tabs->scalePanel->setScale(state.scale);
        if (what & PictureDocument::IsothermsChanged)
            refreshIsotherms();
        if (what & PictureDocument::MeasurementsChanged) {
            image->setMeasurements(state.measurements);
            refreshExtremes();
            refreshMeasurementTable();
            refreshProfile();
        }
        if (what & PictureDocument::FindingChanged)
            refreshFinding();
    }
    if (what & PictureDocument::PaletteChanged)
        toolBar->setPaletteKind(doc->paletteKind());
    if (what != PictureDocument::ScaleDragged)
        emit pictureChanged();
}

void AnalysisView::refreshAll()
{
    const PictureState &state = doc->state();
    const ValueDisplay &display = doc->valueDisplay();
    renderPicture();
    refreshColourBar();
    image->setMeasurements(state.measurements);
    refreshExtremes();
    refreshMeasurementTable();
    tabs->scalePanel->setDisplay(display);
    tabs->scalePanel->setScale(state.scale);
    tabs->isothermPanel->setDisplay(display);
    refreshIsotherms();
    tabs->calibrationPanel->setDisplay(display);
    tabs->parametersPanel->setDisplay(display, doc->unitDistence());
    const ValueDisplay shown = display;
    tabs->profile->setLabelFormat([shown](double raw) { return shown.text(raw); });
    refreshProfile();
    refreshUnitNote();
    refreshFinding();
    if (hoveredPixel.x() < 0)
        clearReadout();
    else
        showPixel(hoveredPixel);
}

void AnalysisView::renderPicture()
{
    const ThermalFrame &frame = doc->frame();
    const PictureState &state = doc->state();
    QImage picture = PictureRenderer::palettePicture(frame, state, doc->paletteKind(), doc->valueDisplay());
    tabs->overlayPanel->setPictures(picture, frame.photo);
    picture = tabs->overlayPanel->overlay().compose(picture, frame.photo, frame.raw, state.isotherms, FrameSize);
    const bool reversed = doc->hotIsLowRaw();
    image->setPicture(picture, reversed ? frame.coldest : frame.hottest, reversed ? frame.hottest : frame.coldest);
}

void AnalysisView::refreshColourBar()
{
    // The axis shows the whole frame, and the scale where it goes beyond.
    const ThermalFrame &frame = doc->frame();
    const double low = doc->state().scale.lowFor(frame);
    const double high = doc->state().scale.highFor(frame);
    const double axisLow = qMin<double>(frame.minimum, low);
    const double axisHigh = qMax<double>(frame.maximum, high);
    colourBar->setPaletteKind(doc->paletteKind());
    colourBar->setAxis(axisLow, axisHigh);
    colourBar->setScale(low, high);
    colourBar->setHistogram(ColourBarPainter::histogram(frame.raw, axisLow, axisHigh, HistogramBins));
    const ValueDisplay shown = doc->valueDisplay();
    colourBar->setLabelFormat([shown](double raw) { return shown.text(raw); });
}

void AnalysisView::refreshIsotherms()
{
    QVector<double> shares;
    for (const Isotherm &iso : doc->state().shownIsotherms(doc->valueDisplay()))
        shares << iso.share(doc->frame().raw);
    tabs->isothermPanel->setIsotherms(doc->state().isotherms, shares);
}

void AnalysisView::refreshExtremes()
{
    ThermalImageWidget::Extremes extremes;
    for (const MeasurementStatistics &s : doc->statistics())
        extremes << (doc->hotIsLowRaw() ? qMakePair(s.maxAt, s.minAt) : qMakePair(s.minAt, s.maxAt));
    image->setExtremes(extremes);
}

void AnalysisView::refreshMeasurementTable()
{
    tabs->table->setMeasurements(doc->state().measurements, doc->shownStatistics(), doc->valueDisplay());
    tabs->table->selectMeasurement(image->selectedIndex());
}

void AnalysisView::refreshProfile()
{
    // The selected line, else the first line.
    const QList<Measurement> &measurements = doc->state().measurements;
    int line = -1;
    const int selected = image->selectedIndex();
    if (selected >= 0 && selected < measurements.size() && measurements.at(selected).kind == Measurement::Line)
        line = selected;
    for (int i = 0; line < 0 && i < measurements.size(); ++i) {
        if (measurements.at(i).kind == Measurement::Line)
            line = i;
    }
    if (line < 0) {
        tabs->profile->setProfile(QString(), {});
        return;
    }
    const Measurement &m = measurements.at(line);
    tabs->profile->setProfile(tr("%1 的剖面（%2 个像素）").arg(m.label).arg(doc->statistics().value(line).count),
                              MeasurementStatistics::profile(doc->frame().raw, FrameSize, m));
}

void AnalysisView::refreshFinding()
{
    const FindingEvaluator evaluation = doc->evaluator();
    const OverlayPainter::LabelMarks marks = evaluation.labelMarks();
    image->setLabelMarks(marks);
    tabs->table->setLabelMarks(marks);
    tabs->differencePanel->setState(doc->state(), evaluation);
    tabs->findingPanel->setState(doc->state(), evaluation);
}

void AnalysisView::refreshUnitNote()
{
    if (doc->calibration().isValid())
        unitNote->setText(
            ReportWriter::temperatureNote(doc->frame().cameraType, doc->calibration(), doc->unit(), locale()));
    else
        unitNote->setText(ReportWriter::rawValueNote(doc->unitTemp(), doc->unitDistence()));
}

void AnalysisView::showPixel(const QPoint &pixel)
{
    hoveredPixel = pixel;
    const qint32 raw = doc->frame().valueAt(pixel);
    if (doc->calibration().isValid()) {
        const QString why = doc->valueDisplay().noValueReason(raw);
        readout->setText(tr("x %1, y %2：%3（原始值 %4）")
                             .arg(pixel.x())
                             .arg(pixel.y())
                             .arg(why.isEmpty() ? doc->valueDisplay().text(raw) : why)
                             .arg(raw));
    } else {
        readout->setText(QCoreApplication::translate("ImageAnalysisK52", "x %1, y %2：原始值 %3").arg(pixel.x()).arg(pixel.y()).arg(raw));
    }
}

void AnalysisView::clearReadout()
{
    hoveredPixel = QPoint(-1, -1);
    readout->setText(doc->calibration().isValid() ? tr("把鼠标移到图像上可查看该点的温度")
                                                  : QCoreApplication::translate("ImageAnalysisK52", "把鼠标移到图像上可查看该点的原始值"));
}

Measurement::Problem AnalysisView::addMeasurement(const Measurement &measurement)
{
    const Measurement::Problem problem = doc->addMeasurement(measurement);
    if (problem == Measurement::NoProblem && image) {
        image->setSelectedIndex(doc->state().measurements.size() - 1);
        status->setText(doc->saveProblem());
    }
    return problem;
}

void AnalysisView::removeMeasurement(int index)
{
    if (index < 0 || index >= doc->state().measurements.size())
        return;
    if (image)
        image->setSelectedIndex(-1);
    doc->removeMeasurement(index);
}

void AnalysisView::measurementEdited(int index)
{
    const Measurement &m = doc->state().measurements.at(index);
    tabs->table->updateRow(index, m, doc->shownStatistics().at(index), doc->valueDisplay());
    refreshExtremes();
    if (m.kind == Measurement::Line)
        refreshProfile();
}

void AnalysisView::selectMeasurement(int index)
{
    if (image->selectedIndex() != index)
        image->setSelectedIndex(index);
    tabs->table->selectMeasurement(index);
    refreshProfile();
}

bool AnalysisView::renameMeasurement(int index, const QString &label)
{
    QString why;
    if (doc->renameMeasurement(index, label, &why)) {
        if (status)
            status->setText(doc->saveProblem());
        return true;
    }
    if (!why.isEmpty() && status) {
        status->setText(why);
        // The table cell still shows what was typed.
        refreshMeasurementTable();
        refreshFinding();
    }
    return false;
}

void AnalysisView::askForLabel(int index)
{
    if (index < 0 || index >= doc->state().measurements.size())
        return;
    bool ok = false;
    const QString label = QInputDialog::getText(this, tr("重命名测量"), tr("新标签："), QLineEdit::Normal,
                                                doc->state().measurements.at(index).label, &ok);
    if (ok)
        renameMeasurement(index, label.trimmed());
}

void AnalysisView::scaleEdited(const ColourScale &scale, bool finished)
{
    doc->setScale(scale, finished);
}

void AnalysisView::lockToggled(bool locked)
{
    if (!locked) {
        ColourScale::unlock();
        return;
    }
    if (!doc->state().scale.manual)
        doc->setScale(ColourScale::fixed(doc->frame().minimum, doc->frame().maximum));
    ColourScale::lock(doc->state().scale);
}

void AnalysisView::pickRequested(int which)
{
    if (which < 0) {
        if (image->tool() == ThermalImageWidget::PickTool)
            image->setTool(ThermalImageWidget::Tool(toolBeforePick));
        return;
    }
    if (image->tool() != ThermalImageWidget::PickTool)
        toolBeforePick = int(image->tool());
    image->setTool(ThermalImageWidget::PickTool);
}

void AnalysisView::pixelPicked(const QPoint &pixel)
{
    const int which = tabs->calibrationPanel->pickingPoint();
    if (which < 0)
        return;
    tabs->calibrationPanel->setPoint(which, pixel, doc->frame().valueAt(pixel));
    image->setTool(ThermalImageWidget::Tool(toolBeforePick));
}

void AnalysisView::applyParameters(const ObjectParameters &parameters, int scope)
{
    bool done = false;
    if (scope == ObjectParametersPanel::SelectedMeasurement) {
        const int index = image->selectedIndex();
        if (index < 0) {
            tabs->parametersPanel->showMessage(tr("请先选择一个测量。"));
            return;
        }
        done = doc->setMeasurementParameters(index, parameters);
    } else {
        done = doc->setObjectParameters(parameters, scope == ObjectParametersPanel::ThisPicture);
    }
    tabs->parametersPanel->showMessage(done ? QString() : ObjectParameters::problemText(parameters.check()));
}

void AnalysisView::reflectedFromSelection()
{
    const int index = image->selectedIndex();
    if (index < 0 || !doc->state().measurements.at(index).isArea()) {
        tabs->parametersPanel->showMessage(tr("请先选择铝箔上的矩形或椭圆区域。"));
        return;
    }
    QString problem;
    const double reflected = ParameterHelpers::reflectedFromArea(doc->frame(), doc->state().measurements.at(index),
                                                                 doc->calibration(), &problem);
    if (!problem.isEmpty()) {
        tabs->parametersPanel->showMessage(problem);
        return;
    }
    ObjectParameters p = tabs->parametersPanel->parameters();
    p.reflected = reflected;
    tabs->parametersPanel->setParameters(p);
    tabs->parametersPanel->showMessage(tr("反射温度已填入；点击“应用”使用它。"));
}

void AnalysisView::emissivityFromSelection(double trueCelsius)
{
    const int index = image->selectedIndex();
    if (index < 0) {
        tabs->parametersPanel->showMessage(tr("请先选择一个测量。"));
        return;
    }
    // With the fields as they stand (a reflected temperature just found on
    // foil counts before it is applied), not only what was applied.
    ObjectParameters p = tabs->parametersPanel->parameters();
    QString problem;
    const double emissivity = ParameterHelpers::emissivityFor(doc->frame(), doc->state().measurements.at(index),
                                                              doc->calibration(), p, trueCelsius, &problem);
    if (!problem.isEmpty()) {
        tabs->parametersPanel->showMessage(problem);
        return;
    }
    p.emissivity = emissivity;
    tabs->parametersPanel->setParameters(p);
    tabs->parametersPanel->showMessage(tr("发射率已填入；点击“应用”使用它。"));
}

PictureExporter AnalysisView::exporter() const
{
    PictureExporter exporter(*doc);
    if (toolBar)
        exporter.setAreaExtremes(toolBar->areaExtremesShown());
    if (tabs)
        exporter.setOverlay(tabs->overlayPanel->overlay());
    return exporter;
}

QImage AnalysisView::shownPicture(int scale) const
{
    return exporter().shownPicture(scale);
}

bool AnalysisView::exportPng(const QString &path) const
{
    return exporter().writePng(path);
}

bool AnalysisView::exportCsv(const QString &path) const
{
    return exporter().writeCsv(path);
}

bool AnalysisView::exportTemperatureTiff(const QString &path) const
{
    return exporter().writeTemperatureTiff(path);
}

QString AnalysisView::writeReport(QString *error) const
{
    return exporter().writeReport(error);
}

bool AnalysisView::writeReportTo(const QString &path, QString *error) const
{
    return exporter().writeReportTo(path, error);
}

void AnalysisView::showWritten(const QString &path, const QString &error, bool written)
{
    if (written) {
        status->setText(QCoreApplication::translate("ImageAnalysisK52", "已保存：%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    QString text = QCoreApplication::translate("ImageAnalysisK52", "无法保存文件：%1").arg(QDir::toNativeSeparators(path));
    if (!error.isEmpty())
        text += QLatin1Char('\n') + error;
    QMessageBox::critical(this, QCoreApplication::translate("ImageAnalysisK52", "照片/影片分析"), text);
}

void AnalysisView::choosePathAndExport(bool png)
{
    const PictureExporter exports = exporter();
    const QString path = QFileDialog::getSaveFileName(
        this, png ? QCoreApplication::translate("ImageAnalysisK52", "导出 PNG") : QCoreApplication::translate("ImageAnalysisK52", "导出 CSV"),
        exports.defaultPath(png ? QStringLiteral(".png") : QStringLiteral(".csv")),
        // The temperatures also as a float TIFF, which radiometric tools read.
        png ? QStringLiteral("PNG (*.png)")
            : QStringLiteral("CSV (*.csv)")
                  + (doc->valueDisplay().isTemperature() ? QStringLiteral(";;TIFF (*.tiff *.tif)") : QString()));
    if (path.isEmpty())
        return;
    const bool tiff = !png && (path.endsWith(QLatin1String(".tiff"), Qt::CaseInsensitive)
                               || path.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive));
    showWritten(path, QString(),
                png ? exports.writePng(path) : tiff ? exports.writeTemperatureTiff(path) : exports.writeCsv(path));
}

void AnalysisView::createReport()
{
    ReportHeaderDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Starts in the folder chosen last, the PDF folder the first time.
    const QString suggested = QDir(AnalysisSettings::lastReportFolder())
                                  .filePath(QFileInfo(doc->frame().path).completeBaseName() + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("ImageAnalysisK52", "PDF 报告"), suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    AnalysisSettings::setLastReportFolder(QFileInfo(path).absolutePath());
    QString error;
    const bool written = writeReportTo(path, &error);
    showWritten(path, error, written);
}

void AnalysisView::chooseAndCompare()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("对比…"), QFileInfo(doc->frame().path).absolutePath(),
                                                      tr("热像照片 (*.jpg)"));
    if (!path.isEmpty())
        compareWith(path);
}

QWidget *AnalysisView::compareWith(const QString &path)
{
    auto *window = new QDialog(this);
    window->setObjectName(QStringLiteral("compareWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("对比…"));
    auto *compare = new CompareView(this, path, window);
    if (!compare->isValid()) {
        delete window;
        QMessageBox::critical(this, QCoreApplication::translate("ImageAnalysisK52", "照片/影片分析"),
                              QCoreApplication::translate("ImageAnalysisK52", "无法读取此文件，或它不是热像仪拍摄的照片。\n%1").arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(compare);
    window->resize(1400, 720);
    window->show();
    return window;
}

void AnalysisView::retranslate()
{
    const ThermalFrame &frame = doc->frame();
    if (message) {
        const QString fileName = QDir::toNativeSeparators(frame.path);
        if (frame.status == ThermalFrame::AllZero)
            message->setText(QCoreApplication::translate("ImageAnalysisK52", "此照片的红外数据全为零，无法分析。\n%1").arg(fileName));
        else
            message->setText(QCoreApplication::translate("ImageAnalysisK52", "无法读取此文件，或它不是热像仪拍摄的照片。\n%1").arg(fileName));
        return;
    }
    toolBar->retranslate();
    tabs->retranslate(frame);
    if (doc->storedStateUnusable())
        status->setText(tr("此照片保存的测量无法读取，已忽略：%1").arg(QDir::toNativeSeparators(doc->storePath())));
    doc->reloadUnits();
}

void AnalysisView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
