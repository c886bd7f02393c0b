/*
 * Checks copying one picture's stored set-up, pasting chosen parts of it onto other pictures of
 * the archive page, and undoing that paste. Before each test, init() empties the global set-up
 * store and the apply history. It then writes a new round folder of four pictures, where src.jpg
 * and own.jpg carry saved set-ups, and lists it on the one page made in initTestCase. Tests drive
 * the page only through its named actions, with each modal dialog answered by a handler queued
 * before the trigger. Results are compared with expected(), which builds the state a paste should
 * give, and with storedBytes() snapshots that an undo must restore byte for byte. The last tests
 * check that an AnalysisView, alone or inside the main window, applies set-ups through the same
 * path and reloads a picture whose stored set-up changed.
 */
#include "testsupport.h"

#include "analysisview.h"
#include "applyhistory.h"
#include "archivetesthelpers.h"
#include "currentsettings.h"
#include "picturedocument.h"
#include "picturestate.h"
#include "resultlistdialog.h"
#include "setupapplier.h"
#include "zanthermal.h"

#include <QCheckBox>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

// "Copy set-up", "Paste set-up…" and "Undo apply set-up" on the archive
// page, driven through the page's named actions and answered dialogs.
Q_DECLARE_METATYPE(QList<SetupApplier::Part>)

namespace {

// Takes the measurement by value so a factory result can be named inline; the alarm in sourceState
// uses the same label Bx1 as the box.
Measurement labelled(Measurement m, const QString &label)
{
    m.label = label;
    return m;
}

// Differs from targetState in measurements, scale and notes, and adds an alarm, emissivity and
// palette that the target lacks, so a part copied wrongly or missed shows up in a comparison.
PictureState sourceState()
{
    PictureState s;
    s.measurements = {labelled(Measurement::spot({20, 30}), "Sp1"),
                      labelled(Measurement::box({40, 40, 30, 20}), "Bx1")};
    MeasurementAlarm alarm;
    alarm.label = "Bx1";
    alarm.hasUpper = true;
    alarm.upperCelsius = 60;
    s.alarms = {alarm};
    ObjectParameters p;
    p.emissivity = 0.91;
    s.parameters = p;
    s.scale = ColourScale::fixed(7000, 9000);
    s.palette = ThermalPalette::Rainbow;
    s.finding.notes = "the source's own words";
    return s;
}

PictureState targetState()
{
    PictureState s;
    s.measurements = {labelled(Measurement::ellipse({5, 5, 20, 20}), "El1")};
    s.scale = ColourScale::fixed(7500, 8000);
    s.finding.notes = "the target's own words";
    return s;
}

// The chosen parts are the source's, the rest (the finding above all) the
// target's own.
PictureState expected(PictureState target, const QList<SetupApplier::Part> &parts)
{
    // Copies the chosen parts in list order onto a copy of target, so a repeated part only repeats
    // the same copy; parts not in the list keep the target's values.
    const PictureState source = sourceState();
    for (SetupApplier::Part part : parts) {
        switch (part) {
        case SetupApplier::ObjectParametersPart: target.parameters = source.parameters; break;
        // Measurements carry their differences and alarms with them: pasting only MeasurementsPart
        // onto own.jpg gives Sp1, Bx1 and the Bx1 upper alarm at 60, while the scale stays
        // fixed(7500, 8000).
        case SetupApplier::MeasurementsPart:
            target.measurements = source.measurements;
            target.differences = source.differences;
            target.alarms = source.alarms;
            break;
        case SetupApplier::ScalePart: target.scale = source.scale; break;
        case SetupApplier::IsothermsPart: target.isotherms = source.isotherms; break;
        case SetupApplier::PalettePart: target.palette = source.palette; break;
        case SetupApplier::BuildingPart: target.building = source.building; break;
        case SetupApplier::AnnotationsPart: target.annotations = source.annotations; break;
        }
    }
    return target;
}

// The set-up as the analysis page would show it.
PictureState shown(const QString &path)
{
    // Reads through a new PictureDocument on each call, so the state is taken from what is stored
    // at that moment.
    PictureDocument doc(path);
    return doc.state();
}

// Maps each .json file name in the store folder to its bytes; equal snapshots prove an undo
// restored the exact contents, and a file that a paste added shows as an extra key.
QMap<QString, QByteArray> storedBytes()
{
    QMap<QString, QByteArray> out;
    QDir dir(PictureState::storeFolder());
    for (const QString &name : dir.entryList({"*.json"}, QDir::Files))
        out.insert(name, ArchiveTest::fileBytes(dir.filePath(name)));
    return out;
}

bool saveSetup(const QString &path, const PictureState &state)
{
    // Saves under the key derived from the picture path, the same key shown() reads back, so the
    // picture counts as having its own set-up.
    return state.save(PictureState::keyForFile(path));
}

} // namespace

