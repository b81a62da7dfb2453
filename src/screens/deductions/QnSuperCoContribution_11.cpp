// Page 7810: the solely earned deductions of the co-contribution item. The user enters
// the deductions relating to business income; those relating to non-business income are
// what the return shows less the joint income groups' share and the business amount.
// Other deductions are entered in both columns and checked together.
#include "screens/deductions/SuperCoWorksheetPage.h"
#include "screens/deductions/SuperCoJointTotals.h"

#include "Morvik/TaxEdit.h"
#include "core/CommonUtils.h"
#include "core/FieldStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_11Unit {

using T = TSuperCoContributionsCalc;

constexpr int SummaryPage = 7811;

// The numbers are the business and the non-business fields. Dividends, trusts and rent have 0 for
// the first, so they have no business box and Entry(row, 0) is null for them.
const TSuperCoRow Rows[] = {
    {"Interest deductions", &T::KKK, "Interest", 2794, 2802},
    {"Dividend deductions", &T::LLL, "Dividends", 0, 2803},
    {"Other deductions relating to distribution (trusts distribution only)", &T::MMM, "Trusts", 0, 2804, 10},
    {"Farm management deposit deductions", &T::AFA, "FarmManagement", 2795, 2805},
    {"Foreign source income deductions", &T::ADA, "ForeignSource", 2838, 2806},
    {"Rent", &T::OOO, "Rent", 0, 2807},
    {"Forestry managed investment scheme deduction", &T::SSS, "Forestry", 2796, 2808},
    {"Other deductions", &T::RRR, "Other", 2797, 2809},
    {"Low-value pool deduction", &T::AEA, "LowValuePool", 2798, 2810},
    {"Cost of managing tax affairs", &T::AGA, "ManagingCost", 2799, 2811},
    {"Personal services income deductions", &T::AKA, "PersonalServices", 2801, 2813},
};
// Positions in Rows counted from 0. Moving a row means changing these and the matching line of
// Rules.
constexpr int InterestRow = 0;
constexpr int TrustsRow = 2;
constexpr int ForeignSourceRow = 4;
constexpr int ForestryRow = 6;
constexpr int OtherRow = 7;
// The same two fields that the joint income group page fills for its other deductions row.
constexpr int OtherJointFields[] = {729, 735};

// How a row's non-business amount is computed: the joint fields taken off, and whether
// it waits for the business box (else for the return amount).
struct TNonBusinessRule {
    // Field numbers whose joint totals are subtracted; 0 means none, and JointTotal turns it into
    // a zero amount.
    int joint[2];
    bool byBusiness;
};
// Indexed by row, so it must have one entry for each row of Rows, in the same order. The rows
// without a business box wait for the return amount instead. The entry for other deductions is a
// filler, as Calculate skips that row.
const TNonBusinessRule Rules[] = {
    {{723, 0}, true},   {{724, 0}, false},  {{725, 0}, false}, {{0, 0}, true},
    {{726, 0}, true},   {{727, 0}, false},  {{728, 734}, true}, {{0, 0}, false},
    {{730, 0}, true},   {{731, 737}, true}, {{0, 0}, true},
};

const TSuperCoWorksheetPage::TAmount Seen[] = {&T::KKK, &T::LLL, &T::MMM, &T::AFA, &T::ADA, &T::OOO,
                                               &T::SSS, &T::RRR, &T::AEA, &T::AGA, &T::AKA};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the part of each deduction that relates to income you earned alone from business. The part "
             "that relates to non-business income is worked out for you, except for other deductions."},
};

} // namespace QnSuperCoContribution_11Unit

