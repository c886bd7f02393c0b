/*
 * Turns the image widget's annotation signals into new annotation lists for the page. Each handler
 * copies the widget's current list, checks the index, changes one entry and emits changed with the
 * whole list. Placing, dialog edits and deletes also write the list back to the widget and always
 * count as finished. Drag edits pass the widget's own finished flag and leave the widget's list
 * untouched.
 */
#include "annotationeditor.h"

#include "annotationdialog.h"
#include "thermalimagewidget.h"

AnnotationEditor::AnnotationEditor(ThermalImageWidget *imageWidget, QObject *parent)
    : QObject(parent)
    , image(imageWidget)
{
    connect(image, &ThermalImageWidget::annotationPlaced, this, &AnnotationEditor::placed);
    connect(image, &ThermalImageWidget::annotationEditRequested, this, &AnnotationEditor::editRequested);
    connect(image, &ThermalImageWidget::annotationEdited, this, &AnnotationEditor::edited);
    connect(image, &ThermalImageWidget::annotationDeleteRequested, this, &AnnotationEditor::deleteRequested);
}

void AnnotationEditor::placed(const Annotation &annotation)
{
    AnnotationDialog dialog(annotation, image);
    // A cancelled dialog drops the new annotation and emits nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<Annotation> list = image->annotations();
    list << dialog.annotation();
    image->setAnnotations(list);
    // The appended entry is the last one, so it becomes the selection.
    image->setSelectedAnnotation(list.size() - 1);
    emit changed(list, true);
}

void AnnotationEditor::editRequested(int index)
{
    QList<Annotation> list = image->annotations();
    if (index < 0 || index >= list.size())
        return;
    AnnotationDialog dialog(list.at(index), image);
    // Accepting without a change emits nothing, so no empty undo step is recorded.
    if (dialog.exec() != QDialog::Accepted || dialog.annotation() == list.at(index))
        return;
    list[index] = dialog.annotation();
    image->setAnnotations(list);
    emit changed(list, true);
}

void AnnotationEditor::edited(int index, const Annotation &annotation, bool finished)
{
    QList<Annotation> list = image->annotations();
    if (index < 0 || index >= list.size())
        return;
    list[index] = annotation;
    emit changed(list, finished);
}

void AnnotationEditor::deleteRequested(int index)
{
    QList<Annotation> list = image->annotations();
    if (index < 0 || index >= list.size())
        return;
    list.removeAt(index);
    // The selection is cleared before the shorter list is set, so it never refers to a removed or
    // shifted entry.
    image->setSelectedAnnotation(-1);
    image->setAnnotations(list);
    emit changed(list, true);
}
