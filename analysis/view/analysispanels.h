#ifndef ANALYSISPANELS_H
#define ANALYSISPANELS_H

#include "picturedocument.h"

#include <QWidget>

class AnalysisSideTabs;
class AnalysisToolBar;
class ColourBar;
class QLabel;
class ThermalImageWidget;

// The widgets of the analysis page and how they show a PictureDocument: the
// tool bar, the picture with its colour bar, the side tabs, and the value,
// unit and status lines below. Built once and handed from one opened
// picture's view to the next, so that opening a picture builds no widgets.
class AnalysisPanels : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisPanels(QWidget *parent = nullptr);

    // Back to how a new page starts, for document (kept, not owned; null
    // for none). Call refreshAll() once it is wired.
    void showDocument(const PictureDocument *document);
    // Shows what changed in the document.
    void showChanges(PictureDocument::Changes what);
    // One measurement's row, markers and profile after a drag step.
    void showEdited(int index);
    void refreshAll();
    void refreshMeasurementTable();
    void refreshProfile();
    void refreshFinding();
    // The picture with the palette, isotherms and photo overlay.
    void renderPicture();
    // The value under the mouse, or the hint when it is off the picture.
    void showPixel(const QPoint &pixel);
    void clearReadout();

    AnalysisToolBar *toolBar = nullptr;
    ThermalImageWidget *image = nullptr;
    ColourBar *colourBar = nullptr;
    AnalysisSideTabs *tabs = nullptr;
    QLabel *readout = nullptr;
    QLabel *unitNote = nullptr;
    QLabel *status = nullptr;

private:
    void refreshColourBar();
    void refreshIsotherms();
    void refreshExtremes();
    void refreshUnitNote();

    const PictureDocument *doc = nullptr;
    QPoint hoveredPixel{-1, -1};
};

#endif // ANALYSISPANELS_H
