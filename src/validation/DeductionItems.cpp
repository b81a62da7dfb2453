/*
 * Checks the deduction items in page order and adds an error line where a test fails. Items with
 * just an amount share one block of tests, and items with an action code share another that is
 * driven by a parameter struct. Two items also have grids, which are walked row by row with tests
 * on single cells and on how the cells of a row fit together. The loss test is shared by two
 * claims and runs separately on the page of each.
 */
#include "validation/DeductionItems.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "QarnFramework/Common/TFNValidation.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "validation/ErrorMessages.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/ZLTEdit.h"

namespace DeductionItemsUnit {

using namespace PassNotation;

// Help topic of the loss test.
constexpr int HelpV82 = 99008200;

// An amount with its action code (D1, D3, D4).
struct TCodedBlock {
    int Page;
    int Amount;
    int Code;
    const char* AmountLabel;
    const char* CodeLabel;
    const char* ActionCodeLabel;
    // One character per accepted code: "BOST" accepts B, O, S or T.
    const char* Allowed;
    // Goes with message 5135, the code outside Allowed.
    int Alt;
    // Which presence test comes first differs by item.
    bool EmptyCodeFirst;
    // For a code without a positive amount; NoCodeMessage is for a positive amount without a code.
    int NoAmountMessage;
    int NoAmountHelp;
    int NoCodeMessage;
    int NoCodeHelp;
};

void CodedBlock(const TCodedBlock& b)
{
    if (D(b.Amount))
        AddErrStr(5107, b.Page, HelpV7, 0, L(b.AmountLabel));
    // The code may be one character long.
    if (V7Fail(b.Code, 1))
        AddErrStr(5107, b.Page, HelpV7, 0, L(b.CodeLabel));
    if (InvalidText(GetFieldStr(b.Code)))
        AddErrStr(5109, b.Page, HelpV9, 0, L(b.CodeLabel));
    if (V23(b.Amount))
        AddErrStr(5122, b.Page, HelpV23, 0, L(b.AmountLabel));
    // Only the first character counts.
    if (!Trim(GetFieldStr(b.Code)).isEmpty() && !L(b.Allowed).contains(GetFieldChr(b.Code)))
        AddErrStr(5135, b.Page, HelpV35, b.Alt, L(b.ActionCodeLabel));
    // One condition needs the code filled and the other needs it empty, so a block reports at most
    // one of them. A zero or negative amount beside a code counts as no amount.
    const bool noAmount = Present(b.Code) && IsLessEqualZero(b.Amount);
    const bool noCode = Positive(b.Amount) && Empty(b.Code);
    if (b.EmptyCodeFirst && noCode)
        AddErrStr(b.NoCodeMessage, b.Page, b.NoCodeHelp);
    if (noAmount)
        AddErrStr(b.NoAmountMessage, b.Page, b.NoAmountHelp);
    if (!b.EmptyCodeFirst && noCode)
        AddErrStr(b.NoCodeMessage, b.Page, b.NoCodeHelp);
}

void PlainBlock(int page, int amount, const char* label)
{
    AmountTests(page, {{TAmountTest::D, amount, label}, {TAmountTest::V23, amount, label}});
}

// Personal contributions and gifts may not make or deepen a loss before the prior-year
// losses; the test runs once for each of the two, on its own page.
void LossBeforePriorYearLosses(int page, int claim)
{
    // Adding the prior-year losses in 208 and 209 back to field 96 gives the result before them.
    // With -5,000 in 96 and 3,000 in 208 it is -2,000, still a loss, so a claim is reported; with
    // 6,000 in 208 it is 1,000 and passes. The last condition keeps the message to the page whose
    // own claim is above zero.
    if (RawFieldAmount(96) + RawFieldAmount(208) + RawFieldAmount(209) < 0 && FieldAmountSum({90, 214}) > 0 && Z(claim) > 0)
        AddErrStr(5198, page, HelpV82);
}

void ForeignPension()
{
    constexpr int page = 4701;
    PlainBlock(page, 211, "D12 - amount");
    // The net pension must be positive and at least as large as the deductible amount: with 500
    // deductible, 400 net is reported and 500 passes.
    if (Positive(ForeignPensionDeductibleUppField) && (IsLessEqualZero(NetForeignPensionWithUppField) || V(NetForeignPensionWithUppField) < V(ForeignPensionDeductibleUppField)))
        AddErrStr(5319, page, 99018100);
}

void SuperContributionGrid(int page)
{
    using D12 = SuperContributionsGrid;
    constexpr int cells = D12::Cells;
    // The grid is one flat list of strings; GridRows and GridCell need the cell count to split it
    // into rows.
    const QStringList* list = GetFieldLst(D12::Field);
    for (int r = 0; r < GridRows(list, cells); ++r) {
        const QString fund = GridCell(list, cells, r, D12::FundName);
        const QString account = GridCell(list, cells, r, D12::AccountNo);
        const QString abn = GridCell(list, cells, r, D12::FundABN);
        const QString tfn = GridCell(list, cells, r, D12::FundTFN);
        const QString claimed = GridCell(list, cells, r, D12::DeductionClaimed);
        const QString fundLabel = QStringLiteral("D12 - Name of fund - ") + fund;
        const QString accountLabel = QStringLiteral("D12 - Account no. - ") + account;
        if (fund.size() > 76)
            AddErrStr(5107, page, HelpV7, 0, fundLabel);
        if (account.size() > 22)
            AddErrStr(5107, page, HelpV7, 0, accountLabel);
        if (claimed.size() > 8)
            AddErrStr(5107, page, HelpV7, 0, QStringLiteral("D12 - Amount claimed - ") + claimed);
        if (InvalidText(fund))
            AddErrStr(5109, page, HelpV9, 0, fundLabel);
        if (InvalidText(account))
            AddErrStr(5109, page, HelpV9, 0, accountLabel);
        if (!ValidABNNo(abn, false, true))
            AddErrStr(6037, page, 99120000, 0, QStringLiteral("D12 - Fund ABN - ") + abn);
        if (!ValidFileNo(tfn))
            AddErrStr(5119, page, 99002000, 0, QStringLiteral("D12 - Fund TFN - ") + tfn);
        if (V23Fail(claimed))
            AddErrStr(5122, page, HelpV23, 0,
                      QStringLiteral("D12 Grid Line = ") + QString::number(r + 1) + QStringLiteral(" [") + claimed
                          + QLatin1Char(']'));
        const bool fundNamed = !fund.isEmpty() || !account.isEmpty();
        const bool fundNumbered = !abn.isEmpty() || !tfn.isEmpty();
        // A claim needs something from both pairs: fund name or account number, and ABN or TFN. A
        // claim of 500 with a fund name and an account number but neither of the other two is
        // reported.
        if (CellNumber(claimed) > 0 && !(fundNamed && fundNumbered))
            AddErrStr(5247, page, 99011900);
    }
}

// The contributions of a taxpayer born by the last eligible date; the entered zero counts.
void EligibleAge(int page)
{
    // IsDate comes first because the default date 0 would pass as an early birth date and report a
    // taxpayer with none entered. A birth date on the cut-off day itself is included.
    if (IsDate(DateOfBirthField) && GetFieldDateDefault(DateOfBirthField, 0) <= D13Age71()
        && MoneyMath::Round(V(214) * 10000) > 0)
        AddErrStr(5290, page, 99015400);
}

void PersonalSuperContributions()
{
    constexpr int page = 4801;
    SuperContributionGrid(page);
    LossBeforePriorYearLosses(page, 214);
    EligibleAge(page);
}

// Shares its name with the global grid type and hides it inside this namespace, so the alias below
// needs the leading "::".
void OtherDeductionsGrid(int page)
{
    using D15 = ::OtherDeductionsGrid;
    constexpr int cells = D15::Cells;
    const QStringList* list = GetFieldLst(D15::Field);
    for (int r = 0; r < GridRows(list, cells); ++r) {
        const QString d = GridCell(list, cells, r, D15::Description);
        const QString a = GridCell(list, cells, r, D15::Amount);
        const QString nameLabel = QStringLiteral("D15 - Name - ") + d;
        const QString amountLabel = QStringLiteral("D15 - amount - ") + a;
        if (d.size() > 36)
            AddErrStr(5107, page, HelpV7, 0, nameLabel);
        if (a.size() > 8)
            AddErrStr(5107, page, HelpV7, 0, amountLabel);
        if (InvalidText(d))
            AddErrStr(5109, page, HelpV9, 0, nameLabel);
        if (V23Fail(a))
            AddErrStr(5122, page, HelpV23, 0, amountLabel);
        const QString rowLabel = QStringLiteral("Name  - ") + d + QStringLiteral(" Amount - ") + a;
        const double amount = CellNumber(a);
        // Description and amount must come together. Both comparisons with 0.001 are strict, so a
        // value equal to it triggers neither message.
        if (amount > 0.001 && d.isEmpty())
            AddErrStr(5250, page, 99012401, 0, rowLabel);
        if (!d.isEmpty() && amount < 0.001)
            AddErrStr(5251, page, 99012402, 0, rowLabel);
    }
}

void OtherDeductions()
{
    constexpr int page = 5001;
    OtherDeductionsGrid(page);
    PlainBlock(page, 216, "D15 - Election expense");
    Rule("V2743", page, 1584);
}

void PriorYearLosses()
{
    constexpr int page = 5101;
    // Listed by test and not by field: both losses go through the first test before either goes
    // through the second.
    AmountTests(page, {{TAmountTest::D, 208, "L1 - PP amount"},
                       {TAmountTest::D, 209, "L1 - NPP amount"},
                       {TAmountTest::V23, 208, "L1 - PP amount"},
                       {TAmountTest::V23, 209, "L1 - NPP amount"}});
    Rule("V1968A", page, 512);
    Rule("V1968B", page, 521);
}

} // namespace DeductionItemsUnit

