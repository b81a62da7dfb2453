/*
 * Fills the global field store with ready-made returns and runs the item passes over them.
 * CleanReturn and BuildFilledReturn both begin with CleanCoverPage, which starts the store afresh,
 * so AddRentalProperties has to come after them. RunItemPasses reads whatever the store then holds
 * and leaves its findings in the global error list.
 */
#include "FilledReturn.h"

#include "ErrorLines.h"

#include "core/ErrorList.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "validation/CoverItems.h"
#include "validation/DeductionItems.h"
#include "validation/IncomeItems.h"
#include "validation/OffsetItems.h"
#include "validation/OtherItems.h"

void CleanCoverPage()
{
    // Freeing and initialising first keeps entries of an earlier return from leaking into this
    // one.
    FreeFields(true);
    InitFields();
    SetFieldStr(1, QStringLiteral("123456782"));
    SetFieldChecked(2);
    SetFieldChecked(4);
    SetFieldStr(6, QStringLiteral("MR"));
    SetFieldStr(7, QStringLiteral("SMITH"));
    SetFieldStr(576, QStringLiteral("JOHN"));
    SetFieldStr(11, QStringLiteral("1 MAIN ST"));
    SetFieldStr(13, QStringLiteral("SYDNEY"));
    SetFieldStr(14, QStringLiteral("NSW"));
    SetFieldStr(15, QStringLiteral("2000"));
    SetFieldStr(21, QStringLiteral("5 HIGH ST"));
    SetFieldStr(23, QStringLiteral("MELBOURNE"));
    SetFieldStr(24, QStringLiteral("VIC"));
    SetFieldStr(25, QStringLiteral("3000"));
    SetFieldStr(27, QStringLiteral("01/01/1970"));
}

void CleanReturn()
{
    CleanCoverPage();
    // The tiny amount marks a zero that was typed, which the passes tell apart from a field left
    // empty: an empty taxable income (96) is reported, an entered zero is not.
    for (int field : {96, 112, 126, 2680, 2681, 2682, 2685})
        SetFieldVal(field, 0.0011);
    SetFieldChecked(119);
    SetFieldVal(117, 365);
}

void BuildFilledReturn()
{
    CleanCoverPage();
    // Income: a salary, interest and dividends.
    SetFieldStr(39, QStringLiteral("CLERK"));
    SetFieldStr(38, QStringLiteral("999999"));
    // Cell 2 is the gross of 60000 and cell 6 the tax withheld, which agrees with the 15000 in 41
    // and 72.
    SetList(Y1Grid::Field, {"53004085616", "", "60000", "", "", "", "15000", "", "", "", "", "", "", ""});
    SetFieldVal(41, 15000);
    SetFieldVal(72, 15000);
    SetFieldVal(73, 1000);
    SetList(842, {"Bank", "1000"});
    SetFieldVal(76, 1000);
    SetFieldVal(77, 428.57);
    // Salary 60000, interest 1000 and dividends 1000 make 62000; less 4900 that gives the 57100 in
    // field 96.
    SetFieldVal(2389, 62000);
    SetFieldVal(2390, 4900);
    SetFieldVal(96, 57100);
    // Deductions: car and clothing with their codes, gifts, a super fund and union fees.
    SetFieldVal(81, 1200);
    SetFieldStr(82, QStringLiteral("S"));
    SetFieldVal(84, 300);
    SetFieldStr(85, QStringLiteral("c"));
    SetFieldVal(90, 100);
    SetFieldVal(214, 2000);
    SetList(574, {"", "Super Fund", "1234", "", "123456782", "", "2000"});
    SetList(462, {"Union fees", "", "150", "", "", "", "Tools", "", "0", "", "", ""});
    // Offsets: spouse contributions and private health insurance.
    SetFieldVal(218, 3000);
    SetFieldVal(219, 500);
    SetFieldVal(112, 540);
    SetFieldChecked(120);
    SetList(973, {"HCF", "123456", "x", "y", "30", "A"});
    // Other items: Medicare, the spouse all year and the income tests.
    SetFieldVal(117, 365);
    SetFieldChecked(266);
    SetFieldStr(265, QStringLiteral("01/01/1972"));
    SetFieldVal(270, 40000);
    for (int f : {126, 2680, 2681, 2682, 2685})
        SetFieldVal(f, EnteredZero);
    SetFieldVal(226, 0.3);
}

void AddRentalProperties(int count)
{
    constexpr int rentalKind = 4;
    // Numbers start at 1 and also go into title and amounts, so no two properties are alike. A
    // count of 0 adds nothing.
    for (int number = 1; number <= count; ++number) {
        CreateWorksheet(rentalKind, number);
        SetFieldStr(WorksheetTitleField, QStringLiteral("%1 Long Street").arg(number));
        SetFieldStr(712, QStringLiteral("Perth"));
        SetFieldStr(713, QStringLiteral("WA"));
        SetFieldStr(714, QStringLiteral("6000"));
        SetFieldStr(715, QStringLiteral("01/07/2010"));
        SetFieldVal(716, 52);
        SetFieldVal(717, 18000 + number);
        SetFieldVal(718, 300);
        SetFieldVal(742, 50);
        // The net amount must agree with its parts: property 1 has 18001 less 300 and 50, which is
        // 17651.
        SetFieldVal(740, 17650 + number);
        // The fields set above belong to the worksheet opened by CreateWorksheet, so it is closed
        // before the next number is opened.
        FreeWorksheet(rentalKind, number);
    }
}

void RunItemPasses()
{
    // The passes append to the list, so lines of an earlier run would otherwise be counted again
    // and use up its cap.
    ClearErrorList();
    PassValidationCoverItems();
    PassValidationIncomeItems();
    PassValidationDeductionItems();
    PassValidationRebateItems();
    PassValidationOtherItems();
}
