// Pages 328 and 8223: step 2 of verification by questions specific to the taxpayer. The
// taxpayer answers one or more of the questions the service holds data for; a match
// issues a Qarn password. The answers are never stored in the return.
#include "screens/online/VerificationForms.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/LogManager.h"
#include "core/VariableManager.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <exception>

namespace SSA_DNADetailsUnit {

const char* const AccountChars = "A..Z,a..z,0..9, ,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?,/";

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "SectionATextLbl",
     .text = "<bold>Your details as verified</bold>\nTitle: <V1485>\nFamily name: <V1471>\nGiven name: <V1472>\n"
             "Other given names: <V1473>\nTax file number: <V1>\nDate of birth: <V2>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Answer one or more of these questions. A field that is inactive (greyed out) means the KVO does not "
             "hold that information about you at this time."},
};

const TControlDef Closing[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<s1>Select <bold>Next</bold> to continue, or <bold>Back</bold> to start verifying again.\n"
             "<s2>Select <bold>Next</bold> to continue, or <bold>Back</bold> to restart the verification process."},
};

// One row of the grid: its caption and the edits of the current and the previous year.
struct TAnswerRow {
    const char* Caption;
    TControlDef Current;
    TControlDef Prior;
};

TControlDef Amount(const char* name)
{
    return {.kind = TCtl::Edit, .name = name, .validChars = "0..9", .maxLength = 9, .numeric = ntCurrency};
}

TControlDef Chars(const char* name, const char* chars, int maxLength)
{
    return {.kind = TCtl::Edit, .name = name, .validChars = chars, .maxLength = maxLength};
}

const TAnswerRow Rows[] = {
    {"PAYG payment summary - Gross payment", Amount("edCurrentGross"), Amount("edPriorGross")},
    {"Centrelink - Taxable amount", Amount("edCurrentTaxAmt"), Amount("edPriorTaxAmt")},
    {"Interest-bearing bank account details: BSB", Chars("edCurrentBsb", "0..9", 6), Chars("edPriorBsb", "0..9", 6)},
    {"Account number", Chars("edCurrentAccNo", AccountChars, 25), Chars("edPriorAccNo", AccountChars, 25)},
    {"Account name", Chars("edCurrentAccName", AccountChars, 76), Chars("edPriorAccName", AccountChars, 76)},
    {"Dividends - Investment reference number", Chars("edCurrentIRN", AccountChars, 25),
     Chars("edPriorRefNo", AccountChars, 25)},
};

} // namespace SSA_DNADetailsUnit

class TSSA_DNADetails : public TVerificationForm {
public:
    explicit TSSA_DNADetails(QWidget* owner) : TVerificationForm(owner)
    {
        namespace U = SSA_DNADetailsUnit;
        BuildForm(U::Intro);
        auto* grid = new QWidget(this);
        grid->setObjectName(QStringLiteral("AnswerGrid"));
        auto* layout = new QGridLayout(grid);
        layout->setContentsMargins(12, 0, 12, 0);
        auto* current = new QLabel(TVariableManager::ReplaceVariables(QStringLiteral("<@IncomeYear>")), grid);
        auto* previous = new QLabel(TVariableManager::ReplaceVariables(QStringLiteral("<@PreviousIncomeYear>")), grid);
        layout->addWidget(current, 0, 1);
        layout->addWidget(previous, 0, 2);
        int row = 1;
        for (const U::TAnswerRow& answer : U::Rows) {
            auto* caption = new QLabel(QString::fromUtf8(answer.Caption), grid);
            caption->setWordWrap(true);
            layout->addWidget(caption, row, 0);
            TTaxEdit* edits[2] = {NewTaxEdit(answer.Current, grid), NewTaxEdit(answer.Prior, grid)};
            for (int column = 0; column < 2; ++column) {
                edits[column]->SetVIText(caption->text() + QLatin1String(", ") +
                                         (column == 0 ? current : previous)->text());
                layout->addWidget(edits[column], row, column + 1);
            }
            ++row;
        }
        layout->setColumnStretch(0, 1);
        AddFullWidthRow(grid);
        BuildForm(U::Closing);
        for (const char* name : {"edCurrentBsb", "edPriorBsb"}) {
            auto* bsb = Control<TTaxEdit>(name);
            bsb->OnExit = [this, bsb](QObject*) { edBsbExit(bsb); };
        }
    }

