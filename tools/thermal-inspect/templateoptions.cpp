/*
 * Runs the template-report and report set-up commands, which take the whole command line. run
 * sorts the arguments into paths, a language and picture files, then takes one of two paths.
 * Export or import of the report set-up goes alone. Otherwise the template is loaded and checked,
 * filled from the files through ExportEngine, written under a free name and optionally converted
 * to PDF. Usage errors and templates that cannot be filled return 2 before anything is written;
 * unreadable pictures and failed writes give 1.
 */
#include "templateoptions.h"

#include "exportengine.h"
#include "reportitem.h"
#include "reportlanguage.h"
#include "reportsetup.h"
#include "templatereport.h"
#include "thermalframe.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

// Only these three start this mode; --odt, --docx and --pdf-from-template are accepted by run but
// not claimed by isOption.
const char *const Owned[] = {"--template", "--export-report-setup", "--import-report-setup"};

// Returns status so callers can write "return fail(...)".
int fail(const QString &message, int status)
{
    fprintf(stderr, "thermal-inspect: %s\n", qUtf8Printable(message));
    return status;
}

// "--name VALUE" or "--name=VALUE".
bool takeValue(const QStringList &args, int *i, QString *name, QString *value)
{
    // *name is set even when false is returned, so the caller can name the option in its error.
    const QString &arg = args.at(*i);
    const int equals = arg.indexOf(QLatin1Char('='));
    *name = equals < 0 ? arg : arg.left(equals);
    if (equals >= 0) {
        *value = arg.mid(equals + 1);
    } else {
        if (*i + 1 >= args.size())
            return false;
        *value = args.at(++*i);
    }
    // An empty value, from "--odt=" or an empty next argument, counts as missing.
    return !value->isEmpty();
}

void printPath(const QString &path)
{
    fprintf(stdout, "%s\n", qUtf8Printable(QDir::toNativeSeparators(path)));
    // Flushed so each path appears at once, in order with messages on stderr.
    fflush(stdout);
}

int exportSetup(const QString &path)
{
    QString error;
    if (!ReportSetup::current().write(path, &error))
        return fail(QStringLiteral("%1: %2").arg(path, error), 1);
    printPath(path);
    return 0;
}

int importSetup(const QString &path)
{
    ReportSetup setup;
    QString error;
    if (!ReportSetup::read(path, &setup, &error))
        return fail(QStringLiteral("%1: %2").arg(path, error), 1);
    // The changes are printed before the import, so they show even when the import then fails.
    for (const QString &line : setup.changesFrom(ReportSetup::current()))
        fprintf(stdout, "%s\n", qUtf8Printable(line));
    if (!setup.import(&error))
        return fail(QStringLiteral("%1: %2").arg(path, error), 1);
    return 0;
}

} // namespace

bool TemplateOptions::isOption(const char *arg)
{
    for (const char *name : Owned) {
        const size_t n = strlen(name);
        // The name must be followed by the end or '=', so "--template=a.odt" matches and
        // "--templates" does not.
        if (strncmp(arg, name, n) == 0 && (arg[n] == 0 || arg[n] == '='))
            return true;
    }
    return false;
}

bool TemplateOptions::isRequested(const QStringList &args)
{
    for (const QString &arg : args) {
        // After "--" every argument is a file, as run treats it, so a name there does not count.
        if (arg == QLatin1String("--"))
            return false;
        if (isOption(arg.toLocal8Bit().constData()))
            return true;
    }
    return false;
}

const char *TemplateOptions::helpText()
{
    return "\nReports in your own layout (an OpenDocument text or a Word document with\n"
           "{{fields}}):\n"
           "  --template T.odt|T.docx --odt OUT.odt|--docx OUT.docx [--pdf-from-template OUT.pdf] FILE...\n"
           "                fill the template from FILEs, in their order, with the\n"
           "                set-ups kept for them, the settings' header, unit and\n"
           "                language; the output has the template's format. A\n"
           "                field the program does not know is named with the\n"
           "                list of known fields, and nothing is written (status\n"
           "                2). --pdf-from-template converts the result with\n"
           "                LibreOffice (soffice); without it the document is\n"
           "                still written and the PDF is reported missing (status\n"
           "                1). Prints the paths written; an existing file is\n"
           "                never replaced (OUT_1.odt, ...).\n"
           "  --export-report-setup FILE  write the team's report set-up (templates,\n"
           "                logo, header's title, company and inspector, severity\n"
           "                scheme, object-parameter defaults, units) as one file\n"
           "  --import-report-setup FILE  print what it changes, then make it this\n"
           "                user's set-up; a damaged or foreign file is refused\n"
           "                with the reason and changes nothing (status 1)\n";
}

