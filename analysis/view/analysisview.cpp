/*
 * Shows one thermal picture for analysis, or only a message when the file cannot be analysed. A
 * valid picture gets an AnalysisPanels, new or handed over by an earlier view, and wire() connects
 * the panels' toolbar, image widget and side tabs to this view and to the PictureDocument, which
 * holds the measurements, scale and parameters and reports each change back to the panels. Exports
 * all go through a PictureExporter built from the document plus the panels' current choices.
 * releasePanels() undoes the wiring so that the next view can take the panels over, and the set-up
 * functions apply this picture's stored state to other files or undo that.
 */
#include "analysisview.h"

#include "analysissettings.h"
#include "analysispanels.h"
#include "analysissidetabs.h"
#include "analysistoolbar.h"
#include "annotationeditor.h"
#include "applyhistory.h"
#include "assethistoryview.h"
#include "calibrationpanel.h"
#include "colourbar.h"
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
#include "reportheaderdialog.h"
#include "reportsetup.h"
#include "scalepanel.h"
#include "setupapplydialog.h"
#include "setupapplier.h"
#include "templatereport.h"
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

// The page's look while it shows a message; the panels carry their own.
const char *const messageStyle =
    "AnalysisView{background-color: #FFFFFF;}\n"
    "QLabel{font-family: PingFang SC; font-size: 14px; color: #333333;}";

} // namespace

// The document is made first and parented to this view; an unreadable file stops here with the
// message page, so panels stays null and only the message label exists.
AnalysisView::AnalysisView(const QString &path, QWidget *parent, AnalysisPanels *reuse)
    : QWidget(parent)
    , doc(new PictureDocument(path, this))
{
    setObjectName(QStringLiteral("analysisView"));
    // Every number on the page, spin boxes included, in the interface
    // language's way; the exports keep the point.
    setLocale(NumberLocale::shown());
    if (!doc->isValid()) {
        buildMessage();
        retranslate();
        return;
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Panels handed over by an earlier view are reparented so that they now belong to this view,
    // and are deleted with it unless released first.
    panels = reuse ? reuse : new AnalysisPanels(this);
    if (reuse)
        reuse->setParent(this);
    layout->addWidget(panels);
    panels->showDocument(doc);
    wire();
    // Texts are set while the panels are still hidden; show() comes last.
    retranslate();
    panels->show();
}

// Hands the panels over for reuse and returns null on the message page or when they were already
// released. Every connection from the panels or any of their descendants to this view or to the
// document is cut, so a later view starts unwired. Afterwards panels is null and the methods that
// check it leave the page alone.
AnalysisPanels *AnalysisView::releasePanels()
{
    if (!panels)
        return nullptr;
    AnalysisPanels *released = panels;
    // Every connection this view made ends here or at its document.
    QList<QObject *> senders = released->findChildren<QObject *>();
    senders << released;
    for (QObject *sender : qAsConst(senders)) {
        QObject::disconnect(sender, nullptr, this, nullptr);
        QObject::disconnect(sender, nullptr, doc, nullptr);
    }
    // The document may still be edited (a compare window); nothing shows it.
    QObject::disconnect(doc, nullptr, this, nullptr);
    layout()->removeWidget(released);
    released->hide();
    // Hidden and emptied, so the released panels keep no pointer to this document.
    released->showDocument(nullptr);
    panels = nullptr;
    return released;
}

// The document and any panels still held are QObject children and go with the view.
AnalysisView::~AnalysisView() = default;

// Used only for an unreadable picture. WA_StyledBackground lets this plain QWidget subclass paint
// the style sheet's background. The label's text comes from retranslate(), so it follows language
// changes, and it is selectable so the path can be copied.
void AnalysisView::buildMessage()
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromLatin1(messageStyle));
    auto *layout = new QVBoxLayout(this);
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("analysisMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message);
}

