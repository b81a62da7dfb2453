// Page 1720: the tax depreciation figures of the summary beside the accounts' figures.
// An account box left empty starts with the summary's figure.
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"
#include "screens/income/DepreciationSummary.h"

#include "calc/CalcTotals.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtGui/QPalette>

namespace QnDprReconciledSumUnit {

using BusinessItem::TAmountLine;
using BusinessItem::TypedAmount;

// Sets no tag or field, unlike the account boxes, which are given a field number. GetValues
// therefore has to fill these boxes itself.
constexpr TControlDef SummaryBox(const char* name)
{
    return {.kind = TCtl::Edit, .name = name, .validChars = "-,0..9", .maxLength = 8, .numeric = ntCurrency};
}

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "This summary reconciles your accounting and tax depreciation for business assets. The first six fields "
             "are calculated from the previous screen and cannot be changed. Change the last six only to adjust your "
             "accounting records: see the <J1023>examples<.>."},
    {.kind = TCtl::Text, .name = "lblSummary", .text = "<bold>Summary details</bold>"},
};
const TAmountLine SummaryLines[] = {
    {"Depreciation", SummaryBox("tedPPDepn"), SummaryBox("tedNPDepn")},
    {"Profit on disposal of depreciating assets", SummaryBox("tedPPDepnProf"), SummaryBox("tedNPDepnProf")},
    {"Loss on disposal of depreciating assets", SummaryBox("tedPPDepnLoss"), SummaryBox("tedNPDepnLoss")},
};
const TControlDef ReconciliationHeading[] = {
    {.kind = TCtl::Text, .name = "lblReconciliation", .text = "<bold>Reconciliation details</bold>"},
};
const TAmountLine ReconciliationLines[] = {
    {"Depreciation expenses as shown in your accounts", TypedAmount("DprPP", 336), TypedAmount("DprNP", 337)},
    {"Profit on disposal of depreciating assets as shown in your accounts", TypedAmount("ProfitPP", 1359),
     TypedAmount("ProfitNP", 1360)},
    {"Loss on disposal of depreciating assets as shown in your accounts", TypedAmount("LossPP", 1361),
     TypedAmount("LossNP", 1362)},
};

// The six pairs in the order they are checked: summary box, its field, account box, name.
struct TPair {
    // The box names must match those in SummaryLines and ReconciliationLines, since each is used
    // to look up a control.
    const char* summary;
    int field;
    const char* account;
    const char* name;
};
// Drives the filling, the copying and the checking alike, so a new line of figures needs its pairs
// here as well as its boxes above. The order decides which missing figure is reported first.
const TPair Pairs[] = {
    {"tedPPDepn", 2372, "DprPP", "PP Depreciation"},
    {"tedNPDepn", 2373, "DprNP", "NPP Depreciation"},
    {"tedPPDepnProf", 2374, "ProfitPP", "PP Profit on disposal of depreciating assets"},
    {"tedNPDepnProf", 2375, "ProfitNP", "NPP Profit on disposal of depreciating assets"},
    {"tedPPDepnLoss", 2376, "LossPP", "PP Loss on disposal of depreciating assets"},
    {"tedNPDepnLoss", 2377, "LossNP", "NPP Loss on disposal of depreciating assets"},
};

// The advice to enter '0' works because CheckValid tests for empty text, and a typed 0 is not
// empty.
QString MissingAccountFigure(const char* name)
{
    const QString item = QLatin1String(name);
    return QStringLiteral("Amounts are present in the Summary details for ") + item +
           QStringLiteral(" but no amounts have been entered in the Reconciliation details for ") + item +
           QStringLiteral(" as shown in your accounts. If it is zero, enter '0'.");
}

} // namespace QnDprReconciledSumUnit

// Puts six locked summary boxes above six account boxes. Each showing first loads the summary with
// GetValues and then lets PopulateAccountFields copy from it; the other way round, the copies
// would be taken from boxes not yet filled. CheckValid compares the same pairs on the way forward,
// and UserYesNo picks the page to return to.
class TQDprReconciledSum : public TQuestionScreen {
public:
    explicit TQDprReconciledSum(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnDprReconciledSumUnit;
        BuildForm(Intro);
        BusinessItem::AddAmountTable(*this, SummaryLines);
        BuildInto(this, ReconciliationHeading);
        BusinessItem::AddAmountTable(*this, ReconciliationLines);
    }

    // Records that the reconciliation has been opened, even if the user then changes nothing.
    void ChildFormCreate(QObject*) { SetFieldChecked(DepreciationSummary::ReconciliationOpenedField); }

    void ChildFormShow(QObject*)
    {
        GetValues();
        PopulateAccountFields();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnDprReconciledSumUnit;
        // Going back is not held up by a missing account figure.
        if (!LeavingForward())
            return;
        for (const TPair& pair : Pairs) {
            // Only a summary figure without an account figure is refused. An account figure with
            // no summary figure passes, and so does a pair that is empty on both sides.
            if (!Edit(pair.summary)->text().trimmed().isEmpty() && Edit(pair.account)->text().trimmed().isEmpty()) {
                CalcTotals();
                ScreenValid = false;
                qarnMessageDlg(MissingAccountFigure(pair.name), mtWarning, mbOK, 0, QarnCaption);
                // The focus moves after the message is closed, to the box that needs the figure.
                // The return leaves further gaps to the next attempt, so one message appears at a
                // time.
                Edit(pair.account)->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

    void UserYesNo(QObject*)
    {
        const int page = Host() ? Host()->ReturnPage : 0;
        // A missing host and an unset page both end up as 0 and lead to the default. Unlike
        // QnBus_01, this does not write the default back to the host.
        SetTarget(page >= 1 ? page : DepreciationSummary::DefaultReturnPage);
        CalcTotals();
    }

private:
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }

    void GetValues()
    {
        using namespace QnDprReconciledSumUnit;
        for (const TPair& pair : Pairs) {
            TTaxEdit* box = Edit(pair.summary);
            const QString text = GetFieldStr(pair.field).trimmed();
            // A zero is shown as an empty box, so CheckValid does not ask for an account figure to
            // match it.
            box->setText(text == QLatin1String("0") ? QString() : text);
            box->setReadOnly(true);
            box->setEnabled(VisionImpairedActive);
        }
    }

    void PopulateAccountFields()
    {
        using namespace QnDprReconciledSumUnit;
        // A reset drops what the account boxes held, so that they take the new summary figures
        // below. The mark is removed at once; if it stayed, each later showing would wipe the
        // user's own adjustments.
        if (FieldChecked(DepreciationSummary::ValuesResetField)) {
            for (const TPair& pair : Pairs)
                Edit(pair.account)->clear();
            SetFieldUnchecked(DepreciationSummary::ValuesResetField);
        }
        for (const TPair& pair : Pairs) {
            // Only empty boxes are filled. With a summary of 1200, an empty account box becomes
            // 1200, while one that holds 900 keeps it.
            if (Edit(pair.account)->text().trimmed().isEmpty())
                Edit(pair.account)->setText(Edit(pair.summary)->text());
        }
    }
};

QARN_REGISTER_SCREEN(QnDprReconciledSum, TQDprReconciledSum,
                     QARN_SCREEN_HANDLER(TQDprReconciledSum, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDprReconciledSum, ChildFormShow),
                     QARN_SCREEN_HANDLER(TQDprReconciledSum, CheckValid),
                     QARN_SCREEN_HANDLER(TQDprReconciledSum, UserYesNo))
