// Pages 1735, 1740 and 4902: one project of a project pool, its dates, the pool value
// brought forward and its cost elements. The project's life follows from the dates.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "calc/PoolArithmetic.h"
#include "screens/income/ProjectPool.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace QnPPD_02Unit {

// These numbers are shared with QnPPD_03.cpp: its calculation reads 711, 713, 716, 722 and 730
// back, and its edit boxes fill 718 and 719. A number changed on one side only would cut the link
// between the two screens.
constexpr int GridField = 711;
constexpr int LifeField = 713;
constexpr int StartField = 716;
constexpr int EndField = 717;
constexpr int RecoupedField = 718;
constexpr int ProceedsField = 719;
constexpr int CostsField = 722;
constexpr int EnvironmentalField = 724;
constexpr int MiningTransportField = 725;
constexpr int OtherField = 726;
constexpr int OpeningField = 730;
// The column indexes follow the order of the entries in Columns, so a column inserted there shifts
// these as well.
constexpr int ColElement = 0;
constexpr int ColDate = 1;
constexpr int ColAmount = 2;
constexpr int ColRolledOver = 3;
// The marker is compared as a whole and with its case, so a cell holding "rolledover" does not
// count as rolled over.
const QString RolledOver = QStringLiteral("RolledOver");

// CalculateTotal sorts amounts by the exact item text. Rewording "Environmental assessments" here
// alone would move its amounts from field 724 to field 726.
const TGridColumnDef Columns[] = {
    {.kind = TCol::PickList, .header = "Cost element", .width = 260, .maxLength = 45,
     .items = "Community infrastructure,Site preparation costs,Feasibility studies,Environmental assessments,"
              "Obtaining information,Obtaining rights to intellectual property,Ornamental trees or shrubs"},
    {.header = "Date expense\nincurred", .width = 110, .type = ctDate, .maxLength = 10},
    {.header = "Amount", .width = 110, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "RolledOver", .hidden = true, .readOnly = true},
};

// The constructor splits this table by position: the first eight entries, down to rbNeither, stand
// above the project life label and the rest below it. The tags are field numbers; 740 and 741 are
// read by TQPPD_03 when it calculates.
const TControlDef Controls[] = {
    {.kind = TCtl::Edit, .name = "ProjectNameTaxEdit", .tag = WorksheetTitleField, .field = dtString, .text = "Project name",
     .validChars = "A..Z,a..z,0..9,&,',/,-,(, ,)", .maxLength = 50},
    {.kind = TCtl::Edit, .name = "edtProjectBeginDate", .tag = StartField, .field = dtString,
     .text = "When did the project start to operate?", .validChars = "0..9,/", .maxLength = 10, .numeric = ntDate},
    {.kind = TCtl::Edit, .name = "edtProjectEndDate", .tag = EndField, .field = dtString,
     .text = "When will the project cease to operate?", .validChars = "0..9,/", .maxLength = 10, .numeric = ntDate},
    {.kind = TCtl::Edit, .name = "edtOpenBal", .tag = OpeningField, .field = dtCurrency,
     .text = "Closing value of the pool from <@PreviousIncomeYear> brought forward", .validChars = "0..9",
     .maxLength = 12, .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblBeforeBudget",
     .text = "For a project that started on or after 10 May 2006, was any expenditure\non this project incurred prior "
             "to 10 May 2006?"},
    {.kind = TCtl::Radio, .name = "Yes", .tag = 740, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Radio, .name = "No", .tag = 741, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Radio, .name = "rbNeither", .text = "Neither"},
    {.kind = TCtl::Text, .name = "lblGrid", .text = "Select the cost element from the drop-down list."},
    {.kind = TCtl::Text,
     .name = "lblTableInstructions",
     .text = "The table has four columns: cost element, date expense incurred and amount. Use the arrow keys to move "
             "between cells."},
};

// Zero stands for "no date", whether the text is empty or unreadable, so callers test for a value
// above zero before they compare dates.
TDateTime DateIn(const QString& text)
{
    TDateTime date = 0;
    return TryStrToDate(text.trimmed(), date) ? date : 0;
}

} // namespace QnPPD_02Unit

