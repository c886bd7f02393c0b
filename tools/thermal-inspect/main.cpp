// thermal-inspect: prints the data a thermal camera stores in its files as
// JSON lines, and optionally exports the infrared frame and the photo.

#include "inspectoptions.h"
#include "inspectrunner.h"
#include "jsonlinewriter.h"
#include "templateoptions.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Image decoders warn about every damaged photo; stderr is kept for the
// tool's own messages about files it could not read.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    bool reportWanted = false;
    for (int i = 1; i < argc && strcmp(argv[i], "--") != 0; ++i)
        reportWanted = reportWanted || InspectOptions::isReportOption(argv[i]) || TemplateOptions::isOption(argv[i]);
    // Reports lay out text and pictures, which needs the GUI library (but
    // no screen).
    std::unique_ptr<QCoreApplication> application;
    if (reportWanted) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    InspectOptions options;
    QString refusal;
    if (!InspectOptions::parse(QCoreApplication::arguments().mid(1), &options, &refusal)) {
        fprintf(stderr, "thermal-inspect: %s\n", qUtf8Printable(refusal));
        return 2;
    }
    JsonLineWriter out;
    return InspectRunner(out).run(options);
}
