#ifndef TEMPLATEOPTIONS_H
#define TEMPLATEOPTIONS_H

#include <QStringList>

// --template with --odt/--docx and --pdf-from-template: a report in the
// customer's own layout; --export-report-setup and --import-report-setup:
// the team's report set-up, for an administrator to roll out.
class TemplateOptions
{
public:
    // Whether arg starts one of these (they then take the whole command line).
    static bool isOption(const char *arg);
    static bool isRequested(const QStringList &args);
    static const char *helpText();
    // Exit status: 0 done, 1 a file could not be read or written, 2 a
    // usage error or a template that cannot be filled.
    static int run(const QStringList &args);
};

#endif // TEMPLATEOPTIONS_H