// The joint totals are loaded at creation and the return amounts at each showing; Calculate
// derives the non-business column from both together with the business boxes. Leaving a business
// box recomputes the column, renews the box states and then tests the entry. Other deductions stay
// outside this path: both their boxes are typed, and CheckValid tests them as a sum.
class TQSuperCoContribution_11 : public TSuperCoWorksheetPage {
public:
    explicit TQSuperCoContribution_11(QWidget* owner) : TSuperCoWorksheetPage(owner)
    {
        using namespace QnSuperCoContribution_11Unit;
        BuildForm(Controls);
        BuildTable(Rows,
                   {QStringLiteral("Amount shown on your tax return"),
                    QStringLiteral("Deductions relating to solely earned business income"),
                    QStringLiteral("Deductions relating to solely earned non-business income")},
                   "edBusiness", "edInvestment");
        AddJointWorksheetsButton(GetSCCMustEnterExpensesAmountMsg());
        for (int row = 0; row < Table().Count(); ++row) {
            TTaxEdit* business = Table().Entry(row, 0);
            // Rows without a business box have nothing to attach to. Other deductions get no exit
            // handler because nothing is computed from them.
            if (business && row != OtherRow)
                business->OnExit = [this, business](QObject*) { EmploymentFieldsExit(business); };
        }
        TTaxEdit* interest = Table().Entry(InterestRow, 1);
        interest->OnExit = [this, interest](QObject*) { BusinessFieldsExit(interest); };
    }

    // Loaded before FormShow, whose Calculate subtracts these totals. They are not reloaded when
    // the same page is shown again.
    void ChildFormCreate(QObject*) { fJointTotals = SuperCoJointTotalsSource().Load(); }

    // The order matters: Calculate needs the return amounts, and SetStates comes last so that the
    // focus is placed when the boxes are filled.
    void FormShow(QObject*)
    {
        LoadReturnAmounts(QnSuperCoContribution_11Unit::Seen);
        ShowJointWorksheetsButton();
        Calculate();
        SetStates(true);
    }

    void UserYesNo(QObject*)
    {
        BindLeaveCheck();
        SetTarget(QnSuperCoContribution_11Unit::SummaryPage);
    }

    void CheckValid(QObject*, TCloseAction&) override
    {
        using namespace QnSuperCoContribution_11Unit;
        if (!LeavingForward())
            return;
        if (TTaxEdit* blank = FirstBlank(BlankTestOrder())) {
            Refuse(GetSCCMustEnterExpensesAmountMsg(), blank);
            return;
        }
        if (!CheckComputedColumn(TrustsRow))
            return;
        const double other = Table().Amount(Fresh(), OtherRow);
        // With nothing on the return for other deductions, the sum test is skipped.
        if (other != 0) {
            double joint = 0;
            for (int field : OtherJointFields)
                joint += JointTotal(field);
            TTaxEdit* business = Table().Entry(OtherRow, 0);
            TTaxEdit* nonBusiness = Table().Entry(OtherRow, 1);
            const double withBusiness = joint + TSuperCoAmountTable::Value(business);
            // Blames the box that breaks the limit. With 1,000 on the return and 300 joint, a
            // business amount of 800 already makes 1,100, so the business box is refused. With 500
            // business and 300 non-business the sum is also 1,100, but 800 was still within the
            // limit, so the non-business box is refused.
            if (withBusiness + TSuperCoAmountTable::Value(nonBusiness) > other) {
                Refuse(GetSCCAutoFillValidationMsg(), withBusiness > other ? business : nonBusiness);
                return;
            }
        }
        SetYesNoHandler(&TQSuperCoContribution_11::UserYesNo);
    }

    // Row by row, business before non-business, except that the forestry business box
    // is asked for before the foreign source boxes.
    QList<TTaxEdit*> BlankTestOrder() const override
    {
        using namespace QnSuperCoContribution_11Unit;
        QList<TTaxEdit*> boxes = Table().Entries();
        TTaxEdit* forestry = Table().Entry(ForestryRow, 0);
        boxes.removeOne(forestry);
        // Both boxes must exist in the list. Were the foreign source row to lose its business
        // field, indexOf would return -1, which is not a valid place to insert.
        boxes.insert(boxes.indexOf(Table().Entry(ForeignSourceRow, 0)), forestry);
        return boxes;
    }

private:
    // A field without an entry in the hash also counts as 0, which is the default that
    // QHash::value returns.
    double JointTotal(int field) const { return field == 0 ? 0 : fJointTotals.value(field); }

