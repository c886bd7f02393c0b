// Drives the main window through its four pages on the demo data and saves
// a picture of each, then the first page of a report (through pdftoppm)
// and the batch export dialog: screenshots OUTDIR (HOME must hold the demo
// album). In English also the page with each way of laying the photo over
// the infrared (overlay-*.png, for the README).

#include "analysisview.h"
#include "batchexportdialog.h"
#include "calibration.h"
#include "currentsettings.h"
#include "overlaypanel.h"
#include "reportheader.h"
#include "imagesys.h"
#include "thermalimagewidget.h"
#include "ttabwidget.h"
#include "zanthermal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <cstdio>

namespace {

void settle(int ms)
{
    QTest::qWait(ms);
}

bool save(QWidget *window, const QString &path)
{
    // Grab from the screen where there is one, so the picture is what the
    // X server shows; offscreen, render the widget.
    // A window wider than the screen (longer translated texts widen it) is
    // rendered whole, not cut at the screen's edge.
    QPixmap shot;
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && window->windowHandle()
        && window->windowHandle()->screen()->geometry().contains(window->frameGeometry()))
        shot = window->windowHandle()->screen()->grabWindow(window->winId());
    if (shot.isNull())
        shot = window->grab();
    const bool ok = shot.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The analysis page in each overlay mode, its overlay tab open; back to
// the infrared alone afterwards.
bool saveOverlays(AnalysisView *view, const QString &out)
{
    auto *panel = view->findChild<OverlayPanel *>(QStringLiteral("overlayPanel"));
    auto *tabs = view->findChild<QTabWidget *>(QStringLiteral("sideTabs"));
    if (!panel || !tabs)
        return false;
    const int before = tabs->currentIndex();
    // The overlay is a section of a page: open that page and scroll to it.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(panel))
            tabs->setCurrentIndex(i);
    for (QWidget *up = panel->parentWidget(); up; up = up->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            area->ensureWidgetVisible(panel);
            break;
        }
    PhotoOverlay overlay = panel->overlay();
    bool ok = true;
    for (PhotoOverlay::Mode mode : {PhotoOverlay::PictureInPicture, PhotoOverlay::Blend, PhotoOverlay::EdgeDetail,
                                    PhotoOverlay::IsothermOnly}) {
        overlay.mode = mode;
        overlay.alpha = mode == PhotoOverlay::EdgeDetail ? 0.8 : 0.5;
        overlay.inset = 0.6;
        panel->setOverlay(overlay);
        settle(400);
        ok &= save(view, out + QStringLiteral("/overlay-") + PhotoOverlay::modeKey(mode) + QStringLiteral(".png"));
    }
    overlay.mode = PhotoOverlay::Off;
    panel->setOverlay(overlay);
    tabs->setCurrentIndex(before);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    auto *window = new ZanThermal;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "the window was never shown\n");
    settle(3500);   // the archive page starts 1.5 s late, then scans the volumes

    auto *bar = window->findChild<tTabwidget *>(QStringLiteral("ZanMenu"));
    auto *archive = window->findChild<ImageSys *>(QStringLiteral("page_1"));
    auto *list = archive->findChild<QListWidget *>(QStringLiteral("listWidget"));

    // A PC folder with pictures, and one picture clicked for the details.
    if (QButtonGroup *folders = archive->pcFolderButtons()) {
        for (QAbstractButton *button : folders->buttons()) {
            if (button->text().contains(QLatin1String("Kitchen"))) {
                button->click();
                break;
            }
        }
    }
    settle(1500);
    // The page re-lists its folder when it becomes current again, so items
    // are found afresh by row.
    const int row = list->count() > 1 ? 1 : -1;
    if (row >= 0) {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    settle(800);
    bool ok = save(window, out + "/archive.png");

    bar->selectTabwidget(1);
    settle(1500);
    ok &= save(window, out + "/liveview.png");

    bar->selectTabwidget(0);
    settle(1500);
    if (row >= 0 && list->count() > row) {
        emit list->itemDoubleClicked(list->item(row));
    } else {
        bar->selectTabwidget(2);
    }
    settle(1500);
    // A few of each measurement and an isotherm, as a user would set up.
    if (auto *view = window->findChild<AnalysisView *>()) {
        const ThermalFrame &frame = view->frame();
        view->addMeasurement(Measurement::spot(frame.hottest));
        view->addMeasurement(Measurement::box(QRect(40, 40, 90, 60)));
        view->addMeasurement(Measurement::ellipse(QRect(180, 120, 80, 70)));
        view->addMeasurement(Measurement::line(QPoint(10, 200), QPoint(310, 60)));
        const double top = frame.minimum + (double(frame.maximum) - frame.minimum) * 0.85;
        view->setIsotherms({Isotherm::above(top, QColor(0, 255, 0))});
        if (auto *image = view->findChild<ThermalImageWidget *>(QStringLiteral("thermalImage")))
            image->setSelectedIndex(3);
    }
    settle(500);
    ok &= save(window, out + "/analysis.png");
    if (auto *view = window->findChild<AnalysisView *>(); view && currentLanguage() == QLatin1String("English"))
        ok &= saveOverlays(view, out);

    bar->selectTabwidget(3);
    settle(800);
    ok &= save(window, out + "/settings.png");

    // A report as an inspector hands it over: header filled in, a
    // calibration, so the table shows temperatures.
    if (auto *view = window->findChild<AnalysisView *>()) {
        ReportHeader header;
        header.company = QStringLiteral("Nordlicht Haustechnik GmbH");
        header.inspector = QString::fromUtf8("Léa Dubois");
        header.customer = QString::fromUtf8("Café Müller");
        header.site = QStringLiteral("Kitchen, ground floor");
        header.save();
        Calibration::save(view->frame().cameraType, Calibration(0.01, -50));
        view->setCalibration(Calibration(0.01, -50));
        const QString pdf = view->writeReport();
        const bool written = !pdf.isEmpty()
            && QProcess::execute(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-f"), QStringLiteral("1"),
                                  QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                                  QStringLiteral("-singlefile"), pdf, out + QStringLiteral("/report")})
                == 0;
        std::printf("%s %s\n", written ? "wrote" : "FAILED", qPrintable(out + "/report.png"));
        ok &= written;
    }

    // The archive page's export of a selection.
    bar->selectTabwidget(0);
    settle(1500);
    list->selectAll();
    QStringList paths;
    for (const QListWidgetItem *item : list->selectedItems())
        paths << item->data(Qt::WhatsThisRole).toString();
    auto *dialog = new BatchExportDialog(paths, window);
    dialog->show();
    settle(800);
    ok &= save(dialog, out + "/batchexport.png");
    return ok ? 0 : 1;
}
