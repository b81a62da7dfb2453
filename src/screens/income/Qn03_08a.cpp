// Page 702: the worksheet of one employment termination payment (kind 1684), chosen or
// created in the existing-worksheets navigator. A worksheet with any data must be
// complete; a blank ETP code is queried once per visit, code T is not this item's.
#include "screens/common/QuestionScreen.h"
#include "screens/common/StoredWorksheets.h"
#include "screens/income/PaymentSummaryWorksheet.h"

#include "Morvik/QarnComboBox.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"


namespace Qn03_08aUnit {

constexpr int ETPKind = 1684;
constexpr int TaxWithheldField = 711;
constexpr int TaxableField = 712;
constexpr int ABNField = 720;
constexpr int TaxFreeField = 721;
constexpr int SeveralFromOnePayerField = 2951;

// Filled for a worksheet that came from downloaded data. PayersNameEditExit tests it to decide on
// the title's prefix.
constexpr int PrefillRecordField = DownloadedRecordIdField(ETPKind);
const QString PrefillPrefix = QStringLiteral("(PRE-FILL) ");
const QString ItemMarker = QStringLiteral("TQ03_08");
const QString DataMarker = QStringLiteral("TQ03_08a|");

// The values index ETPLabelNames, so both must keep the same order: DateOfPayment is 2 and takes
// the third name. The ETP code is not among them, being a combo box reached through Code().
enum TETPLabel { PayersName, PayersABN, DateOfPayment, TaxableComponent, TaxFreeComponent, TotalTaxWithheld };
const char* const ETPLabelNames[] = {"PayersName",       "PayersABN",        "DateOfPayment",
                                     "TaxableComponent", "TaxFreeComponent", "TotalTaxWithheld"};

const TControlDef Controls[] = {
    VisionImpairedWarning,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details as they appear on your PAYG payment summary \u2013 employment termination payment.\n"
             "Each employment termination payment (ETP) requires a separate worksheet.\nUse the Existing worksheets "
             "navigator to create a new worksheet or review an existing worksheet.\nFor a foreign ETP without a "
             "payment summary, use the additional information (Tools, Additional information)."},
    {.kind = TCtl::Text, .name = "lblPayer", .text = "<bold>Payer details</bold>"},
    PayersNameRow(725),
    ABNRow("PayersABNEdit", ABNField),
    {.kind = TCtl::Text, .name = "lblPayment", .text = "<bold>Payment details</bold>"},
    DateOfPaymentRow(717),
    {.kind = TCtl::Combo,
     .name = "cbxETPCode",
     .tag = 722,
     .field = dtString,
     .text = "Employment termination payment (ETP) code"},
    AmountRow("TaxableComponentEdit", TaxableField, "Taxable component"),
    AmountRow("TaxFreeComponentEdit", TaxFreeField, "Tax free component"),
    AmountRow("TotalTaxWithheldEdit", TaxWithheldField, "Total tax withheld"),
    {.kind = TCtl::Text,
     .name = "lblCodeNote",
     .text = "The ETP code is shown on your payment summary. If it is not, the help explains which code to choose."},
    {.kind = TCtl::Text,
     .name = "MultipleETPWarning",
     .text = "Multiple employment termination payment summaries from the same payer have been pre-filled. Review the "
             "pre-filled data in each worksheet, in the 'existing worksheets' navigator on the left hand side of the "
             "screen, and if you have any questions contact your payer.",
     .box = tlkAttention},
};

const QString OutOfYear = QStringLiteral(
    "The date of payment must be within the current financial year. Check the date you have entered. If the date shown "
    "on your PAYG payment summary - employment termination payment is not within this current financial year, you "
    "should check with the payer to determine the correct date.");
const QString CodeT = QStringLiteral(
    "If the ETP code is 'T' you are not required to declare this income on your tax return. This income must be shown "
    "in a Trust tax return. This worksheet is not required. Select 'Delete' at the bottom of the Existing worksheets "
    "navigator.");
const QString NoCode = QStringLiteral(
    "An employment termination payment (ETP) code is not present. Check your PAYG payment summary - employment "
    "termination payment.\n\rIf you do not know your ETP code, select 'Help'.");
constexpr int CodeHelpTopic = 960;

} // namespace Qn03_08aUnit

// FormCreate prepares the worksheet, FormShow brings notes and marks up to date for the visit, and
// CheckValid decides whether the page can be left. The title is kept in step with the payer's name
// and tells FormShow whether the worksheet has been worked on. A flag carries the one question
// about a blank code from one attempt to leave to the next.
class TQ03_08a : public TQuestionScreen {
public:
    explicit TQ03_08a(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn03_08aUnit;
        BuildForm(Controls);
        Code()->addItems({"R", "O", "S", "P", "D", "B", "N", "T"});
        // Adding items to an empty combo box selects the first; without this the list would start
        // on R as if the user had chosen it.
        Code()->setCurrentIndex(-1);
        FindTaxEditControl(PayersName)->OnExit = [this](QObject*) { PayersNameEditExit(); };
    }

    void FormCreate(QObject*)
    {
        if (Host())
            Host()->PrepareWorksheet(Qn03_08aUnit::ETPKind);
    }

