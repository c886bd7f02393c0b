/*
 * Checks that the analysis page, opened in the main window through the image page's analysis
 * signal, fits the 1280-pixel width in every interface language. It also checks that the page
 * writes numbers with the language's decimal separator while the CSV export keeps a point. A third
 * test checks that the calibration panel's combo boxes and labels and the severity dialog's
 * columns show their texts whole. Each test runs once per data row; an empty language stands for
 * the untranslated sources, reached by storing English and then removing the window's translators.
 * One picture, written in initTestCase, serves every row.
 */
#include "testsupport.h"
#include "layoutfit.h"
#include "storedsettings.h"

#include "analysisview.h"
#include "analysissettings.h"
#include "calibration.h"
#include "calibrationpanel.h"
#include "measurementtable.h"
#include "severityschemedialog.h"
#include "valuespinbox.h"
#include "currentsettings.h"
#include "fixturewriter.h"
#include "imagesys.h"
#include "thermalimagewidget.h"
#include "zanthermal.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

using TestSupport::storeLanguage;

using LayoutFit::describe;

} // namespace

// The main window opens at 1280 x 800; the analysis page has to fit it in
// every language, with no control squeezed, cut off or on top of another.
class TestAnalysisFit : public QObject
{
    Q_OBJECT

private:
    // Deleted with the test object; holds the shared picture and the exported CSV.
    QTemporaryDir pictures;

private slots:
    void initTestCase()
    {
        // The offscreen platform defaults to a 12 pt font, desktops to 9 pt.
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        // A missing translation file fails here once, instead of in each translated row.
        QVERIFY(QFile::exists(ZanThermal::languageFile(QStringLiteral("German"))));
        // Written once: the rows only read it, and the numbers test writes its CSV beside it.
        FixtureWriter::writeCameraPicture(pictures.filePath(QStringLiteral("fit.jpg")));
    }

