// Pages 1753, 2406 and 4005: the totals of every asset of the worksheet kind, for a
// rental property also the taxpayer's share, and whether there is another asset. No
// hands the totals to the part of the return that opened the worksheets.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/DepreciationPages.h"

#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcDepreciation.h"
#include "calc/CalcIncomeTotals.h"
#include "calc/CalcTotals.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "model/QarnMath.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QVariant>

namespace Qndpr_03Unit {

constexpr int D5Kind = 10;
constexpr int PrimaryProductionKind = 11;
constexpr int NonPrimaryProductionKind = 12;
constexpr int RentalScheduleKind = 4;
constexpr int NotSharedField = 1131;
constexpr int SharedField = 1132;
constexpr int OwnershipField = 745;

// Targets for the answer No, picked in UserYesNo by the kind of worksheet; NoKindPage is used when
// the kind is 0.
constexpr int NoKindPage = 5201;
constexpr int D5Page = 4002;
constexpr int BusinessSummaryPage = 1745;
constexpr int RentalSchedulePage = 2403;

// The values run on from 99990 to 99995 and must match the <V...> marks in the SummaryLbl text. A
// new entry in the middle would shift those after it, so the labels would show the wrong totals.
enum TSummaryTag { tagAssessable = 99990, tagDeductible, tagDecline, tagAssessableShare, tagDeductibleShare,
                   tagDeclineShare };

// The <s...> numbers are the sections chosen in FormShow: QuestionSection picks one of the five
// questions, and SummaryLbl uses section 2, with the extra share column, for a rental property and
// section 1 otherwise.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "QuestionTextLbl",
     .text = "<s1><bold>Do you have any other assets for which you are allowed to claim depreciation "
             "deductions?</bold>\n"
             "<s2><bold>Do you have any other Primary Production Business Assets for which you are allowed to claim "
             "depreciation deductions?</bold>\n"
             "<s3><bold>Do you have any other business assets for which you are allowed to claim depreciation "
             "deductions?</bold>\n"
             "<s4><bold>Do you have any other assets for this rental property for which you are allowed to claim "
             "depreciation deductions?</bold>\n"
             "<s5><bold>Do you have any other work-related expense assets for which you can claim a deduction for "
             "decline in value?</bold>"},
    {.kind = TCtl::Text,
     .name = "NoteLbl",
     .text = "Each asset needs its own worksheet. If you answer Yes, you will see the list of the worksheets you "
             "have already completed, where you can start a new one.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "SummaryLbl",
     .text = "<s1>Below is a summary of the totals from your completed depreciation worksheet(s).\n"
             "<s1><X300><bold>Total</bold>\n"
             "<s1><X0>Total assessable adjustments:<X300><V99990>\n"
             "<s1><X0>Total deductible adjustments:<X300><V99991>\n"
             "<s1><X0>Total decline in value:<X300><V99992>\n"
             "<s2><X0>Below is a summary of the totals from your completed depreciation worksheet(s).\n"
             "<s2><X300><bold>Total</bold><X420><bold>Your Share</bold>\n"
             "<s2><X0>Total assessable adjustments:<X300><V99990><X420><V99993>\n"
             "<s2><X0>Total deductible adjustments:<X300><V99991><X420><V99994>\n"
             "<s2><X0>Total decline in value:<X300><V99992><X420><V99995>"},
};

// Kind 0 and any kind not tested here fall through to section 1, the general wording, so the
// question always has a text to show.
int QuestionSection(int kind)
{
    if (kind == PrimaryProductionKind)
        return 2;
    if (kind == NonPrimaryProductionKind)
        return 3;
    if (kind >= Depreciation::FirstRentalKind && kind <= Depreciation::LastRentalKind)
        return 4;
    if (kind == D5Kind)
        return 5;
    return 1;
}

bool Ticked(const QVariant& value)
{
    return value.isValid() && value.toBool();
}

} // namespace Qndpr_03Unit

