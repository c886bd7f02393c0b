/*
 * Builds the four side pages once, each a vertical stack of panels created with empty tab and
 * title texts that retranslate fills later. showFrame prepares the parts that depend on the
 * picture: the camera type for the overlay and calibration panels, a cancelled calibration pick,
 * the scaled photo and the voice note. It then calls retranslate, which ends by rebuilding the
 * detail rows with the display kept from the last showDetails. showDetails reuses existing form
 * rows, so every row's label and field must be QLabels.
 */
#include "analysissidetabs.h"

#include "calibrationpanel.h"
#include "differencepanel.h"
#include "findingpanel.h"
#include "isothermpanel.h"
#include "measurementtable.h"
#include "objectparameterspanel.h"
#include "overlaypanel.h"
#include "profileplot.h"
#include "reportwriter.h"
#include "scalepanel.h"
#include "scrollingtabs.h"
#include "thermalframe.h"
#include "voicenotecontrol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QLabel *sectionTitle(QWidget *parent)
{
    // The shared object name lets the panels' sheet rule QLabel#sectionTitle make every title
    // bold.
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("sectionTitle"));
    return label;
}

} // namespace

AnalysisSideTabs::AnalysisSideTabs(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("sideTabs"));
    setMaximumWidth(440);
    // With scroll buttons and no eliding, tab titles stay whole and the bar scrolls when they do
    // not fit.
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    // The page's padded tool buttons would hide the bar's arrows.
    tabBar()->setStyleSheet(QStringLiteral("QToolButton{padding: 0px;}"));

    auto *measurePage = new QWidget(this);
    auto *measureLayout = new QVBoxLayout(measurePage);
    table = new MeasurementTable(measurePage);
    table->setObjectName(QStringLiteral("measurementTable"));
    profile = new ProfilePlot(measurePage);
    profile->setObjectName(QStringLiteral("profilePlot"));
    // Some rows stay in sight above the differences below it.
    table->setMinimumHeight(150);
    // The table takes the spare height; the profile and differences keep their size hints.
    measureLayout->addWidget(table, 1);
    measureLayout->addWidget(profile);
    measureLayout->addSpacing(12);
    differencePanel = new DifferencePanel(measurePage);
    differencePanel->setObjectName(QStringLiteral("differencePanel"));
    measureLayout->addWidget(differencePanel);
    // Tabs are added with empty text; retranslate names them by index 0–3, so this order must
    // match.
    addTab(measurePage, QString());

    auto *scalePage = new QWidget(this);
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
    overlayPanel = new OverlayPanel(QString(), scalePage);
    overlayPanel->setObjectName(QStringLiteral("overlayPanel"));
    scaleLayout->addWidget(overlayPanel);
    addTab(scalePage, QString());

    auto *calibrationPage = new QWidget(this);
    auto *calibrationLayout = new QVBoxLayout(calibrationPage);
    calibrationPanel = new CalibrationPanel(calibrationPage);
    calibrationPanel->setObjectName(QStringLiteral("calibrationPanel"));
    calibrationLayout->addWidget(calibrationPanel);
    parametersTitle = sectionTitle(calibrationPage);
    calibrationLayout->addSpacing(12);
    calibrationLayout->addWidget(parametersTitle);
    parametersPanel = new ObjectParametersPanel(calibrationPage);
    parametersPanel->setObjectName(QStringLiteral("objectParametersPanel"));
    calibrationLayout->addWidget(parametersPanel);
    addTab(calibrationPage, QString());

    // The finding, then the picture's details it rests on.
    auto *detailsPage = new QWidget(this);
    detailsLayout = new QVBoxLayout(detailsPage);
    findingPanel = new FindingPanel(detailsPage);
    findingPanel->setObjectName(QStringLiteral("findingPanel"));
    detailsLayout->addWidget(findingPanel);
    detailsTitle = sectionTitle(detailsPage);
    detailsLayout->addSpacing(12);
    detailsLayout->addWidget(detailsTitle);
    photo = new QLabel(detailsPage);
    photo->setObjectName(QStringLiteral("photo"));
    // Fixed to the thermal frame's size, so the photo is shown at the same size as the infrared
    // picture.
    photo->setFixedSize(ThermalFrame::Width, ThermalFrame::Height);
    photo->setAlignment(Qt::AlignCenter);
    detailsLayout->addWidget(photo);
    details = new QFormLayout;
    details->setLabelAlignment(Qt::AlignLeft);
    detailsLayout->addLayout(details);
    voiceNote = new VoiceNoteControl(detailsPage);
    voiceNote->setObjectName(QStringLiteral("voiceNoteBar"));
    detailsLayout->addWidget(voiceNote);
    detailsLayout->addStretch(1);
    addTab(detailsPage, QString());
    ScrollingTabs::wrapPages(this);
}