// Three groups of connections: document to panels, controls to view or document, and the undo and
// redo keys.
void AnalysisView::wire()
{
    connect(doc, &PictureDocument::changed, this, [this](PictureDocument::Changes what) {
        panels->showChanges(what);
        // While the colour bar is being dragged the panels redraw at each step, but pictureChanged
        // is not emitted for that kind of change.
        if (what != PictureDocument::ScaleDragged)
            emit pictureChanged();
    });
    connect(doc, &PictureDocument::measurementEdited, this, [this](int index) { panels->showEdited(index); });
    connect(doc, &PictureDocument::saveFailed, this, [this](const QString &why) { panels->status->setText(why); });

    connect(panels->toolBar, &AnalysisToolBar::toolChosen, this, [this](int id) {
        // Choosing any tool ends a calibration pick in progress, so the pick cannot restore a
        // stale tool later.
        panels->tabs->calibrationPanel->cancelPicking();
        panels->image->setTool(ThermalImageWidget::Tool(id));
    });
    // Between the panels too, with this view as the context: the next view
    // makes them again.
    ThermalImageWidget *image = panels->image;
    connect(panels->toolBar, &AnalysisToolBar::undoRequested, doc, &PictureDocument::undo);
    connect(panels->toolBar, &AnalysisToolBar::redoRequested, doc, &PictureDocument::redo);
    connect(panels->toolBar, &AnalysisToolBar::fitRequested, this, [image] { image->fitToWidget(); });
    connect(panels->toolBar, &AnalysisToolBar::oneToOneRequested, this, [image] { image->zoomOneToOne(); });
    // The zoom label follows the widget whatever changed the zoom: fit, one to one or the widget
    // itself.
    connect(image, &ThermalImageWidget::zoomChanged, this, [this] { panels->toolBar->setZoom(panels->image->zoom()); });
    connect(panels->toolBar, &AnalysisToolBar::areaExtremesToggled, this,
            [image](bool shown) { image->setAreaExtremesShown(shown); });
    connect(panels->toolBar, &AnalysisToolBar::paletteChosen, this, [this](ThermalPalette::Kind kind) {
        // A picture with a palette of its own keeps the choice; the others
        // share the page's.
        const bool own = doc->hasOwnPalette();
        doc->setPaletteKind(kind);
        if (!own)
            AnalysisSettings::setPalette(kind);
    });
    connect(panels->toolBar, &AnalysisToolBar::pngRequested, this, [this] { choosePathAndExport(true); });
    connect(panels->toolBar, &AnalysisToolBar::csvRequested, this, [this] { choosePathAndExport(false); });
    connect(panels->toolBar, &AnalysisToolBar::reportRequested, this, &AnalysisView::createReport);
    connect(panels->toolBar, &AnalysisToolBar::compareRequested, this, &AnalysisView::chooseAndCompare);
    connect(panels->toolBar, &AnalysisToolBar::historyRequested, this,
            [this] { AssetHistoryView::openFor(doc->frame().path, this); });
    connect(panels->toolBar, &AnalysisToolBar::applySetupRequested, this, &AnalysisView::applySetupTo);
    connect(panels->toolBar, &AnalysisToolBar::undoApplySetupRequested, this, &AnalysisView::undoApplySetup);
    // The editor's pointer is not kept; only its connection to the document matters here.
    connect(new AnnotationEditor(panels->image, this), &AnnotationEditor::changed, doc, &PictureDocument::setAnnotations);

    connect(panels->image, &ThermalImageWidget::pixelHovered, this, [this](QPoint p) { panels->showPixel(p); });
    connect(panels->image, &ThermalImageWidget::pointerLeft, this, [this] { panels->clearReadout(); });
    // Goes through addMeasurement so that a new measurement also ends up selected.
    connect(panels->image, &ThermalImageWidget::measurementCreated, this, [this](const Measurement &m) {
        const Measurement::Problem problem = addMeasurement(m);
        if (problem != Measurement::NoProblem)
            panels->status->setText(Measurement::problemText(problem));
    });
    connect(panels->image, &ThermalImageWidget::creationRefused, this,
            [this](Measurement::Problem problem) { panels->status->setText(Measurement::problemText(problem)); });
    connect(panels->image, &ThermalImageWidget::measurementEdited, doc, &PictureDocument::editMeasurement);
    connect(panels->image, &ThermalImageWidget::selectionChanged, this, &AnalysisView::selectMeasurement);
    connect(panels->image, &ThermalImageWidget::deleteRequested, this, &AnalysisView::removeMeasurement);
    connect(panels->image, &ThermalImageWidget::pixelPicked, this, &AnalysisView::pixelPicked);
    connect(panels->image, &ThermalImageWidget::renameRequested, this, &AnalysisView::askForLabel);
    connect(panels->tabs->table, &MeasurementTable::measurementSelected, this, &AnalysisView::selectMeasurement);
    connect(panels->tabs->table, &MeasurementTable::deleteRequested, this, &AnalysisView::removeMeasurement);
    connect(panels->tabs->table, &MeasurementTable::renameRequested, this, &AnalysisView::renameMeasurement);
    // Edits from the scale panel always count as finished; the colour bar passes its own flag, so
    // only the end of a drag is finished.
    connect(panels->tabs->scalePanel, &ScalePanel::scaleChanged, this, [this](const ColourScale &s) { scaleEdited(s, true); });
    connect(panels->tabs->scalePanel, &ScalePanel::lockToggled, this, &AnalysisView::lockToggled);
    connect(panels->colourBar, &ColourBar::scaleDragged, this, [this](double low, double high, bool finished) {
        scaleEdited(ColourScale::fixed(low, high), finished);
    });
    connect(panels->tabs->isothermPanel, &IsothermPanel::isothermsChanged, doc, &PictureDocument::setIsotherms);
    // The overlay is not document state, so no document change follows: the picture is redrawn and
    // pictureChanged emitted here.
    connect(panels->tabs->overlayPanel, &OverlayPanel::overlayChanged, this, [this] {
        panels->renderPicture();
        emit pictureChanged();
    });
    connect(panels->tabs->calibrationPanel, &CalibrationPanel::pickRequested, this, &AnalysisView::pickRequested);
    connect(panels->tabs->calibrationPanel, &CalibrationPanel::calibrationChanged, doc, &PictureDocument::setCalibration);
    connect(panels->tabs->parametersPanel, &ObjectParametersPanel::applyRequested, this, &AnalysisView::applyParameters);
    connect(panels->tabs->parametersPanel, &ObjectParametersPanel::useDefaultsRequested, doc,
            &PictureDocument::useDefaultParameters);
    connect(panels->tabs->parametersPanel, &ObjectParametersPanel::reflectedRequested, this,
            &AnalysisView::reflectedFromSelection);
    connect(panels->tabs->parametersPanel, &ObjectParametersPanel::emissivityRequested, this,
            &AnalysisView::emissivityFromSelection);
    connect(panels->tabs->differencePanel, &DifferencePanel::differencesChanged, doc, &PictureDocument::setDifferences);
    connect(panels->tabs->differencePanel, &DifferencePanel::alarmChanged, doc, &PictureDocument::setAlarm);
    connect(panels->tabs->findingPanel, &FindingPanel::findingChanged, doc, &PictureDocument::setFinding);
    connect(panels->tabs->findingPanel, &FindingPanel::buildingChanged, doc, &PictureDocument::setBuilding);

    auto *undoKey = new QShortcut(QKeySequence::Undo, this, doc, &PictureDocument::undo);
    // Limited to this view and its children, so that views open side by side each undo their own
    // document.
    undoKey->setContext(Qt::WidgetWithChildrenShortcut);
    auto *redoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, doc, &PictureDocument::redo);
    redoKey->setContext(Qt::WidgetWithChildrenShortcut);
}

