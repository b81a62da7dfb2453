/*
 * Checks the personal services income answers, the main business details and the business address,
 * and records an error where a rule is broken. PassValidationBusinessDetails runs these three
 * groups in turn, and PassValidationBusiness runs it ahead of the income and loss groups. Nothing
 * is returned: results go out through AddErrStr and the format checks, and no group stops at a
 * failure, so one run can report several errors. The groups share the field store, and the address
 * group also writes to it.
 */
#include "core/FieldCatalogue.h"
#include "validation/BusinessItems.h"

#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "QarnFramework/Common/RunTime.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/ZLTEdit.h"

namespace BusinessDetailsUnit {

using PassNotation::Empty;
using PassNotation::L;
using PassNotation::Present;
using T = TFormatCheck;

constexpr int StsPage = 219;
constexpr int PsiPage = 1601;
constexpr int Page = 1701;

// Passed as a function to FormatCheckFields, which is given only field numbers. A number without a
// case yields a null QString, so a field added to one of the check lists needs a case here too.
// The other label functions work the same way.
QString StsLabel(int field)
{
    switch (field) {
    case 1080: return L("S1 - Are you eligible to enter the STS?");
    case 1082: return L("S1 - Are you electing to enter the STS?");
    case 1440: return L("S1 - Are you continuing in the STS?");
    case 1443: return L("S1 - Eligible but choosing to leave?");
    case 1446: return L("S1 - No longer eligible?");
    }
    return QString();
}

QString PsiLabel(int field)
{
    switch (field) {
    case 131: return L("Item P1 - PSI - voluntaary agreement");
    case 157: return L("Item P1 - PSI - ABN not quoted");
    case 261: return L("Item P1 - PSI - labour hire");
    case 264: return L("Item P1 - PSI - other");
    case 284: return L("Item P1 - PSI - associate deductions");
    case 372: return L("Item P1 - PSI - other deductions");
    }
    return QString();
}

QString AddressLabel(int field)
{
    switch (field) {
    case 1495: return L("Item P6 - Business address line 1");
    case 1496: return L("Item P6 - Business address line 2");
    case 1497: return L("Item P6 - Business address suburb");
    case 1498: return L("Item P6 - Business address state");
    case 1499: return L("Item P6 - Business address postcode");
    case 1500: return L("Item P6 - Business address country");
    }
    return QString();
}

// Asks whether anything was entered, not what it adds up to: entries of 500 and -500 still count
// as income. The eleven fields are the ones BusinessIncome() sums as income, so the two lists must
// change together.
bool AnyBusinessIncome()
{
    return AnyFieldIsNotNull({285, 286, 2039, 288, 289, 593, 594, 291, 293, 296, 297});
}

bool AnyChecked(std::initializer_list<int> boxes)
{
    for (int box : boxes) {
        if (FieldChecked(box))
            return true;
    }
    return false;
}

void PersonalServicesIncome()
{
    FormatCheckFields(StsPage, T::V7Length, {1080, 1082, 1440, 1443, 1446}, &StsLabel, 1);
    FormatCheckFields(StsPage, T::V9Text, {1080, 1082}, &StsLabel);
    FormatCheckFields(StsPage, T::V35Code, {1080, 1082, 1440, 1443, 1446}, &StsLabel, 0, "Y");

    FormatCheckFields(PsiPage, T::V7Amount, {131, 157, 261, 264, 284, 372}, &PsiLabel);
    FormatCheckFields(PsiPage, T::V23Amount, {131, 157, 261, 264, 284, 372}, &PsiLabel);
    // Box 176 keeps this rule and the next apart. With 2020 and 1336 ticked, 6149 needs both 177
    // and 176 clear, while 6150 needs 176 ticked with neither 1337 nor 1338 to follow it up.
    if (FieldChecked(2020) && FieldChecked(1336) && !FieldChecked(177) && !FieldChecked(176))
        AddErrStr(6149, PsiPage, HelpContextOfMessage(6149));
    if (FieldChecked(2020) && FieldChecked(1336) && FieldChecked(176) && !FieldChecked(1337) && !FieldChecked(1338))
        AddErrStr(6150, PsiPage, HelpContextOfMessage(6150));
    // This rule needs an amount above zero, whereas the 6339 rule below is met by an entry in one
    // of the same six fields, whatever its sign.
    if (AnyChecked({1335, 177, 826, 827, 828}) && PassNotation::AnyPositive({131, 157, 261, 264, 284, 372}))
        AddErrStr(6338, PsiPage, HelpContextOfMessage(6338));
    if (FieldChecked(1338) && AnyChecked({826, 827, 828}) && AnyFieldIsNotNull({131, 157, 261, 264, 284, 372}))
        AddErrStr(6339, PsiPage, HelpContextOfMessage(6339));
    // Only the four income fields and the foreign resident withholding field can satisfy this
    // rule. The deduction fields 284 and 372 are left out, so a return holding nothing but
    // deductions still gets 6340.
    if (FieldChecked(1337) && !AnyChecked({826, 827, 828}) && AllFieldsNull({131, 157, 261, 264}) &&
        Empty(NppForeignResidentWithholdingField))
        AddErrStr(6340, PsiPage, HelpContextOfMessage(6340));
}

void MainBusiness()
{
    const QString industry = L("Item P2 - Industry code");
    const QString activities = L("Item P3 - No. of business activities");
    const QString status = L("Item P4 - Status of buisness");
    const QString name = L("Item P5 - Business name");
    const QString abn = L("Item P5 - Business ABN");
    FormatChecks(Page, {{T::V7Length, 984, industry, 5},
                        {T::V9Text, 274, L("Item P2 - Description of main business")},
                        {T::V44Integer, 984, industry}});
    if (Present(984) && !TCustomZLTEdit::IsFieldValidAnzsicCode(984))
        AddErrStr(5224, Page, 38, 0, industry);
    PassNotation::Rule("V104A", Page, 370);
    PassNotation::Rule("V104B", Page, 371);
    if (Present(984) && Empty(BusinessActivityCountField))
        AddErrStr(6306, Page, 354);
    const int64_t count = MoneyMath::Round(GetFieldVal(BusinessActivityCountField));
    if (count > 99)
        AddErrStr(5107, Page, HelpContextOfMessage(5107), 0, activities);
    // A count of 100 gets both 5107 and 5135, a count of 0 only 5135. Present keeps an empty field
    // out of the range test, as its absence is dealt with by 6306 and 5227.
    if (Present(BusinessActivityCountField) && (count < 1 || count > 99))
        AddErrStr(5135, Page, HelpContextOfMessage(5135), 15417, activities);
    FormatCheck(Page, {T::V44Integer, 381, activities});
    if (AnyBusinessIncome() && Empty(BusinessActivityCountField))
        AddErrStr(5227, Page, HelpContextOfMessage(5227));
    FormatCheck(Page, {T::V7Length, 393, L("Item P4 - Status of business"), 1});
    // The value is rounded before the test, so 1.2 is taken as 1 and passes here; the V44Integer
    // check below looks at the field itself.
    const int64_t state = MoneyMath::Round(GetFieldVal(393));
    if (Present(393) && state != 1 && state != 2)
        AddErrStr(5135, Page, HelpContextOfMessage(5135), 15121, status);
    FormatChecks(Page, {{T::V44Integer, 393, status},
                        {T::V7Length, 278, name, 38},
                        {T::V7LengthNoBlanks, 382, abn, 11},
                        {T::V42NameText, 278, name},
                        {T::V44Integer, 382, abn}});
    // This rule and the next mirror each other but are not symmetrical. Income calls for both a
    // name and a first address line, while either one of them alone calls for income. A name with
    // income but no address gives 5233; a name without income gives 5234.
    if (AnyBusinessIncome() && (Empty(BusinessNameField) || Empty(BusinessAddressLine1Field)))
        AddErrStr(5233, Page, HelpContextOfMessage(5233));
    if ((Present(BusinessNameField) || Present(BusinessAddressLine1Field)) && !AnyBusinessIncome())
        AddErrStr(5234, Page, HelpContextOfMessage(5234));
    FormatCheck(Page, {T::V139SpaceHyphenSpace, 278, name});
}

// The address checks read a copy of the business address in the scratch address fields.
void BusinessAddress()
{
    // All six scratch fields are emptied first so that nothing from an earlier address can reach
    // the checks below.
    for (int f = 1495; f <= 1500; ++f)
        ClearField(f);
    for (int i = 0; i < 5; ++i)
        SetFieldStr(1495 + i, GetFieldAll(BusinessAddressLine1Field + i));
    SetFieldStr(1500, QString());

    FormatChecks(Page, {{T::V7Length, 1495, AddressLabel(1495), 38},
                        {T::V7Length, 1496, AddressLabel(1496), 38},
                        {T::V7Length, 1497, AddressLabel(1497), 27},
                        {T::V7Length, 1498, AddressLabel(1498), 3},
                        {T::V7Length, 1499, AddressLabel(1499), 4},
                        {T::V7Length, 1500, AddressLabel(1500), 20}});
    // V35State, V35Postcode and the three Check functions further down return true when the value
    // fails, so a true result leads to an error.
    if (Present(1498) && V35State(1498))
        AddErrStr(5135, Page, HelpContextOfMessage(5135), 15247, L("Item P6 - Business Address State"));
    const QString postcode = L("Item P6 - Business Address Postcode");
    if (Present(1499) && V35Postcode(1499))
        AddErrStr(5135, Page, HelpContextOfMessage(5135), 15248, postcode);
    FormatCheck(Page, {T::V44Integer, 1499, postcode});
    // The postcode, 1499, is missing from this list because it is checked as a whole number just
    // above.
    FormatCheckFields(Page, T::V71AddressText, {1495, 1496, 1497, 1498, 1500}, &AddressLabel);
    const QString address = L("Item P6 - Business address");
    if (CheckNumeric(1500, 1497))
        AddErrStr(5347, Page, HelpContextOfMessage(5347), 0, address);
    if (CheckState(1500, 1497))
        AddErrStr(5348, Page, HelpContextOfMessage(5348), 0, address);
    if (CheckAddressDetails(1495, 1497, 1498, 1499))
        AddErrStr(5356, Page, HelpContextOfMessage(5356), 0, address);
}

} // namespace BusinessDetailsUnit

void PassValidationBusinessDetails()
{
    BusinessDetailsUnit::PersonalServicesIncome();
    BusinessDetailsUnit::MainBusiness();
    BusinessDetailsUnit::BusinessAddress();
}

// The order follows the numbering of the items: P1 to P6, then P8, then P9 to P18. Each part runs
// whatever the one before it found.
void PassValidationBusiness()
{
    PassValidationBusinessDetails();
    PassValidationBusinessIncome();
    PassValidationBusinessLosses();
}
