#include "detailspanel.h"

#include "detailsmediarows.h"
#include "dynamiclabel.h"
#include "filedetails.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Tool tips of the panel's values on a background of their own: without it
// they inherit the white page and show no edge.
const char *const ValueStyle =
    "QToolTip{color:#333333;background-color:#FFFFE8;border:1px solid #999999;padding:2px;}";

// A date and time, shown whole.
const char *const WidestTime = "0000-00-00 00:00:00";

} // namespace

DetailsPanel::DetailsPanel(QWidget *parent)
    : QWidget(parent)
{
}

void DetailsPanel::attach(QScrollArea *area)
{
    name = findChild<DynamicLabel *>(QStringLiteral("messName"));
    size = findChild<DynamicLabel *>(QStringLiteral("messFlieResizeV"));
    resolution = findChild<DynamicLabel *>(QStringLiteral("messResolutionV"));
    captureTime = findChild<DynamicLabel *>(QStringLiteral("messCreationTimeV"));
    modified = findChild<DynamicLabel *>(QStringLiteral("messModificationTimeV"));
    remark = findChild<DynamicLabel *>(QStringLiteral("messMedackV"));
    infrared = findChild<QLabel *>(QStringLiteral("tImage"));
    photo = findChild<QLabel *>(QStringLiteral("rImage"));
    for (DynamicLabel *value : {name, size, resolution, captureTime, modified, remark}) {
        value->setStyleSheet(QString::fromLatin1(ValueStyle));
        value->setElideAtWordEnds(true);
    }
    // QR text and voice note rows, above the panel's closing spacer.
    mediaRows = new DetailsMediaRows(this);
    if (auto *rows = qobject_cast<QBoxLayout *>(layout()))
        rows->insertWidget(rows->count() - 1, mediaRows);

    scrollArea = area;
    fitRows();
    // The scroll area fills its widget's background square; the panel's
    // style sheet draws it with round corners.
    setAutoFillBackground(false);
}

void DetailsPanel::fitRows()
{
    // Row names show whole in the language loaded, and the two times never
    // lose a digit; the panel widens for them rather than cut them.
    for (const char *row : {"messNameN", "messFlieResizeN", "messResolutionN", "messCreationTimeN",
                            "messModificationTimeN", "messMedackN"}) {
        if (auto *label = findChild<DynamicLabel *>(QLatin1String(row)))
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->rawText()) + 2);
    }
    for (DynamicLabel *time : {captureTime, modified})
        time->setMinimumWidth(time->fontMetrics().horizontalAdvance(QString::fromLatin1(WidestTime)) + 2);
    // The panel keeps its designed height and scrolls on a short screen; it
    // is never narrower than its pictures and rows.
    scrollArea->setMinimumWidth(minimumSizeHint().width()
                                + scrollArea->verticalScrollBar()->sizeHint().width());
}

void DetailsPanel::clear()
{
    for (DynamicLabel *value : {name, size, resolution, captureTime, modified, remark})
        value->setRawText(QString());
    infrared->clear();
    photo->clear();
    mediaRows->clear();
}

void DetailsPanel::showFile(const QString &path, const QString &listedName)
{
    const QString shown = name->rawText();
    if (!shown.isEmpty() && shown == listedName)
        return;
    clear();
    const FileDetails details = FileDetails::read(path, listedName);
    if (details.exists)
        show(details, path);
}

void DetailsPanel::show(const FileDetails &details, const QString &path)
{
    modified->setRawText(details.modified);
    name->setRawText(details.name);
    size->setRawText(details.size);
    mediaRows->showDetails(details, path);
    if (details.isVideoOrBitmap()) {
        // The first frame or the bitmap in the infrared place.
        if (!details.infrared.isNull())
            infrared->setPixmap(QPixmap::fromImage(details.infrared));
        resolution->setRawText(details.resolution);
        captureTime->setRawText(details.captureTime);
        remark->setRawText(details.remark);
        return;
    }
    if (!details.isPicture)
        return;
    infrared->clear();
    infrared->setPixmap(QPixmap::fromImage(details.infrared));
    if (details.photo.isNull())
        return;
    photo->clear();
    photo->setPixmap(QPixmap::fromImage(details.photo));
    resolution->setRawText(details.resolution);
    captureTime->setRawText(details.captureTime);
    remark->setRawText(details.remark);
}
