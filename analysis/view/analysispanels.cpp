/*
 * Builds the analysis page once: tool bar, picture, colour bar, side tabs and three text lines. It
 * then fills them from whichever PictureDocument showDocument points it at. showDocument resets
 * the view state (selection, tool, zoom, tab), and refreshAll() is expected next. After that,
 * showChanges maps each Changes flag to the fewest refresh helpers, or to refreshAll when values
 * change. The helpers read doc afresh on every call and dereference it without a null check, so
 * they need a document set. Between calls the panels keep only the document pointer and the
 * hovered pixel.
 */
#include "analysispanels.h"

#include "analysissidetabs.h"
#include "analysistoolbar.h"
#include "calibrationpanel.h"
#include "colourbar.h"
#include "colourbarpainter.h"
#include "differencepanel.h"
#include "findingpanel.h"
#include "isothermpanel.h"
#include "measurementtable.h"
#include "objectparameterspanel.h"
#include "overlaypanel.h"
#include "picturerenderer.h"
#include "profileplot.h"
#include "reportwriter.h"
#include "scalepanel.h"
#include "thermalimagewidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// On a widget inside the panels, which never changes parent: a widget with
// a sheet of its own is polished again, with every child, each time it is
// moved, and the panels move to every opened picture's view.
const char *const panelsStyle =
    "QWidget#analysisPanelsBody{background-color: #FFFFFF;}\n"
    "QLabel{font-family: PingFang SC; font-size: 14px; color: #333333;}\n"
    "QLabel#unitNote{color: #999999;}\n"
    "QLabel#sectionTitle{font-weight: bold;}\n"
    "QTableWidget, QHeaderView{font-family: PingFang SC; font-size: 12px; color: #333333;}\n"
    "QPushButton, QToolButton{font-family: PingFang SC; font-size: 14px; color: #333333;"
    " background-color: #F8F8F8; border: 1px solid #ECECEC; padding: 4px 10px;}\n"
    "QPushButton:hover, QToolButton:hover{background-color: #ECECEC;}\n"
    "QToolButton:checked, QPushButton:checked{background-color: #DDE8F5; border-color: #9DB7D5;}";

// Number of bins in the colour bar's histogram, spread over the whole axis range.
constexpr int HistogramBins = 64;
// Frame dimensions used when composing the overlay and when sampling line profiles.
const QSize FrameSize(ThermalFrame::Width, ThermalFrame::Height);

} // namespace

