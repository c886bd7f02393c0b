#ifndef ANALYSISTOOLBAR_H
#define ANALYSISTOOLBAR_H

#include "thermalpalette.h"

#include <QList>
#include <QWidget>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// The analysis page's rows above the picture: the drawing tools with undo
// and redo; zoom and palette; what leaves the page. In fewer rows the
// German, French and Spanish texts widen the window past a 1280 px screen.
class AnalysisToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisToolBar(QWidget *parent = nullptr);

    bool areaExtremesShown() const;
    // Shows the kind without announcing it.
    void setPaletteKind(ThermalPalette::Kind kind);
    void setZoom(double zoom);
    // Checks the tool's button without announcing it.
    void setTool(int tool);
    void retranslate();

signals:
    // A ThermalImageWidget::Tool.
    void toolChosen(int tool);
    void undoRequested();
    void redoRequested();
    void fitRequested();
    void oneToOneRequested();
    void areaExtremesToggled(bool shown);
    void paletteChosen(ThermalPalette::Kind kind);
    void pngRequested();
    void csvRequested();
    void reportRequested();
    void compareRequested();
    void historyRequested();
    void applySetupRequested();
    void undoApplySetupRequested();

private:
    QButtonGroup *toolGroup = nullptr;
    QList<QToolButton *> toolButtons;
    QToolButton *undoButton = nullptr;
    QToolButton *redoButton = nullptr;
    QToolButton *fitButton = nullptr;
    QToolButton *oneToOneButton = nullptr;
    QLabel *zoomLabel = nullptr;
    QCheckBox *extremesBox = nullptr;
    QLabel *paletteLabel = nullptr;
    QComboBox *paletteBox = nullptr;
    QPushButton *pngButton = nullptr;
    QPushButton *csvButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *compareButton = nullptr;
    QPushButton *historyButton = nullptr;
    QToolButton *setupButton = nullptr;
    QAction *applySetupAction = nullptr;
    QAction *undoApplyAction = nullptr;
};

#endif // ANALYSISTOOLBAR_H