    void pageFitsTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("compareText");
        // Chinese is what the program shows without a translation.
        QTest::newRow("zh") << QString() << QString::fromUtf8("对比…");
        QTest::newRow("en") << "English" << QString::fromUtf8("Compare with…");
        QTest::newRow("de") << "German" << QString::fromUtf8("Vergleichen mit…");
        QTest::newRow("fr") << "French" << QString::fromUtf8("Comparer avec…");
        QTest::newRow("es") << "Spanish" << QString::fromUtf8("Comparar con…");
    }

    // One row per language, from pageFitsTheWindow_data; compareText is the button text that row's
    // language must show.
    void pageFitsTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, compareText);
        // The window has to load a translator before one can be removed, so the source row stores
        // English and strips it below.
        storeLanguage(language.isEmpty() ? QStringLiteral("English") : language);
        ZanThermal window;
        if (language.isEmpty()) {
            // Removing every translator the window owns leaves the untranslated source texts in
            // force.
            for (QTranslator *translator : window.findChildren<QTranslator *>())
                QCoreApplication::removeTranslator(translator);
        }
        // The image page's request opens the picture for device type "Q4815", which switches the
        // menu stack to the analysis page, index 2.
        emit window.findChild<ImageSys *>(QStringLiteral("page_1"))
            ->imageSysAnalysis(pictures.filePath(QStringLiteral("fit.jpg")), QStringLiteral("Q4815"));
        auto *view = window.findChild<AnalysisView *>();
        QVERIFY(view);
        QCOMPARE(window.findChild<QStackedWidget *>(QStringLiteral("ZanMenuWidget"))->currentIndex(), 2);
        // Proves the intended language is really in force before its sizes are judged.
        QCOMPARE(view->findChild<QAbstractButton *>(QStringLiteral("compareWith"))->text(), compareText);
        // Measurements fill the table, a line the profile.
        QCOMPARE(view->addMeasurement(Measurement::spot(QPoint(1, 2))), Measurement::NoProblem);
        // The line's ends lie far apart, so the profile has content to lay out.
        QCOMPARE(view->addMeasurement(Measurement::line(QPoint(0, 200), QPoint(300, 10))), Measurement::NoProblem);

        // Before show: nothing asks the window to grow past the screen.
        QVERIFY2(window.minimumSizeHint().width() <= 1280, qPrintable(QString::number(window.minimumSizeHint().width())));
        QVERIFY2(view->minimumSizeHint().width() <= 1280, qPrintable(QString::number(view->minimumSizeHint().width())));
        QVERIFY2(view->sizeHint().width() <= 1280, qPrintable(QString::number(view->sizeHint().width())));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets the pending layout requests run, so the widths below are final.
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), 1280);
        QWidget *page = window.findChild<QWidget *>(QStringLiteral("page_3"));
        QCOMPARE(page->width(), 1280);
        QCOMPARE(view->width(), 1280);

        // Every control lies inside the page, at no less than its minimum
        // size, and none covers another of the same parent.
        const QRect pageRect(QPoint(0, 0), view->size());
        QList<QWidget *> shown;
        // Direct children only: overlap is judged between siblings, and nested widgets lie inside
        // their parents by design.
        for (QWidget *child : view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible())
                continue;
            shown << child;
            QVERIFY2(pageRect.contains(child->geometry()), qPrintable(describe(child)));
            const QString lack = LayoutFit::squeezed(child);
            QVERIFY2(lack.isEmpty(), qPrintable(lack));
        }
        // Each unordered pair is tested once, j starting after i; five visible children give ten
        // pairs.
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown.at(i)->geometry().intersects(shown.at(j)->geometry()),
                         qPrintable(describe(shown.at(i)) + QStringLiteral(" / ") + describe(shown.at(j))));
        }
        // The picture keeps most of the room.
        auto *image = view->findChild<ThermalImageWidget *>(QStringLiteral("thermalImage"));
        // 640 is half of the 1280-pixel page.
        QVERIFY2(image->width() >= 640, qPrintable(describe(image)));

        // Wider numbers in the table do not move the picture: it would
        // jump under the mouse while a measurement is dragged.
        const QRect placed = image->geometry();
        // A box and an ellipse add rows whose numbers may be wider than the first ones.
        QCOMPARE(view->addMeasurement(Measurement::box(QRect(20, 20, 260, 200))), Measurement::NoProblem);
        QCOMPARE(view->addMeasurement(Measurement::ellipse(QRect(150, 100, 160, 130))), Measurement::NoProblem);
        // Runs any relayout the table's new rows cause before the geometry is compared.
        QCoreApplication::processEvents();
        QCOMPARE(image->geometry(), placed);
    }

    // The page writes numbers as the interface language does; the CSV
    // export, for programs, keeps the point.
    void numbersInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QChar>("point");
        QTest::newRow("en") << "English" << QChar('.');
        QTest::newRow("de") << "German" << QChar(',');
        QTest::newRow("fr") << "French" << QChar(',');
        QTest::newRow("es") << "Spanish" << QChar(',');
    }

    // Runs per language from numbersInTheLanguage_data; point is the decimal separator that
    // language must show.
    void numbersInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QChar, point);
        storeLanguage(language);
        // Stored for the device type before the view is built, so the view is made with this
        // calibration.
        Calibration::save(QStringLiteral("Q4815"), Calibration(0.01, -50));
        AnalysisView view(pictures.filePath(QStringLiteral("fit.jpg")));
        QCOMPARE(view.addMeasurement(Measurement::box(QRect(10, 10, 200, 150))), Measurement::NoProblem);
        auto *table = view.findChild<MeasurementTable *>(QStringLiteral("measurementTable"));
        // Four digits or more before the point would show a group separator.
        const QRegularExpression number(QStringLiteral("^-?\\d+\\%1\\d+$").arg(point));
        for (int column : {MeasurementTable::MeanColumn, MeasurementTable::MinColumn, MeasurementTable::MaxColumn}) {
            // The box is the last row: the picture keeps earlier measurements.
            const QString text = table->item(table->rowCount() - 1, column)->text();
            QVERIFY2(number.match(text).hasMatch(), qPrintable(text));
        }
        // Only spin boxes with decimals can show a separator; whole-number ones are skipped.
        for (ValueSpinBox *spin : view.findChildren<ValueSpinBox *>()) {
            if (spin->decimals() > 0)
                QVERIFY2(spin->text().contains(point), qPrintable(spin->text()));
        }

        const QString csv = pictures.filePath(QStringLiteral("numbers.csv"));
        QVERIFY(view.exportCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first line is skipped and only the second is checked.
        file.readLine();
        // The line is split on commas, so a comma used as decimal separator would split each value
        // in two and change the count checked next.
        const QList<QByteArray> values = file.readLine().trimmed().split(',');
        QCOMPARE(values.size(), 320);
        // Two decimals after a point, in every language.
        QVERIFY2(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d\\d$")).match(QString::fromLatin1(values.first())).hasMatch(),
                 values.first().constData());
        // Keeps what this row stored in the analysis settings file from reaching later rows and
        // tests.
        QFile::remove(AnalysisSettings::settingsFile());
    }

    // Texts that were cut: the calibration model's formulas, the panel
    // after two points are picked, and the severity dialog's columns, whole
    // in every language.
    void calibrationAndSeverityTextsAreWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh") << QString();
        QTest::newRow("en") << "English";
        QTest::newRow("de") << "German";
        QTest::newRow("fr") << "French";
        QTest::newRow("es") << "Spanish";
    }

    // Runs per language from calibrationAndSeverityTextsAreWhole_data; an empty language again
    // means the untranslated sources.
    void calibrationAndSeverityTextsAreWhole()
    {
        QFETCH(QString, language);
        storeLanguage(language.isEmpty() ? QStringLiteral("English") : language);
        ZanThermal window;
        if (language.isEmpty()) {
            for (QTranslator *translator : window.findChildren<QTranslator *>())
                QCoreApplication::removeTranslator(translator);
        }
        emit window.findChild<ImageSys *>(QStringLiteral("page_1"))
            ->imageSysAnalysis(pictures.filePath(QStringLiteral("fit.jpg")), QStringLiteral("Q4815"));
        auto *view = window.findChild<AnalysisView *>();
        QVERIFY(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *panel = view->findChild<CalibrationPanel *>();
        QVERIFY(panel);
        // Seven-digit values of both signs give the panel's texts their longest numbers.
        panel->setPoint(0, QPoint(319, 239), 1234567);
        panel->setPoint(1, QPoint(12, 7), -1234567);
        auto *tabs = view->findChild<QTabWidget *>();
        // Walks up from the panel until an ancestor is a page of the tab widget, then selects that
        // page; indexOf gives -1 for anything else. Without this the panel could sit on a hidden
        // tab.
        for (QWidget *w = panel; w && tabs; w = w->parentWidget()) {
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
        }
        QCoreApplication::processEvents();
        QVERIFY(panel->isVisible());
        // Each item is made current in turn, because the field shows only the current text. Its
        // width is compared with the edit field the style reserves inside the box.
        for (QComboBox *box : panel->findChildren<QComboBox *>()) {
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                QStyleOptionComboBox option;
                option.initFrom(box);
                const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                 QStyle::SC_ComboBoxEditField, box);
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->currentText()) <= field.width(),
                         qPrintable(box->currentText() + QStringLiteral(" in %1").arg(field.width())));
            }
        }
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            // Hidden, word-wrapping and empty labels are skipped: a wrapping label may be narrower
            // than its text without cutting it.
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
                continue;
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text() + QStringLiteral(" in %1").arg(label->contentsRect().width())));
        }

        SeveritySchemeDialog dialog(view);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("severityTable"));
        QVERIFY(grid);
        QHeaderView *header = grid->horizontalHeader();
        for (int column = 0; column < grid->columnCount(); ++column) {
            // A section narrower than its hint cuts the header text.
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                     qPrintable(grid->horizontalHeaderItem(column)->text()));
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QString text = grid->item(row, column)->text();
                // Strictly less than the section, so a cell's text is not cut at its edge either.
                QVERIFY2(grid->fontMetrics().horizontalAdvance(text) < header->sectionSize(column),
                         qPrintable(text));
            }
        }
        // Passes when nothing scrolls sideways, or when the dialog has at least the width it asks
        // for.
        QVERIFY2(grid->horizontalScrollBar()->maximum() == 0 || dialog.width() >= dialog.sizeHint().width(),
                 "the dialog hides columns");
    }
};

VELK_TEST_MAIN(TestAnalysisFit)
#include "tst_analysisfit.moc"
