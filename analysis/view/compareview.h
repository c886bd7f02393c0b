#ifndef COMPAREVIEW_H
#define COMPAREVIEW_H

#include "imageanalysisk52_global.h"
#include "calibration.h"
#include "colourscale.h"
#include "picturestate.h"
#include "thermalframe.h"
#include "thermalpalette.h"

#include <QPointer>
#include <QWidget>

class AnalysisView;
class ColourBar;
class QLabel;
class QPushButton;
class QTableWidget;
class ThermalImageWidget;

// A second picture beside the one on the analysis page, both in the first
// one's palette on one scale: the first one's manual scale, or a scale
// that covers both frames. Measurements are copied from one to the other
// at the same frame coordinates; those on the page's picture go through
// the page, so its table and stored set-up follow. A table gives the
// values of both pictures' measurements and, for labels both have, the
// difference between the pictures; a third picture shows A - B on a scale
// symmetric around 0. The page's isotherms are drawn on both pictures.
class IMAGEANALYSISK52_EXPORT CompareView : public QWidget
{
    Q_OBJECT

public:
    CompareView(AnalysisView *first, const QString &secondPath, QWidget *parent = nullptr);
    // The comparison in a window of its own over the page; null, after a
    // message, when path is no camera picture.
    static QWidget *openWindow(AnalysisView *first, const QString &path);

    bool isValid() const { return second.isValid(); }
    const ThermalFrame &secondFrame() const { return second; }
    const PictureState &secondState() const { return secondSetUp; }
    ColourScale sharedScale() const;
    QTableWidget *numbers() const { return table; }
    // The largest |A - B| of the difference picture, in the page's unit.
    double differenceLimit() const { return limit; }
    ThermalPalette::Kind paletteKind() const;

    // Copies the measurements the other picture lacks; returns how many.
    int copyToSecond();
    int copyToFirst();

    // The scale both pictures share.
    static ColourScale sharedScale(const ThermalFrame &a, const ColourScale &aScale, const ThermalFrame &b);

public slots:
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillNumbers();
    static QList<Measurement> missing(const QList<Measurement> &from, const QList<Measurement> &to);

    QPointer<AnalysisView> first;
    ThermalFrame second;
    QString secondKey;
    PictureState secondSetUp;
    Calibration secondCalibration;

    ThermalImageWidget *firstImage = nullptr;
    ThermalImageWidget *secondImage = nullptr;
    ThermalImageWidget *differenceImage = nullptr;
    QLabel *differenceNote = nullptr;
    QTableWidget *table = nullptr;
    double limit = 0;
    ColourBar *bar = nullptr;
    QLabel *firstName = nullptr;
    QLabel *secondName = nullptr;
    QLabel *scaleNote = nullptr;
    QPushButton *toSecond = nullptr;
    QPushButton *toFirst = nullptr;
};

#endif // COMPAREVIEW_H