class TestArchiveSetup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ImageSys> page;
    QTemporaryDir scratch;
    QString folder;
    // Numbers the round folders (round1, round2, ...) so no test lists a folder that an earlier
    // test wrote into.
    int rounds = 0;

    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget"); }
    QAction *action(const char *key) const { return page->findChild<QAction *>(key); }
    QString path(const QString &name) const { return folder + "/" + name; }

    // A fresh folder of four pictures listed on the page: the source, one
    // with its own set-up, one without and one that goes before the paste.
    void listRound()
    {
        folder = scratch.filePath(QString("round%1").arg(++rounds));
        QVERIFY(ArchiveTest::writePictures(folder, {"src.jpg", "own.jpg", "none.jpg", "gone.jpg"}));
        QVERIFY(saveSetup(path("src.jpg"), sourceState()));
        QVERIFY(saveSetup(path("own.jpg"), targetState()));
        // The list fills asynchronously, so QTRY_COMPARE keeps polling until all four names show.
        ArchiveTest::openFolderByDialog(page.get(), folder);
        QTRY_COMPARE(list()->count(), 4);
    }

    // Runs the action of key and returns the lines of the result box it shows.
    QStringList resultOf(const char *key, const QString &title, QString *summary = nullptr)
    {
        // Armed before the trigger so it is waiting when the modal result box appears; onReport
        // reads the box while it is still the active modal widget.
        ArchiveTest::ReportCatcher reports(title);
        QStringList lines;
        reports.onReport = [&]() {
            // When the active modal is not a ResultListDialog, lines stays empty and summary is
            // left as it was, so the caller's size check fails.
            if (auto *box = qobject_cast<ResultListDialog *>(QApplication::activeModalWidget())) {
                lines = box->lines();
                if (summary)
                    *summary = box->summary();
            }
        };
        action(key)->trigger();
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        page.reset(ArchiveTest::startPage());
        QVERIFY(page);
    }

    void init()
    {
        // Both folders lie outside scratch and survive between tests. Without this, set-ups and
        // undo entries from an earlier round would turn up in storedBytes() and
        // ApplyHistory::applies().
        QDir(PictureState::storeFolder()).removeRecursively();
        QDir(ApplyHistory::folder()).removeRecursively();
        listRound();
    }

    void copyTakesOnePicture()
    {
        // Copy is enabled with one picture selected and not with two; paste stays off until
        // something has been copied.
        ArchiveTest::selectNames(list(), {"src.jpg", "own.jpg"});
        QVERIFY(!action("copySetup")->isEnabled());
        QVERIFY(!action("pasteSetup")->isEnabled());
        ArchiveTest::selectNames(list(), {"src.jpg"});
        QVERIFY(action("copySetup")->isEnabled());
        action("copySetup")->trigger();
        ArchiveTest::selectNames(list(), {"own.jpg", "none.jpg"});
        QVERIFY(action("pasteSetup")->isEnabled());

        // A picture that cannot be read is refused and the source stays.
        QVERIFY(QFile::remove(path("gone.jpg")));
        ArchiveTest::selectNames(list(), {"gone.jpg"});
        QString warning;
        // Queued before the trigger because the warning is modal; the answer keeps its text and
        // presses Ok so the trigger can return.
        TestSupport::answerNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        action("copySetup")->trigger();
        // Native separators mean the path in the warning uses backslashes on Windows.
        QVERIFY2(warning.contains(QDir::toNativeSeparators(path("gone.jpg"))), qPrintable(warning));
        ArchiveTest::selectNames(list(), {"none.jpg"});
        // Paste is still enabled after the refused copy, which shows the earlier copy of src.jpg
        // was kept.
        QVERIFY(action("pasteSetup")->isEnabled());
    }

    void menuOffersTheSetupActions()
    {
        ArchiveTest::selectNames(list(), {"src.jpg"});
        QStringList offered;
        TestSupport::answerNextPopup([&](QWidget *popup) {
            for (QAction *a : popup->actions())
                offered << a->objectName();
            popup->close();
        });
        // Calls the context-menu slot by name with an empty point, so the menu opens without a
        // real right click; the popup answer collects its actions' object names and closes it.
        QMetaObject::invokeMethod(page.get(), "on_listWidget_customContextMenuRequested", Q_ARG(QPoint, QPoint()));
        for (const char *key : {"copySetup", "pasteSetup", "undoApplySetup"})
            QVERIFY2(offered.contains(key), key);
    }

    void pasteOntoSelection_data()
    {
        QTest::addColumn<QList<SetupApplier::Part>>("parts");
        // The rows cover all parts, a single part, and three parts that leave the measurements
        // out.
        QTest::newRow("all") << SetupApplier::allParts();
        QTest::newRow("measurements") << QList<SetupApplier::Part>{SetupApplier::MeasurementsPart};
        QTest::newRow("parameters, scale, palette")
            << QList<SetupApplier::Part>{SetupApplier::ObjectParametersPart, SetupApplier::ScalePart,
                                         SetupApplier::PalettePart};
    }

    void pasteOntoSelection()
    {
        QFETCH(QList<SetupApplier::Part>, parts);
        ArchiveTest::selectNames(list(), {"src.jpg"});
        action("copySetup")->trigger();
        QVERIFY(QFile::remove(path("gone.jpg")));
        const PictureState ownBefore = shown(path("own.jpg"));
        const QMap<QString, QByteArray> bytesBefore = storedBytes();

        // The selection includes the source itself, which must come back as IsSource and stay
        // unchanged.
        ArchiveTest::selectNames(list(), {"src.jpg", "own.jpg", "none.jpg", "gone.jpg"});
        TestSupport::answerNextModal([&](QWidget *modal) {
            // Sets every part's box, found by its "part_" object name, on or off, so no default of
            // the dialog carries into the row.
            for (SetupApplier::Part part : SetupApplier::allParts()) {
                auto *box = modal->findChild<QCheckBox *>("part_" + SetupApplier::partName(part));
                QVERIFY(box);
                box->setChecked(parts.contains(part));
            }
            QMetaObject::invokeMethod(modal, "accept");
        });
        QString summary;
        const QStringList lines = resultOf("pasteSetup", QString::fromUtf8("粘贴设置"), &summary);

        QCOMPARE(shown(path("src.jpg")), sourceState());
        QCOMPARE(shown(path("own.jpg")), expected(ownBefore, parts));
        QCOMPARE(shown(path("own.jpg")).finding, ownBefore.finding);
        // none.jpg had no set-up, so it should get a default PictureState with only the chosen
        // parts taken from the source.
        QCOMPARE(shown(path("none.jpg")), expected(PictureState(), parts));
        // Only own.jpg and none.jpg are applied, so the summary must mention 2.
        QVERIFY2(summary.contains("2"), qPrintable(summary));

        // One line per picture, in the order of the list.
        QCOMPARE(lines.size(), 4);
        const QList<QPair<QString, SetupApplier::Status>> outcomes = {
            {"src.jpg", SetupApplier::IsSource},
            {"own.jpg", SetupApplier::Applied},
            {"none.jpg", SetupApplier::Applied},
            {"gone.jpg", SetupApplier::NotReadable}};
        for (int i = 0; i < outcomes.size(); ++i) {
            const QString &line = lines.at(i);
            QVERIFY2(line.startsWith(QDir::toNativeSeparators(path(outcomes.at(i).first))), qPrintable(line));
            QVERIFY2(line.contains(SetupApplier::statusText(outcomes.at(i).second)), qPrintable(line));
            // Applied lines name each chosen part's text, while the IsSource and NotReadable lines
            // name none.
            for (SetupApplier::Part part : parts)
                QCOMPARE(line.contains(SetupApplier::partText(part)), outcomes.at(i).second == SetupApplier::Applied);
        }

        // One undo on the same menu gives every stored set-up back.
        const QStringList restored = resultOf("undoApplySetup", QString::fromUtf8("撤销应用设置"));
        // Two stored set-ups changed, so the undo reports two lines. Matching bytesBefore also
        // means the file the paste created for none.jpg was removed.
        QCOMPARE(restored.size(), 2);
        QCOMPARE(storedBytes(), bytesBefore);
    }

    // A paste that the parts dialog cancels changes nothing and keeps no undo.
    void cancelledChoiceChangesNothing()
    {
        ArchiveTest::selectNames(list(), {"src.jpg"});
        action("copySetup")->trigger();
        const QMap<QString, QByteArray> bytesBefore = storedBytes();
        ArchiveTest::selectNames(list(), {"own.jpg", "none.jpg"});
        // Rejecting the parts dialog ends the paste before any picture is touched.
        TestSupport::answerNextModal([](QWidget *modal) { QMetaObject::invokeMethod(modal, "reject"); });
        action("pasteSetup")->trigger();
        QCOMPARE(storedBytes(), bytesBefore);
        // No apply was recorded, so an undo would have nothing to take back.
        QVERIFY(ApplyHistory::applies().isEmpty());
    }

    // The analysis page's "Apply set-up to…" offers the archive page's
    // selection besides the file dialog.
    void analysisPageAppliesToTheSelection()
    {
        QVERIFY(QFile::remove(path("gone.jpg")));
        const PictureState ownBefore = shown(path("own.jpg"));
        const QMap<QString, QByteArray> bytesBefore = storedBytes();
        ArchiveTest::selectNames(list(), {"own.jpg", "none.jpg", "gone.jpg"});
        // The view is opened on src.jpg, so its set-up is the one applied.
        AnalysisView view(path("src.jpg"));
        // Gives the view a callback that reads the page's selection when the apply runs, not when
        // it is set.
        view.setTargetSelection([this]() { return page->selectedFiles(); });

        QString question;
        QString report;
        // The answers are nested, each queued inside the previous handler so they match the order
        // the dialogs open: accept the parts dialog, press useSelection on the question, then read
        // and close the report.
        TestSupport::answerNextModal([&](QWidget *parts) {
            TestSupport::answerNextModal([&](QWidget *modal) {
                auto *ask = qobject_cast<QMessageBox *>(modal);
                QVERIFY(ask);
                question = ask->text();
                TestSupport::answerNextModal([&](QWidget *done) {
                    auto *box = qobject_cast<QMessageBox *>(done);
                    QVERIFY(box);
                    report = box->detailedText();
                    box->button(QMessageBox::Ok)->click();
                });
                ask->findChild<QPushButton *>("useSelection")->click();
            });
            QMetaObject::invokeMethod(parts, "accept");
        });
        view.findChild<QAction *>("applySetup")->trigger();

        // Three pictures are selected, so the question must mention 3, counting gone.jpg even
        // though it cannot be read.
        QVERIFY2(question.contains("3"), qPrintable(question));
        QCOMPARE(shown(path("own.jpg")), expected(ownBefore, SetupApplier::allParts()));
        QCOMPARE(shown(path("none.jpg")), expected(PictureState(), SetupApplier::allParts()));
        // The report holds one line for each of the three selected pictures.
        QCOMPARE(report.split('\n').size(), 3);
        QVERIFY2(report.contains(SetupApplier::statusText(SetupApplier::NotReadable)), qPrintable(report));
        // The archive page's undo takes back what the analysis page applied.
        QCOMPARE(resultOf("undoApplySetup", QString::fromUtf8("撤销应用设置")).size(), 2);
        QCOMPARE(storedBytes(), bytesBefore);
    }

    // A page showing a picture whose set-up was pasted or undone elsewhere
    // shows the stored set-up, so its next edit does not save the old one.
    void analysisPageFollowsStoredSetups()
    {
        AnalysisView view(path("own.jpg"));
        // The view starts on own.jpg's stored target set-up.
        QCOMPARE(view.pictureState(), targetState());
        QVERIFY(saveSetup(path("own.jpg"), sourceState()));
        // A change reported only for none.jpg leaves the view as it was, although own.jpg's store
        // now holds the source.
        view.storedSetupsChanged({path("none.jpg")});
        QCOMPARE(view.pictureState(), targetState());
        // Once its own path is in the list, the view reloads and shows the source set-up.
        view.storedSetupsChanged({path("none.jpg"), path("own.jpg")});
        QCOMPARE(view.pictureState(), sourceState());
    }

    // In the main window, the analysis page open on a target follows a
    // paste and its undo on the archive page.
    void openPictureFollowsPasteAndUndo()
    {
        ZanThermal window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The archive page is found by its object name page_1 among the window's children.
        auto *archive = window.findChild<ImageSys *>(QStringLiteral("page_1"));
        QVERIFY(ArchiveTest::waitForStart(archive));
        ArchiveTest::openFolderByDialog(archive, folder);
        auto *files = archive->findChild<QListWidget *>("listWidget");
        QTRY_COMPARE(files->count(), 4);
        ArchiveTest::selectNames(files, {"src.jpg"});
        archive->findChild<QAction *>("copySetup")->trigger();
        // Emitting the page's signal directly opens own.jpg in the window's AnalysisView, which is
        // then found by type.
        emit archive->imageSysAnalysis(path("own.jpg"), QStringLiteral("Q4815"));
        auto *view = window.findChild<AnalysisView *>();
        QVERIFY(view);
        QCOMPARE(view->pictureState(), targetState());

        ArchiveTest::selectNames(files, {"own.jpg"});
        TestSupport::answerNextModal([](QWidget *parts) { QMetaObject::invokeMethod(parts, "accept"); });
        {
            // The window loads the interface language of the settings.
            ArchiveTest::ReportCatcher reports(QCoreApplication::translate("SetupClipboard", "粘贴设置"));
            archive->findChild<QAction *>("pasteSetup")->trigger();
        }
        // The test never tells the view about the paste, yet its state now equals the pasted one;
        // after the undo it is back to the target's.
        QCOMPARE(view->pictureState(), expected(targetState(), SetupApplier::allParts()));
        {
            ArchiveTest::ReportCatcher reports(QCoreApplication::translate("SetupClipboard", "撤销应用设置"));
            archive->findChild<QAction *>("undoApplySetup")->trigger();
        }
        QCOMPARE(view->pictureState(), targetState());
    }
};

VELK_TEST_MAIN(TestArchiveSetup)
#include "tst_archivesetup.moc"
