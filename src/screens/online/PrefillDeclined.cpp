#include "screens/online/PrefillDeclined.h"

#include "core/XMLInterfaceToFieldsArray.h"

int PrefillDeclinedPage()
{
    if (PrefillDataExists(pdkInformationOnly))
        return 360;
    if (CheckRolloverPTRKAnswered())
        return 350;
    return 11;
}
