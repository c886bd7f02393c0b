/*
 * Shows how one measurement of an asset changes across the pictures taken of it. The constructor
 * groups the files by QR text into a sorted map, lists one entry per key, and builds the choice
 * boxes, chart, table and export buttons. Choosing an asset refills the label and difference
 * lists, and recompute then builds the trend points. recompute formats them with the first visit's
 * calibration, then fills the chart and the table. The exports write those same points under
 * valueTitle. While lists are refilled, signals are blocked, so each change recomputes once.
 */
#include "assethistoryview.h"

#include "atomicfilewriter.h"
#include "analysissettings.h"
#include "calibration.h"
#include "numberlocale.h"
#include "trendplot.h"
#include "trendworkbook.h"
#include "velkpaths.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AssetHistoryView", text);
}

} // namespace

AssetHistoryView::AssetHistoryView(const QStringList &files, QWidget *parent)
    : QWidget(parent)
    , groups(AssetHistory::group(files))
{
    setObjectName(QStringLiteral("assetHistory"));
    auto *layout = new QHBoxLayout(this);
    assetList = new QListWidget(this);
    assetList->setObjectName(QStringLiteral("assetList"));
    assetList->setMaximumWidth(260);
    // One item per asset key, in the map's sorted order, with the key in UserRole; retranslate
    // sets the visible text, and an empty key stands for pictures without a QR code.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        auto *item = new QListWidgetItem(assetList);
        item->setData(Qt::UserRole, it.key());
    }
    layout->addWidget(assetList);

    auto *right = new QVBoxLayout;
    auto *choice = new QHBoxLayout;
    labelTitle = new QLabel(this);
    labelBox = new QComboBox(this);
    labelBox->setObjectName(QStringLiteral("trendLabel"));
    statBox = new QComboBox(this);
    statBox->setObjectName(QStringLiteral("trendStatistic"));
    // Each statistic is stored as item data and looked up with findData, so neither item order nor
    // translated text matters.
    for (AssetHistory::Statistic stat : {AssetHistory::Maximum, AssetHistory::Mean, AssetHistory::Minimum})
        statBox->addItem(QString(), int(stat));
    minusBox = new QComboBox(this);
    minusBox->setObjectName(QStringLiteral("trendMinus"));
    choice->addWidget(labelTitle);
    choice->addWidget(labelBox);
    choice->addWidget(statBox);
    choice->addWidget(minusBox);
    choice->addStretch(1);
    right->addLayout(choice);
    plot = new TrendPlot(this);
    plot->setObjectName(QStringLiteral("trendPlot"));
    right->addWidget(plot, 1);
    table = new QTableWidget(0, 3, this);
    table->setObjectName(QStringLiteral("trendTable"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    // File and time columns as wide as their titles and texts, in any language.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    right->addWidget(table, 1);
    auto *buttons = new QHBoxLayout;
    csvButton = new QPushButton(this);
    csvButton->setObjectName(QStringLiteral("trendCsv"));
    xlsxButton = new QPushButton(this);
    xlsxButton->setObjectName(QStringLiteral("trendXlsx"));
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("trendStatus"));
    status->setWordWrap(true);
    buttons->addWidget(csvButton);
    buttons->addWidget(xlsxButton);
    buttons->addWidget(status, 1);
    right->addLayout(buttons);
    layout->addLayout(right, 1);

    // currentItemChanged can deliver null, so a null item is ignored.
    connect(assetList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            selectAsset(item->data(Qt::UserRole).toString());
    });
    // A change in any of the three boxes redraws the trend.
    for (QComboBox *box : {labelBox, statBox, minusBox})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AssetHistoryView::recompute);
    connect(csvButton, &QPushButton::clicked, this, [this] { chooseAndExport(false); });
    connect(xlsxButton, &QPushButton::clicked, this, [this] { chooseAndExport(true); });
    // Texts are set before the first asset is selected; with no groups, nothing is selected and
    // the chart keeps its hint.
    retranslate();
    if (!groups.isEmpty())
        selectAsset(groups.firstKey());
}

QWidget *AssetHistoryView::openFor(const QString &picturePath, QWidget *parent)
{
    // The opened picture is added by absolute path when the album list lacks it, so its asset is
    // listed even when the file lies elsewhere.
    QStringList files = AssetHistory::albumPictures(VelkConstants::albumFolderPath());
    const QString own = QFileInfo(picturePath).absoluteFilePath();
    if (!files.contains(own))
        files << own;
    auto *window = new QDialog(parent);
    window->setObjectName(QStringLiteral("assetHistoryWindow"));
    // The window frees itself and the view on close; the returned pointer is only for the caller
    // to use while it is open.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("资产历史"));
    auto *view = new AssetHistoryView(files, window);
    // Every group is scanned for the visit with the picture's path, and its QR text is selected.
    // If none matches, the asset the constructor chose stays shown.
    for (const auto &visits : qAsConst(view->groups)) {
        for (const AssetHistory::Visit &visit : visits) {
            if (visit.path == own)
                view->selectAsset(visit.qrText);
        }
    }
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(view);
    window->resize(1000, 620);
    window->show();
    return window;
}

