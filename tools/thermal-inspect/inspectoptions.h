#ifndef INSPECTOPTIONS_H
#define INSPECTOPTIONS_H

#include "measurerequest.h"
#include "mediainspector.h"
#include "reportlanguage.h"
#include "setupoptions.h"
#include "trendinspector.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A thermal-inspect command line read into what it asks for. Reading
// checks everything the arguments alone decide; what depends on the files
// (a calibration from points on each picture) is checked when it runs.
struct InspectOptions
{
    enum Action {
        Inspect, // a line per file, or the reports, set-ups or trend asked for
        Help,
        Template, // TemplateOptions reads the whole command line itself
    };

    // args without the program's name. False with *refusal, the message
    // (naming the option, without the program's name) for exit status 2.
    static bool parse(const QStringList &args, InspectOptions *options, QString *refusal);
    // Every section of --help, in order.
    static QByteArray helpText();
    // --report, --odt or --xlsx (with "=..."): reports need the GUI
    // library, known before the application object exists.
    static bool isReportOption(const char *arg);

    Action action = Inspect;
    QStringList arguments; // as given, for Template
    QStringList files;
    QString exportDir;
    // --report, --odt or --xlsx with its file, in the order given.
    QList<QPair<QString, QString>> reportOutputs;
    MeasureRequest measure;
    bool calibrationGiven = false; // a typed --calibration
    bool unitGiven = false;
    MediaInspector media;
    TrendInspector trend;
    ReportLanguage reportLanguage;
    SetupOptions setup;

private:
    bool parseMeasureOption(const QStringList &args, int *i, QString *refusal);
    bool checkCombinations(QString *refusal);
};

#endif // INSPECTOPTIONS_H
