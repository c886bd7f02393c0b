/*
 * Tests ResultListDialog, which shows a summary line above a read-only list of file names. The
 * parameterised test checks that the dialog stays at most 600 pixels high for 1, 240 or 5000
 * lines, that the list only scrolls past 12 lines, and that the copy button puts the summary and
 * every line on the clipboard. Two more tests cover an empty list, where only the summary shows,
 * and closing with Ok through the static showList.
 */
#include "testsupport.h"

#include "resultlistdialog.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>

// The box that lists files: a long list scrolls inside a box that fits the
// screen, and all of it can be copied.
class TestResultListDialog : public QObject
{
    Q_OBJECT

private slots:
    void longListScrollsAndCopies_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one file") << 1;
        QTest::newRow("240 files") << 240;
        QTest::newRow("5000 files") << 5000;
    }

    void longListScrollsAndCopies()
    {
        QFETCH(int, count);
        QStringList lines;
        // Numbers are zero-padded to four digits, so the first name is "Bild_0000.pdf".
        for (int i = 0; i < count; ++i)
            lines << QString("Bild_%1.pdf").arg(i, 4, 10, QChar('0'));
        ResultListDialog dialog("Export", "Wrote files:", lines, ResultListDialog::Information);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // The whole box fits a laptop's screen of 768 pixels, whatever the count.
        QVERIFY2(dialog.height() <= 600, qPrintable(QString::number(dialog.height())));
        auto *list = dialog.findChild<QPlainTextEdit *>("list");
        QVERIFY(list && list->isReadOnly());
        QCOMPARE(list->blockCount(), count);
        // The test expects a scroll range exactly when there are more than 12 lines.
        QCOMPARE(list->verticalScrollBar()->maximum() > 0, count > 12);
        QCOMPARE(dialog.findChild<QLabel *>("summary")->text(), QString("Wrote files:"));

        QApplication::clipboard()->clear();
        dialog.findChild<QPushButton *>("copyButton")->click();
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        // The clipboard holds the summary and then one line per file, so splitting on newlines
        // gives count + 1 parts.
        QCOMPARE(copied.size(), count + 1);
        QCOMPARE(copied.first(), QString("Wrote files:"));
        QCOMPARE(copied.mid(1), lines);
    }

    void emptyListShowsOnlyTheSummary()
    {
        ResultListDialog dialog("Export", "Nothing written.", {}, ResultListDialog::Warning);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.findChild<QPlainTextEdit *>("list")->isVisible());
        QVERIFY(!dialog.findChild<QPushButton *>("copyButton")->isVisible());
        QCOMPARE(dialog.text(), QString("Nothing written."));
    }

    void okCloses()
    {
        bool seen = false;
        // The callback gets the next modal window. It clicks Ok when the window is a
        // ResultListDialog and closes it otherwise, so showList can never block the test; seen
        // records which case happened.
        TestSupport::answerNextModal([&seen](QWidget *modal) {
            auto *dialog = qobject_cast<ResultListDialog *>(modal);
            seen = dialog != nullptr;
            if (dialog)
                dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            else
                modal->close();
        });
        ResultListDialog::showList(nullptr, "Paste", "Not pasted:", {"a.jpg: disk full"}, ResultListDialog::Critical);
        QVERIFY(seen);
    }
};

VELK_TEST_MAIN(TestResultListDialog)
#include "tst_resultlistdialog.moc"