    void ChildFormCreate(QObject*)
    {
        isBtnNextClicked = false;
        for (TTaxEdit* edit : Edits()) {
            // Greyed out: the service holds no such data for this taxpayer.
            const bool readOnly = SecretEditReadOnly(edit->objectName());
            edit->DoSetReadOnly(readOnly, false);
            if (readOnly)
                edit->SetChangeFocusColor(false);
        }
    }

    void ChildFormShow(QObject*)
    {
        StartShow();
        for (const int field : {1485, 1471, 1472, 1473})
            AnswerScreenTag(field, GetFieldStr(field));
        Control<TTextLbl>("TextLbl1")->SetCurrentSection(FormPage() == 328 ? 1 : 2);
        // Step 2 reached again through the attention page: Back skips it.
        const int below = HistoryList.GetPageIdxAtFromTop(1);
        if (below == 329 || below == 8224)
            HistoryList.GoBackScreen(0);
        SetAllowTabOrderChange(!VisionImpairedActive);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingByNext())
            return;
        const TSecretAnswers answers = Answers();
        if (Refused(CheckSecretAnswers(answers)) || SavingOrClosing())
            return;
        const int page = FormPage();
        try {
            TSecretOutcome outcome;
            DoCursorHandling([&] { outcome = VerificationCalls().MatchAnswers(page, answers); });
            ScreenValid = outcome.Matched || outcome.Redirect;
        } catch (const std::exception& e) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::LODGMENT, QString::fromLocal8Bit(e.what()));
            ScreenValid = false;
        }
    }

private:
    QList<TTaxEdit*> Edits() const
    {
        QList<TTaxEdit*> edits;
        for (const auto& row : SSA_DNADetailsUnit::Rows)
            edits << Control<TTaxEdit>(row.Current.name) << Control<TTaxEdit>(row.Prior.name);
        return edits;
    }

    TSecretAnswers Answers() const
    {
        TSecretAnswers a;
        a.CurrentGross = Text("edCurrentGross");
        a.PriorGross = Text("edPriorGross");
        a.CurrentTaxAmt = Text("edCurrentTaxAmt");
        a.PriorTaxAmt = Text("edPriorTaxAmt");
        a.CurrentBsb = Text("edCurrentBsb");
        a.PriorBsb = Text("edPriorBsb");
        a.CurrentAccNo = Text("edCurrentAccNo");
        a.PriorAccNo = Text("edPriorAccNo");
        a.CurrentAccName = Text("edCurrentAccName");
        a.PriorAccName = Text("edPriorAccName");
        a.CurrentIRN = Text("edCurrentIRN");
        a.PriorRefNo = Text("edPriorRefNo");
        return a;
    }

    void edBsbExit(TTaxEdit* bsb)
    {
        const std::optional<QString> problem = CheckBsb(bsb->text());
        if (!problem)
            return;
        MessageDlg(*problem, mtInformation, mbOK, 0);
        bsb->PreventExit();
    }
};

QARN_REGISTER_SCREEN(SSA_DNADetails, TSSA_DNADetails, QARN_SCREEN_HANDLER(TSSA_DNADetails, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TSSA_DNADetails, ChildFormShow), QARN_SCREEN_HANDLER(TSSA_DNADetails, UserYesNo),
                     QARN_SCREEN_HANDLER(TSSA_DNADetails, CheckValid), QARN_SCREEN_HANDLER(TSSA_DNADetails, PrevClicked))
