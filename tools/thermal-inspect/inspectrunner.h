#ifndef INSPECTRUNNER_H
#define INSPECTRUNNER_H

#include "jsonlinewriter.h"

struct InspectOptions;

// Runs what a read command line asks for and gives the exit status: 0
// done, 1 a file could not be read or written (the others still are), 2 a
// usage error only the files reveal.
class InspectRunner
{
public:
    explicit InspectRunner(JsonLineWriter &out) : out(out) {}

    int run(InspectOptions &options);

private:
    // Points are pixels of each picture: every picture must give a usable
    // calibration before anything is printed. 0, or 2 after a message.
    int checkCalibrations(const InspectOptions &options) const;
    // --report, --odt and --xlsx: the archive page's export engine, one
    // output at a time.
    int writeReports(const InspectOptions &options) const;

    JsonLineWriter &out;
};

#endif // INSPECTRUNNER_H