// FormShow works out the totals and keeps them as formatted strings, which SummaryLblScreenTag
// hands to the summary label. UserYesNo then reads the totals from the field store again, so the
// amounts passed on are the stored values and not the displayed text.
class TQdpr_03 : public TQuestionScreen {
public:
    explicit TQdpr_03(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qndpr_03Unit::Controls);
        // The handler captures this and only returns strings that FormShow has prepared.
        Control<TTextLbl>("SummaryLbl")->OnScreenTag = [this](TTextLbl*, int tag) { return SummaryLblScreenTag(tag); };
    }

    void ChildFormCreate(QObject*) { GetBusinessAssetValues(); }

    void FormShow(QObject*)
    {
        using namespace Qndpr_03Unit;
        // Without a host the kind is 0, which is treated the same as having no worksheet open.
        fKind = Host() ? Host()->CurrentWorksheetKind : 0;
        if (fKind != 0) {
            ProcessWorksheet(fKind);
        } else {
            // The three totals are read below whichever branch ran. Zeroing them here keeps
            // amounts left in the fields from an earlier worksheet kind off the page.
            for (const int field :
                 {DepreciationAssessableTotalField, DepreciationDeductibleTotalField, DepreciationDeclineTotalField})
                SetFieldVal(field, 0);
        }
        strAssesAmt = FormatCurr(GetFieldVal(DepreciationAssessableTotalField), 0);
        strDeductAmt = FormatCurr(GetFieldVal(DepreciationDeductibleTotalField), 0);
        strTotalDepn = FormatCurr(GetFieldVal(DepreciationDeclineTotalField), 0);
        Control<TTextLbl>("QuestionTextLbl")->SetCurrentSection(QuestionSection(fKind));
        const bool rental = IsRental();
        Control<TTextLbl>("SummaryLbl")->SetCurrentSection(rental ? 2 : 1);
        // The share strings are filled only for a rental property; section 1 of the summary has no
        // marks for them.
        if (rental) {
            const double share = OwnershipShare();
            // The share of the assessable total goes through the round-down function, while the
            // shares of the two deduction totals go through the round-up one. Keep the pairing
            // when changing these lines, as it affects the amounts shown.
            strAssesAmtShare =
                FormatCurr(TQarnMath::RoundDownShare(GetFieldVal(DepreciationAssessableTotalField), share), 0);
            strDeductAmtShare =
                FormatCurr(TQarnMath::RoundUpShare(GetFieldVal(DepreciationDeductibleTotalField), share), 0);
            strTotalDepnShare =
                FormatCurr(TQarnMath::RoundUpShare(GetFieldVal(DepreciationDeclineTotalField), share), 0);
        }
        // Comes after all the strings are set, because the label gets its amounts from them
        // through OnScreenTag.
        Control<TTextLbl>("SummaryLbl")->Refresh();
        if (Host())
            Host()->SetCaptionText(Depreciation::PageCaption(fKind));
    }

    void UserYesNo(QObject* sender)
    {
        using namespace Qndpr_03Unit;
        const int page = Global::PageIndex();
        if (IsYes(sender)) {
            // Yes goes two pages back from whichever page is open: 1753 leads to 1751, 2406 to
            // 2404 and 4005 to 4003.
            SetTarget(page - 2);
        } else if (fKind == 0) {
            SetTarget(NoKindPage);
        } else if (fKind == D5Kind) {
            // Two totals go into one field here: deductible adjustments of 200 and a decline in
            // value of 1500 are stored as 1700. The assessable total is kept apart, in field 549,
            // before other income is recalculated.
            SetFieldVal(WorkDeclineInValueField,
                        GetFieldVal(DepreciationDeductibleTotalField) + GetFieldVal(DepreciationDeclineTotalField));
            SetFieldVal(549, GetFieldVal(DepreciationAssessableTotalField));
            CalculateOtherIncome();
            SetTarget(D5Page);
        } else if (fKind == PrimaryProductionKind || fKind == NonPrimaryProductionKind) {
            // Each total is written to a pair of fields. These are assignments, not additions, so
            // answering No again does not count the assets twice.
            for (const int field : {1363, 1364})
                SetFieldVal(field, GetFieldVal(DepreciationDeclineTotalField));
            for (const int field : {1365, 1366})
                SetFieldVal(field, GetFieldVal(DepreciationDeductibleTotalField));
            for (const int field : {952, 953})
                SetFieldVal(field, GetFieldVal(DepreciationAssessableTotalField));
            // Must follow the six writes above, so that the totals are calculated from the new
            // amounts.
            CalcTotals();
            SetTarget(BusinessSummaryPage);
        } else if (IsRental()) {
            // No total is copied to other fields in this branch; the host is only flagged before
            // the rental schedule page is targeted.
            if (Host())
                Host()->ReturnFromDepreciation = true;
            SetTarget(RentalSchedulePage);
        } else {
            // Any other kind simply moves on one page, for example from 1753 to 1754.
            SetTarget(page + 1);
        }
        // Reset for Yes as well as No, before the page changes.
        if (Host())
            Host()->DepnWorksheetLeftFrom = 0;
        ShowPage();
    }

    // An unknown tag gives an empty string, as does a share tag before a rental property has been
    // shown.
    QString SummaryLblScreenTag(int tag) const
    {
        using namespace Qndpr_03Unit;
        switch (tag) {
        case tagAssessable: return strAssesAmt;
        case tagDeductible: return strDeductAmt;
        case tagDecline: return strTotalDepn;
        case tagAssessableShare: return strAssesAmtShare;
        case tagDeductibleShare: return strDeductAmtShare;
        case tagDeclineShare: return strTotalDepnShare;
        default: return QString();
        }
    }

