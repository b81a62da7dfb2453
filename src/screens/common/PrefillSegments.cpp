#include "screens/common/PrefillSegments.h"

TPrefillSegments& PrefillSegments()
{
    static TPrefillSegments segments;
    return segments;
}
