// Pages 1736, 1741 and 4903: the project's taxable share, its disposal in the year and
// the deduction and closing pool value that follow.
#include "screens/common/QuestionScreen.h"
#include "calc/PoolArithmetic.h"
#include "screens/income/ProjectPool.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/Globals.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace QnPPD_03Unit {

// Same numbering as in QnPPD_02.cpp. Costs, life, start date, opening balance and the two answers
// on earlier expenditure arrive from there; 715, 720, 721 and 723 are written by CalculateTotal.
constexpr int CostElementsField = 711;
constexpr int LifeField = 713;
constexpr int TaxableDeductionField = 715;
constexpr int StartField = 716;
constexpr int ClosingField = 720;
constexpr int DeductionField = 721;
constexpr int CostsField = 722;
constexpr int PoolField = 723;
constexpr int OpeningField = 730;
constexpr int BeforeBudgetYesField = 740;
constexpr int BeforeBudgetNoField = 741;

// The <s1> and <s2> parts of lblRecouped are alternatives, and FormCreate picks one by kind. The
// recouped amounts and the proceeds are kept in their fields and do not enter the calculation on
// this screen.
const TControlDef Controls[] = {
    {.kind = TCtl::Edit, .name = "tedtaxablePurpose", .tag = 714, .field = dtSmallStr,
     .text = "Enter the proportion of this project that was used for a taxable purpose during <@IncomeYear>",
     .validChars = "0..9,.", .maxLength = 6, .numeric = ntPercentage, .decimals = 2},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 718, .field = dtCurrency,
     .text = "Enter the amounts recouped or derived as capital amounts in <@IncomeYear>", .validChars = "0..9",
     .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblRecouped",
     .text = "<s1>These amounts are assessable and are included as part of item 24 – Other income.\n<s2>These amounts "
             "are assessable and are included as part of other business income."},
    {.kind = TCtl::Text,
     .name = "lblDisposed",
     .text = "Was the project abandoned, sold or otherwise disposed \nof during <@IncomeYear>?"},
    {.kind = TCtl::Check, .name = "chbCheckYes", .tag = 732, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "chbCheckNo", .tag = 733, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = 719, .field = dtCurrency,
     .text = "Enter the proceeds received from the abandonment, sale or disposal", .validChars = "0..9",
     .maxLength = 8, .numeric = ntCurrency},
};

// Rounds for display only: a field holding 1234.6 shows as "$1235" and keeps its cents.
QString Dollars(int field)
{
    return QStringLiteral("$") + QString::number(GetFieldVal(field, true), 'f', 0);
}

} // namespace QnPPD_03Unit

// Turns the stored figures of one project, the taxable share and the disposal answer into a
// deduction and a closing value. It works on the worksheet TQPPD_02 left, so that screen has to
// come first. Changes to the share or the tick boxes lead to CalculateTotal, which rewrites the
// result fields and the three labels.
class TQPPD_03 : public TQuestionScreen {
public:
    explicit TQPPD_03(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnPPD_03Unit;
        BuildForm(Controls);
        // CalculateTotal finds these labels by name, so they are created before the signals that
        // call it are connected.
        for (const char* name : {"lblDeduction", "lblClosing", "lblTaxable"}) {
            auto* label = new QLabel(this);
            label->setObjectName(QLatin1String(name));
            AddFullWidthRow(label);
        }
        // The figures follow the typing, and the exit works them out once more from the text the
        // box is left with.
        connect(Proportion(), &QLineEdit::textChanged, this, [this] { CalculateTotal(); });
        Proportion()->OnExit = [this](QObject*) { CalculateTotal(); };
        // The clicked signal comes from the user and not from setChecked, so clearing the other
        // box in chbCheckClick does not call the handler again.
        connect(Box("chbCheckYes"), &QCheckBox::clicked, this, [this] { chbCheckClick(true); });
        connect(Box("chbCheckNo"), &QCheckBox::clicked, this, [this] { chbCheckClick(false); });
    }

    void FormCreate(QObject*)
    {
        // The kind is needed first: it picks the wording on the assessable amounts and the
        // worksheet to open.
        fKind = ProjectPool::Kind();
        // Where the assessable amounts go: item 24 from the deduction, business income from item 15.
        Control<TTextLbl>("lblRecouped")->SetCurrentSection(ProjectPool::Business(fKind) ? 2 : 1);
        // Opens the project by the number TQPPD_02 noted when it stored the worksheet.
        if (TInterviewForm* host = Host())
            host->PrepareSpecificWorksheet(int16_t(fKind), int16_t(host->WorksheetLeftFrom), true, true);
    }

    void FormShow(QObject*)
    {
        CalculateTotal();
        SetYesNoHandler(&TQPPD_03::ChildFormYesNoClick);
        SetHelpContext(ProjectPool::HelpContext(fKind));
        if (Host())
            Host()->SetCaptionText(ProjectPool::Caption(fKind, false));
        // Brings the proceeds box into line with the answer as it stands, since no click has
        // happened yet when the page appears.
        SetProceedsState(Box("chbCheckYes")->isChecked());
    }

