#ifndef TOOLRUN_H
#define TOOLRUN_H

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace TestSupport {

// What a program printed and how it ended; status -1 when it did not
// start, crashed or ran past its time.
struct ToolRun
{
    int status = -1;
    QByteArray bytes; // standard output as written
    QString out;      // the same, read as UTF-8
    QString err;

    // Standard output read as one JSON object per line (thermal-inspect's
    // form); empty lines are left out.
    QList<QJsonObject> jsonLines() const;
    // The first of them, or an empty object.
    QJsonObject json() const;
};

ToolRun runTool(const QString &program, const QStringList &arguments, int timeoutMs = 60000);
bool haveTool(const QString &program);

// Runs a Python script with the system's python3 (the readers of the
// documents use it).
ToolRun runPython(const QString &script, const QStringList &arguments, int timeoutMs = 60000);

// thermal-inspect as built with the tests: CMake passes its path.
QString thermalInspectPath();
ToolRun runThermalInspect(const QStringList &arguments, int timeoutMs = 60000);

} // namespace TestSupport

#endif // TOOLRUN_H