private:
    // Both ends of the range are included. QuestionSection makes the same test, so change the two
    // together.
    bool IsRental() const { return fKind >= Depreciation::FirstRentalKind && fKind <= Depreciation::LastRentalKind; }

    // The taxpayer's share of the rental property the worksheets belong to: all of it
    // when it is not shared, else the ownership percentage typed there, else nothing.
    double OwnershipShare() const
    {
        using namespace Qndpr_03Unit;
        // The host's number is one higher than the index used here: 3 gives schedule 2. With no
        // host, or a number of 0, the index is -1.
        const int schedule = (Host() ? Host()->WorksheetLeftFrom : 0) - 1;
        QVariant value;
        // Tested first, so this tick wins if both boxes are ticked, and any typed percentage is
        // then ignored.
        GetWorkSheetSingletonAttribute(RentalScheduleKind, schedule, NotSharedField, value);
        if (Ticked(value))
            return 100;
        GetWorkSheetSingletonAttribute(RentalScheduleKind, schedule, SharedField, value);
        // With neither box ticked the share is 0, so ownership has to be answered before the share
        // column can show an amount.
        if (!Ticked(value))
            return 0;
        GetWorkSheetSingletonAttribute(RentalScheduleKind, schedule, OwnershipField, value);
        double percentage = 0;
        // A percentage that ReadPercentage rejects counts as 0, not as full ownership.
        return Depreciation::ReadPercentage(value.toString(), percentage) ? percentage : 0;
    }

    // Set on each FormShow and used by UserYesNo to choose where the totals go.
    int fKind = 0;
    QString strAssesAmt;
    QString strDeductAmt;
    QString strTotalDepn;
    QString strAssesAmtShare;
    QString strDeductAmtShare;
    QString strTotalDepnShare;
};

QARN_REGISTER_SCREEN(Qndpr_03, TQdpr_03, QARN_SCREEN_HANDLER(TQdpr_03, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQdpr_03, FormShow), QARN_SCREEN_HANDLER(TQdpr_03, UserYesNo))