void AssetHistoryView::selectAsset(const QString &qrText)
{
    // An unknown key is ignored and the shown asset stays as it was.
    if (!groups.contains(qrText))
        return;
    asset = qrText;
    for (int i = 0; i < assetList->count(); ++i) {
        if (assetList->item(i)->data(Qt::UserRole).toString() == qrText && assetList->currentRow() != i) {
            // Blocking keeps currentItemChanged from calling selectAsset again; fillLabels and
            // recompute below then run once.
            const QSignalBlocker block(assetList);
            assetList->setCurrentRow(i);
        }
    }
    fillLabels();
    recompute();
}

QStringList AssetHistoryView::labels() const
{
    QStringList out;
    for (int i = 0; i < labelBox->count(); ++i)
        out << labelBox->itemText(i);
    return out;
}

void AssetHistoryView::fillLabels()
{
    // A label chosen before is kept when the new asset has it too. For example, with Sp1 chosen,
    // switching to another asset that also measured Sp1 stays on Sp1; otherwise the first found
    // label is taken.
    const QString before = labelBox->currentText();
    const QStringList found = AssetHistory::labels(groups.value(asset));
    // Without these blockers, clear and addItems would run recompute on a half-filled list;
    // selectAsset recomputes once afterwards.
    const QSignalBlocker a(labelBox), b(minusBox);
    labelBox->clear();
    labelBox->addItems(found);
    if (found.contains(before))
        labelBox->setCurrentText(before);
    minusBox->clear();
    // The first entry's empty data means no difference. Each later entry shows "− label" but
    // carries the bare label, which recompute and valueTitle read.
    minusBox->addItem(QStringLiteral("—"), QString());
    for (const QString &label : found)
        minusBox->addItem(QStringLiteral("− ") + label, label);
}

void AssetHistoryView::setQuantity(const QString &label, AssetHistory::Statistic stat, const QString &minusLabel)
{
    // All three boxes are set with signals blocked, so recompute runs once at the end and never
    // sees a half-set quantity.
    const QSignalBlocker a(labelBox), b(statBox), c(minusBox);
    labelBox->setCurrentText(label);
    statBox->setCurrentIndex(statBox->findData(int(stat)));
    // findData gives -1 for a label not in the list, and qMax turns that into entry 0, no
    // difference. An empty minusLabel matches entry 0 directly.
    minusBox->setCurrentIndex(qMax(0, minusBox->findData(minusLabel)));
    recompute();
}

QString AssetHistoryView::valueTitle() const
{
    // The title is built as label.key, optionally followed by " - " and the second label with the
    // same key, then the unit in brackets. For example, Sp1 minus Sp2 gives "Sp1.K - Sp2.K (U)",
    // where K is the statistic's key and U the unit text.
    const auto stat = AssetHistory::Statistic(statBox->currentData().toInt());
    QString title = labelBox->currentText() + QLatin1Char('.') + AssetHistory::statisticKey(stat);
    const QString minus = minusBox->currentData().toString();
    if (!minus.isEmpty())
        title += QStringLiteral(" - ") + minus + QLatin1Char('.') + AssetHistory::statisticKey(stat);
    const QList<AssetHistory::Visit> visits = groups.value(asset);
    // The first visit's camera type decides the unit; an asset with no visits uses a default
    // Calibration.
    const Calibration calibration = visits.isEmpty() ? Calibration() : Calibration::load(visits.first().cameraType);
    return title + QStringLiteral(" (") + calibration.unitText(AnalysisSettings::temperatureUnit()) + QLatin1Char(')');
}

