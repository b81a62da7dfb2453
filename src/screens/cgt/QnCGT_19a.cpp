// Section 5 of a depreciating asset: the date of the CGT event and the termination value,
// the asset's cost and whether it belongs to a low-value pool. Only assets acquired
// before 1 July 2001 go on to the cost-base sections.
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGTEventChecks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "screens/cgt/SectionScreen.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QLabel>

namespace QnCGT_19aUnit {

constexpr int AcquiredField = 726;
constexpr int EffectiveField = 729;
// These three fields are only read on this page, as input for the check of the event.
constexpr int CostElementsField = 737;
// The pool radio buttons have no tag of their own. Their answer lives in this field, which
// rbLVPNoChange writes and FormCreate reads back.
constexpr int InLowValuePoolField = 1197;
// Read in UserYesNo alone, where it decides which of the two pages below comes next.
constexpr int BeforeJuly2001Field = 2619;
constexpr int CostBaseSectionsPage = 2047;
constexpr int RolloverPage = 2049;

// This text must stay the same as the caption of LVPFractionEdt in the table. An asset outside the
// pool is first shown with the table's caption, without rbLVPNoChange having run.
const char* const PercentageOfPeriod = "Taxable use percentage for period of ownership";
const char* const Percentage = "Taxable use percentage";

// The percentage box accepts seven characters, which is just enough for 100.00%. Cost may have ten
// digits, while the termination value, reductions and decline are limited to eight.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblBanner", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblBody",
     .text = "<s1><bold>Date of CGT event and termination value</bold>\n"
             "<s1>Enter the asset's cost, the date it stopped being held or used (the CGT event) and its termination "
             "value, and say whether it belongs to a low-value pool."},
    {.kind = TCtl::Combo, .name = "TypeTexTTaxComboBox", .text = "Asset/Event type"},
    {.kind = TCtl::Edit, .name = "edtAssetEventType", .text = "Asset/Event type"},
    {.kind = TCtl::Edit,
     .name = "AssetCost",
     .tag = 715,
     .field = dtCurrency,
     .text = "Cost",
     .validChars = "0..9",
     .maxLength = 10,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "DateofCGTEventEdit",
     .tag = 739,
     .field = dtSmallStr,
     .text = "Date of CGT event",
     .numeric = ntDate},
    {.kind = TCtl::Edit,
     .name = "CapitalProceedsEdit",
     .tag = 742,
     .field = dtCurrency,
     .text = "Termination value",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "lblLVP", .text = "Is this asset part of a low-value pool?"},
    {.kind = TCtl::Radio, .name = "rbLVPYes", .text = "Yes"},
    {.kind = TCtl::Radio, .name = "rbLVPNo", .text = "No"},
    {.kind = TCtl::Edit,
     .name = "LVPFractionEdt",
     .tag = 711,
     .field = dtSmallStr,
     .text = "Taxable use percentage for period of ownership",
     .validChars = "0..9,.,%",
     .maxLength = 7,
     .numeric = ntPercentage},
    {.kind = TCtl::Text, .name = "lblOr", .text = "or"},
    {.kind = TCtl::Edit,
     .name = "SumofRednEdt",
     .tag = 712,
     .field = dtCurrency,
     .text = "Sum of reductions",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "TotDeclEdt",
     .tag = 713,
     .field = dtCurrency,
     .text = "Total decline",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
};

} // namespace QnCGT_19aUnit

