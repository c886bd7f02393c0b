#ifndef ANNOTATIONEDITOR_H
#define ANNOTATIONEDITOR_H

#include "imageanalysisk52_global.h"
#include "annotation.h"

#include <QList>
#include <QObject>

class ThermalImageWidget;

// What the picture's tools do to its texts and arrows: asks for the text
// of a new one, opens the dialog on a double click, moves and deletes. The
// page is told the new list; a finished change is one undo step.
class IMAGEANALYSISK52_EXPORT AnnotationEditor : public QObject
{
    Q_OBJECT

public:
    explicit AnnotationEditor(ThermalImageWidget *image, QObject *parent = nullptr);

signals:
    void changed(const QList<Annotation> &annotations, bool finished);

private:
    void placed(const Annotation &annotation);
    void editRequested(int index);
    void edited(int index, const Annotation &annotation, bool finished);
    void deleteRequested(int index);

    ThermalImageWidget *image;
};

#endif // ANNOTATIONEDITOR_H
