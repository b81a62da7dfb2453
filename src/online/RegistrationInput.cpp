#include "online/RegistrationInput.h"

#include "core/FieldStore.h"
#include "core/TaxpayerPredicates.h"

TRegistrationInput CreateRegistrationInput()
{
    TRegistrationInput input;
    input.TFN = GetTFN();
    input.Title = GetFieldStr(6);
    input.DOB = GetFieldAll(27);
    input.AddressLine1 = GetFieldStr(11);
    input.AddressLine2 = GetFieldStr(12);
    input.Suburb = GetFieldStr(13);
    input.Country = GetFieldStr(16);
    const bool overseas = !input.Country.isEmpty();
    input.PostCode = GetFieldStr(15);
    if (input.PostCode.isEmpty() && overseas)
        input.PostCode = QStringLiteral("9999");
    input.State = GetFieldStr(14);
    if (input.State.isEmpty() && overseas)
        input.State = QStringLiteral("VIC");
    input.Email = GetFieldStr(1489);
    input.IsFirstTimeLodger = FirstTimeLodgerFlag;
    input.ContactCode = GetFieldStr(28);
    input.ContactPhone = GetFieldStr(29);
    input.Mobile = GetFieldAll(3000);
    input.FamilyName = GetFieldStr(7);
    input.GivenName = GetFieldStr(576);
    input.OtherName = GetFieldStr(577);
    return input;
}