int TemplateOptions::run(const QStringList &args)
{
    QString templatePath, odtOut, docxOut, pdfOut, exportPath, importPath;
    QStringList files;
    ReportLanguage language;
    bool optionsDone = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // A lone "-", anything not starting with '-', and everything after "--" are files.
        if (optionsDone || !arg.startsWith(QLatin1Char('-')) || arg.size() == 1) {
            files << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsDone = true;
            continue;
        }
        // --language has its own parser, which advances i past its value.
        if (ReportLanguage::isOption(arg)) {
            QString error;
            if (!language.parse(args, &i, &error))
                return fail(error, 2);
            continue;
        }
        QString name, value;
        const bool given = takeValue(args, &i, &name, &value);
        QString *target = name == QLatin1String("--template")            ? &templatePath
            : name == QLatin1String("--odt")                              ? &odtOut
            : name == QLatin1String("--docx")                             ? &docxOut
            : name == QLatin1String("--pdf-from-template")                ? &pdfOut
            : name == QLatin1String("--export-report-setup")              ? &exportPath
            : name == QLatin1String("--import-report-setup")              ? &importPath
                                                                          : nullptr;
        // The name is checked before its value, so an unknown option is reported as such even
        // without a value; a repeated option keeps the last value.
        if (!target)
            return fail(QStringLiteral("%1 does not go with --template or the report set-up (see --help)").arg(name), 2);
        if (!given)
            return fail(QStringLiteral("%1 needs a file name").arg(name), 2);
        *target = value;
    }

    // Set-up export or import never applies the language and refuses any other option, including
    // both together.
    if (!exportPath.isEmpty() || !importPath.isEmpty()) {
        if (!templatePath.isEmpty() || !files.isEmpty() || !odtOut.isEmpty() || !docxOut.isEmpty() || !pdfOut.isEmpty()
            || (!exportPath.isEmpty() && !importPath.isEmpty()))
            return fail(QStringLiteral("--export-report-setup and --import-report-setup go alone"), 2);
        return exportPath.isEmpty() ? importSetup(importPath) : exportSetup(exportPath);
    }

    if (files.isEmpty())
        return fail(QStringLiteral("no file given (see --help)"), 2);
    // The filled document speaks the settings' language, or --language's.
    language.apply();
    // Equal emptiness catches both given as well as neither.
    if (odtOut.isEmpty() == docxOut.isEmpty())
        return fail(QStringLiteral("--template needs one of --odt OUT.odt or --docx OUT.docx"), 2);
    TemplateReport report;
    QString error;
    // Before anything is written: unknown fields and broken sections.
    if (!report.loadChecked(templatePath, &error))
        return fail(error, 2);
    // The wanted format comes from the output option; a .docx template with --odt is refused,
    // naming the option that matches the template.
    const TemplateReport::Format wanted = odtOut.isEmpty() ? TemplateReport::Docx : TemplateReport::Odt;
    if (report.format() != wanted)
        return fail(QStringLiteral("the template is a .%1 document: write it with --%1")
                        .arg(TemplateReport::suffix(report.format())), 2);

    int status = 0;
    // Unreadable pictures are reported but kept in the list, so their sections still appear and
    // the status ends as 1.
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (!info.isFile() || !ThermalFrame::load(file).isValid()) {
            fail(QStringLiteral("%1: %2").arg(file, info.exists() ? QStringLiteral("not a readable camera picture (its section says so)")
                                                                 : QStringLiteral("no such file (its section says so)")),
                 1);
            status = 1;
        }
    }
    const ExportOptions settings = ExportOptions::fromSettings();
    // Items are loaded by index when fillTemplate asks, with the settings' unit and palette.
    const auto loadItem = [&](int index) { return ReportItem::load(files.at(index), settings.unit, settings.palette); };
    if (!ExportEngine::fillTemplate(&report, settings, files.size(), loadItem, &error))
        return fail(error, 2);

    const QFileInfo target(odtOut.isEmpty() ? docxOut : odtOut);
    // The folder is checked before anything is written there.
    const QString folderProblem = ExportEngine::folderProblem(target.absolutePath());
    if (!folderProblem.isEmpty())
        return fail(folderProblem, 1);
    // The suffix follows the template's format, not the given name: "OUT.txt" with --odt becomes
    // OUT.odt, or OUT_1.odt when that exists.
    const QString path = ExportEngine::freePath(target.absolutePath(), target.completeBaseName(),
                                                TemplateReport::suffix(report.format()));
    if (!report.write(path, &error))
        return fail(QStringLiteral("%1: %2").arg(path, error), 1);
    printPath(path);

    // The document is already written and printed, so a failed conversion returns 1 with it on
    // disk.
    if (!pdfOut.isEmpty()) {
        const QFileInfo pdf(pdfOut);
        const QString pdfPath = ExportEngine::freePath(pdf.absolutePath(), pdf.completeBaseName(), QStringLiteral("pdf"));
        if (!TemplateReport::convertToPdf(path, pdfPath, &error))
            return fail(error, 1);
        printPath(pdfPath);
    }
    // 1 when a picture was unreadable even though everything was written.
    return status;
}
