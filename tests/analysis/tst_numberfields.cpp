/*
 * Drives every enabled, visible number field of the analysis page (with the picture opened) and of
 * the settings page as a user would, in English and in German, then checks ValueSpinBox's parser
 * and temperature limits on their own. The anonymous-namespace helpers do the user's part:
 * storeLanguage must run before a ZanThermal window is built, reveal opens the tab pages around a
 * field, type replaces its text with keys and leaves by Enter or Tab, and valueInside picks a
 * number the field can hold. everyField and wheelTurnsOnlyAFocusedField rely on initTestCase
 * having written the picture and saved the Q4815 calibration they open it with. Failure messages
 * name each field through nameOf, so an unnamed field is still identifiable.
 */
#include "testsupport.h"

#include "analysisview.h"
#include "calibration.h"
#include "currentsettings.h"
#include "fixturewriter.h"
#include "imagesys.h"
#include "setting.h"
#include "valuespinbox.h"
#include "zanthermal.h"

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cmath>

namespace {

// Writes the language into the settings ini before a window exists; sync() flushes it so the
// ZanThermal built right after reads the chosen language, and mkpath creates the folder on a fresh
// profile.
void storeLanguage(const QString &language)
{
    QDir().mkpath(settingsFolderPath());
    QSettings ini(settingsFolderPath() + QStringLiteral("/IniFormat.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("setting/language"), language);
    ini.sync();
}

// Builds a name for failure messages: the object name if set, otherwise the parent's class name, a
// slash and the field's accessible name.
QString nameOf(const QWidget *field)
{
    return field->objectName().isEmpty() ? QString::fromLatin1(field->parentWidget()->metaObject()->className())
                                               + QStringLiteral("/") + field->accessibleName()
                                         : field->objectName();
}

// Brings a field on screen as a person would: its side tab chosen.
void reveal(QWidget *field)
{
    // Climbs from the field to the top; at every level whose parent is the page stack of a
    // QTabWidget, that ancestor is made the current page, so nested tabs are all opened.
    for (QWidget *w = field; w && w->parentWidget(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (stack && qobject_cast<QTabWidget *>(stack->parentWidget()))
            qobject_cast<QTabWidget *>(stack->parentWidget())->setCurrentWidget(w);
    }
    // Lets the page switches take effect before the caller asks isVisible().
    QCoreApplication::processEvents();
}

// A field counts as labelled if its accessible name is not blank, or if any label in the whole
// window has it as buddy with non-blank text; whitespace alone is blank after trimmed().
bool hasTiedLabel(const QWidget *window, const QWidget *field)
{
    if (!field->accessibleName().trimmed().isEmpty())
        return true;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == field && !label->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

// What a person types: the old text selected, the new one over it, then
// Enter or Tab to leave.
void type(QAbstractSpinBox *field, const QString &text, bool leaveWithTab)
{
    // Focus is only given inside the active window, so the window is activated first; QTRY_VERIFY
    // waits until the focus arrives through the event loop.
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Ctrl+A selects the whole old text so the typed text replaces it instead of being inserted
    // into it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // keyClicks with an empty string sends no key at all, so Backspace is what deletes the
    // selected text when the empty input is wanted.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // Tab leaves by moving the focus, Enter confirms in place; callers use both, so each path must
    // either take or refuse the text.
    if (leaveWithTab)
        QTest::keyClick(field, Qt::Key_Tab);
    else
        QTest::keyClick(field, Qt::Key_Enter);
}

// A value inside the field's range with one decimal where it has them;
// 22.5 where it fits.
double valueInside(const QDoubleSpinBox *field)
{
    // All three candidates end in .5, so a field without decimals always falls through to the
    // middle of its range: 0..100 gives 50. A field with decimals and range -10..10 skips 22.5 and
    // takes 1.5; the strict comparisons keep the value off both limits.
    const double lo = field->minimum(), hi = field->maximum();
    const bool fractions = field->decimals() > 0;
    for (double v : {22.5, 1.5, 0.5}) {
        if ((fractions || v == std::floor(v)) && v > lo && v < hi)
            return v;
    }
    const double middle = lo + (hi - lo) / 2;
    return fractions ? std::floor(middle) + 0.5 : std::floor(middle);
}

} // namespace

// Every number field of the analysis page (a picture open) and of the
// settings page, walked generically so a field added later is covered.
class TestNumberFields : public QObject
{
    Q_OBJECT

private:
    // Holds the generated picture for the whole run; the folder is removed with the test object.
    QTemporaryDir pictures;

private slots:
    void initTestCase()
    {
        // The picture is written once and opened by every row of everyField and by
        // wheelTurnsOnlyAFocusedField.
        FixtureWriter::writeCameraPicture(pictures.filePath(QStringLiteral("fields.jpg")));
        // With a calibration the temperature fields are enabled.
        Calibration::save(QStringLiteral("Q4815"), Calibration::radiance(120, -3000));
    }

    void everyField_data()
    {
        QTest::addColumn<QString>("language");
        // separator is the decimal separator the field must show: '.' for the English rows, ','
        // for the German ones, giving four rows in all.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("page");
        for (const QString &page : {QStringLiteral("analysis"), QStringLiteral("settings")}) {
            QTest::newRow(qPrintable(QStringLiteral("en ") + page)) << "English" << QChar('.') << page;
            QTest::newRow(qPrintable(QStringLiteral("de ") + page)) << "German" << QChar(',') << page;
        }
    }

    void everyField()
    {
        QFETCH(QString, language);
        QFETCH(QChar, separator);
        QFETCH(QString, page);
        storeLanguage(language);
        // Created after storeLanguage, so the window starts in the row's language.
        ZanThermal window;
        // Emitting the ImageSys signal hands over the picture with the Q4815 calibration saved in
        // initTestCase; with it the analysis page's temperature fields are enabled.
        emit window.findChild<ImageSys *>(QStringLiteral("page_1"))
            ->imageSysAnalysis(pictures.filePath(QStringLiteral("fields.jpg")), QStringLiteral("Q4815"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *shown = nullptr;
        if (page == QLatin1String("analysis")) {
            shown = window.findChild<AnalysisView *>();
        } else {
            shown = window.findChild<Setting *>();
            // The settings page is a page of the ZanMenuWidget stack; making it current is what
            // makes its fields visible.
            window.findChild<QStackedWidget *>(QStringLiteral("ZanMenuWidget"))->setCurrentWidget(shown);
        }
        QVERIFY(shown);
        // Conditions a person ticks to type them.
        for (QGroupBox *group : shown->findChildren<QGroupBox *>()) {
            if (group->isCheckable())
                group->setChecked(true);
        }

        int walked = 0;
        // findChildren returns spin boxes at any depth, so a field added later is walked without
        // being named here.
        for (QAbstractSpinBox *any : shown->findChildren<QAbstractSpinBox *>()) {
            reveal(any);
            // Fields still hidden or disabled after reveal are skipped and not counted in walked.
            if (!any->isEnabled() || !any->isVisible())
                continue;
            const QString name = nameOf(any);
            auto *field = qobject_cast<ValueSpinBox *>(any);
            // Every reachable spin box must be the application's ValueSpinBox; any other spin box
            // fails here by name.
            QVERIFY2(field, qPrintable(name + QStringLiteral(" is not a ValueSpinBox")));
            ++walked;
            QVERIFY2(hasTiedLabel(&window, field), qPrintable(name + QStringLiteral(" has no tied label")));

            // The wheel turns no field without the focus.
            window.setFocus();
            // Focus goes to the window first so the field is surely unfocused when the wheel event
            // arrives.
            field->clearFocus();
            QVERIFY(!field->hasFocus());
            // StrongFocus takes the focus by Tab and click but not by the wheel, so the wheel
            // event below cannot focus the field and then step it.
            QCOMPARE(field->focusPolicy(), Qt::StrongFocus);
            const double before = field->value();
            const QPoint middle = field->rect().center();
            // An angle delta of 120 is one notch up on a standard wheel.
            QWheelEvent wheel(middle, field->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(field, &wheel);
            QVERIFY2(field->value() == before, qPrintable(name + QStringLiteral(" turned by the wheel")));

            // Both separators, and the keypad's decimal key, in every language.
            const double inside = valueInside(field);
            const int decimals = field->decimals();
            // One decimal, or none for whole-number fields: with valueInside's 22.5 the typings
            // become "22.5" and "22,5", so each separator is typed in each language.
            const QString dotted = QString::number(inside, 'f', decimals > 0 ? 1 : 0);
            QStringList typings = {dotted};
            if (decimals > 0)
                typings << QString(dotted).replace(QLatin1Char('.'), QLatin1Char(','));
            for (const QString &text : typings) {
                type(field, text, false);
                QVERIFY2(qFuzzyCompare(field->value(), inside),
                         qPrintable(QStringLiteral("%1: typed %2, got %3").arg(name, text).arg(field->value())));
                // An accepted value must leave refusal() empty.
                QVERIFY2(field->refusal().isEmpty(), qPrintable(name + QStringLiteral(": ") + field->refusal()));
            }
            if (decimals > 0) {
                // "22.5" splits into "22" and "5"; the keypad's decimal key is pressed between
                // them, so the character that key produces in the language must be read as the
                // decimal separator.
                const QStringList parts = dotted.split(QLatin1Char('.'));
                field->setFocus();
                QTRY_VERIFY(field->hasFocus());
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, parts.at(0));
                QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
                QTest::keyClicks(field, parts.at(1));
                QTest::keyClick(field, Qt::Key_Enter);
                QVERIFY2(qFuzzyCompare(field->value(), inside), qPrintable(name + QStringLiteral(": keypad")));
                // Shown with the language's separator.
                QVERIFY2(field->text().contains(separator), qPrintable(name + QStringLiteral(": ") + field->text()));
            }

            // Out of range and no number: refused with a reason, the value kept.
            const double span = qMax(1.0, (field->maximum() - field->minimum()) / 5);
            const QStringList wrong = {QString::number(field->maximum() + span, 'f', 0),
                                       QString::number(field->minimum() - span, 'f', 0), QStringLiteral("abc"),
                                       QString()};
            // Even indices (too high, "abc") leave with Tab, odd ones (too low, empty) with Enter,
            // so both ways of leaving meet a refusal.
            for (int i = 0; i < wrong.size(); ++i) {
                const double kept = field->value();
                // The spy checks that valueChanged is never emitted, not only that the final value
                // came back unchanged.
                QSignalSpy changed(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
                type(field, wrong.at(i), i % 2 == 0);
                QVERIFY2(field->value() == kept,
                         qPrintable(QStringLiteral("%1: typed \"%2\", got %3").arg(name, wrong.at(i)).arg(field->value())));
                QCOMPARE(changed.count(), 0);
                QVERIFY2(!field->refusal().isEmpty(), qPrintable(name + QStringLiteral(": no reason for ") + wrong.at(i)));
                // The reason must also be readable in the tooltip.
                QVERIFY(field->toolTip().contains(field->refusal()));
            }
            // A value taken again clears the reason.
            type(field, dotted, false);
            QVERIFY(field->refusal().isEmpty());
        }
        // Only the analysis page has a lower bound: at least ten fields walked, so a page that
        // failed to fill cannot pass by walking nothing.
        if (page == QLatin1String("analysis"))
            QVERIFY2(walked >= 10, qPrintable(QString::number(walked)));
    }

    // A wheel turn over a field without the focus is left to the panel
    // (not accepted, so Qt hands a real turn on to the scroll area); with
    // the focus it steps the field.
    void wheelTurnsOnlyAFocusedField()
    {
        storeLanguage(QStringLiteral("English"));
        ZanThermal window;
        emit window.findChild<ImageSys *>(QStringLiteral("page_1"))
            ->imageSysAnalysis(pictures.filePath(QStringLiteral("fields.jpg")), QStringLiteral("Q4815"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        auto *view = window.findChild<AnalysisView *>();
        int turned = 0;
        for (ValueSpinBox *field : view->findChildren<ValueSpinBox *>()) {
            reveal(field);
            // A field already at its maximum is skipped, since one notch up could not raise it.
            if (!field->isVisible() || !field->isEnabled() || field->value() >= field->maximum())
                continue;
            const QPoint middle = field->rect().center();
            const auto turn = [&] {
                QWheelEvent wheel(middle, field->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                // A QEvent is created accepted, so it is reset before sending; isAccepted()
                // afterwards reports whether the field took the turn.
                wheel.setAccepted(false);
                QApplication::sendEvent(field, &wheel);
                return wheel.isAccepted();
            };
            // The first turn must meet an unfocused field.
            window.setFocus();
            const double before = field->value();
            QVERIFY2(!turn(), qPrintable(nameOf(field)));
            QCOMPARE(field->value(), before);
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            QVERIFY2(turn(), qPrintable(nameOf(field)));
            QVERIFY2(field->value() > before, qPrintable(nameOf(field)));
            // The old value is put back so the page is left as it was for the next field.
            field->setValue(before);
            ++turned;
        }
        // At least one field must have been stepped, so the loop cannot pass by skipping
        // everything.
        QVERIFY(turned > 0);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // Every row must give the same result with the German and the English locale, so neither
        // separator depends on the locale.
        QTest::newRow("point") << "22.5" << true << 22.5;
        QTest::newRow("comma") << "22,5" << true << 22.5;
        // A German group separator is read as the decimal one, never as a group.
        QTest::newRow("not a group") << "1.500" << true << 1.5;
        QTest::newRow("minus") << "-4" << true << -4.0;
        // The minus here is the Unicode minus sign, not the ASCII hyphen.
        QTest::newRow("minus sign") << QString::fromUtf8("−4,5") << true << -4.5;
        QTest::newRow("spaces") << " 7 " << true << 7.0;
        QTest::newRow("leading separator") << ",5" << true << 0.5;
        QTest::newRow("trailing separator") << "5." << true << 5.0;
        // Refused: two separators of any kind, letters, empty text, a lone sign, exponent notation
        // even for a finite number, and inf or nan.
        QTest::newRow("two separators") << "1.234,5" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("only a sign") << "-" << false << 0.0;
        QTest::newRow("exponent") << "1e300" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        for (const QLocale &locale : {QLocale(QLocale::German), QLocale(QLocale::English)}) {
            double v = 0;
            QCOMPARE(ValueSpinBox::parse(text, locale, &v), ok);
            // v is compared only on acceptance; after a refusal its content is not checked.
            if (ok)
                QCOMPARE(v, value);
        }
    }

    // The temperature fields of the page stop at absolute zero in every
    // unit; object parameters at what the model covers (50-3000 K).
    void temperatureLimits_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("absoluteZero");
        QTest::addColumn<double>("modelLow");
        QTest::addColumn<double>("modelHigh");
        // 50 K is -223.15 and 3000 K is 2726.85 degrees Celsius; Fahrenheit multiplies kelvin by
        // 1.8 and subtracts 459.67, giving -369.67 and 4940.33.
        QTest::newRow("C") << int(TemperatureUnit::Celsius) << -273.15 << 50 - 273.15 << 3000 - 273.15;
        QTest::newRow("F") << int(TemperatureUnit::Fahrenheit) << -459.67 << 50 * 1.8 - 459.67 << 3000 * 1.8 - 459.67;
        QTest::newRow("K") << int(TemperatureUnit::Kelvin) << 0.0 << 50.0 << 3000.0;
    }

    void temperatureLimits()
    {
        QFETCH(int, unit);
        QFETCH(double, absoluteZero);
        QFETCH(double, modelLow);
        QFETCH(double, modelHigh);
        ValueSpinBox limit;
        // A calibrated display makes the field a temperature limit whose minimum is absolute zero
        // in the chosen unit.
        limit.setDisplay(ValueDisplay(Calibration::radiance(120, -3000), TemperatureUnit::Unit(unit)));
        // The 0.006 tolerance accepts limits rounded to two decimals.
        QVERIFY(qAbs(limit.minimum() - absoluteZero) < 0.006);
        ValueSpinBox parameter;
        parameter.setTemperatureRange(TemperatureUnit::Unit(unit), 50, 3000);
        QVERIFY(qAbs(parameter.minimum() - modelLow) < 0.006);
        QVERIFY(qAbs(parameter.maximum() - modelHigh) < 0.006);
        // Absolute zero itself is the "no value" of a limit, not a typed one.
        limit.show();
        limit.setValue(20);
        // Types "-273.15" in Celsius, "-459.67" in Fahrenheit and "0.00" in Kelvin: the exact
        // minimum must be refused and 20 kept.
        type(&limit, QString::number(absoluteZero, 'f', 2), false);
        QCOMPARE(limit.value(), 20.0);
        QVERIFY(!limit.refusal().isEmpty());
    }
};

VELK_TEST_MAIN(TestNumberFields)
#include "tst_numberfields.moc"
