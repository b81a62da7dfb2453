// Page 1745: the business's tax depreciation by method, PP and NPP, typed or taken from
// the worksheets. Next decides which reconciliation with the accounts follows.
#include "screens/common/QuestionScreen.h"
#include "screens/common/LowValuePool.h"
#include "screens/income/BusinessItem.h"
#include "screens/income/DepreciationSummary.h"

#include "calc/CalcDepreciation.h"
#include "calc/CalcTotals.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/FieldQueries.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QPushButton>

namespace qnDpr_sum2003Unit {

using BusinessItem::TAmountLine;
using BusinessItem::TypedAmount;

// Builds four blocks from the Methods table, each with a worksheet button and pairs of amount
// boxes tagged with their field numbers. ChildFormCreate settles where the figures come from: if
// worksheets exist the boxes become read-only, otherwise they can be typed in, and typed figures
// then keep the worksheets closed. Each text change runs SeTTaxButtonEnabled, which keeps that
// state current. On Next, UserYesNo stores the form, recalculates, and hands the box contents and
// three stored flags to Decide; Apply then carries out the decision and sets the page that
// follows.
constexpr int SimplifiedKind = 17;
constexpr int GeneralKind = 12;
// These are screen numbers within the current question, not page numbers: in question 17, screen
// 46 is page 1746.
constexpr int InstantWriteOffScreen = 46;
constexpr int GeneralPoolScreen = 47;
constexpr int LowValuePoolScreen = 49;
constexpr int DepreciationWorksheetScreen = 51;

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter your deductions and assessable amounts below, either directly or by using the worksheet buttons. "
             "Read <J1023>using <@Qarn> to work out depreciation<.> and <J233>small business entity<.>."},
    {.kind = TCtl::Text,
     .name = "lblBudget",
     .text = "<bold>2015 budget announcement</bold>\nSmall businesses with an aggregate turnover under $2 million can "
             "immediately deduct assets costing less than $20,000 acquired and installed ready for use from 7.30pm "
             "(AEST) on 12 May 2015.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblPrimaryProducers",
     .text = "<bold>2015 budget announcement for primary producers</bold>\nDo not use these worksheets for water "
             "facilities, fencing and fodder storage assets. Claim them at the landcare line of the business "
             "reconciliation items.",
     .box = tlkAttention},
};

// One block of the form. The button name is also the key by which OnClick and Control find the
// button, so a rename here must be made in the constructor too.
struct TMethod {
    const char* button;
    const char* caption;
    const char* viCaption;
    TAmountLine lines[3];
    // Number of entries of lines in use. The first three methods fill two of the three, and the
    // constructor cuts the span to this count so that the unused entry makes no table row.
    int lineCount;
};

// Each amount line gives the PP box first and the NPP box second. The numbers become the tags by
// which Box finds an edit, so a field that UserYesNo or Apply looks up has to appear here.
const TMethod Methods[] = {
    {"btnInstantWriteOff", "Small business instant asset write-off worksheet",
     "Click here to use the small business instant asset write-off worksheet or press tab to enter values directly",
     {{"Deductible decline in value", TypedAmount("edtPWOff", 1379), TypedAmount("edtNWOff", 1380)},
      {"Assessable amount", TypedAmount("edtPWoffAss", 1454), TypedAmount("edtNWoffAss", 1455)}},
     2},
    {"btnGeneralPool", "General small business  pool worksheet",
     "Click here to use the General small business  pool worksheet or press tab to enter values directly",
     {{"Deductible decline in value", TypedAmount("edtPGeneral", 1381), TypedAmount("edtNGeneral", 1382)},
      {"Assessable amount", TypedAmount("edtPGenAss", 1456), TypedAmount("edtNGenAss", 1457)}},
     2},
    {"btnLowValuePool", "Low-value  pool worksheet",
     "Click here to use the Low-value  pool worksheet or press tab to enter values directly",
     {{"Deductible decline in value", TypedAmount("edtPLVP", 1377), TypedAmount("edtNLVP", 1378)},
      {"Assessable amount", TypedAmount("edtPLVPAss", 1388), TypedAmount("edtNLVPAss", 1389)}},
     2},
    {"btnDepreciationWorksheet", "General depreciation worksheet",
     "Click here to use the General depreciation worksheet or press tab to enter values directly",
     {{"Deductible decline in value", TypedAmount("tedPDepnTax", 1363), TypedAmount("tedNDepnTax", 1364)},
      {"Profit on disposal", TypedAmount("tedPDepnProfTax", 952), TypedAmount("tedNDepnProfTax", 953)},
      {"Loss on disposal", TypedAmount("tedPDepnLossTax", 1365), TypedAmount("tedNDepnLossTax", 1366)}},
     3},
};

