/*
 * Maps the personal part of the return between numbered fields and named values: name and contact
 * details, addresses, bank account and declaration. The tables at the end describe the loading
 * direction, while SavePersonalDetails writes a subset of the same values back to their fields.
 * The two directions share nothing but the field numbers, so a number changed in a table must be
 * changed in the save function too. Answers that no single field holds, such as the full title or
 * whether spouse details are given, are computed by the functions in between.
 */
#include "model/QarnDataPersonalDetails.h"

#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CodeLists.h"
#include "core/FieldStore.h"

// Turns the title stored in the field into an index and lets GetTitle fill in both forms. The
// short code is required by that call but dropped here.
QString GetFullTitle()
{
    QString fullTitle;
    QString code;
    GetTitle(GetTitleIndex(GetFieldStr(TitleField)), fullTitle, code);
    return fullTitle;
}

// Needs one of the two sex boxes, the family name, the birth date and a period. The period is
// either the full year field, or the part year field together with both dates: part year with a
// start but no end date gives false.
bool IsSpouseDetailsComplete()
{
    return (FieldChecked(SpouseIsMaleField) || FieldChecked(SpouseIsFemaleField)) && IsNotNULL(SpouseFamilyNameField) && IsNotNULL(SpouseDateOfBirthField) &&
           (IsNotNULL(SpouseFullYearField) || (IsNotNULL(SpousePartYearField) && IsNotNULL(SpouseFromField) && IsNotNULL(SpouseToField)));
}

// One complete group is enough. The spouse CRN counts alone, while dependent children count just
// together with the spouse's taxable income. The groups mirror different claims, so each asks for
// its own set of fields.
bool IsSpouseItemCompleted()
{
    // Read once because five of the groups need it; the dependant offset group and the CRN do
    // without.
    const bool income = IsNotNULL(SpouseTaxableIncomeField);
    return (IsNotNULL(DependantOffsetField) && IsNotNULL(SpouseSeparateNetIncomeField)) ||
           (IsNotNULL(SeniorsOffsetCodeField) && income && IsNotNULL(SpouseTrustIncomeField) && IsNotNULL(SpousePensionsField) && IsNotNULL(SpouseExemptPensionField)) ||
           ((IsNotNULL(MedicareFullExemptionDaysField) || IsNotNULL(116)) && income) || (IsNotNULL(M1DependentChildrenField) && income) ||
           (FieldChecked(119) && income && IsNotNULL(SpouseTrustIncomeField) && IsNotNULL(810) && IsNotNULL(SpouseFringeBenefitsField)) ||
           (IsNotNULL(SpouseSuperContributionsOffsetField) && income && IsNotNULL(SpouseFringeBenefitsField)) || IsNotNULL(SpouseCrnField);
}

// Writes straight into the fields and overwrites what they hold, including with empty text.
// Addresses and bank details aren't touched.
void SavePersonalDetails(const TQarnSection& details)
{
    // Handles both states, so an answer changed to false also removes an earlier tick.
    const auto box = [](int field, bool checked) {
        if (checked)
            SetFieldChecked(field);
        else
            SetFieldUnchecked(field);
    };
    // The pairs of number and name below must agree with PersonalDetailsValues; 576 with
    // FirstName, for example, is the same pair there.
    const auto text = [&details](
                          int field, const char* name) { SetFieldStr(field, details.StringValue(name).Value()); };
    box(4, details.BooleanValue("GenderMale").Value());
    text(6, "Title");
    text(7, "FamilyName");
    text(8, "GivenNames");
    box(10, details.BooleanValue("ChangedName").Value());
    text(576, "FirstName");
    text(577, "OtherGivenNames");
    text(981, "Suffix");
    // The field is written as text, so the date is converted first.
    SetFieldStr(DateOfBirthField, DateToStr(details.DateTimeValue("BirthDate").Value()));
    text(28, "AreaCode");
    text(29, "PhoneNumber");
    text(3000, "MobileNumber");
    text(2852, "EmailAddress");
}