// Takes in one project and keeps the figures derived from it. FormCreate prepares the worksheet,
// FormShow brings labels and enabled states into line with it, and the exit handlers repeat that
// work as dates, balance or cells change. CheckValid holds back a forward move while entries are
// missing; UserYesNo then writes life and costs, stores the worksheet and picks the next page.
class TQPPD_02 : public TQuestionScreen {
public:
    explicit TQPPD_02(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnPPD_02Unit;
        // The count of eight appears here and in the subspan below, and both must change when a
        // control is added above the life label. Otherwise a control would be built in the wrong
        // place, twice or not at all.
        BuildForm(std::span(Controls).first(8));
        auto* life = new QLabel(this);
        life->setObjectName(QStringLiteral("ProjectPoolLifeTextLbl"));
        AddFullWidthRow(life);
        BuildInto(this, std::span(Controls).subspan(8));
        fGrid = NewBoundGrid(this, "CostElementsXGrid", Columns, GridField, 180);
        AddFullWidthRow(fGrid);
        // The hidden third button stands for "not answered". A radio button in an exclusive group
        // cannot be cleared by unchecking it, so buttonsEnable checks this one to take the mark
        // off Yes and No.
        Control<QWidget>("rbNeither")->setVisible(false);
        for (const char* name : {"edtProjectBeginDate", "edtProjectEndDate"}) {
            // Both date boxes share one handler, which tells them apart by object name when it
            // picks the field to write.
            TTaxEdit* edit = Control<TTaxEdit>(name);
            // On the edit's own exit, after its checks have put a typed date in its form.
            edit->OnExit = [this, edit](QObject*) { edtProjectBeginDateChange(edit); };
        }
        // While the balance is typed the question only closes; the balance left judges it.
        connect(Control<TTaxEdit>("edtOpenBal"), &QLineEdit::textChanged, this, [this] { buttonsEnable(false); });
        // Replacing 500 by 800 can pass through an empty box, which counts as 0. A Yes already
        // given survives that moment, because only this exit call uses the default whole = true
        // that drops the answer.
        Control<TTaxEdit>("edtOpenBal")->OnExit = [this](QObject*) { buttonsEnable(); };
        // Read-only is set for whole columns, so it has to be worked out again for the row on each
        // cell entry. Leaving a cell refreshes the category totals.
        fGrid->OnEnterCell = [this](QObject*, int, int row) { CostElementsXGridClick(row); };
        fGrid->OnExitCell = [this](QObject*, int, int) { CalculateTotal(); };
    }

    void FormCreate(QObject*)
    {
        using namespace QnPPD_02Unit;
        fKind = ProjectPool::Kind();
        Control<QWidget>("lblTableInstructions")->setVisible(VisionImpairedActive);
        // UserYesNo sets the flag and the worksheet number when the user moves on, so coming back
        // reopens that same project. TQPPD_03a clears the flag when another project is wanted, and
        // the call without a number is made instead.
        if (TInterviewForm* host = Host()) {
            if (host->fReturnFromLossWsheet)
                host->PrepareSpecificWorksheet(int16_t(fKind), int16_t(host->WorksheetLeftFrom), true, true);
            else
                host->PrepareWorksheet(int16_t(fKind));
        }
        // These read and rewrite the current fields, so they come after the worksheet has been
        // prepared.
        ConvertToCurrency(RecoupedField);
        ConvertToCurrency(ProceedsField);
    }

    void FormShow(QObject*)
    {
        using namespace QnPPD_02Unit;
        // The label is hidden first because ShowReviewNoticeOnce, further down, may turn it on
        // again. In the other order the notice would be lost.
        SetDefaultReviewLabelVisibility(false);
        CalculateTotal();
        SetHelpContext(ProjectPool::HelpContext(fKind));
        if (Host())
            Host()->SetCaptionText(ProjectPool::Caption(fKind, true));
        ShowReviewNoticeOnce();
        // This may clear the opening balance, and buttonsEnable reads that balance, so the call to
        // buttonsEnable has to follow it.
        SetOpeningBalanceState(Start());
        Control<QWidget>("ProjectNameTaxEdit")->setFocus(Qt::OtherFocusReason);
        buttonsEnable();
    }