// This message and the next are counterparts: typed figures block the worksheets, and worksheets
// block typing.
const QString ManualFigures =
    QStringLiteral("Manual figures have been entered; unable to process depreciation worksheet.\r\nDelete manual input.");
const QString WorksheetExists = QStringLiteral(
    "A worksheet exists for this field.\r\n\r\nYou cannot edit this field directly. To enable direct editing of this "
    "field, click the worksheet button and delete all associated worksheets.");
const QString UnreviewedWorksheets = QStringLiteral(
    "<X8>Depreciation worksheet(s) exist for this item. Click 'General depreciation worksheet' and review all "
    "depreciation worksheets before proceeding.");

// A field that is not empty holds a value: the simplified worksheet's asset grids (744,
// 745) hold rows, not an amount, and a typed 0 is a value.
bool FieldHasValue(int field)
{
    return IsNotNULL(field);
}

} // namespace qnDpr_sum2003Unit

class TQDpr_Sum03 : public TQuestionScreen {
public:
    explicit TQDpr_Sum03(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qnDpr_sum2003Unit;
        BuildForm(Intro);
        for (const TMethod& method : Methods) {
            const TControlDef button[] = {{.kind = TCtl::Button, .name = method.button, .text = method.caption}};
            BuildInto(this, button);
            BusinessItem::AddAmountTable(*this, std::span(method.lines, size_t(method.lineCount)));
        }
        OnClick("btnInstantWriteOff", [this] { OpenWorksheet(InstantWriteOffScreen); });
        OnClick("btnGeneralPool", [this] { OpenWorksheet(GeneralPoolScreen); });
        OnClick("btnLowValuePool", [this] { OpenWorksheet(LowValuePoolScreen); });
        OnClick("btnDepreciationWorksheet", [this] {
            // Tests the same flag as OpenWorksheet, so the host's worksheet kind stays as it was
            // when typed figures are about to keep the worksheet closed.
            if (!fManualData && Host())
                Host()->CurrentWorksheetKind = GeneralKind;
            OpenWorksheet(DepreciationWorksheetScreen);
        });
        for (TTaxEdit* box : Boxes()) {
            // Typing or clearing a box updates fManualData at once, so a worksheet button clicked
            // next acts on what the boxes hold now.
            connect(box, &QLineEdit::textChanged, this, [this] { SeTTaxButtonEnabled(); });
            box->OnKeyDown = [box](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
                NonAccountTEKeyDown(box, key, keyChar);
            };
        }
    }

    // Decides between worksheet and typed figures. Any one source is enough: the low-value pool,
    // the simplified worksheet or a general depreciation worksheet.
    void ChildFormCreate(QObject*)
    {
        using namespace qnDpr_sum2003Unit;
        TrimHistory();
        fUseWorksheet = LowValuePoolBusinessOnly();
        {
            // Fields 744 to 746 have to be read between CreateWorksheet and FreeWorksheet. The
            // finding is kept in fUseWorksheet, which outlives both the worksheet and the guard.
            TScratchFieldsGuard guard;
            CreateWorksheet(SimplifiedKind, 1);
            SetFieldStr(710, QStringLiteral("Business - Simplified Tax System"));
            fUseWorksheet = fUseWorksheet || FieldHasValue(744) || FieldHasValue(745) || FieldHasValue(746);
            FreeWorksheet(SimplifiedKind, 1);
        }
        fUseWorksheet = fUseWorksheet || WorkSheetRecCount(GeneralKind) > 0;
        if (fUseWorksheet) {
            // These are the six boxes of the general depreciation block. They are zeroed before
            // ProcessWorksheet so that an earlier figure does not survive where the worksheets
            // supply none.
            for (const int field : {952, 953, 1363, 1364, 1365, 1366})
                SetFieldVal(field, 0);
            ProcessWorksheet(GeneralKind);
            // The figures now come from worksheets, so they must not count as typed; otherwise
            // OpenWorksheet would refuse to open the very worksheets they came from.
            fManualData = false;
        }
    }

