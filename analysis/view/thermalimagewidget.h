#ifndef THERMALIMAGEWIDGET_H
#define THERMALIMAGEWIDGET_H

#include "imageanalysisk52_global.h"
#include "measurement.h"
#include "overlaypainter.h"
#include "thermalframe.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QVector>
#include <QWidget>

class QPainter;

// The palette picture with the frame's hottest and coldest markers and the
// measurements drawn over it. Fitted to the widget at first; the wheel
// zooms around the mouse, a drag on empty space (or with the middle
// button) pans. Everything is kept in frame pixels: the pixel shown at a
// widget position is exactly the one pixelAt() gives for it.
//
// With a drawing tool, a drag creates a measurement; with the select tool
// a measurement is picked, moved or resized by its handles, and the Delete
// key asks for it to be removed. The owner keeps the list: it is told of
// every change and gives the list back with setMeasurements().
class IMAGEANALYSISK52_EXPORT ThermalImageWidget : public QWidget
{
    Q_OBJECT

public:
    enum Tool { SelectTool, SpotTool, BoxTool, EllipseTool, LineTool, PickTool, PolygonTool, FreehandTool,
                TextTool, ArrowTool };
    // A freehand drag becomes a polygon of at most this many corners.
    static constexpr int MaxFreehandCorners = 200;
    using Extremes = OverlayPainter::Extremes;

    explicit ThermalImageWidget(QWidget *parent = nullptr);

    // Keeps the zoom when the picture keeps its size.
    void setPicture(const QImage &picture, const QPoint &hottest, const QPoint &coldest);

    // Where the whole picture lies in the widget (parts may be outside it).
    QRect pictureRect() const;
    // Frame pixel under a widget position; (-1, -1) outside the picture.
    QPoint pixelAt(const QPoint &position) const;
    // Frame coordinates (pixel edges at whole numbers) of a widget position.
    QPointF framePosition(const QPointF &position) const;

    void setMeasurements(const QList<Measurement> &measurements);
    // The words and arrows drawn over the picture; picked, moved and
    // deleted with the select tool like the measurements.
    void setAnnotations(const QList<Annotation> &annotations);
    const QList<Annotation> &annotations() const { return notes; }
    int selectedAnnotation() const { return selectedNote; }
    void setSelectedAnnotation(int index);
    // A drawn path as a polygon of at most maxCorners corners, keeping the
    // points that matter most to its shape.
    static QPolygon simplified(const QPolygon &path, int maxCorners);
    const QList<Measurement> &measurements() const { return items; }
    void setExtremes(const Extremes &extremes);
    // Class tints and alarm marks of the labels, one per measurement.
    void setLabelMarks(const OverlayPainter::LabelMarks &marks);
    void setAreaExtremesShown(bool shown);
    bool areaExtremesShown() const { return showAreaExtremes; }
    int selectedIndex() const { return selected; }
    void setSelectedIndex(int index);

    Tool tool() const { return currentTool; }
    void setTool(Tool tool);

    double zoom() const { return scale; }
    bool isFitted() const { return fitted; }
    void fitToWidget();
    void zoomOneToOne();
    // Multiplies the zoom, keeping the frame point under anchor in place.
    void zoomBy(double factor, const QPointF &anchor);

    QSize sizeHint() const override;

signals:
    void pixelHovered(QPoint pixel);
    void pointerLeft();
    // A new measurement, not yet labelled.
    void measurementCreated(const Measurement &measurement);
    // While dragging (finished false) and once at the end (finished true).
    void measurementEdited(int index, const Measurement &measurement, bool finished);
    void selectionChanged(int index);
    void deleteRequested(int index);
    // A double click on a measurement: the page asks for a new label.
    void renameRequested(int index);
    void pixelPicked(QPoint pixel);
    // A drag that gave no usable measurement.
    void creationRefused(Measurement::Problem problem);
    // A text or an arrow placed with its tool; its text is still empty.
    void annotationPlaced(const Annotation &annotation);
    void annotationEdited(int index, const Annotation &annotation, bool finished);
    // A double click on an annotation: the page asks for its text and look.
    void annotationEditRequested(int index);
    void annotationDeleteRequested(int index);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Drag { None, Pan, Create, Move, Resize, MoveNote, MoveTip };

    QSize frameSize() const;
    QRectF pictureRectF() const;
    void applyFit();
    double minimumZoom() const;
    void setView(double zoom, const QPointF &offset);
    void rebuildScaled();
    int handleAt(const QPointF &position) const;
    int measurementAt(const QPointF &position) const;
    Measurement draft(const QPointF &to) const;
    Measurement moved(const Measurement &original, const QPointF &to) const;
    Measurement resized(const Measurement &original, int handle, const QPointF &to) const;
    QPoint snapped(const QPointF &frame) const; // to the nearest pixel edge on the frame
    void finishPolygon();
    void dropDraft();
    int annotationAt(const QPointF &position) const;
    int edgeAt(const Measurement &polygon, const QPointF &position) const;

    QImage picture;
    QImage scaled; // picture at the current zoom, when small enough to keep
    QPoint hottest;
    QPoint coldest;

    QList<Measurement> items;
    Extremes extremes;
    OverlayPainter::LabelMarks labelMarks;
    bool showAreaExtremes = true;
    int selected = -1;
    Tool currentTool = SelectTool;

    bool fitted = true;
    double scale = 1;
    // Widget position of the frame's top left: exact for zooming around a
    // point, and in whole pixels as drawn.
    QPointF exactOffset;
    QPoint offset;

    Drag drag = Drag::None;
    QPointF pressFrame;
    QPoint pressWidget;
    QPointF pressOffset;
    int dragHandle = -1;
    Measurement original;
    Measurement preview;
    bool previewShown = false;

    QPolygon drafting;  // the corners of a polygon being clicked
    QPolygon freehand;  // the path of a freehand drag
    int selectedCorner = -1; // of the selected polygon, for Delete
    QList<Annotation> notes;
    int selectedNote = -1;
    Annotation originalNote;
};

#endif // THERMALIMAGEWIDGET_H
