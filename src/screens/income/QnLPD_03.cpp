// Pages 1750 and 4103: the low-value pool's summary. A business-only pool's deduction
// is split between primary and non-primary production here.
#include "screens/common/QuestionScreen.h"
#include "screens/income/LowValuePoolWorksheet.h"

#include "Morvik/TaxButton.h"
#include "calc/CalcDepreciation.h"
#include "core/Globals.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace QnLPD_03Unit {

using namespace LowValuePoolWorksheet;

// These two are screen numbers within a question and are passed along with CurrentQuestion, while
// the constants below are whole page numbers for SetTarget.
constexpr int WorksheetScreen = 49;        // page 1749
constexpr int DeductionWorksheetScreen = 2; // page 4102
constexpr int SplitPage = 1754;
constexpr int AssessableSplitPage = 1755;
constexpr int DeductionSplitPage = 4104;
constexpr int DeductionAssessablePage = 4105;

// BodyLbl gives the same figures in two wordings, the second for VisionImpairedActive; TextLbl1
// uses its sections for D6 and item 15. As an example, L 1000 and A 600 give C 1600 and D 600; E
// 400 gives F 75, so G is 675. With H 200 the closing balance P is 1600 + 400 - 675 - 200 = 1125.
// With H 2000 the same sum is -675, an assessable adjustment of 675.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "BodyLbl",
     .text = "<s1>Closing pool balance from previous income year  (L): <V712>\n"
             "Reduced opening adjustable value (OAV) of low-value assets (LVA)  (A): <V2472>\n"
             "Total reduced cost of LVA (L + A)  (C): <V720>\n"
             "Decline in value of LVA (C x 37.5%)  (D): <V721>\n"
             "Reduced cost of low-cost assets (LCA)  (E): <V2473>\n"
             "Decline in value of LCA (E x 18.75%)  (F): <V722>\n"
             "Total decline in value deduction (F + D)  (G): <V723>\n"
             "Sum of reduced termination values  (H): <V2474>\n"
             "Closing balance of low value pool (C + E – G – H)  (P): <V724>\n"
             "Assessable adjustment on disposal of low-value pool –(C + E – G – H): <V727>"
             "\n<s2>(L.) - Closing pool balance from previous income year.  : <V712>\n"
             "(A.) - Reduced opening adjustable value of low-value assets.  : <V2472>\n"
             "(C.) - Total reduced cost of low-value assets, L plus A.  : <V720>\n"
             "(D.) - Decline in value of low-value assets, C times 37.5 percent.  : <V721>\n"
             "(E.) - Reduced cost of low-cost assets.  : <V2473>\n"
             "(F.) - Decline in value of low-cost assets, E times 18.75 percent.  : <V722>\n"
             "(G.) - Total decline in value deduction, F plus D.  : <V723>\n"
             "(H.) - Sum of reduced termination values.  : <V2474>\n"
             "(P.) - Closing balance of low value pool.  : <V724>\n"
             "Assessable adjustment on disposal of low-value pool.  : <V727>"},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<s1>The low-value pool deduction is claimed at item D6 because the pool holds assets used for work or "
             "rental purposes."
             "\n<s2>The low-value pool deduction is claimed at item 15 and must be apportioned between primary and "
             "non-primary production.\nAmount to be apportioned: $<V1376>"},
    {.kind = TCtl::Edit, .name = "PPLVPPerc", .tag = PPPercentField, .field = dtSmallStr, .text = "PP %",
     .validChars = "0..9,.", .maxLength = 6, .numeric = ntPercentage},
    {.kind = TCtl::Edit, .name = "NPLVPPerc", .tag = NPPPercentField, .field = dtSmallStr, .text = "NPP %",
     .validChars = "0..9,.", .maxLength = 6, .numeric = ntPercentage},
    {.kind = TCtl::Button, .name = "Button1", .text = "Return to worksheet"},
};

} // namespace QnLPD_03Unit