    void FormShow(QObject*)
    {
        using namespace qnDpr_sum2003Unit;
        if (TInterviewForm* host = Host())
            host->CurrentWorksheetKind = GeneralKind;
        // A worksheet is registered under either part, whichever page opened the summary.
        if (UnreviewedImportedWorksheetExists(GeneralKind, QStringLiteral("Q14.NPP.Depn"), false)
            || UnreviewedImportedWorksheetExists(GeneralKind, QStringLiteral("Q14.PP.Depn"), false)) {
            if (TReviewLabel* label = ReviewLabel()) {
                // The default text is switched off before the special one is set, and the label is
                // made visible last.
                label->SetUseDefaultReviewText(false);
                label->FMSetText({UnreviewedWorksheets});
            }
            SetDefaultReviewLabelVisibility(true);
        }
        for (const TMethod& method : Methods) {
            // Captions are set again on each show because vision-impaired mode needs the longer
            // wording. Double spaces in the table are reduced to one, so "Low-value  pool" appears
            // as "Low-value pool".
            const QString caption = QLatin1String(VisionImpairedActive ? method.viCaption : method.caption);
            Control<QPushButton>(method.button)->setText(QString(caption).replace(QStringLiteral("  "),
                                                                                  QStringLiteral(" ")));
        }
        SeTTaxButtonEnabled();
    }

    // The order matters: the form is stored first so that the calculations see what was typed, and
    // the boxes are examined only after both calculations have run.
    void UserYesNo(QObject*)
    {
        using namespace DepreciationSummary;
        if (TInterviewForm* host = Host())
            host->UpdateTaxFieldsFromForm();
        CalcBusinessDepn();
        GetBusinessAssetValues();
        // One filled box is enough to set a group's flag. The two groups are independent, so both,
        // one or neither may be true when Decide is called.
        bool smallBusiness = false;
        bool other = false;
        for (const int field : SmallBusinessBoxes)
            smallBusiness = smallBusiness || HasAmount(Box(field)->text());
        for (const int field : OtherBoxes)
            other = other || HasAmount(Box(field)->text());
        // The flags are read before Apply, which can change two of these fields, so the question
        // and the decision rest on the same state.
        const TFlags flags{FieldChecked(ReconciliationOpenedField), FieldChecked(ValuesResetField),
                           FieldChecked(SmallBusinessModeField)};
        // Stays false when no question is asked, so Decide receives the same value as for a No.
        bool answer = false;
        const TQuestion question = QuestionFor(smallBusiness, other, flags);
        if (question != TQuestion::None)
            answer = qarnMessageDlg(question == TQuestion::SmallBusinessReset ? SmallBusinessResetQuestion
                                                                              : NoAmountsResetQuestion,
                                    mtWarning, mbYesNo, 0, QStringLiteral("Warning"))
                     == mrYes;
        Apply(Decide(smallBusiness, other, flags, answer));
        // Totals come last so that they take in whatever Apply reset or recalculated.
        CalcTotals();
    }

private:
    // Only edits with a positive tag stand for a field; others are left out of the read-only and
    // typed-figure handling.
    QList<TTaxEdit*> Boxes() const
    {
        QList<TTaxEdit*> boxes;
        for (TTaxEdit* box : findChildren<TTaxEdit*>()) {
            if (box->Tag() > 0)
                boxes.append(box);
        }
        return boxes;
    }
    // Gives null for a field without a box. The callers use the result without a test, so the
    // field lists they walk may name only fields from Methods.
    TTaxEdit* Box(int field) const
    {
        for (TTaxEdit* box : Boxes()) {
            if (box->Tag() == field)
                return box;
        }
        return nullptr;
    }

    // Back from here goes to the business page that opened the summary.
    static void TrimHistory()
    {
        // Without a host the return page is 0, and then only page 1708 and the current page can
        // stop the loop before the list is empty. With 1708 and 1746 on the list and 1745 open,
        // 1746 is dropped and 1708 stays.
        const int returnPage = Host() ? Host()->ReturnPage : 0;
        const int current = Global::PageIndex();
        while (HistoryList.Count() > 0) {
            const int top = HistoryList.GetCurrentPageIdx();
            if (top == 1708 || top == returnPage || top == current)
                break;
            HistoryList.GoBackScreen(0);
        }
    }