// The pool answer shapes this page: it decides which amounts are visible, how the percentage is
// captioned and what goes into field 1197. The constructor starts from No, FormCreate restores a
// stored Yes, and from then on both radio buttons lead to rbLVPNoChange. CheckValid gathers all
// the entries into one input for the check and turns its answer into a message at the right
// control.
class TQCGT_19a : public TQuestionScreen {
public:
    explicit TQCGT_19a(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnCGT_19aUnit::Controls);
        // A share of the use: two decimals, at most 100.
        TTaxEdit* percentage = Edit("LVPFractionEdt");
        percentage->SetDecimals(2);
        percentage->SetMaxVal(100);
        percentage->SetValidate(true);
        SetRowVisible(TypeEdit(), false);
        TypeBox()->setFixedWidth(420);
        // No is chosen before the signals are connected. If it were chosen afterwards,
        // rbLVPNoChange would run and uncheck field 1197 before FormCreate had read it.
        PoolNo()->setChecked(true);
        // Switching the answer can change both buttons and so run the handler twice. That does no
        // harm, because it works from the state of the Yes button and a second run sets the same
        // things again.
        connect(PoolYes(), &QRadioButton::toggled, this, [this] { rbLVPNoChange(); });
        connect(PoolNo(), &QRadioButton::toggled, this, [this] { rbLVPNoChange(); });
    }

    void FormCreate(QObject*)
    {
        using namespace QnCGT_19aUnit;
        const int kind = OpenSectionWorksheet(Control<TTextLbl>("lblBanner"));
        ShowRegisteredType(TypeBox(), TypeEdit(), kind);
        // Only a stored Yes needs work, since the form already stands at No. The direct call
        // afterwards applies the pooled layout even if the button was already on and sent no
        // signal.
        if (FieldChecked(InLowValuePoolField)) {
            PoolYes()->setChecked(true);
            rbLVPNoChange();
        }
    }

    void FormShow(QObject*)
    {
        ShowRegisteredAssetName(Control<TTextLbl>("lblAssetName"));
        ShowTypeForVisionImpaired(TypeBox(), TypeEdit());
    }

    void UserYesNo(QObject*)
    {
        using namespace QnCGT_19aUnit;
        // If field 2619 is checked the interview goes to page 2047 for the cost base, otherwise
        // straight to page 2049.
        SetTarget(FieldChecked(BeforeJuly2001Field) ? CostBaseSectionsPage : RolloverPage);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnCGT_19aUnit;
        SetYesNoHandler(&TQCGT_19a::UserYesNo);
        // Nothing is checked when moving back or when the worksheet has no title.
        if (!LeavingForward() || GetFieldStr(WorksheetTitleField).isEmpty())
            return;
        TDepreciatingEventInput in;
        // Amounts are passed both as text and as numbers. The text keeps an empty box apart from a
        // typed 0, and the number is there for comparing amounts.
        in.eventDate = Edit("DateofCGTEventEdit")->text();
        in.termination = Edit("CapitalProceedsEdit")->text();
        in.cost = Edit("AssetCost")->text();
        in.percentage = Edit("LVPFractionEdt")->text();
        in.reductions = Edit("SumofRednEdt")->text();
        in.decline = Edit("TotDeclEdt")->text();
        in.terminationValue = Edit("CapitalProceedsEdit")->NumValue();
        in.costValue = Edit("AssetCost")->NumValue();
        in.reductionsValue = Edit("SumofRednEdt")->NumValue();
        in.declineValue = Edit("TotDeclEdt")->NumValue();
        // Both buttons are passed, so the check can also tell when neither is chosen.
        in.poolYes = PoolYes()->isChecked();
        in.poolNo = PoolNo()->isChecked();
        in.acquired = GetFieldStr(AcquiredField);
        in.effective = GetFieldStr(EffectiveField);
        if (const QStringList* list = GetFieldLst(CostElementsField))
            in.costElements = *list;
        const auto problem = CheckDepreciatingEvent(in);
        if (!problem)
            return;
        // The date box is the fallback, so the EventDate case has nothing to set. A focus value
        // added later without a case of its own would also end up there.
        const char* focus = "DateofCGTEventEdit";
        switch (problem->focus) {
        case TCGTEventProblem::Proceeds:
            focus = "CapitalProceedsEdit";
            break;
        case TCGTEventProblem::Cost:
            focus = "AssetCost";
            break;
        // This case refuses the move itself and returns, because the control is a radio button and
        // Edit finds only edit boxes.
        case TCGTEventProblem::PoolYes:
            RefuseLeave(problem->message, PoolYes());
            return;
        case TCGTEventProblem::Percentage:
            focus = "LVPFractionEdt";
            break;
        case TCGTEventProblem::Reductions:
            focus = "SumofRednEdt";
            break;
        case TCGTEventProblem::Decline:
            focus = "TotDeclEdt";
            break;
        case TCGTEventProblem::EventDate:
            break;
        }
        RefuseLeave(problem->message, Edit(focus));
    }

private:
    TQarnComboBox* TypeBox() const { return Control<TQarnComboBox>("TypeTexTTaxComboBox"); }
    TTaxEdit* TypeEdit() const { return Control<TTaxEdit>("edtAssetEventType"); }
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }
    TTaxRadioButton* PoolYes() const { return Control<TTaxRadioButton>("rbLVPYes"); }
    TTaxRadioButton* PoolNo() const { return Control<TTaxRadioButton>("rbLVPNo"); }

    // Pooled assets take the taxable use percentage alone.
    void rbLVPNoChange()
    {
        using namespace QnCGT_19aUnit;
        // The Yes button decides, whichever of the two sent the signal.
        const bool pooled = PoolYes()->isChecked();
        SetRowVisible(Edit("SumofRednEdt"), !pooled);
        SetRowVisible(Edit("TotDeclEdt"), !pooled);
        Control<TTextLbl>("lblOr")->setVisible(!pooled);
        const QLatin1String caption(pooled ? Percentage : PercentageOfPeriod);
        // The caption label may be missing, so it is tested first. The vision-impaired text below
        // is set either way and keeps to the same wording.
        if (QLabel* label = CaptionOf(Edit("LVPFractionEdt")))
            label->setText(caption);
        Edit("LVPFractionEdt")->SetVIText(caption);
        // Choosing Yes empties the two hidden amounts so that they cannot remain behind the hidden
        // rows. If 500 was entered as reductions, going to Yes and back to No shows an empty box.
        // The percentage is kept in both directions, and field 1197 is written at once, not when
        // the page is left.
        if (pooled) {
            SetFieldChecked(InLowValuePoolField);
            Edit("SumofRednEdt")->clear();
            Edit("TotDeclEdt")->clear();
        } else {
            SetFieldUnchecked(InLowValuePoolField);
        }
    }
};

// Only the page methods are registered. The pool handler is reached through the connections and
// from FormCreate.
QARN_REGISTER_SCREEN(QnCGT_19a, TQCGT_19a, QARN_SCREEN_HANDLER(TQCGT_19a, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_19a, FormShow), QARN_SCREEN_HANDLER(TQCGT_19a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_19a, CheckValid))