// Returns the document's verdict. On success with panels present, the new measurement, the last
// one, is selected: with three before the add it gets index 3. The status then shows the save
// problem, if any.
Measurement::Problem AnalysisView::addMeasurement(const Measurement &measurement)
{
    const Measurement::Problem problem = doc->addMeasurement(measurement);
    if (problem == Measurement::NoProblem && panels) {
        panels->image->setSelectedIndex(doc->state().measurements.size() - 1);
        panels->status->setText(doc->saveProblem());
    }
    return problem;
}

void AnalysisView::removeMeasurement(int index)
{
    // Out-of-range indexes do nothing: with 5 measurements, index 5 is ignored.
    if (index < 0 || index >= doc->state().measurements.size())
        return;
    // The selection is cleared before removal, so the image never holds an index past the end.
    if (panels)
        panels->image->setSelectedIndex(-1);
    doc->removeMeasurement(index);
}

// Reached from both the image and the table; the check skips setting the image to the index it
// already has.
void AnalysisView::selectMeasurement(int index)
{
    if (panels->image->selectedIndex() != index)
        panels->image->setSelectedIndex(index);
    panels->tabs->table->selectMeasurement(index);
    panels->refreshProfile();
}

// Returns whether the document took the label. A refusal with a reason shows it and refreshes the
// table and finding so that the stored label returns; a refusal without one shows nothing.
bool AnalysisView::renameMeasurement(int index, const QString &label)
{
    QString why;
    if (doc->renameMeasurement(index, label, &why)) {
        if (panels)
            panels->status->setText(doc->saveProblem());
        return true;
    }
    if (!why.isEmpty() && panels) {
        panels->status->setText(why);
        // The table cell still shows what was typed.
        panels->refreshMeasurementTable();
        panels->refreshFinding();
    }
    return false;
}