AnalysisPanels::AnalysisPanels(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("analysisPanels"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *styled = new QWidget(this);
    styled->setObjectName(QStringLiteral("analysisPanelsBody"));
    // Without this attribute a plain QWidget would not paint the #analysisPanelsBody background
    // rule from the sheet.
    styled->setAttribute(Qt::WA_StyledBackground, true);
    styled->setStyleSheet(QString::fromLatin1(panelsStyle));
    outer->addWidget(styled);
    auto *layout = new QVBoxLayout(styled);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    toolBar = new AnalysisToolBar(styled);
    layout->addWidget(toolBar);

    auto *body = new QHBoxLayout;
    image = new ThermalImageWidget(styled);
    image->setObjectName(QStringLiteral("thermalImage"));
    colourBar = new ColourBar(styled);
    colourBar->setObjectName(QStringLiteral("colourBar"));
    tabs = new AnalysisSideTabs(styled);
    // Stretch 1 gives the picture all spare width. The colour bar and side tabs keep their size
    // hints, and the tabs are capped at 440 px.
    body->addWidget(image, 1);
    body->addWidget(colourBar);
    body->addWidget(tabs);
    layout->addLayout(body, 1);

    readout = new QLabel(styled);
    readout->setObjectName(QStringLiteral("readout"));
    unitNote = new QLabel(styled);
    unitNote->setObjectName(QStringLiteral("unitNote"));
    unitNote->setWordWrap(true);
    status = new QLabel(styled);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(readout);
    layout->addWidget(unitNote);
    layout->addWidget(status);
}

void AnalysisPanels::showDocument(const PictureDocument *document)
{
    doc = document;
    // Reset before the null check, so even a null document leaves no stale hover. refreshAll()
    // then shows the hint instead of a value.
    hoveredPixel = QPoint(-1, -1);
    if (!doc)
        return;
    const ThermalFrame &frame = doc->frame();
    image->setSelectedIndex(-1);
    image->setTool(ThermalImageWidget::SelectTool);
    toolBar->setTool(ThermalImageWidget::SelectTool);
    image->fitToWidget();
    tabs->setCurrentIndex(0);
    tabs->showFrame(frame);
    tabs->scalePanel->setFrameRange(frame.minimum, frame.maximum);
    // The lock state comes from the shared ColourScale, not the document, so a lock stays on from
    // one picture to the next.
    tabs->scalePanel->setLocked(ColourScale::locked().has_value());
    tabs->isothermPanel->setFrameRange(frame.minimum, frame.maximum);
    status->clear();
    toolBar->setZoom(image->zoom());
    toolBar->setPaletteKind(doc->paletteKind());
}

void AnalysisPanels::showChanges(PictureDocument::Changes what)
{
    const PictureState &state = doc->state();
    // An undo may take the selected measurement away.
    if (image->selectedIndex() >= state.measurements.size())
        image->setSelectedIndex(-1);
    // While locked, a manual scale change also updates the shared lock, so the next opened picture
    // starts with this scale.
    if ((what & (PictureDocument::ScaleChanged | PictureDocument::ScaleDragged)) && tabs->scalePanel->isLocked()
        && state.scale.manual)
        ColourScale::lock(state.scale);
    // ValuesChanged means every value may differ, so everything is refreshed and the other flags
    // need no separate handling.
    if (what & PictureDocument::ValuesChanged) {
        refreshAll();
    } else {
        // The picture depends on scale, isotherms and palette. The colour bar depends only on
        // scale and palette.
        if (what & (PictureDocument::ScaleChanged | PictureDocument::ScaleDragged | PictureDocument::IsothermsChanged
                    | PictureDocument::PaletteChanged))
            renderPicture();
        if (what & (PictureDocument::ScaleChanged | PictureDocument::ScaleDragged | PictureDocument::PaletteChanged))
            refreshColourBar();
        // Only ScaleChanged pushes the scale back into the scale panel; a ScaleDragged step
        // re-renders without touching the panel's fields.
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
        if (what & PictureDocument::AnnotationsChanged)
            image->setAnnotations(state.annotations);
    }
    // Done outside both branches because refreshAll() does not set the tool bar's palette box.
    if (what & PictureDocument::PaletteChanged)
        toolBar->setPaletteKind(doc->paletteKind());
}

void AnalysisPanels::refreshAll()
{
    const PictureState &state = doc->state();
    const ValueDisplay &display = doc->valueDisplay();
    renderPicture();
    refreshColourBar();
    image->setMeasurements(state.measurements);
    image->setAnnotations(state.annotations);
    refreshExtremes();
    refreshMeasurementTable();
    tabs->scalePanel->setDisplay(display);
    tabs->scalePanel->setScale(state.scale);
    tabs->isothermPanel->setDisplay(display);
    refreshIsotherms();
    tabs->calibrationPanel->setDisplay(display);
    tabs->parametersPanel->setDisplay(display, doc->unitDistence());
    // The display is copied into the lambda. The profile labels keep this refresh's formatting
    // until the next refreshAll().
    const ValueDisplay shown = display;
    tabs->profile->setLabelFormat([shown](double raw) { return shown.text(raw); });
    refreshProfile();
    refreshUnitNote();
    tabs->showDetails(doc->frame(), display);
    refreshFinding();
    // Redraws the readout for the last hovered pixel, so a unit or calibration change shows at
    // once without moving the mouse.
    if (hoveredPixel.x() < 0)
        clearReadout();
    else
        showPixel(hoveredPixel);
}

void AnalysisPanels::renderPicture()
{
    const ThermalFrame &frame = doc->frame();
    const PictureState &state = doc->state();
    QImage picture = PictureRenderer::palettePicture(frame, state, doc->paletteKind(), doc->valueDisplay());
    // The overlay panel receives the palette picture before the photo and isotherms are composed
    // onto it.
    tabs->overlayPanel->setPictures(picture, frame.photo);
    picture = tabs->overlayPanel->overlay().compose(picture, frame.photo, frame.raw, state.isotherms, FrameSize);
    const bool reversed = doc->hotIsLowRaw();
    // When low raw values are hot, the coldest and hottest points change roles, so the markers
    // follow the displayed temperature rather than the raw value.
    image->setPicture(picture, reversed ? frame.coldest : frame.hottest, reversed ? frame.hottest : frame.coldest);
}

void AnalysisPanels::refreshColourBar()
{
    // The axis shows the whole frame, and the scale where it goes beyond.
    const ThermalFrame &frame = doc->frame();
    // Example: a frame of 1000–3000 raw with a scale of 1500–3500 gives an axis of 1000–3500 with
    // the scale band at 1500–3500. The histogram covers the whole axis.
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

void AnalysisPanels::refreshIsotherms()
{
    QVector<double> shares;
    // shares are built in the order of the resolved list, so index i of shares belongs to
    // resolved[i]. The panel gets the stored isotherms too.
    const QList<Isotherm> resolved = doc->state().shownIsotherms(doc->valueDisplay());
    for (const Isotherm &iso : resolved)
        shares << iso.share(doc->frame().raw);
    tabs->isothermPanel->setIsotherms(doc->state().isotherms, shares, resolved);
}

void AnalysisPanels::refreshExtremes()
{
    ThermalImageWidget::Extremes extremes;
    for (const MeasurementStatistics &s : doc->statistics())
        extremes << (doc->hotIsLowRaw() ? qMakePair(s.maxAt, s.minAt) : qMakePair(s.minAt, s.maxAt));
    image->setExtremes(extremes);
}

void AnalysisPanels::refreshMeasurementTable()
{
    tabs->table->setMeasurements(doc->state().measurements, doc->shownStatistics(), doc->valueDisplay());
    // Rebuilding the table drops its selection, so the image's selection is applied again.
    tabs->table->selectMeasurement(image->selectedIndex());
}

void AnalysisPanels::refreshProfile()
{
    // The selected line, else the first line.
    const QList<Measurement> &measurements = doc->state().measurements;
    int line = -1;
    const int selected = image->selectedIndex();
    // The selected measurement counts only if it is a line. Example: [box, line, line] with the
    // box selected shows index 1.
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
    // value() yields a default-constructed statistic when the index is beyond the statistics list,
    // instead of failing like at().
    tabs->profile->setProfile(QCoreApplication::translate("AnalysisView", "%1 的剖面（%2 个像素）").arg(m.label).arg(doc->statistics().value(line).count),
                              MeasurementStatistics::profile(doc->frame().raw, FrameSize, m));
}

void AnalysisPanels::refreshFinding()
{
    // One evaluation is taken and handed to all four consumers, so the marks, table, differences
    // and finding agree.
    const FindingEvaluator evaluation = doc->evaluator();
    const OverlayPainter::LabelMarks marks = evaluation.labelMarks();
    image->setLabelMarks(marks);
    tabs->table->setLabelMarks(marks);
    tabs->differencePanel->setState(doc->state(), evaluation);
    tabs->findingPanel->setState(doc->state(), evaluation);
}

void AnalysisPanels::refreshUnitNote()
{
    // With a valid calibration the note names temperatures for the camera type and locale;
    // otherwise it explains raw values.
    if (doc->calibration().isValid())
        unitNote->setText(
            ReportWriter::temperatureNote(doc->frame().cameraType, doc->calibration(), doc->unit(), locale()));
    else
        unitNote->setText(ReportWriter::rawValueNote(doc->unitTemp(), doc->unitDistence()));
}

void AnalysisPanels::showPixel(const QPoint &pixel)
{
    hoveredPixel = pixel;
    const qint32 raw = doc->frame().valueAt(pixel);
    if (doc->calibration().isValid()) {
        // An empty reason means the display can give a value. Otherwise the reason is shown in its
        // place, and the raw value is always appended.
        const QString why = doc->valueDisplay().noValueReason(raw);
        readout->setText(QCoreApplication::translate("AnalysisView", "x %1, y %2：%3（原始值 %4）")
                             .arg(pixel.x())
                             .arg(pixel.y())
                             .arg(why.isEmpty() ? doc->valueDisplay().text(raw) : why)
                             .arg(raw));
    } else {
        readout->setText(QCoreApplication::translate("ImageAnalysisK52", "x %1, y %2：原始值 %3").arg(pixel.x()).arg(pixel.y()).arg(raw));
    }
}

void AnalysisPanels::clearReadout()
{
    // Clearing hoveredPixel makes refreshAll() show this hint instead of a stale pixel.
    hoveredPixel = QPoint(-1, -1);
    readout->setText(doc->calibration().isValid() ? QCoreApplication::translate("AnalysisView", "把鼠标移到图像上可查看该点的温度")
                                                  : QCoreApplication::translate("ImageAnalysisK52", "把鼠标移到图像上可查看该点的原始值"));
}

void AnalysisPanels::showEdited(int index)
{
    // index must be valid for both measurements and shownStatistics, as at() is used. Only that
    // row is updated, not the whole table.
    const Measurement &m = doc->state().measurements.at(index);
    tabs->table->updateRow(index, m, doc->shownStatistics().at(index), doc->valueDisplay());
    refreshExtremes();
    // refreshProfile may still show a different line if another one is selected.
    if (m.kind == Measurement::Line)
        refreshProfile();
}