// Shows the pool's results, which the worksheet page has already stored in fields, and takes the
// two percentages for a business-only pool. DoCalc runs on showing the page, on leaving either
// percentage and before moving on, so the split matches the edits whenever the labels are redrawn
// or the next page is chosen.
class TQLPD_03 : public TQuestionScreen {
public:
    explicit TQLPD_03(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnLPD_03Unit::Controls);
        OnClick("Button1", [this] { ReturnToWorksheetClick(); });
        for (const char* name : {"PPLVPPerc", "NPLVPPerc"})
            Control<TTaxEdit>(name)->OnExit = [this](QObject*) { DoCalc(); };
    }

    void FormCreate(QObject*)
    {
        if (TInterviewForm* host = Host())
            host->PrepareSpecificWorksheet(LowValuePoolWorksheet::Kind, 1, true, true);
        // Without the percentages the button is the control to start on; for a business-only pool
        // FormShow puts the focus on PP % instead.
        if (!FieldChecked(LowValuePoolWorksheet::BusinessOnlyYesField))
            Control<QWidget>("Button1")->setFocus(Qt::OtherFocusReason);
    }

    // Sets the wording, shows or hides the percentages and then recalculates. DoCalc has to come
    // last, since it reads the edits that the loop may have set to zero.
    void FormShow(QObject*)
    {
        using namespace QnLPD_03Unit;
        if (TInterviewForm* host = Host(); host && host->btnHelp)
            host->btnHelp->setVisible(false);
        Control<TTextLbl>("BodyLbl")->SetCurrentSection(VisionImpairedActive ? 2 : 1);
        const bool business = FieldChecked(BusinessOnlyYesField);
        Control<TTextLbl>("TextLbl1")->SetCurrentSection(business ? 2 : 1);
        for (const char* name : {"PPLVPPerc", "NPLVPPerc"}) {
            TTaxEdit* edit = Percent(name);
            // The split belongs to business-only pools. For others both percentages are set to
            // zero, in the edit and in its field, so that an earlier split does not linger.
            if (!business) {
                edit->SetNumValue(0);
                // The percentages are kept as the texts the edits store.
                SetFieldStr(edit->Tag(), edit->StoredText());
            }
            edit->setVisible(business);
            // The captions are found through their buddy, the edit they belong to. Hiding the edit
            // alone would leave "PP %" standing by itself.
            for (QLabel* label : findChildren<QLabel*>()) {
                if (label->buddy() == edit)
                    label->setVisible(business);
            }
        }
        UseFieldReferences();
        if (business)
            Percent("PPLVPPerc")->setFocus(Qt::OtherFocusReason);
        DoCalc();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        const double pp = Value("PPLVPPerc");
        const double npp = Value("NPLVPPerc");
        // A business-only pool must be split in full. The small tolerance absorbs rounding in the
        // sum: 33.33 and 66.67 pass, 33.3 and 66.6 are refused. Two empty edits count as 0 in
        // total and are refused too.
        if (FieldChecked(LowValuePoolWorksheet::BusinessOnlyYesField) && std::abs(pp + npp - 100) > 0.005)
            RefuseLeave(QStringLiteral("Total apportioned (PP % + NPP %) must equal 100 %."), Percent("PPLVPPerc"),
                        mtError);
    }

    // Splits the amount and works out the business depreciation before reading G and the
    // assessable amount, which choose the next page.
    void UserYesNo(QObject*)
    {
        using namespace QnLPD_03Unit;
        DoCalc();
        CalcBusinessDepn();
        const double g = GetFieldVal(GField, true);
        const double assessable = GetFieldVal(AssessableField, true);
        // From the business item a mixed pool still needs a split: G of 500 leads to 1754, and G
        // of 0 with 200 assessable to 1755. G is tested first, so it decides when both are above
        // zero. A business-only pool was split on this page and returns to the business item.
        if (CurrentQuestion == BusinessQuestion) {
            const bool no = FieldChecked(BusinessOnlyNoField);
            if (no && g > 0)
                SetTarget(SplitPage);
            else if (no && assessable > 0)
                SetTarget(AssessableSplitPage);
            else
                SetTarget(BusinessReturnPage);
        } else if (g > 0) {
            // From D6 the same order applies with the deduction's own pages, and with neither
            // amount the next question follows.
            SetTarget(DeductionSplitPage);
        } else if (assessable > 0) {
            SetTarget(DeductionAssessablePage);
        } else {
            SetTarget(NextQuestion);
        }
    }

private:
    TTaxEdit* Percent(const char* name) const { return Control<TTaxEdit>(name); }
    // An entered zero counts as 0.
    double Value(const char* name) const
    {
        TTaxEdit* edit = Percent(name);
        // An empty edit is answered before NumValue is asked.
        if (edit->text().trimmed().isEmpty())
            return 0;
        const double value = edit->NumValue();
        // NumValue can return the marker EnteredZero for a typed zero. It has to become 0 here, or
        // CheckValid and the split would add the marker as a percentage. The comparison allows for
        // floating-point error.
        return std::abs(value - EnteredZero) < 1e-9 ? 0 : value;
    }

    // The labels show field values through their <V> marks, so they are refreshed after the split
    // has written new ones.
    void DoCalc()
    {
        LowValuePoolWorksheet::SplitBusinessAmount(Value("PPLVPPerc"), Value("NPLVPPerc"));
        for (TTextLbl* label : findChildren<TTextLbl*>())
            label->Refresh();
    }

    void ReturnToWorksheetClick()
    {
        // Disabled at once, so that a second click cannot start the jump again.
        Control<QWidget>("Button1")->setEnabled(false);
        if (CurrentQuestion == LowValuePoolWorksheet::BusinessQuestion)
            Global::SetQuestionAndScreen(CurrentQuestion, QnLPD_03Unit::WorksheetScreen);
        else
            Global::SetQuestionAndScreen(CurrentQuestion, QnLPD_03Unit::DeductionWorksheetScreen);
        // Called after the question and screen are set, as these say which page to show. The
        // question stays the same, so the worksheet opens with the same business or D6 behaviour.
        ShowPage(true);
    }
};

QARN_REGISTER_SCREEN(QnLPD_03, TQLPD_03, QARN_SCREEN_HANDLER(TQLPD_03, FormCreate),
                     QARN_SCREEN_HANDLER(TQLPD_03, FormShow), QARN_SCREEN_HANDLER(TQLPD_03, CheckValid),
                     QARN_SCREEN_HANDLER(TQLPD_03, UserYesNo))
