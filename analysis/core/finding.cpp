/*
 * Two findings are equal when their texts and flags match, and severity and load count only while
 * their flags are set.
 */
#include "finding.h"

bool Finding::operator==(const Finding &other) const
{
    return location == other.location && notes == other.notes && cause == other.cause
        && recommendation == other.recommendation && severityOverridden == other.severityOverridden
        && (!severityOverridden || severity == other.severity) && hasLoad == other.hasLoad
        && (!hasLoad || loadPercent == other.loadPercent);
}