    // The checks form one chain, so at most one message appears. Each asks only for an entry: a
    // typed 0 is accepted for the proportion and for the proceeds. A move backwards is not held
    // up.
    void CheckValid(QObject*, TCloseAction&)
    {
        if (LeavingForward()) {
            if (Proportion()->text().trimmed().isEmpty())
                RefuseLeave(QStringLiteral("You must enter the proportion of this project that was used for taxable "
                                           "purposes."),
                            Proportion());
            else if (!Box("chbCheckYes")->isChecked() && !Box("chbCheckNo")->isChecked())
                RefuseLeave(QStringLiteral("You must answer Yes or No."), Box("chbCheckNo"));
            else if (Box("chbCheckYes")->isChecked() && Control<TTaxEdit>("TaxEdit3")->text().trimmed().isEmpty())
                RefuseLeave(QStringLiteral("You must enter the proceeds received. If it is zero, enter '0'."),
                            Control<TTaxEdit>("TaxEdit3"));
        }
        SetYesNoHandler(&TQPPD_03::ChildFormYesNoClick);
    }

    // Recalculates before moving on, so the result fields match the last entries even if no box
    // was left in between.
    void ChildFormYesNoClick(QObject*)
    {
        CalculateTotal();
        SetTarget(NextScreen);
    }

private:
    TTaxEdit* Proportion() const { return Control<TTaxEdit>("tedtaxablePurpose"); }
    QCheckBox* Box(const char* name) const { return Control<QCheckBox>(name); }

    // Makes the two tick boxes exclude each other, while still letting the user untick one. Both
    // may then be empty, a state CheckValid refuses on the way forward.
    void chbCheckClick(bool yes)
    {
        if (yes && Box("chbCheckYes")->isChecked())
            Box("chbCheckNo")->setChecked(false);
        if (!yes && Box("chbCheckNo")->isChecked())
            Box("chbCheckYes")->setChecked(false);
        SetProceedsState(Box("chbCheckYes")->isChecked());
        CalculateTotal();
    }

    // The proceeds are only asked for a project that ended in the year.
    void SetProceedsState(bool ended)
    {
        auto* proceeds = Control<TTaxEdit>("TaxEdit3");
        // Taking back a Yes also drops the proceeds typed under it, so no amount stays behind for
        // a project that did not end.
        if (!ended)
            proceeds->clear();
        proceeds->setReadOnly(!ended);
        proceeds->setEnabled(ended);
        // Starting from a fresh palette removes the grey when the box opens again.
        QPalette palette;
        if (!ended)
            palette.setColor(QPalette::Base, QColor::fromRgba(0xFFD3D3D3));
        proceeds->setPalette(palette);
    }

    // Gathers the input from the fields and from the boxes on the page, leaves the arithmetic to
    // PoolArithmetic, stores the four results and shows three of them. It has no effect beyond
    // those fields and labels, so it can run as often as needed.
    void CalculateTotal()
    {
        using namespace QnPPD_03Unit;
        PoolArithmetic::TProjectInput input;
        input.costs = GetFieldVal(CostsField, true);
        input.opening = GetFieldVal(OpeningField, true);
        input.life = GetFieldVal(LifeField, true);
        // An empty box counts as 0 per cent, so the taxable share starts from nothing until
        // something is typed.
        input.taxablePercent = Proportion()->text().trimmed().isEmpty() ? 0 : Proportion()->NumValue();
        TDateTime start = 0;
        // Resets the date after a failed conversion, so an unreadable start reaches the rate
        // choice as 0.
        if (!TryStrToDate(GetFieldStr(StartField).trimmed(), start))
            start = 0;
        // The list can be null, hence the test before use. Joining all its entries tells whether
        // any cell holds text: blank rows join to an empty string and count as no cost elements.
        const QStringList* costElements = GetFieldLst(CostElementsField);
        input.twoHundredPercent =
            PoolArithmetic::TwoHundredPercent(start, FieldChecked(BeforeBudgetYesField),
                                              FieldChecked(BeforeBudgetNoField),
                                              costElements && !costElements->join(QString()).trimmed().isEmpty());
        input.ended = Box("chbCheckYes")->isChecked();
        const PoolArithmetic::TProjectResult result = PoolArithmetic::CalculateProject(input);
        // The results go into their fields before the labels are set, because Dollars reads the
        // fields. The other way round, the labels would show the previous figures.
        SetFieldVal(PoolField, result.pool);
        SetFieldVal(DeductionField, result.deduction);
        SetFieldVal(ClosingField, result.closing);
        SetFieldVal(TaxableDeductionField, result.taxableDeduction);
        Control<QLabel>("lblDeduction")
            ->setText(QStringLiteral("The deduction calculated for this project is: ") + Dollars(DeductionField));
        Control<QLabel>("lblClosing")
            ->setText(QStringLiteral("The closing pool value of this project is: ") + Dollars(ClosingField));
        Control<QLabel>("lblTaxable")
            ->setText(QStringLiteral("Your deduction for tax purposes is: ") + Dollars(TaxableDeductionField));
    }

    int fKind = ProjectPool::DeductionKind;
};

// ChildFormYesNoClick is absent from this list because FormShow installs it through
// SetYesNoHandler.
QARN_REGISTER_SCREEN(QnPPD_03, TQPPD_03, QARN_SCREEN_HANDLER(TQPPD_03, FormCreate),
                     QARN_SCREEN_HANDLER(TQPPD_03, FormShow), QARN_SCREEN_HANDLER(TQPPD_03, CheckValid))
