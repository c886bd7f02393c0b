/*
 * Measures widgets for the fit tests: leastSize() sets the required size, squeezed() compares a
 * widget against it, and describe() formats the widget for failure messages.
 */
#include "layoutfit.h"

#include "dynamiclabel.h"

#include <QScrollArea>
#include <QVariant>
#include <QWidget>

namespace LayoutFit {

QSize leastSize(const QWidget *widget)
{
    const QSize hint = widget->minimumSizeHint();
    const QSize set = widget->minimumSize();
    // Chosen per side: minimum (0, 30) with hint (80, 20) gives (80, 30).
    return QSize(set.width() > 0 ? set.width() : hint.width(), set.height() > 0 ? set.height() : hint.height());
}

QString squeezed(const QWidget *widget)
{
    const QSize need = leastSize(widget);
    // Both sides must reach the least size; short on either one reports the widget.
    if (widget->width() >= need.width() && widget->height() >= need.height())
        return QString();
    return describe(widget) + QStringLiteral(" needs %1 x %2").arg(need.width()).arg(need.height());
}

bool insideScrollArea(const QWidget *widget, const QWidget *page)
{
    // Starts at the parent, so the widget itself is not counted, and stops before page.
    for (const QWidget *w = widget->parentWidget(); w && w != page; w = w->parentWidget()) {
        if (qobject_cast<const QScrollArea *>(w))
            return true;
    }
    return false;
}

QString describe(const QWidget *widget)
{
    QString text = widget->property("text").toString();
    // A DynamicLabel reports its raw text in place of the text property.
    if (auto *label = qobject_cast<const DynamicLabel *>(widget))
        text = label->rawText();
    return QStringLiteral("%1 (%2) \"%3\" %4,%5 %6x%7")
        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()), text)
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

} // namespace LayoutFit