    // Runs its checks only on a forward move and stops at the first that fails, so the user gets
    // one message at a time. A page left wholly empty passes, and UserYesNo then skips the page on
    // the taxable share.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnPPD_02Unit;
        if (!LeavingForward())
            return;
        const QString gridMessage = GridMessage();
        const QString name = Text("ProjectNameTaxEdit");
        const QString startText = Text("edtProjectBeginDate");
        const QString endText = Text("edtProjectEndDate");
        const QString opening = Text("edtOpenBal");
        const TDateTime start = DateIn(startText);
        // A missing name matters only once something else has been entered. For the grid, the cost
        // element in row 1 is what counts as an entry.
        if (name.isEmpty()
            && (!startText.isEmpty() || !endText.isEmpty() || !fGrid->GetCell(ColElement, 1).trimmed().isEmpty()
                || !opening.isEmpty()))
            return Refuse("Project name required.", "ProjectNameTaxEdit");
        if (!name.isEmpty() && startText.isEmpty())
            return Refuse("Beginning date of the project required.", "edtProjectBeginDate");
        // A start of 0 means no readable date and is passed over here. The limit date itself is
        // accepted, since the test is strict.
        if (start > 0 && start < StrToDate(QStringLiteral("01/07/2001")))
            return Refuse("Date cannot be before 01/07/2001. Check details entered.", "edtProjectBeginDate");
        if (!name.isEmpty() && endText.isEmpty())
            return Refuse("Estimated project cease date required.", "edtProjectEndDate");
        if (!gridMessage.isEmpty()) {
            RefuseLeave(gridMessage, fGrid);
            return;
        }
        // An empty box and a typed 0 differ here: 0 is an answer and passes. A project starting on
        // or after the first day of the year is not asked, because SetOpeningBalanceState has
        // cleared and disabled the box.
        if (start > 0 && start < StrToDate(StartTaxYear) && opening.isEmpty())
            return Refuse("Enter the closing balance of the pool brought forward from last year. If it is zero, "
                          "enter '0'.",
                          "edtOpenBal");
        const TDateTime end = DateIn(endText);
        if (start > 0 && end > 0 && start > end)
            return Refuse("The beginning date of the project must precede the ending date.", "edtProjectBeginDate");
        // The enabled state tells whether the question applies, and buttonsEnable sets both
        // buttons alike, so looking at Yes is enough. With rbNeither checked the question counts
        // as unanswered.
        if (Radio("Yes")->isEnabled() && !Radio("Yes")->isChecked() && !Radio("No")->isChecked())
            return Refuse("Was any expenditure on this project incurred prior to 10 May 2006? Select Yes or No.", "Yes");
    }

    // The cost total written here takes in rolled-over rows, unlike the three category totals of
    // CalculateTotal. With a rolled-over row of 1000 and a new one of 500, field 722 gets 1500
    // while the categories add up to 500.
    void UserYesNo(QObject*)
    {
        using namespace QnPPD_02Unit;
        // Sets fYears from the dates as they now stand, so it must run before the life is written
        // on the next line.
        CalculateTotal();
        SetFieldVal(LifeField, fYears);
        double costs = 0;
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            costs += Amount(row);
        SetFieldVal(CostsField, costs);
        if (TInterviewForm* host = Host()) {
            // Life and costs have to be in their fields before this call to be part of what is
            // stored. The number kept next is the one this screen and TQPPD_03 use to reopen the
            // project.
            host->StoreInterviewWorksheet(false);
            host->WorksheetLeftFrom = OpenWorksheetNo;
            host->fReturnFromLossWsheet = true;
        }
        // A named project goes on to its taxable share, one page further. Without a name there is
        // nothing to calculate, so the target is the question about another project: page 1737
        // rather than 1736 when coming from 1735.
        SetTarget(Global::PageIndex() + (Text("ProjectNameTaxEdit").isEmpty() ? 2 : 1));
    }

