// Page 7809: the solely earned income of the co-contribution item. The user enters the
// income from employment or business; the income that is not from employment or
// business is what the return shows less the joint income groups' share and the
// entered amount, computed as each box is left.
#include "screens/deductions/SuperCoWorksheetPage.h"

#include "Morvik/TaxEdit.h"
#include "core/CommonUtils.h"
#include "core/FieldStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_10Unit {

using T = TSuperCoContributionsCalc;
using S = TSolelyEarnedIncome_Calc;

constexpr int ShownField = 2830;

// The two numbers are the employment and the not-employment fields. A 0 in the first place means
// the row has no employment box, as for trusts, rent and bonuses; Entry(row, 0) is then null and
// must be tested before use.
const TSuperCoRow Rows[] = {
    {"Gross interest", &T::AAA, "Interest", 2776, 2783},
    {"Dividends", &T::BBB, "Dividends", 2777, 2784},
    {"Distributions from trusts", &T::CCC, "Trusts", 0, 2785},
    {"Farm management repayments", &T::ACA, "FarmManagement", 2778, 2786},
    {"Foreign entities", &T::DDD, "ForeignEntities", 2779, 2787},
    {"Foreign source income", &T::EEE, "ForeignSource", 2780, 2788},
    {"Gross rent", &T::FFF, "Rent", 0, 2790},
    {"Bonuses from life insurance companies and friendly societies", &T::GGG, "Bonuses", 0, 2791},
    {"Forestry managed investment scheme income", &T::HHH, "Forestry", 2781, 2792},
    {"Other income", &T::JJJ, "OtherIncome", 2782, 2793},
};
// Each row's solely earned amount, as the calculation gives it.
double S::* const Solely[] = {&S::SEI_Interest,     &S::SEI_Dividends,           &S::SEI_DistTrusts,
                              &S::SEI_NetFarmMgmtWithdrawals, &S::SEI_ForeignEntitiesIncome,
                              &S::SEI_ForeignSourceIncome,    &S::SEI_GrossRent,
                              &S::SEI_BonusesFromLIC,         &S::SEI_ForestryMngInvIncome,
                              &S::SEI_OtherIncome};
// Positions in Rows counted from 0, which also index Solely. Rows and Solely must keep the same
// order, or one row's computed amount lands in another's box.
constexpr int TrustsRow = 2;
constexpr int ForeignSourceRow = 5;
constexpr int RentRow = 6;
constexpr int BonusesRow = 7;

// Lists every amount used in Rows and, at the end, ABA, which has no row in the table.
const TSuperCoWorksheetPage::TAmount Seen[] = {&T::AAA, &T::BBB, &T::CCC, &T::ACA, &T::DDD, &T::EEE,
                                               &T::FFF, &T::GGG, &T::HHH, &T::JJJ, &T::ABA};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the part of each income amount that you earned alone from employment or business. The part "
             "that is not from employment or business is worked out for you."},
};

} // namespace QnSuperCoContribution_10Unit

// ChildFormShow loads the return amounts, sets the box states and fills the computed column.
// Leaving an employment box writes the form to the tax fields and recomputes that row, so the
// calculation works from stored fields and not from the boxes. CheckValid tests the whole table
// again before a forward move.
class TQSuperCoContribution_10 : public TSuperCoWorksheetPage {
public:
    explicit TQSuperCoContribution_10(QWidget* owner) : TSuperCoWorksheetPage(owner)
    {
        using namespace QnSuperCoContribution_10Unit;
        BuildForm(Controls);
        BuildTable(Rows,
                   {QStringLiteral("Amount shown on your tax return"),
                    QStringLiteral("Solely earned income from employment or business"),
                    QStringLiteral("Solely earned income that is not from employment or business")},
                   "edEmployment", "edNotEmployment");
        AddJointWorksheetsButton(GetSCCSEIMustEnterIncomeAmountMsg());
        for (TTaxEdit* box : Table().Entries()) {
            const int row = Table().RowOf(box);
            // In a row without an employment box Entry(row, 0) is null, so the comparison is false
            // and its box is treated as the not-employment one.
            const bool employment = box == Table().Entry(row, 0);
            box->OnExit = [this, box, row, employment](QObject*) { EntryExit(box, row, employment); };
        }
    }