// The dialog starts with the current label; the answer is trimmed, and a cancel changes nothing.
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

// Unlocking drops the lock held by ColourScale. Locking an automatic scale first fixes it to the
// frame's range, so a frame from 18.5 to 42.0 locks as fixed(18.5, 42.0).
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

// A negative value ends picking and brings back the earlier tool, but only while picking is still
// on.
void AnalysisView::pickRequested(int which)
{
    if (which < 0) {
        if (panels->image->tool() == ThermalImageWidget::PickTool)
            panels->image->setTool(ThermalImageWidget::Tool(toolBeforePick));
        return;
    }
    // Two picks in a row must not store PickTool as the tool to return to.
    if (panels->image->tool() != ThermalImageWidget::PickTool)
        toolBeforePick = int(panels->image->tool());
    panels->image->setTool(ThermalImageWidget::PickTool);
}

// A negative pickingPoint means no pick is pending. Otherwise the pixel and the frame's value
// there go to the panel, and the earlier tool returns.
void AnalysisView::pixelPicked(const QPoint &pixel)
{
    const int which = panels->tabs->calibrationPanel->pickingPoint();
    if (which < 0)
        return;
    panels->tabs->calibrationPanel->setPoint(which, pixel, doc->frame().valueAt(pixel));
    panels->image->setTool(ThermalImageWidget::Tool(toolBeforePick));
}

// The scope chooses the selected measurement, this picture alone, or the wider setting when the
// last argument is false. Success clears the message with an empty string; failure shows why
// parameters.check() refuses the values.
void AnalysisView::applyParameters(const ObjectParameters &parameters, int scope)
{
    bool done = false;
    if (scope == ObjectParametersPanel::SelectedMeasurement) {
        const int index = panels->image->selectedIndex();
        if (index < 0) {
            panels->tabs->parametersPanel->showMessage(tr("请先选择一个测量。"));
            return;
        }
        done = doc->setMeasurementParameters(index, parameters);
    } else {
        done = doc->setObjectParameters(parameters, scope == ObjectParametersPanel::ThisPicture);
    }
    panels->tabs->parametersPanel->showMessage(done ? QString() : ObjectParameters::problemText(parameters.check()));
}

// Needs a selected rectangle or ellipse, as isArea() reports. The value found goes into the
// panel's fields only; it is used once the user applies it.
void AnalysisView::reflectedFromSelection()
{
    const int index = panels->image->selectedIndex();
    if (index < 0 || !doc->state().measurements.at(index).isArea()) {
        panels->tabs->parametersPanel->showMessage(tr("请先选择铝箔上的矩形或椭圆区域。"));
        return;
    }
    QString problem;
    const double reflected = ParameterHelpers::reflectedFromArea(doc->frame(), doc->state().measurements.at(index),
                                                                 doc->calibration(), &problem);
    if (!problem.isEmpty()) {
        panels->tabs->parametersPanel->showMessage(problem);
        return;
    }
    ObjectParameters p = panels->tabs->parametersPanel->parameters();
    p.reflected = reflected;
    panels->tabs->parametersPanel->setParameters(p);
    panels->tabs->parametersPanel->showMessage(tr("反射温度已填入；点击“应用”使用它。"));
}