void AssetHistoryView::recompute()
{
    const QString label = labelBox->currentText();
    const auto stat = AssetHistory::Statistic(statBox->currentData().toInt());
    // With no label, as for an asset without saved measurements, there are no points, so the chart
    // is empty and both exports are disabled.
    current = label.isEmpty() ? QList<AssetHistory::Point>()
                              : AssetHistory::trend(groups.value(asset), label, stat, AnalysisSettings::temperatureUnit(),
                                                    minusBox->currentData().toString());
    const QList<AssetHistory::Visit> visits = groups.value(asset);
    // As many digits as the page's table shows for the statistic, in the
    // interface language and the unit.
    const Calibration calibration = visits.isEmpty() ? Calibration() : Calibration::load(visits.first().cameraType);
    // Calibrated values get two decimals and raw values none, with one more for the mean. For
    // example, a calibrated mean shows 3 decimals and an uncalibrated maximum 0.
    const int decimals = (calibration.isValid() ? 2 : 0) + (stat == AssetHistory::Mean ? 1 : 0);
    const QLocale locale = NumberLocale::shown();
    // Uncalibrated raw values carry no unit text.
    const QString unit = calibration.isValid() ? calibration.unitText(AnalysisSettings::temperatureUnit()) : QString();
    plot->setLabelFormat([locale, decimals, unit](double v) { return NumberLocale::withUnit(locale, v, decimals, unit); });
    plot->setPoints(label.isEmpty() ? QString() : valueTitle(), current);
    // The table has one row per visit, matched to the points by index. current.value returns a
    // default-constructed point for any row past its end, as when no label is chosen.
    table->setRowCount(visits.size());
    for (int row = 0; row < visits.size(); ++row) {
        const AssetHistory::Visit &visit = visits.at(row);
        const AssetHistory::Point point = current.value(row);
        table->setItem(row, 0, new QTableWidgetItem(QFileInfo(visit.path).fileName()));
        table->item(row, 0)->setToolTip(QDir::toNativeSeparators(visit.path));
        // Capture times are shown in UTC, as the column title says, in one fixed format for every
        // language.
        table->setItem(row, 1, new QTableWidgetItem(QDateTime::fromMSecsSinceEpoch(visit.captureTimeMs, Qt::UTC)
                                                        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        table->setItem(row, 2, new QTableWidgetItem(point.hasValue ? NumberLocale::fixed(locale, point.value, decimals)
                                                                   : tr("无此测量")));
    }
    csvButton->setEnabled(!current.isEmpty());
    xlsxButton->setEnabled(!current.isEmpty());
}

bool AssetHistoryView::exportCsv(const QString &path, QString *why) const
{
    const QByteArray bytes = AssetHistory::csv(current, valueTitle());
    QString reason;
    // The file is written through AtomicFileWriter; on failure the writer's reason is wrapped with
    // the native path into why.
    if (AtomicFileWriter::writeFile(path, bytes, &reason))
        return true;
    if (why)
        *why = tr("无法保存 %1：%2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

bool AssetHistoryView::exportXlsx(const QString &path, QString *why) const
{
    return TrendWorkbook::write(path, asset, valueTitle(), current, why);
}

void AssetHistoryView::chooseAndExport(bool xlsx)
{
    const QString suffix = xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    // The proposed file name is the asset's QR text, or "trend" without one. Characters that file
    // names cannot hold become underscores, so "A/B:1" becomes "A_B_1.csv".
    const QString name = (asset.isEmpty() ? QStringLiteral("trend") : asset) + suffix;
    QString safe = name;
    for (const QChar bad : QStringLiteral("/\\:*?\"<>|"))
        safe.replace(bad, QLatin1Char('_'));
    const QString path = QFileDialog::getSaveFileName(this, xlsx ? tr("导出 Excel") : tr("导出 CSV"),
                                                      QDir(AnalysisSettings::pdfPath()).filePath(safe),
                                                      xlsx ? QStringLiteral("Excel (*.xlsx)") : QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    QString why;
    if (xlsx ? exportXlsx(path, &why) : exportCsv(path, &why))
        status->setText(tr("已保存：%1").arg(QDir::toNativeSeparators(path)));
    else
        status->setText(why);
}

void AssetHistoryView::retranslate()
{
    for (int i = 0; i < assetList->count(); ++i) {
        QListWidgetItem *item = assetList->item(i);
        const QString text = item->data(Qt::UserRole).toString();
        // %n picks the plural form for the number of visits of each asset.
        item->setText(tr("%1（%n 次）", nullptr, groups.value(text).size())
                          .arg(text.isEmpty() ? tr("（无二维码）") : text));
    }
    labelTitle->setText(tr("测量"));
    // Items are found by their data, so the texts follow the statistics whatever their order.
    statBox->setItemText(statBox->findData(int(AssetHistory::Maximum)), tr("最大值"));
    statBox->setItemText(statBox->findData(int(AssetHistory::Mean)), tr("平均值"));
    statBox->setItemText(statBox->findData(int(AssetHistory::Minimum)), tr("最小值"));
    table->setHorizontalHeaderLabels({tr("文件"), tr("拍摄时间（UTC）"), tr("数值")});
    csvButton->setText(tr("导出 CSV"));
    xlsxButton->setText(tr("导出 Excel"));
    // The hint tells an empty album apart from an asset whose pictures have no saved measurements.
    plot->setHint(groups.isEmpty() ? tr("相册中没有照片。") : tr("所选资产的照片中没有保存的测量。"));
}

void AssetHistoryView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
