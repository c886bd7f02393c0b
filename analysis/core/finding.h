#ifndef FINDING_H
#define FINDING_H

#include "imageanalysisk52_global.h"
#include "severityscheme.h"

#include <QString>

// What the inspector concludes about one picture, as typed on the page and
// printed on its report page. The severity is the worst class of the
// picture's differences unless the inspector sets one.
class IMAGEANALYSISK52_EXPORT Finding
{
public:
    QString location;       // location or component
    QString notes;
    QString cause;          // probable cause
    QString recommendation;
    bool severityOverridden = false;
    SeverityScheme::Class severity = SeverityScheme::None;
    bool hasLoad = false;
    double loadPercent = 0; // load at the time of the measurement

    bool isEmpty() const
    {
        return location.isEmpty() && notes.isEmpty() && cause.isEmpty() && recommendation.isEmpty()
            && !severityOverridden && !hasLoad;
    }
    SeverityScheme::Class severityFor(SeverityScheme::Class worstDifference) const
    {
        return severityOverridden ? severity : worstDifference;
    }

    bool operator==(const Finding &other) const;
    bool operator!=(const Finding &other) const { return !(*this == other); }
};

#endif // FINDING_H
