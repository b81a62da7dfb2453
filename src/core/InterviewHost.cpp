/*
 * Holds the run's single set of slots, built on first call.
 */
#include "core/InterviewHost.h"

TInterviewHostHooks& InterviewHost()
{
    static TInterviewHostHooks hooks;
    return hooks;
}
