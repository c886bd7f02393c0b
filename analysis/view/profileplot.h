#ifndef PROFILEPLOT_H
#define PROFILEPLOT_H

#include "imageanalysisk52_global.h"

#include <QVector>
#include <QWidget>

#include <functional>

// The values along a line measurement as a small plot: one point per
// pixel, from the line's start (left) to its end (right).
class IMAGEANALYSISK52_EXPORT ProfilePlot : public QWidget
{
    Q_OBJECT

public:
    explicit ProfilePlot(QWidget *parent = nullptr);

    // Raw values; an empty profile shows the hint text instead.
    void setProfile(const QString &title, const QVector<qint32> &values);
    void setLabelFormat(const std::function<QString(double)> &format);
    void setHint(const QString &text);
    const QVector<qint32> &values() const { return profile; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title;
    QString hint;
    QVector<qint32> profile;
    std::function<QString(double)> format;
};

#endif // PROFILEPLOT_H