    // Set when the page is created, whether or not anything is entered on it.
    void ChildFormCreate(QObject*) { SetFieldChecked(QnSuperCoContribution_10Unit::ShownField); }

    void ChildFormShow(QObject*)
    {
        using namespace QnSuperCoContribution_10Unit;
        // Must come first: the box states and the tests for a zero return amount below depend on
        // these figures.
        const TSuperCoContributionsCalc& fresh = LoadReturnAmounts(Seen);
        ShowJointWorksheetsButton();
        Table().ApplyReturnStates(true);
        const S solely;
        // Trusts has no employment box, so Calculate passes over it and it is filled here. The
        // loop below does the same for rent and bonuses.
        if (fresh.CCC != 0)
            Table().Entry(TrustsRow, 1)->SetNumValue(solely.SEI_DistTrusts);
        // A row the return does not show stays empty.
        for (int row : {RentRow, BonusesRow})
            if (Table().Amount(fresh, row) != 0)
                Table().Entry(row, 1)->SetNumValue(solely.*Solely[row]);
        // Makes the computed column read-only after ApplyReturnStates has run, so that this
        // setting stands. Foreign source income is left out because the user types it in both
        // columns.
        for (int row = 0; row < Table().Count(); ++row)
            if (row != ForeignSourceRow)
                TSuperCoAmountTable::SetWritable(Table().Entry(row, 1), false);
        Calculate(solely);
    }

    void UserYesNo(QObject*)
    {
        BindLeaveCheck();
        SetTarget(NextScreen);
    }

    // Tests in order for blanks, for single amounts above the return and for the computed column,
    // stopping at the first failure so that the user gets one message at a time.
    void CheckValid(QObject*, TCloseAction&) override
    {
        using namespace QnSuperCoContribution_10Unit;
        if (!LeavingForward())
            return;
        if (TTaxEdit* blank = FirstBlank(Table().Entries())) {
            Refuse(GetSCCSEIMustEnterIncomeAmountMsg(), blank);
            return;
        }
        // RefuseWhenAbove gives false once it has refused a box. Disabled boxes are not tested,
        // since the user could not correct them.
        for (TTaxEdit* box : Table().Entries())
            if (box->isEnabled()
                && !RefuseWhenAbove(box, Table().Amount(Fresh(), Table().RowOf(box)), GetSCCAmountExceedMsg()))
                return;
        if (!CheckComputedColumn(TrustsRow))
            return;
        SetYesNoHandler(&TQSuperCoContribution_10::UserYesNo);
    }

private:
    // Each row with an employment box: its not-employment amount while the employment
    // box holds one, else nothing. Foreign source income is the user's in both columns:
    // what was typed there stays.
    void Calculate(const TSolelyEarnedIncome_Calc& solely)
    {
        using namespace QnSuperCoContribution_10Unit;
        // Trusts, rent and bonuses drop out here because they have no employment box;
        // ChildFormShow has already filled them.
        for (int row = 0; row < Table().Count(); ++row) {
            TTaxEdit* employment = Table().Entry(row, 0);
            if (!employment || row == ForeignSourceRow)
                continue;
            TTaxEdit* computed = Table().Entry(row, 1);
            // Blank and zero differ: an empty employment box empties the computed one, while an
            // entered 0 counts as an answer and gives an amount.
            if (TSuperCoAmountTable::Blank(employment))
                computed->clear();
            else
                computed->SetNumValue(solely.*Solely[row]);
        }
    }

    // Both columns are held to the return amount, but leaving an employment box is what triggers a
    // recalculation, and that needs a host.
    void EntryExit(TTaxEdit* box, int row, bool employment)
    {
        using namespace QnSuperCoContribution_10Unit;
        HoldWhenAbove(box, Table().Amount(Fresh(), row));
        if (!employment || !Host())
            return;
        // The typed amount must reach the tax fields before the calculation object is constructed,
        // or the result would be based on the previous entry.
        Host()->UpdateTaxFieldsFromForm();
        const S solely;
        if (!TSuperCoAmountTable::Blank(box))
            Table().Entry(row, 1)->SetNumValue(solely.*Solely[row]);
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_10, TQSuperCoContribution_10,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_10, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_10, ChildFormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_10, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_10, CheckValid))
