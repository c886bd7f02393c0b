/*
 * Keeps a button's full path in a dynamic property and shows an elided copy of it. The first
 * setPath call on a button installs one filter object as its child. That filter refits the text
 * whenever the button is resized, shown, or its font or style changes.
 */
#include "pathbuttonelider.h"

#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QVariant>

namespace {
const char *const PathProperty = "velkFullPath";
// The button's own padding and a little air beside the arrow.
constexpr int TextMargin = 12;
}

void PathButtonElider::setPath(QPushButton *button, const QString &value)
{
    // Only direct children are searched, so repeated calls install one filter per button, and the
    // filter is deleted along with the button.
    if (!button->findChild<PathButtonElider *>(QString(), Qt::FindDirectChildrenOnly))
        button->installEventFilter(new PathButtonElider(button));
    button->setProperty(PathProperty, value);
    button->setToolTip(QDir::toNativeSeparators(value));
    fit(button);
}

QString PathButtonElider::path(const QPushButton *button)
{
    return button->property(PathProperty).toString();
}

void PathButtonElider::fit(QPushButton *button)
{
    const QString full = path(button);
    // Until it is laid out the button's width means nothing.
    if (!button->isVisible()) {
        button->setText(full);
        return;
    }
    // The margin is subtracted from the width and clamped at zero. For example, a 200-pixel button
    // leaves 188 pixels for the text.
    const int room = qMax(0, button->width() - TextMargin);
    button->setText(button->fontMetrics().elidedText(full, Qt::ElideMiddle, room));
}

bool PathButtonElider::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show
        || event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        if (auto *button = qobject_cast<QPushButton *>(watched))
            fit(button);
    }
    // Returning false lets the button still handle every event itself.
    return false;
}
