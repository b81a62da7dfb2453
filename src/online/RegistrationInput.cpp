#include "online/RegistrationInput.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/TaxpayerPredicates.h"

TRegistrationInput CreateRegistrationInput()
{
    TRegistrationInput input;
    input.TFN = GetTFN();
    input.Title = GetFieldStr(TitleField);
    input.DOB = GetFieldAll(DateOfBirthField);
    input.AddressLine1 = GetFieldStr(11);
    input.AddressLine2 = GetFieldStr(12);
    input.Suburb = GetFieldStr(13);
    input.Country = GetFieldStr(PostalCountryField);
    const bool overseas = !input.Country.isEmpty();
    input.PostCode = GetFieldStr(15);
    if (input.PostCode.isEmpty() && overseas)
        input.PostCode = QStringLiteral("9999");
    input.State = GetFieldStr(14);
    if (input.State.isEmpty() && overseas)
        input.State = QStringLiteral("VIC");
    input.Email = GetFieldStr(EmailField);
    input.IsFirstTimeLodger = FirstTimeLodgerFlag;
    input.ContactCode = GetFieldStr(DaytimePhoneAreaCodeField);
    input.ContactPhone = GetFieldStr(DaytimePhoneNumberField);
    input.Mobile = GetFieldAll(MobilePhoneField);
    input.FamilyName = GetFieldStr(FamilyNameField);
    input.GivenName = GetFieldStr(GivenNameField);
    input.OtherName = GetFieldStr(OtherGivenNamesField);
    return input;
}
