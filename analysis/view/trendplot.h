#ifndef TRENDPLOT_H
#define TRENDPLOT_H

#include "imageanalysisk52_global.h"
#include "assethistory.h"

#include <QList>
#include <QWidget>

#include <functional>

// An asset's values over its visits: one point per visit at its capture
// time, joined by lines; a visit without the value leaves a gap.
class IMAGEANALYSISK52_EXPORT TrendPlot : public QWidget
{
    Q_OBJECT

public:
    explicit TrendPlot(QWidget *parent = nullptr);

    void setPoints(const QString &title, const QList<AssetHistory::Point> &points);
    void setLabelFormat(const std::function<QString(double)> &format);
    void setHint(const QString &text);
    const QList<AssetHistory::Point> &points() const { return shown; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title;
    QString hint;
    QList<AssetHistory::Point> shown;
    std::function<QString(double)> format;
};

#endif // TRENDPLOT_H
