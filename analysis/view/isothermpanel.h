#ifndef ISOTHERMPANEL_H
#define ISOTHERMPANEL_H

#include "imageanalysisk52_global.h"
#include "isotherm.h"
#include "valuedisplay.h"

#include <QList>
#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class ValueSpinBox;
class QPushButton;
class QTableWidget;

// The isotherms of the picture: a list with each band's colour, limits and
// the share of the frame it covers, and the controls that add one or edit
// the one selected.
class IMAGEANALYSISK52_EXPORT IsothermPanel : public QWidget
{
    Q_OBJECT

public:
    explicit IsothermPanel(QWidget *parent = nullptr);

    void setDisplay(const ValueDisplay &display);
    // Where a new band starts: the frame's range.
    void setFrameRange(qint32 minimum, qint32 maximum);
    // Shares are 0..1, one per isotherm.
    // resolved: the bands as they apply now (a risk band's limit from the
    // building conditions), to show the limit a risk band uses.
    void setIsotherms(const QList<Isotherm> &isotherms, const QVector<double> &shares,
                      const QList<Isotherm> &resolved = QList<Isotherm>());
    const QList<Isotherm> &isotherms() const { return bands; }

    // What the controls describe, in raw values.
    Isotherm edited() const;

    static QString describe(const Isotherm &isotherm, const ValueDisplay &display);

signals:
    void isothermsChanged(const QList<Isotherm> &isotherms);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillTable();
    void loadControls(int row);
    void controlsEdited();
    void chooseColour();
    void showColour();
    QString riskLimitText(const Isotherm &resolved) const;

    ValueDisplay display;
    QList<Isotherm> bands;
    QVector<double> shares;
    QList<Isotherm> resolvedBands;
    qint32 frameLow = 0;
    qint32 frameHigh = 0;
    QColor colour = QColor(0, 255, 0);

    QLabel *modeLabel = nullptr;
    QComboBox *modeBox = nullptr;
    QLabel *lowLabel = nullptr;
    ValueSpinBox *lowSpin = nullptr;
    QLabel *highLabel = nullptr;
    ValueSpinBox *highSpin = nullptr;
    QPushButton *colourButton = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QTableWidget *table = nullptr;
};

#endif // ISOTHERMPANEL_H
