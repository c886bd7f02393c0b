#ifndef ZANTHERMAL_H
#define ZANTHERMAL_H

#include "velkcore_global.h"

#include <QMainWindow>
#include <QString>

class QTranslator;
class DeviceWatcher;
struct DeviceNotice;
namespace Ui {
class VELKCORE_EXPORT ZanThermal;
}

// The single top-level window: tab bar above a stack of four pages
// (0 archive, 1 live view, 2 analysis host, 3 settings).
class ZanThermal : public QMainWindow
{
    Q_OBJECT

public:
    explicit ZanThermal(QWidget *parent = nullptr);
    ~ZanThermal() override;

    // Installs the translator of the given language value on top of the
    // earlier ones; a missing file leaves the source texts showing.
    void loadLanguage(QString language);
    // Full path of the translation file that loadLanguage picks for a value.
    static QString languageFile(const QString &language);
    // Qt's own translation for a language value (its dialogs and standard
    // buttons): the copy beside the program, else Qt's; "" for English.
    static QString qtTranslationFile(const QString &language);

signals:
    void USBStrongDiskSingnal(qint8 type, QString deviceType);
    void loadConfigAnalysisSignals(quint8 configType);

private slots:
    void OpenUpdateImage(QString t, QString devType);

protected:
    void changeEvent(QEvent *event) override;
    // Remembers where the window was for the next start.
    void closeEvent(QCloseEvent *event) override;
#ifdef Q_OS_WIN
    // Turns WM_DEVICECHANGE into device notices (devicewatcher_win.cpp).
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
#endif

private:
    void onTabSelected(int index);
    void onConfigChanged(qint8 configType);
    void onDeviceNotice(const DeviceNotice &notice);
    void onDeviceEvent(qint8 type, QString deviceType);

    Ui::ZanThermal *ui;
    QTranslator *translator;
    int currentPageIndex;
    bool suppressPageNotify;
    QString pendingDeviceType;
    DeviceWatcher *deviceWatcher;
};

#endif // ZANTHERMAL_H