    void FormShow(QObject*)
    {
        using namespace Qn03_08aUnit;
        // Starts a new visit, in which a blank ETP code is queried again.
        fWorksheetErrorShown = false;
        Control<TTextLbl>("stxVIWarning")->setVisible(VisionImpairedActive);
        // The title is written when the payer's name is left, so one with text in it means a
        // worksheet already begun. Its amounts of zero are then shown as entered; a title of
        // blanks counts as none.
        if (!GetFieldStr(WorksheetTitleField).trimmed().isEmpty())
            ShowEnteredZeros({Edits().Edit(TaxableComponent), Edits().Edit(TaxFreeComponent),
                              Edits().Edit(TotalTaxWithheld)});
        ClearDownloadedWorksheetMarker(*this, ETPKind, DataMarker, ItemMarker);
        DisableCaption(FindTaxEditControl(TaxFreeComponent));
        // The check may untick the field, so the line that shows the warning reads it again
        // afterwards. In the other order a warning that no longer applies would stay for this
        // visit.
        if (FieldChecked(SeveralFromOnePayerField))
            CheckForDuplicateABN();
        Control<TTextLbl>("MultipleETPWarning")->setVisible(FieldChecked(SeveralFromOnePayerField));
    }

    void UserYesNo(QObject*)
    {
        ClearPrefilledBeforeMarker(*this, Qn03_08aUnit::DataMarker, Qn03_08aUnit::ItemMarker);
        SetTarget(NextScreen);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn03_08aUnit;
        // Set afresh on each attempt, so an earlier refusal does not outlast its correction.
        ScreenValid = true;
        SetYesNoHandler(&TQ03_08a::UserYesNo);
        const TNamedEdits edits = Edits();
        // A worksheet with none of the six named edits filled can be left without further checks.
        if (!edits.AnyDefined())
            return;
        // The checks run from the top of the page down and stop at the first failure, so the user
        // gets one message at a time. The tax free component is not asked for and may stay blank.
        if (!PayerDetailsPass(*this, {edits.Edit(PayersName), edits.Edit(PayersABN), edits.Edit(DateOfPayment),
                                      OutOfYear}))
            return;
        if (!edits.Defined(TaxableComponent))
            return RefuseLeave(QStringLiteral("You must enter the taxable component as shown on your payment summary."),
                               edits.Edit(TaxableComponent));
        if (!edits.Defined(TotalTaxWithheld))
            return RefuseLeave(QStringLiteral("You must enter the total tax withheld. If no tax was withheld, enter "
                                              "'0'. "),
                               edits.Edit(TotalTaxWithheld));
        const QString code = Code()->Text().trimmed();
        // Unlike a blank code, T is refused on every attempt. The control handed over is the
        // navigator's delete button, since deleting the worksheet is the way out that the message
        // describes.
        if (code == QLatin1String("T"))
            return RefuseLeave(CodeT, NavigatorDeleteButton(*this));
        // The first attempt with a blank code is stopped, with a Help button in the message; a
        // second one in the same visit finds the flag set and passes. A code of spaces counts as
        // blank, and the box is then reset to empty text.
        if (code.isEmpty() && !fWorksheetErrorShown) {
            ScreenValid = false;
            qarnMessageDlg(NoCode, mtWarning, mbOK | mbHelp, CodeHelpTopic, QarnCaption);
            Code()->SetText(QString());
            Code()->setFocus(Qt::OtherFocusReason);
            fWorksheetErrorShown = true;
        }
    }

private:
    TQarnComboBox* Code() const { return Control<TQarnComboBox>("cbxETPCode"); }

    TNamedEdits Edits() const { return TNamedEdits(*this, Qn03_08aUnit::ETPLabelNames); }
    TTaxEdit* FindTaxEditControl(Qn03_08aUnit::TETPLabel label) const { return Edits().Edit(label); }

    // Field 2951 stays ticked only while two stored worksheets share a payer's ABN.
    static void CheckForDuplicateABN()
    {
        using namespace Qn03_08aUnit;
        QStringList seen;
        // Worksheets are numbered from 1.
        for (int number = 1; number <= StoredWorksheetCount(ETPKind); ++number) {
            // Spaces are taken out so that the same ABN matches however it was grouped: "12 345"
            // and "12345" are equal here.
            const QString abn = StoredWorksheetText(ETPKind, number, ABNField).remove(QLatin1Char(' '));
            // Two worksheets without an ABN do not make a pair.
            if (abn.isEmpty())
                continue;
            // One repeat is enough to leave the tick in place. The line after the loop is reached
            // just when no ABN occurred twice.
            if (seen.contains(abn))
                return;
            seen.append(abn);
        }
        SetFieldUnchecked(SeveralFromOnePayerField);
    }

    void PayersNameEditExit()
    {
        using namespace Qn03_08aUnit;
        const QString name = FindTaxEditControl(PayersName)->text();
        // A payer typed as ABC gives the title "(PRE-FILL) ABC" on a downloaded worksheet and
        // "ABC" on any other, so retyping the name does not lose the mark.
        SetFieldStr(WorksheetTitleField, IsNotNULL(PrefillRecordField) ? PrefillPrefix + name : name);
    }

    // True once the blank ETP code has been queried in this visit.
    bool fWorksheetErrorShown = false;
};

QARN_REGISTER_SCREEN(Qn03_08a, TQ03_08a, QARN_SCREEN_HANDLER(TQ03_08a, FormCreate),
                     QARN_SCREEN_HANDLER(TQ03_08a, FormShow), QARN_SCREEN_HANDLER(TQ03_08a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ03_08a, CheckValid))