    // Runs on show and after each text change. The buttons stay enabled even when typed figures
    // exist, because OpenWorksheet explains the refusal in a message.
    void SeTTaxButtonEnabled()
    {
        using namespace qnDpr_sum2003Unit;
        for (const TMethod& method : Methods)
            Control<QWidget>(method.button)->setEnabled(true);
        bool manual = false;
        for (TTaxEdit* box : Boxes()) {
            box->setReadOnly(fUseWorksheet);
            // Any text counts as typed, even a 0, so a box has to be emptied before the worksheets
            // open again.
            manual = manual || !box->text().trimmed().isEmpty();
        }
        // With worksheets in use the boxes show worksheet results, which say nothing about typing,
        // so the flag is left alone.
        if (!fUseWorksheet)
            fManualData = manual;
    }

    static void NonAccountTEKeyDown(TTaxEdit* box, int& key, QChar& keyChar)
    {
        if (!box->isReadOnly())
            return;
        // Keys that neither insert nor delete text, such as Tab and the arrows, pass through so
        // that the user can still move between read-only boxes.
        if (!keyChar.isPrint() && key != Qt::Key_Backspace && key != Qt::Key_Delete)
            return;
        qarnMessageDlg(qnDpr_sum2003Unit::WorksheetExists, mtError, mbOK, 0, QarnCaption);
        // Clearing both references cancels the key for the caller once the message has been shown.
        key = 0;
        keyChar = QChar();
    }

    void OpenWorksheet(int screen)
    {
        if (fManualData) {
            qarnShowMessage(qnDpr_sum2003Unit::ManualFigures);
            return;
        }
        Global::SetQuestionAndScreen(CurrentQuestion, screen);
        ShowPage(true);
    }

    static void GoBackToPrevScreen()
    {
        // A return page of 0 or less means none was set, and the default is used. The choice is
        // written back to the host so that later readers see the same page.
        const int page = Host() && Host()->ReturnPage > 0 ? Host()->ReturnPage : DepreciationSummary::DefaultReturnPage;
        if (TInterviewForm* host = Host())
            host->ReturnPage = page;
        // A page number holds the question in its hundreds and the screen in the last two digits:
        // 1708 gives question 17, screen 8.
        Global::SetQuestionAndScreen(page / 100, page % 100);
    }

    void Apply(const DepreciationSummary::TDecision& decision)
    {
        using namespace DepreciationSummary;
        // An unset state means the decision has no view on the field, which then keeps its stored
        // value; true ticks it and false unticks it.
        const auto set = [](int field, const std::optional<bool>& state) {
            if (!state)
                return;
            if (*state)
                SetFieldChecked(field);
            else
                SetFieldUnchecked(field);
        };
        set(SmallBusinessEnteredField, decision.smallBusinessEntered);
        set(SmallBusinessModeField, decision.smallBusinessMode);
        set(ValuesResetField, decision.valuesReset);
        // The box texts are collected before ResetValues can run. They are passed in the order of
        // OtherBoxes, which may hold at most ten fields, since at() throws beyond that.
        if (decision.calculateReconciliation) {
            std::array<QString, 10> texts;
            for (size_t i = 0; i < OtherBoxes.size(); ++i)
                texts.at(i) = Box(OtherBoxes.at(i))->text();
            CalculateReconciliationValues(texts);
        }
        if (decision.resetValues)
            ResetValues();
        // UserYesNo has already run this once; the second run follows the reset so that the
        // depreciation reflects the values left after it.
        if (decision.recalculateDepreciation)
            CalcBusinessDepn();
        switch (decision.target) {
        case TTarget::SmallBusinessSummary:
            SetTarget(SmallBusinessSummaryPage);
            break;
        case TTarget::Reconciliation:
            SetTarget(ReconciliationPage);
            break;
        case TTarget::ReturnPage:
            GoBackToPrevScreen();
            break;
        // No target is set here, so the decision itself moves the user nowhere.
        case TTarget::Stay:
            break;
        }
    }

    // Set only in ChildFormCreate; while true, the boxes are read-only.
    bool fUseWorksheet = false;
    // True when some box holds typed text; it bars the worksheets.
    bool fManualData = false;
};

QARN_REGISTER_SCREEN(qnDpr_sum2003, TQDpr_Sum03, QARN_SCREEN_HANDLER(TQDpr_Sum03, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDpr_Sum03, FormShow), QARN_SCREEN_HANDLER(TQDpr_Sum03, UserYesNo))