void AnalysisView::emissivityFromSelection(double trueCelsius)
{
    const int index = panels->image->selectedIndex();
    if (index < 0) {
        panels->tabs->parametersPanel->showMessage(tr("请先选择一个测量。"));
        return;
    }
    // With the fields as they stand (a reflected temperature just found on
    // foil counts before it is applied), not only what was applied.
    ObjectParameters p = panels->tabs->parametersPanel->parameters();
    QString problem;
    // trueCelsius is the temperature the user entered; the helper works back to the emissivity
    // that gives it under the current fields.
    const double emissivity = ParameterHelpers::emissivityFor(doc->frame(), doc->state().measurements.at(index),
                                                              doc->calibration(), p, trueCelsius, &problem);
    if (!problem.isEmpty()) {
        panels->tabs->parametersPanel->showMessage(problem);
        return;
    }
    p.emissivity = emissivity;
    panels->tabs->parametersPanel->setParameters(p);
    panels->tabs->parametersPanel->showMessage(tr("发射率已填入；点击“应用”使用它。"));
}

// Built again for every export, so that the toggles as they stand now are counted. Without panels
// the exporter keeps its own defaults for area extremes and overlay.
PictureExporter AnalysisView::exporter() const
{
    PictureExporter exporter(*doc);
    if (panels) {
        exporter.setAreaExtremes(panels->toolBar->areaExtremesShown());
        exporter.setOverlay(panels->tabs->overlayPanel->overlay());
    }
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

// Success goes to the status line; failure opens a modal box, with the error on a second line when
// there is one.
void AnalysisView::showWritten(const QString &path, const QString &error, bool written)
{
    if (written) {
        panels->status->setText(QCoreApplication::translate("ImageAnalysisK52", "已保存：%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    QString text = QCoreApplication::translate("ImageAnalysisK52", "无法保存文件：%1").arg(QDir::toNativeSeparators(path));
    if (!error.isEmpty())
        text += QLatin1Char('\n') + error;
    QMessageBox::critical(this, QCoreApplication::translate("ImageAnalysisK52", "照片/影片分析"), text);
}

// One exporter gives both the suggested path and the writer, so they agree. The TIFF filter is
// offered only for temperature values.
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
    // The typed suffix, not the chosen filter, decides the format: "a.TIF" writes TIFF, "a.csv"
    // writes CSV.
    const bool tiff = !png && (path.endsWith(QLatin1String(".tiff"), Qt::CaseInsensitive)
                               || path.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive));
    // These writers return only a bool, so the error text is empty.
    showWritten(path, QString(),
                png ? exports.writePng(path) : tiff ? exports.writeTemperatureTiff(path) : exports.writeCsv(path));
}

// The header dialog comes first; cancelling it ends before any file dialog. With a user template
// the suffix follows the template: "x.DOCX" gives "docx" and the Word filter, any other suffix the
// OpenDocument filter, and PDF is added only when an office program is found.
void AnalysisView::createReport()
{
    ReportHeaderDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A user's template gives its own format, and PDF only through LibreOffice.
    const QString templatePath = ReportSetup::userTemplatePath(AnalysisSettings::pdfExcel());
    QStringList formats{QStringLiteral("PDF (*.pdf)")};
    QString suffix = QStringLiteral("pdf");
    if (!templatePath.isEmpty()) {
        suffix = QFileInfo(templatePath).suffix().toLower();
        formats = QStringList{suffix == QLatin1String("docx") ? QStringLiteral("Word (*.docx)") : QStringLiteral("OpenDocument (*.odt)")};
        if (!TemplateReport::officeProgram().isEmpty())
            formats << QStringLiteral("PDF (*.pdf)");
    }
    // Starts in the folder chosen last, the PDF folder the first time.
    const QString suggested = QDir(AnalysisSettings::lastReportFolder())
                                  .filePath(QFileInfo(doc->frame().path).completeBaseName() + QLatin1Char('.') + suffix);
    QString chosenFormat;
    QString path = QFileDialog::getSaveFileName(this, templatePath.isEmpty() ? QCoreApplication::translate("ImageAnalysisK52", "PDF 报告") : QCoreApplication::translate("ImageAnalysisK52", "报告"),
                                                suggested, formats.join(QStringLiteral(";;")), &chosenFormat);
    if (path.isEmpty())
        return;
    // A name typed without a suffix takes the chosen format's.
    if (!templatePath.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += chosenFormat.startsWith(QLatin1String("PDF")) ? QStringLiteral(".pdf") : QLatin1Char('.') + suffix;
    // Stored before writing, so the folder is remembered even if the write fails.
    AnalysisSettings::setLastReportFolder(QFileInfo(path).absolutePath());
    QString error;
    const bool written = writeReportTo(path, &error);
    showWritten(path, error, written);
}

// Opens in the picture's own folder; a cancel opens nothing.
void AnalysisView::chooseAndCompare()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("对比…"), QFileInfo(doc->frame().path).absolutePath(),
                                                      tr("热像照片 (*.jpg)"));
    if (!path.isEmpty())
        compareWith(path);
}

QWidget *AnalysisView::compareWith(const QString &path)
{
    return CompareView::openWindow(this, path);
}

// The message page picks its text by the frame's status: all-zero data or a file that cannot be
// read. Otherwise the toolbar and tabs are retranslated and the units reloaded; the status line is
// set only when the stored measurements could not be read.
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
    if (!panels)
        return;
    panels->toolBar->retranslate();
    panels->tabs->retranslate(frame);
    if (doc->storedStateUnusable())
        panels->status->setText(tr("此照片保存的测量无法读取，已忽略：%1").arg(QDir::toNativeSeparators(doc->storePath())));
    doc->reloadUnits();
}

