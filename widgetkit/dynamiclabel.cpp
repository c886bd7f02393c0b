/*
 * Holds the text, alignment and colour, repainting on each change; fitting happens only in
 * paintEvent, which by the current width draws the whole text, a word-end cut or a middle elision,
 * and records what it drew.
 */
#include "dynamiclabel.h"

#include <QFontMetrics>
#include <QPainter>

DynamicLabel::DynamicLabel(QWidget *parent)
    : QWidget(parent)
    , mRawText(tr("MyLabl"))
    , mAignment()
    , mTextColor(Qt::black)
{
}

QString DynamicLabel::rawText() const
{
    return mRawText;
}

Qt::Alignment DynamicLabel::alignment() const
{
    return mAignment;
}

QColor DynamicLabel::textColor() const
{
    return mTextColor;
}

void DynamicLabel::setRawText(const QString &text)
{
    mRawText = text;
    update();
}

void DynamicLabel::setAlignment(Qt::Alignment alignment)
{
    mAignment = alignment;
    update();
}

void DynamicLabel::setTextColor(const QColor &color)
{
    mTextColor = color;
    update();
}

void DynamicLabel::setElideAtWordEnds(bool on)
{
    wordEnds = on;
    update();
}

QString DynamicLabel::elideAtWordEnd(const QFontMetrics &metrics, const QString &text, int width)
{
    // A text that fits is returned whole, with no ellipsis.
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    // The longest run of whole words that fits with the ellipsis.
    for (int end = text.lastIndexOf(QLatin1Char(' ')); end > 0;
         end = text.lastIndexOf(QLatin1Char(' '), end - 1)) {
        const QString head = text.left(end).trimmed();
        if (!head.isEmpty() && metrics.horizontalAdvance(head + ellipsis) <= width)
            return head + ellipsis;
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

void DynamicLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(mTextColor);
    const QFontMetrics metrics(font());
    // The tool tip shows the whole text only while it is shortened, and is cleared otherwise.
    if (metrics.horizontalAdvance(mRawText) > width()) {
        shownText = wordEnds ? elideAtWordEnd(metrics, mRawText, width())
                             : metrics.elidedText(mRawText, Qt::ElideMiddle, width());
        setToolTip(mRawText);
    } else {
        shownText = mRawText;
        setToolTip(QString());
    }
    painter.drawText(QRect(0, 0, width(), height()), int(mAignment), shownText);
}
