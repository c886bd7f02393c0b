#ifndef MEASUREMENTTABLE_H
#define MEASUREMENTTABLE_H

#include "imageanalysisk52_global.h"
#include "measurement.h"
#include "measurementstatistics.h"
#include "overlaypainter.h"
#include "valuedisplay.h"

#include <QTableWidget>

// Every measurement of the picture in one row: for a spot its value, for
// an area or a line its minimum, maximum and mean with where the extremes
// are, and the number of pixels used.
class IMAGEANALYSISK52_EXPORT MeasurementTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { LabelColumn, MeanColumn, MinColumn, MaxColumn, MinAtColumn, MaxAtColumn, CountColumn };

    explicit MeasurementTable(QWidget *parent = nullptr);

    // Statistics as shown (ValueDisplay::statistics), one per measurement.
    void setMeasurements(const QList<Measurement> &measurements,
                         const QList<MeasurementStatistics> &statistics, const ValueDisplay &display);
    // Only the numbers of one row (while a measurement is dragged).
    void updateRow(int row, const Measurement &measurement, const MeasurementStatistics &statistics,
                   const ValueDisplay &display);
    void selectMeasurement(int index);
    // Label cells tinted with their class and marked when an alarm is
    // breached, as on the picture.
    void setLabelMarks(const OverlayPainter::LabelMarks &marks);
    void retranslate(const ValueDisplay &display);

    // Wide enough for the headers and values of the usual size, whatever
    // the rows hold now.
    QSize sizeHint() const override;

signals:
    void measurementSelected(int index);
    void deleteRequested(int index);
    // The label cell was edited (double click or F2); the page renames the
    // measurement or puts the old label back.
    void renameRequested(int index, const QString &label);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setText(int row, int column, const QString &text);
    void applyMark(int row);
    ValueDisplay lastDisplay;
    OverlayPainter::LabelMarks marks;
    bool filling = false;
};

#endif // MEASUREMENTTABLE_H