    // The non-business column, each box only while its condition holds.
    void Calculate()
    {
        using namespace QnSuperCoContribution_11Unit;
        for (int row = 0; row < Table().Count(); ++row) {
            if (row == OtherRow)
                continue;
            const TNonBusinessRule& rule = Rules[row];
            TTaxEdit* business = Table().Entry(row, 0);
            const double amount = Table().Amount(Fresh(), row);
            // A row that waits for its business box is computed as soon as anything is entered
            // there, even 0. The others need a return amount other than zero.
            const bool holds = rule.byBusiness ? !TSuperCoAmountTable::Blank(business) : amount != 0;
            if (!holds)
                continue;
            // For forestry, a return amount of 1,000 less joint totals of 200 and 100 and a
            // business amount of 300 leaves 400. Nothing stops the result at zero: a business
            // amount of 900 gives -200.
            const double value = amount - JointTotal(rule.joint[0]) - JointTotal(rule.joint[1])
                                 - (business ? TSuperCoAmountTable::Value(business) : 0);
            Table().Entry(row, 1)->SetNumValue(value);
        }
    }

    // Computed boxes read-only; the others as the return amounts allow, the focus (while
    // showing) on the topmost box that takes typing.
    void SetStates(bool focus)
    {
        using namespace QnSuperCoContribution_11Unit;
        // Applied first, so that the read-only setting in the loop below has the last word on the
        // computed boxes.
        Table().ApplyReturnStates(true);
        for (int row = 0; row < Table().Count(); ++row)
            if (row != OtherRow)
                TSuperCoAmountTable::SetWritable(Table().Entry(row, 1), false);
        // A box exit passes false, so the focus goes where the user was heading and is not pulled
        // back to the top.
        if (!focus)
            return;
        fFirstFocus = nullptr;
        // Runs from the bottom row up and from right to left, so the last assignment wins: the
        // topmost usable row, and in it the business box before the non-business one. Rows with a
        // blank return box are passed over.
        for (int row = Table().Count() - 1; row >= 0; --row) {
            if (TSuperCoAmountTable::Blank(Table().Return(row)))
                continue;
            for (int column = 1; column >= 0; --column) {
                TTaxEdit* box = Table().Entry(row, column);
                if (TSuperCoAmountTable::Enterable(box))
                    fFirstFocus = box;
            }
        }
        // Null when no box takes typing; the focus is then left where it is.
        if (fFirstFocus) {
            SetActiveControl(fFirstFocus);
            fFirstFocus->setFocus(Qt::OtherFocusReason);
        }
    }

    // Recomputes and renews the states before testing, so the limit message appears over a table
    // that already reflects the new entry.
    void EmploymentFieldsExit(TTaxEdit* box)
    {
        Calculate();
        SetStates(false);
        BusinessFieldsExit(box);
    }

    // Compares one box with the full return amount, without taking off the joint share. With 1,000
    // on the return, 1,000 passes and 1,001 keeps the user in the box.
    void BusinessFieldsExit(TTaxEdit* box)
    {
        const int row = Table().RowOf(box);
        TTaxEdit* returnBox = Table().Return(row);
        if (TSuperCoAmountTable::Blank(box) || TSuperCoAmountTable::Blank(returnBox)
            || box->NumValue() <= Table().Amount(Fresh(), row))
            return;
        MessageDlg(GetSCCAmountExceedMsg().remove(QStringLiteral("\r\n")), mtInformation, mbOK, 0);
        box->PreventExit();
    }

    // Joint totals keyed by field number, as used in Rules and OtherJointFields.
    QHash<int, double> fJointTotals;
    // Points at a box of the table and owns nothing. It is found anew each time SetStates is asked
    // to place the focus.
    TTaxEdit* fFirstFocus = nullptr;
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_11, TQSuperCoContribution_11,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_11, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_11, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_11, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_11, CheckValid))