private:
    // Trimmed, so a box holding nothing but spaces counts as empty in each check that uses it.
    QString Text(const char* name) const { return Control<TTaxEdit>(name)->text().trimmed(); }
    QRadioButton* Radio(const char* name) const { return Control<QRadioButton>(name); }
    TDateTime Start() const { return QnPPD_02Unit::DateIn(Text("edtProjectBeginDate")); }
    // Reads the hidden fourth column. The result decides whether a row is locked, whether it joins
    // the category totals and whether it may carry a date before this year.
    bool RolledOverRow(int row) const
    {
        return fGrid->GetCell(QnPPD_02Unit::ColRolledOver, row).trimmed() == QnPPD_02Unit::RolledOver;
    }
    // Thousands commas are removed before conversion, so "1,250" gives 1250. An empty or
    // unreadable cell gives 0 and adds nothing to a sum.
    double Amount(int row) const
    {
        bool ok = false;
        const double value = fGrid->GetCell(QnPPD_02Unit::ColAmount, row).trimmed().remove(QLatin1Char(',')).toDouble(&ok);
        return ok ? value : 0;
    }

    void Refuse(const char* message, const char* control) { RefuseLeave(QString::fromUtf8(message), Control<QWidget>(control)); }

    // A return saved by an older edition holds these as text.
    static void ConvertToCurrency(int field)
    {
        const TDataType kind = FieldType(field);
        // A field that is already currency needs no work, and one of type dtNone is left as it is
        // rather than turned into a zero amount.
        if (kind == dtCurrency || kind == dtNone)
            return;
        bool ok = false;
        // The text is read before the field is reinitialised with its new type. "1500" becomes
        // 1500, and text that is not a number becomes 0.
        const double value = GetFieldStr(field).trimmed().toDouble(&ok);
        ReinitialiseField(field, dtCurrency);
        SetFieldVal(field, ok ? value : 0);
    }

    // Builds the notice keys from the kind and the project name. A key that has its notice set
    // shows the label and is then removed, so the next visit finds nothing to show.
    void ShowReviewNoticeOnce()
    {
        using namespace QnPPD_02Unit;
        const QString name = GetFieldStr(WorksheetTitleField);
        QStringList keys;
        if (fKind == ProjectPool::PPKind)
            keys = {QStringLiteral("Q14|1727|Items|Pool|PP|") + name};
        else if (fKind == ProjectPool::NPPKind)
            keys = {QStringLiteral("Q14|1727|Items|Pool|NPP|") + name};
        else {
            // The rollover names a D14 project under its page's class.
            keys = {QStringLiteral("D14.ProjectPool") + name, QStringLiteral("TQPPD_02|") + name};
            // Reaching a project answers the item's rollover marker, named or not.
            RemoveReviewLabelVisible(QStringLiteral("TQPPD_01"));
        }
        // This return stands after the choice of keys so that the rollover marker above is removed
        // for an unnamed project too. The keys themselves are of use only with a name.
        if (name.trimmed().isEmpty())
            return;
        // The loop does not stop at the first match: a D14 project has two keys, and both are used
        // up in the same visit.
        for (const QString& key : keys) {
            if (DisplayDataReviewLabel(key)) {
                SetDefaultReviewLabelVisibility(true);
                RemoveDataReviewLabelVisible(key);
            }
        }
    }

    // From the first day of the year there is no pool to bring forward: one rule for the
    // date left and the project shown again, so a project shows as it was left.
    void SetOpeningBalanceState(TDateTime start)
    {
        auto* opening = Control<TTaxEdit>("edtOpenBal");
        // The first day of the year already counts as this year. A missing start date is 0 and
        // takes the other branch, so the box stays open until a date says otherwise.
        if (start >= StrToDate(StartTaxYear)) {
            // Clearing fires textChanged, which calls buttonsEnable(false) and leaves a given
            // answer in place. Both callers therefore run buttonsEnable() afterwards to settle the
            // question.
            opening->clear();
            opening->setEnabled(false);
            QPalette grey = opening->palette();
            grey.setColor(QPalette::Base, QColor::fromRgba(0xFFC0C0C0));
            opening->setPalette(grey);
        } else {
            opening->setEnabled(true);
            // An empty palette drops the grey set by the other branch and returns the box to its
            // inherited colours.
            opening->setPalette(QPalette());
        }
    }

    // Serves both date boxes. The life is worked out again first, then the date is stored, and
    // last the balance box and the question are set to match the start date.
    void edtProjectBeginDateChange(TTaxEdit* edit)
    {
        using namespace QnPPD_02Unit;
        CalculateTotal();
        const QString text = edit->text().trimmed();
        // Only a readable date goes into the field and back, which gives the box the form the
        // field returns. Other text stays as typed for the user to correct.
        if (!text.isEmpty() && DateIn(text) > 0) {
            const int field = edit->objectName() == QLatin1String("edtProjectBeginDate") ? StartField : EndField;
            SetFieldStr(field, text);
            edit->setText(GetFieldStr(field));
        }
        // Uses the start date whichever box was left, so leaving the end date does not disturb the
        // balance.
        SetOpeningBalanceState(Start());
        buttonsEnable();
    }

    // The question on expenditure before the 2006 budget only concerns a project
    // started after it that brings a pool forward.
    // whole: the balance and the start date are as the user left them, and a question
    // that does not apply loses its answer.
    void buttonsEnable(bool whole = true)
    {
        const TDateTime start = Start();
        // All three conditions must hold: a start after the budget date, a start before this year
        // and a balance brought forward. A balance of 0 keeps the question closed and 1 opens it.
        const bool enable = start > FederalBudgetDate2006() && start < StrToDate(StartTaxYear)
                            && BoxAmount("edtOpenBal") > 0.011;
        if (!enable && whole)
            Radio("rbNeither")->setChecked(true);
        Radio("Yes")->setEnabled(enable);
        Radio("No")->setEnabled(enable);
    }

    double BoxAmount(const char* name) const
    {
        bool ok = false;
        const double value = Text(name).remove(QLatin1Char(',')).remove(QLatin1Char('$')).toDouble(&ok);
        return ok ? value : 0;
    }

    // Locks the three visible columns while the cursor is in a rolled-over row and frees them in
    // other rows. A row number outside the grid counts as unlocked, so no cell is read for it.
    void CostElementsXGridClick(int row)
    {
        using namespace QnPPD_02Unit;
        const bool locked = row >= 1 && row <= fGrid->RowCount() && RolledOverRow(row);
        for (const int column : {ColElement, ColDate, ColAmount})
            fGrid->SetColReadOnly(column, locked, true);
    }

    // Works out the life and splits this year's costs into three fields. Rows of 300 for
    // environmental assessments, 200 for site preparation and a rolled-over 1000 give 300, 0 and
    // 200. An element that matches no listed text, an empty one included, goes to the last group.
    void CalculateTotal()
    {
        using namespace QnPPD_02Unit;
        fYears = PoolArithmetic::ProjectLife(Start(), DateIn(Text("edtProjectEndDate")));
        double environmental = 0, miningTransport = 0, other = 0;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const double amount = RolledOverRow(row) ? 0 : Amount(row);
            const QString element = fGrid->GetCell(ColElement, row).trimmed();
            if (element == QLatin1String("Environmental assessments"))
                environmental += amount;
            else if (element == QLatin1String("Mining capital expenditure")
                     || element == QLatin1String("Transport capital expenditure"))
                miningTransport += amount;
            else
                other += amount;
        }
        SetFieldVal(EnvironmentalField, environmental);
        SetFieldVal(MiningTransportField, miningTransport);
        SetFieldVal(OtherField, other);
        // The 'g' format drops trailing zeros, so a life of 5 shows as "5" and 7.5 as "7.5".
        Control<QLabel>("ProjectPoolLifeTextLbl")
            ->setText(QStringLiteral("Project pool life (years): ") + QString::number(fYears, 'g', 15));
    }

    // The first failing row's message; empty when every row passes.
    QString GridMessage() const
    {
        using namespace QnPPD_02Unit;
        const TDateTime first = StrToDate(StartTaxYear);
        const TDateTime last = StrToDate(EndTaxYear);
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const bool element = !fGrid->GetCell(ColElement, row).trimmed().isEmpty();
            const QString dateText = fGrid->GetCell(ColDate, row).trimmed();
            const bool amount = !fGrid->GetCell(ColAmount, row).trimmed().isEmpty();
            if (element && !dateText.isEmpty() && !amount)
                return QStringLiteral("Amount of expense is required.");
            if (element && amount && dateText.isEmpty())
                return QStringLiteral("Date expense incurred is required.");
            const TDateTime date = DateIn(dateText);
            // Both ends of the year are allowed. A rolled-over row may carry an earlier date,
            // since its cost belongs to a past year, but no row may be dated after the year's end.
            if (date > 0 && (date > last || (date < first && !RolledOverRow(row))))
                return QStringLiteral("The date on which the expense was incurred must be within the current "
                                      "financial year.");
        }
        return {};
    }

    QarnGrid* fGrid = nullptr;
    // Holds the default until FormCreate asks for the kind; the caption, help and review keys
    // depend on it.
    int fKind = ProjectPool::DeductionKind;
    // Written by CalculateTotal and read by UserYesNo, which must recalculate before it stores the
    // value.
    double fYears = 0;
};

// The yes/no handler is registered here by name, while TQPPD_03 and TQPPD_03a set theirs at run
// time.
QARN_REGISTER_SCREEN(QnPPD_02, TQPPD_02, QARN_SCREEN_HANDLER(TQPPD_02, FormCreate),
                     QARN_SCREEN_HANDLER(TQPPD_02, FormShow), QARN_SCREEN_HANDLER(TQPPD_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQPPD_02, UserYesNo))
