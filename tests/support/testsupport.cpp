/*
 * Sets up each test process and answers dialogs from inside a running test. prepareEnvironment()
 * points HOME and the runtime folder at a temporary folder before QApplication exists.
 * answerNextModal() and answerNextPopup() poll every 20 ms with a QTimer whose callback keeps
 * running inside the event loop of a blocking exec(). The callback owns the timer and the clock:
 * it stops the timer, schedules it for deletion and deletes the clock itself.
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace TestSupport {

QString prepareEnvironment()
{
    // Lives until the process ends; removed then.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/velk-test-home-XXXXXX"));
    qputenv("HOME", home.path().toLocal8Bit());
    // With these unset, QStandardPaths falls back to folders below the new HOME.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_DOCUMENTS_DIR", "XDG_CONFIG_DIRS"})
        qunsetenv(name);
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // Offscreen is set only when the caller has not already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    return home.path();
}

QString documentsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

namespace {

// A modal left open would hang the test until CTest kills it and loses its
// output; closing it turns the hang into a failure that names the cause.
void closeLeftoverModal(QWidget *modal)
{
    // Only a widget that is still visible and still the active modal is closed; one already gone
    // is left alone.
    if (modal && modal->isVisible() && QApplication::activeModalWidget() == modal) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

} // namespace

// On each tick a modal found in time is answered. One found after the timeout, which has already
// failed the test, is closed instead. If answer() fails the test, the QPointer guard makes sure
// only a dialog that still exists is closed.
void answerNextModal(std::function<void(QWidget *)> answer, int timeoutMs)
{
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer, timeoutMs]() {
        QWidget *modal = QApplication::activeModalWidget();
        const bool late = clock->elapsed() > timeoutMs;
        if (modal) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            if (late) {
                closeLeftoverModal(modal);
                return;
            }
            QPointer<QWidget> guard(modal);
            answer(modal);
            if (QTest::currentTestFailed())
                closeLeftoverModal(guard);
            return;
        }
        if (late && !timer->property("reported").toBool()) {
            // Keep watching a while: a dialog that comes after all is closed
            // instead of waiting for ever.
            timer->setProperty("reported", true);
            QTest::qFail("no modal dialog appeared in time", __FILE__, __LINE__);
        }
        // Polling ends 60 s after the timeout, so the timer and clock are freed even when no
        // dialog ever comes.
        if (clock->elapsed() > timeoutMs + 60000) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

void clickInNextMessageBox(const QString &buttonText, int timeoutMs)
{
    answerNextModal([buttonText](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // QVERIFY2 returns from the lambda, leaving a non-box modal open for the failed test to
        // deal with.
        QVERIFY2(box, "the modal widget is not a message box");
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        // The box is rejected before failing, so the exec() that opened it returns.
        box->reject();
        QFAIL(qPrintable(QStringLiteral("no button '%1' in the message box").arg(buttonText)));
    }, timeoutMs);
}

// Unlike answerNextModal(), this polls only until the timeout, then fails once and stops; a popup
// that comes later is not handled.
void answerNextPopup(std::function<void(QWidget *)> answer, int timeoutMs)
{
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer, timeoutMs]() {
        QWidget *popup = QApplication::activePopupWidget();
        if (popup) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            answer(popup);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            QFAIL("no popup appeared");
        }
    });
    timer->start();
}

} // namespace TestSupport