namespace QarnDataPersonalDetailsUnit {

// The cast isn't checked: use it just for values declared as String, as TitleFull and FullName
// are.
TQarnStringField& Text(TQarnField& value)
{
    return static_cast<TQarnStringField&>(value);
}

void TitleFull(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    Text(value).SetValue(GetFullTitle());
}

void FullName(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    Text(value).SetValue(GetFieldStr(GivenAndOtherNamesField) + QLatin1Char(' ') + GetFieldStr(FamilyNameField));
}

// Serves both HasSpouseYes and HasSpouseNo. The name passed in tells the helper which of the two
// stands for a true answer. Both spouse tests must hold, so complete personal data without a
// completed claim group counts as no.
void HasSpouse(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    SetMinus1Answer(self, value, "HasSpouseYes", IsSpouseDetailsComplete() && IsSpouseItemCompleted());
}

// Some fields appear under several names: field 10 feeds both ChangedName and ChangedNameYes.
// SavePersonalDetails reads the Boolean forms GenderMale and ChangedName, so those rows must stay
// even if a printout uses just the others.
const TValueDesc PersonalDetailsValues[] = {
    vBoolean("GenderMale", 4),
    vCheckMinus1("GenderM", 4),
    vCheckMinus1("GenderF", 5),
    vString("Title", 6),
    vComputed(TValueKind::String, "TitleFull", TitleFull),
    vString("FamilyName", 7),
    vString("OtherGivenNames", 577),
    vString("GivenNames", 8),
    vString("Suffix", 981),
    vString("FirstName", 576),
    vCheckMinus1("ChangedNameYes", 10),
    vCheckMinus1("ChangedNameNo", 9),
    vBoolean("ChangedName", 10),
    vFixed("PreviousSurname", ""),
    vComputed(TValueKind::String, "FullName", FullName),
    vDate("BirthDate", 27),
    vString("AreaCode", 28),
    vString("PhoneNumber", 29),
    vString("MobileNumber", 3000),
    vString("EmailAddress", 2852),
    vBoolean("NeedToLodge", 30),
    vComputed(TValueKind::String, "HasSpouseYes", HasSpouse),
    vComputed(TValueKind::String, "HasSpouseNo", HasSpouse),
};
const TClassDesc PersonalDetails = {"TPersonalDetails", TShape::Section, PersonalDetailsValues,
    CountOf(PersonalDetailsValues), nullptr, {}, {StandardLoad}, nullptr};

const TValueDesc PostalAddressDetailsValues[] = {
    vString("Street1", 11),
    vString("Street2", 12),
    vString("Suburb", 13),
    vString("State", 14),
    vString("Postcode", 15),
    vString("Country", 16),
};
// Has no load function and isn't registered, because it is reached through the nested row of
// PostalAddress. Both address descriptions carry the class name TAddress and differ in their field
// numbers.
const TClassDesc PostalAddressDetails = {"TAddress", TShape::Section, PostalAddressDetailsValues,
    CountOf(PostalAddressDetailsValues), nullptr, {}, {}, nullptr};
const TValueDesc HomeAddressDetailsValues[] = {
    vString("Street1", 21),
    vString("Street2", 22),
    vString("Suburb", 23),
    vString("State", 24),
    vString("Postcode", 25),
    vString("Country", 26),
};
const TClassDesc HomeAddressDetails = {
    "TAddress", TShape::Section, HomeAddressDetailsValues, CountOf(HomeAddressDetailsValues), nullptr, {}, {}, nullptr};

// The nested row refers to the description object itself, so PostalAddressDetails has to be
// defined above this table.
const TValueDesc PostalAddressValues[] = {
    vBoolean("AddressChanged", 18),
    vCheckMinus1("AddressChangedYes", 18),
    vCheckMinus1("AddressChangedNo", 17),
    vNested("AddressDetails", PostalAddressDetails),
};
const TClassDesc PostalAddress = {"TPostalAddress", TShape::Section, PostalAddressValues, CountOf(PostalAddressValues),
    nullptr, {}, {StandardLoad}, nullptr};

// Yes and no are separate fields, 20 and 19; the Boolean form reads the yes field.
const TValueDesc HomeAddressValues[] = {
    vCheckMinus1("HomeDifferentToPostalYes", 20),
    vCheckMinus1("HomeDifferentToPostalNo", 19),
    vBoolean("HomeDifferentToPostal", 20),
    vNested("AddressDetails", HomeAddressDetails),
};
const TClassDesc HomeAddress = {"THomeAddress", TShape::Section, HomeAddressValues, CountOf(HomeAddressValues), nullptr,
    {}, {StandardLoad}, nullptr};

const TValueDesc EFTValues[] = {
    vCheckMinus1("UseEFTThisYearYes", 34),
    vCheckMinus1("UseEFTThisYearNo", 33),
    vString("BSBNumber", 35),
    vString("AccountNumber", 36),
    vString("AccountName", 37),
};
const TClassDesc EFT = {"TEFT", TShape::Section, EFTValues, CountOf(EFTValues), nullptr, {}, {StandardLoad}, nullptr};

const TValueDesc TaxpayerDeclarationValues[] = {
    vCheckMinus1("SupplementarySection", 133),
    vCheckMinus1("Attachments", 135),
    vCheckMinus1("BusinessProfessionalItems", 139),
    vString("LodgedOn", 1478),
    vString("LodgedAt", 1490),
    vDouble("ReferenceID", 1429, soMarkerAsZero),
};
const TClassDesc TaxpayerDeclaration = {"TTaxpayerDeclaration", TShape::Section, TaxpayerDeclarationValues,
    CountOf(TaxpayerDeclarationValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataPersonalDetailsUnit

// Just the five top-level sections are registered; the two nested address descriptions come along
// with their parents.
QARN_REGISTER_MODEL_CLASS(QarnDataPersonalDetailsUnit::PersonalDetails);
QARN_REGISTER_MODEL_CLASS(QarnDataPersonalDetailsUnit::PostalAddress);
QARN_REGISTER_MODEL_CLASS(QarnDataPersonalDetailsUnit::HomeAddress);
QARN_REGISTER_MODEL_CLASS(QarnDataPersonalDetailsUnit::EFT);
QARN_REGISTER_MODEL_CLASS(QarnDataPersonalDetailsUnit::TaxpayerDeclaration);
