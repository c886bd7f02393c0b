/*
 * Runs outside programs for tests and gathers what they print into a ToolRun. runPython() and
 * runThermalInspect() only choose the program and arguments, then go through runTool(). status
 * stays -1 unless the program ends normally within its time.
 */
#include "toolrun.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace TestSupport {

QList<QJsonObject> ToolRun::jsonLines() const
{
    QList<QJsonObject> lines;
    // A line that is not a JSON object still adds an entry: an empty object, from fromJson's null
    // document.
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    }
    return lines;
}

QJsonObject ToolRun::json() const
{
    const QList<QJsonObject> lines = jsonLines();
    return lines.isEmpty() ? QJsonObject() : lines.first();
}

ToolRun runTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ToolRun run;
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start also makes waitForFinished false. After a timeout or crash the
    // process is killed, and the run keeps status -1 with empty output.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    // A nonzero exit code still counts as finished and is recorded with the output.
    run.status = process.exitCode();
    run.bytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.bytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool haveTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

ToolRun runPython(const QString &script, const QStringList &arguments, int timeoutMs)
{
    // Debian's python3 is the one with python3-openpyxl; a python3 earlier
    // in PATH (a virtual environment, pyenv) may lack it.
    const QString debian = QStringLiteral("/usr/bin/python3");
    const QString python = QFileInfo::exists(debian) ? debian : QStringLiteral("python3");
    return runTool(python, QStringList{QStringLiteral("-c"), script} + arguments, timeoutMs);
}

QString thermalInspectPath()
{
#ifdef VELK_THERMAL_INSPECT
    // Without the macro the path is empty, and runThermalInspect() then returns status -1.
    return QStringLiteral(VELK_THERMAL_INSPECT);
#else
    return QString();
#endif
}

ToolRun runThermalInspect(const QStringList &arguments, int timeoutMs)
{
    return runTool(thermalInspectPath(), arguments, timeoutMs);
}

} // namespace TestSupport
