#ifndef PROGRAMSETTINGS_H
#define PROGRAMSETTINGS_H

#include "velksettings_global.h"

#include <QObject>
#include <QString>
#include <QVariant>

class QSettings;

// The program's settings file: every key the program and the analysis
// library keep there, with its group, name, type and default, is listed
// once in programsettings.cpp. Stored files rely on the spelling
// ("UnitDistence", "PDFPath" ...), which therefore never changes.
//
// Reads go to the file each time, so a value written by any part of the
// program (or by another QSettings on the file in this process) is seen at
// once. Writes go through one QSettings object that lives as long as the
// store and reaches the disk through QSettings' own write-back.
class VELKSETTINGS_EXPORT ProgramSettings : public QObject
{
    Q_OBJECT

public:
    enum Key {
        UnitTemp,             // "setting/UnitTemp", temperature unit symbol
        UnitDistence,         // "setting/UnitDistence", distance unit symbol
        PdfExcel,             // "setting/pdfExcel", report template
        Language,             // "setting/language", interface language value
        FolderPath,           // "setting/folderPath", album folder
        PdfPath,              // "setting/PDFPath", report folder
        Palette,              // "analysis/palette", palette key, empty for the default
        ReportLogo,           // "report/logo", image file, empty for none
        LastReportFolder,     // "report/lastFolder", empty before the first report
        ShowVideosAndBitmaps, // "archive/showVideosAndBitmaps", bool
        WindowGeometry,       // "window/geometry", QWidget::saveGeometry bytes
    };
    Q_ENUM(Key)

    // The store on the program's settings file under the Documents location.
    // It belongs to the application object once one exists.
    static ProgramSettings &program();

    // A store on another file (tests, tools); empty: the program's file.
    explicit ProgramSettings(const QString &filePath = QString(), QObject *parent = nullptr);
    ~ProgramSettings() override;

    static QString settingsFolderPath();
    static QString settingsFilePath();
    static QString albumFolderPath();

    static QString group(Key key);
    static QString name(Key key);
    static QVariant defaultValue(Key key);
    // The configuration change code the host interface sends for a key
    // (1 temperature unit, 2 language, 3 distance unit); 0 for the others.
    static quint8 changeCode(Key key);
    static bool keyForChangeCode(int code, Key *key);

    QString filePath() const;
    bool fileExists() const;

    // The stored value, or the default when the key is absent.
    QVariant value(Key key) const;
    QString text(Key key) const;
    // As text(), but an empty stored value counts as absent.
    QString textOrDefault(Key key) const;
    bool flag(Key key) const;
    QByteArray bytes(Key key) const;

    // The stored value; a key (or its group) that is absent is written with
    // its default, so every key read at start-up is in the file afterwards.
    QString loadText(Key key);

    // Stores a value and signals changed(key) when it differs from the one
    // read before. The keys of the group "setting" are only written into a
    // file that exists: the program's settings never create it by a change.
    void setValue(Key key, const QVariant &value);

    // Writes what is pending to the disk now (the window's geometry at
    // close, when no event loop follows).
    void flush();

    // Opens the file again (a new load at start-up); what the old handle
    // held is written first.
    void reopen();

    // Why the last write did not reach the file ("cannot save the
    // settings: <path>: <system's reason>"); empty once a write works.
    QString saveProblem() const { return lastSaveProblem; }

signals:
    void changed(ProgramSettings::Key key);
    // The save problem came or went (then empty), for the page to show.
    void saveProblemChanged(const QString &problem);

private:
    QSettings *handle();
    // The one place where the program's settings are written.
    void write(const QString &keyPath, const QVariant &value);

    QString path;
    QString lastSaveProblem;
    QString writerPath;
    QSettings *writer = nullptr;
};

#endif // PROGRAMSETTINGS_H