void AnalysisView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Called after the base class so that Qt's own handling comes first.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The dialog chooses which parts to copy. The targets start from targetSelection when it is set,
// else from nothing, in this picture's folder. Nothing happens if no files are chosen.
void AnalysisView::applySetupTo()
{
    SetupApplyDialog choice(this);
    if (choice.exec() != QDialog::Accepted)
        return;
    const QStringList files = SetupApplyDialog::chooseTargets(
        this, targetSelection ? targetSelection() : QStringList(), QFileInfo(doc->frame().path).absolutePath());
    if (files.isEmpty())
        return;
    // What the page shows is what is stored: the source is the document's state.
    const SetupApplier applier(doc->state(), doc->key(), choice.parts());
    SetupApplyDialog::showOutcome(this, files.size(), SetupApplyDialog::run(this, applier, files));
}

// Another part stored set-ups for these files; if one of them is this picture, the page reloads
// its stored state. A list of 200 files none of which has this picture's size costs no hashing at
// all.
void AnalysisView::storedSetupsChanged(const QStringList &files)
{
    if (!doc)
        return;
    // The key hashes the whole file: compare sizes first, so that a long
    // list costs no reading.
    const qint64 size = QFileInfo(doc->frame().path).size();
    for (const QString &file : files) {
        if (QFileInfo(file).size() == size && PictureState::keyForFile(file) == doc->key()) {
            doc->reloadStored();
            return;
        }
    }
}

// On failure the reason goes to the status line and nothing reloads. Each restored entry with this
// picture's key reloads the page; the status then counts the restored pictures, or says there was
// nothing to undo when the list is empty.
void AnalysisView::undoApplySetup()
{
    QList<ApplyHistory::Entry> restored;
    QString failed;
    if (!ApplyHistory::undoLast(&restored, &failed)) {
        panels->status->setText(QCoreApplication::translate("AnalysisView", "无法撤销应用设置：%1").arg(failed));
        return;
    }
    for (const ApplyHistory::Entry &e : restored) {
        // This picture was a target: the page follows its stored set-up,
        // shown, not stored again, so the restored bytes stay.
        if (e.key == doc->key())
            doc->reloadStored();
    }
    panels->status->setText(restored.isEmpty()
                                ? QCoreApplication::translate("AnalysisView", "没有可撤销的应用设置。")
                                : QCoreApplication::translate("AnalysisView", "已恢复 %n 张照片的设置。", nullptr,
                                                              restored.size()));
}
