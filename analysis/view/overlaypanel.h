#ifndef OVERLAYPANEL_H
#define OVERLAYPANEL_H

#include "imageanalysisk52_global.h"
#include "photooverlay.h"

#include <QWidget>

class AlignmentView;
class QComboBox;
class ValueSpinBox;
class QLabel;
class QPushButton;
class QSlider;

// How the photo is laid over the infrared: the mode, the blend or edge
// strength, the picture-in-picture box, and the camera type's alignment,
// set by dragging or by one pair of matching points. The choices are kept
// in the settings as they change; the alignment per camera type.
class IMAGEANALYSISK52_EXPORT OverlayPanel : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayPanel(const QString &cameraType, QWidget *parent = nullptr);

    // Another picture's camera type: its alignment and the kept choices.
    void setCameraType(const QString &type);
    void setPictures(const QImage &palette, const QImage &photo);
    const PhotoOverlay &overlay() const { return current; }
    void setOverlay(const PhotoOverlay &overlay);
    AlignmentView *alignmentView() const { return view; }

signals:
    void overlayChanged(const PhotoOverlay &overlay);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showValues();
    void changed(bool saveAlignment);

    QString cameraType;
    PhotoOverlay current;
    bool hasPhoto = false;
    QLabel *modeLabel = nullptr;
    QComboBox *modeBox = nullptr;
    QLabel *alphaLabel = nullptr;
    QSlider *alphaSlider = nullptr;
    QLabel *insetLabel = nullptr;
    QSlider *insetSlider = nullptr;
    QLabel *alignTitle = nullptr;
    AlignmentView *view = nullptr;
    QLabel *scaleLabel = nullptr;
    ValueSpinBox *scaleBox = nullptr;
    QLabel *shiftLabel = nullptr;
    QPushButton *pickButton = nullptr;
    QPushButton *resetButton = nullptr;
    QLabel *hint = nullptr;
};

#endif // OVERLAYPANEL_H
