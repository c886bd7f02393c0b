#ifndef SCALEPANEL_H
#define SCALEPANEL_H

#include "imageanalysisk52_global.h"
#include "colourscale.h"
#include "valuedisplay.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class ValueSpinBox;

// The scale's controls: automatic or manual, its limits as shown values,
// and the lock that keeps it for the next picture.
class IMAGEANALYSISK52_EXPORT ScalePanel : public QWidget
{
    Q_OBJECT

public:
    explicit ScalePanel(QWidget *parent = nullptr);

    void setDisplay(const ValueDisplay &display);
    void setFrameRange(qint32 minimum, qint32 maximum);
    void setScale(const ColourScale &scale);
    void setLocked(bool locked);
    bool isLocked() const;

signals:
    void scaleChanged(const ColourScale &scale);
    void lockToggled(bool locked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showScale();
    void limitsEdited();

    ValueDisplay display;
    ColourScale scale;
    qint32 frameLow = 0;
    qint32 frameHigh = 0;

    QLabel *lowLabel = nullptr;
    QLabel *highLabel = nullptr;
    QCheckBox *automaticBox = nullptr;
    ValueSpinBox *lowSpin = nullptr;
    ValueSpinBox *highSpin = nullptr;
    QCheckBox *lockBox = nullptr;
};

#endif // SCALEPANEL_H