void PassValidationDeductionItems()
{
    using namespace DeductionItemsUnit;
    // The values are matched to TCodedBlock by position, and many neighbours are plain integers. A
    // swapped pair would still compile and report the wrong message or page.
    CodedBlock({3601, 81, 82, "D1 - amount", "D1 - code", "D1 - Action Code", "BOST", 15300, false, 5282, 99014901,
                5283, 99014902});
    PlainBlock(3701, 83, "D2 - amount");
    CodedBlock({3801, 84, 85, "D3 - amount", "D3 - code", "D3 - Action Code", "CNPS", 15301, false, 5284, 99015001,
                5285, 99015002});
    // Here 5274 is the amount without a code and 5275 the code without an amount, the reverse of
    // the order in D1 and D3; the true flag puts the 5274 test first.
    CodedBlock({3901, 86, 87, "D4 - amount", "D4 - code", "D4 - Action Code", "IKO", 15302, true, 5275, 99014202,
                5274, 99014201});
    PlainBlock(4001, 88, "D5 - amount");
    PlainBlock(4101, 1334, "D6 - amount");
    Rule("V2732", 4101, 1573);
    PlainBlock(4201, 89, "D7 - amount");
    PlainBlock(4301, 90, "D9 - amount");
    // Claim 90 is tested here; claim 214 gets the same test later, from
    // PersonalSuperContributions.
    LossBeforePriorYearLosses(4301, 90);
    // The D8 block carries the D9 label.
    PlainBlock(4401, 92, "D9 - amount");
    PlainBlock(4501, 93, "D10 - amount");
    ForeignPension();
    PersonalSuperContributions();
    PlainBlock(4901, 1304, "D13 - amount");
    OtherDeductions();
    PriorYearLosses();
}
