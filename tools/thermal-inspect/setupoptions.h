#ifndef SETUPOPTIONS_H
#define SETUPOPTIONS_H

#include "measurement.h"
#include "objectparameters.h"
#include "setupapplier.h"

#include <QList>
#include <QString>
#include <QStringList>

class JsonLineWriter;

// The set-up options: --save-setup (with --measure), --setup,
// --apply-setup SOURCE [--parts ...] and --undo-apply. They work on the
// set-ups the analysis page keeps, through the same code as the page.
class SetupOptions
{
public:
    static const char *helpText();
    static bool isOption(const QString &arg);
    // Takes args[*i] and its value; false with *error naming the option.
    bool parseOption(const QStringList &args, int *i, QString *error);

    bool saveRequested() const { return save; }
    // --setup, --apply-setup or --undo-apply, which go with no other option.
    bool isRequested() const { return show || apply || undo; }
    bool partsGiven() const { return partsOption; }

    // After --measure printed file's line: its items, numbered as the page
    // numbers them, and parameters become its set-up's measurements and
    // object parameters. False after a message.
    static bool saveSetup(const QString &file, const QList<Measurement> &measurements,
                          const ObjectParameters &parameters);
    // --setup, --apply-setup or --undo-apply on files; the exit status.
    int run(const QStringList &files, JsonLineWriter &out) const;

private:
    int showSetups(const QStringList &files, JsonLineWriter &out) const;
    int applySetup(const QStringList &files, JsonLineWriter &out) const;
    int undoApply(const QStringList &files, JsonLineWriter &out) const;

    bool save = false;
    bool show = false;
    bool apply = false;
    bool undo = false;
    bool partsOption = false;
    QString source;
    QList<SetupApplier::Part> parts = SetupApplier::allParts();
};

#endif // SETUPOPTIONS_H
