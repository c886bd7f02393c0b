#ifndef ANNOTATION_H
#define ANNOTATION_H

#include "imageanalysisk52_global.h"

#include <QColor>
#include <QJsonObject>
#include <QPoint>
#include <QString>

// A word on the picture for the reader of a report ("L2 lug"), or an arrow
// from a point to such a word. Kept with the picture's set-up in frame
// coordinates (pixel edges at whole numbers), so it scales with the picture
// in every export. It is drawn over the picture only: no measured value
// and no exported frame (CSV, TIFF) ever sees it.
class IMAGEANALYSISK52_EXPORT Annotation
{
public:
    enum Kind { Text, Arrow };

    static constexpr int DefaultSize = 12; // text height in frame pixels
    static constexpr int MinSize = 4;
    static constexpr int MaxSize = 60;
    static constexpr int MaxTextLength = 200;

    Kind kind = Text;
    QString text;
    QPoint at;  // where the text starts: the left end of its base line
    QPoint tip; // where an arrow points
    // Invalid: the default, white with a dark halo, which reads on every
    // palette.
    QColor colour;
    int size = DefaultSize;

    static Annotation label(const QPoint &at, const QString &text);
    static Annotation arrow(const QPoint &tip, const QPoint &at, const QString &text);

    QColor shownColour() const { return colour.isValid() ? colour : QColor(Qt::white); }
    void translate(const QPoint &offset);

    QJsonObject toJson() const;
    // False (out unchanged) for anything toJson would not write.
    static bool fromJson(const QJsonObject &json, Annotation *out);
    // Text present and not too long, size in range, points near the frame.
    bool isUsable() const;

    bool operator==(const Annotation &other) const;
    bool operator!=(const Annotation &other) const { return !(*this == other); }
};

#endif // ANNOTATION_H
