/*
 * Keeps one source for all callers, created on the first call.
 */
#include "screens/common/SuperCoSummarySource.h"

TSuperCoSummarySource& SuperCoSummarySource()
{
    static TSuperCoSummarySource source;
    return source;
}
