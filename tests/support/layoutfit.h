#ifndef LAYOUTFIT_H
#define LAYOUTFIT_H

#include <QSize>
#include <QString>

class QWidget;

// The rules by which the fit tests judge a page: one set, so the analysis
// page and the main window are measured alike.
namespace LayoutFit {

// The least size a layout gives the widget: a minimum size that is set
// wins, each way, over the widget's own hint.
QSize leastSize(const QWidget *widget);
// Empty when the widget has at least leastSize(); else what it lacks.
QString squeezed(const QWidget *widget);
// Whether the widget lies inside a scroll area below page.
bool insideScrollArea(const QWidget *widget, const QWidget *page);
// Name, class, text and geometry, for the failure message.
QString describe(const QWidget *widget);

} // namespace LayoutFit

#endif // LAYOUTFIT_H
