#ifndef ASSETHISTORYVIEW_H
#define ASSETHISTORYVIEW_H

#include "imageanalysisk52_global.h"
#include "assethistory.h"

#include <QMap>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class TrendPlot;

// The pictures of each asset (its QR text) over the visits: choose an
// asset, a measurement label and its statistic (or the difference to a
// second label), see the trend as a chart and a table, export it as CSV
// or as an Excel workbook. The measurements are those kept for each
// picture on the analysis page.
class IMAGEANALYSISK52_EXPORT AssetHistoryView : public QWidget
{
    Q_OBJECT

public:
    // files: the pictures to gather (usually AssetHistory::albumPictures).
    explicit AssetHistoryView(const QStringList &files, QWidget *parent = nullptr);
    // A window over the album's pictures (and picturePath, wherever it
    // lies) showing the asset of picturePath.
    static QWidget *openFor(const QString &picturePath, QWidget *parent);

    QStringList assets() const { return groups.keys(); }
    void selectAsset(const QString &qrText);
    QString currentAsset() const { return asset; }
    QStringList labels() const;
    // Empty minusLabel: the label's own statistic.
    void setQuantity(const QString &label, AssetHistory::Statistic stat, const QString &minusLabel = QString());
    const QList<AssetHistory::Point> &points() const { return current; }
    QString valueTitle() const;

    bool exportCsv(const QString &path, QString *why = nullptr) const;
    bool exportXlsx(const QString &path, QString *why = nullptr) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fillLabels();
    void recompute();
    void chooseAndExport(bool xlsx);

    QMap<QString, QList<AssetHistory::Visit>> groups;
    QString asset;
    QList<AssetHistory::Point> current;
    QListWidget *assetList = nullptr;
    QLabel *labelTitle = nullptr;
    QComboBox *labelBox = nullptr;
    QComboBox *statBox = nullptr;
    QComboBox *minusBox = nullptr;
    TrendPlot *plot = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *csvButton = nullptr;
    QPushButton *xlsxButton = nullptr;
    QLabel *status = nullptr;
};

#endif // ASSETHISTORYVIEW_H
