#ifndef DETAILSPANEL_H
#define DETAILSPANEL_H

#include "velkcore_global.h"

#include <QString>
#include <QWidget>

class DetailsMediaRows;
class DynamicLabel;
class FileDetails;
class QLabel;
class QScrollArea;

// The archive page's details panel (the page's form builds it as
// verticalWidget_6 with its rows): the clicked file's pictures, name, size,
// resolution, capture and modification times, remark, QR text and voice
// note. The shown name doubles as the record of which file is shown.
class VELKCORE_EXPORT DetailsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit DetailsPanel(QWidget *parent = nullptr);

    // Once the form has built the rows: takes them over, adds the media
    // rows above the closing spacer and sizes the scroll area it sits in.
    void attach(QScrollArea *area);
    // Widths for the row names of the language loaded (after a retranslation).
    void fitRows();

    // Shows the file at path, listed as name; nothing is read again when it
    // is the file already shown.
    void showFile(const QString &path, const QString &name);
    void clear();

private:
    void show(const FileDetails &details, const QString &path);

    DynamicLabel *name = nullptr;
    DynamicLabel *size = nullptr;
    DynamicLabel *resolution = nullptr;
    DynamicLabel *captureTime = nullptr;
    DynamicLabel *modified = nullptr;
    DynamicLabel *remark = nullptr;
    QLabel *infrared = nullptr;
    QLabel *photo = nullptr;
    DetailsMediaRows *mediaRows = nullptr;
    QScrollArea *scrollArea = nullptr;
};

#endif // DETAILSPANEL_H