void AnalysisSideTabs::showFrame(const ThermalFrame &frame)
{
    overlayPanel->setCameraType(frame.cameraType);
    // A pick begun on the previous picture is cancelled before the new camera type is set.
    calibrationPanel->cancelPicking();
    calibrationPanel->setCameraType(frame.cameraType);
    if (frame.photo.isNull())
        photo->clear();
    else
        photo->setPixmap(QPixmap::fromImage(
            frame.photo.scaled(photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    voiceNote->showNote(frame.path, frame.voiceNote);
    // The voice note bar is hidden only when the note is Absent; other states keep it visible.
    voiceNote->setVisible(frame.voiceNote.state != SoundNote::Absent);
    retranslate(frame);
}

void AnalysisSideTabs::retranslate(const ThermalFrame &frame)
{
    setTabText(0, QCoreApplication::translate("AnalysisView", "测量"));
    setTabText(1, QCoreApplication::translate("AnalysisView", "色标和等温线"));
    setTabText(2, QCoreApplication::translate("AnalysisView", "校准"));
    setTabText(3, QCoreApplication::translate("AnalysisView", "结论"));
    overlayTitle->setText(QCoreApplication::translate("AnalysisView", "照片叠加"));
    parametersTitle->setText(QCoreApplication::translate("AnalysisView", "物体参数"));
    detailsTitle->setText(QCoreApplication::translate("AnalysisView", "详情"));
    scaleTitle->setText(QCoreApplication::translate("AnalysisView", "色标"));
    isothermTitle->setText(QCoreApplication::translate("AnalysisView", "等温线"));
    profile->setHint(QCoreApplication::translate("AnalysisView", "画一条线即可在此看到沿线的数值。"));
    // The hint text is set only when there is no photo; with a photo the text is empty.
    photo->setText(frame.photo.isNull() ? QCoreApplication::translate("ImageAnalysisK52", "没有可见光照片") : QString());

    // retranslate has no display of its own, so it uses the one kept by the last showDetails, or a
    // default ValueDisplay before any.
    showDetails(frame, detailsDisplay);
}

void AnalysisSideTabs::showDetails(const ThermalFrame &frame, const ValueDisplay &display)
{
    // Kept for retranslate, which rebuilds the rows without a display argument.
    detailsDisplay = display;
    // The rows stay and only their texts change: every picture, language
    // and unit change comes through here, and new rows cost a relayout each.
    const QList<QPair<QString, QString>> rows = ReportWriter::detailRows(frame, true, display);
    // Extra rows are removed from the end. Example: 12 existing rows and 10 new ones remove rows
    // 11 and 10, then rewrite 0–9.
    while (details->rowCount() > rows.size())
        details->removeRow(details->rowCount() - 1);
    for (int i = 0; i < rows.size(); ++i) {
        if (i < details->rowCount()) {
            // addRow with a string creates a QLabel for the label role, and the field is the
            // QLabel made below, so both casts hold for every row built here.
            static_cast<QLabel *>(details->itemAt(i, QFormLayout::LabelRole)->widget())->setText(rows.at(i).first);
            static_cast<QLabel *>(details->itemAt(i, QFormLayout::FieldRole)->widget())->setText(rows.at(i).second);
            continue;
        }
        auto *value = new QLabel(rows.at(i).second, this);
        value->setWordWrap(true);
        // Word wrap and a width cap keep long values inside the page instead of widening the 440
        // px tabs.
        value->setMaximumWidth(ThermalFrame::Width - 100);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->addRow(rows.at(i).first, value);
    }
}
