// Page 6402: the dependants maintained, with each one's adjusted taxable income and
// days. A complete table that gives an offset is questioned once per visit.
#include "screens/common/BoundGrid.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/DependantOffsets.h"

#include "Morvik/GridColumn.h"
#include "Morvik/TableColumnDescriptionForm.h"
#include "Morvik/TaxButton.h"
#include "Morvik/XGrid.h"
#include "calc/CalcZoneOffsets.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>

namespace Qn42_02Unit {

constexpr int GridField = 480;
constexpr int ShareGridField = 481;
constexpr int SharedCareField = 2987;
// Columns count from 0, while the rows in the loops below count from 1.
constexpr int ColName = 0;
constexpr int ColATI = 1;
constexpr int ColDays = 2;
constexpr int OverClaimHelp = 817;

const TGridColumnDef Columns[] = {
    {.header = "Name of dependant\n(not sent to KVO)", .width = 220, .maxLength = 30},
    {.header = "ATI", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Number of days", .width = 100, .type = ctNumeric, .maxLength = 3, .validChars = "0..9"},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<T1>Invalid and invalid carer tax offset<.>\n"
             "Enter each dependant you maintained, their adjusted taxable income (ATI) for the period you claim, "
             "and the number of days you maintained them."},
};

// The sections follow the columns, one number higher: column 0, the name, shows s1, and column 2,
// the days, shows s3. A new or moved column needs its section moved with it.
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionLbl",
     .text = "<s1>Enter the name of your dependant.\n"
             "<s2>Enter your dependant's adjusted taxable income for the period you claim.\n"
             "<s3>Enter the number of days you maintained the dependant. A dependant who is not your spouse or "
             "child counts only for the days you maintained them, for example '92' for three months; a full year "
             "is '365'.\n"
             "<s4>Enter the number of days you maintained the dependant while you were an Australian resident.\n"
             "<s5>Enter your dependant's adjusted taxable income for the period you claim.",
     .box = tlkAttention},
};

const char* const OverClaim =
    "You have claimed for an invalid or invalid carer.\r\nYou should not claim this offset unless the invalid or "
    "invalid carer:\r\n  • is in receipt of an eligible government pension, or\r\n     is caring for an eligible "
    "person, or is your or your\r\n     spouse's child, brother or sister aged 16 years or\r\n     older, and\r\n  • "
    "has an adjusted taxable income less than\r\n     $10,422.\r\nSelect Help for further information about "
    "eligibility.";

// Shown once per visit of the page; reset when the page is created.
bool OverClaimShown = false;

} // namespace Qn42_02Unit

// The grid handlers guide the typing, and CheckValid then tests the table in two passes: first
// that each named row is complete, then whether any row gives an offset, which brings up the claim
// warning once. CalcTaxOffsetForEachRow serves that second pass and stores nothing.
class TQ42_02 : public TQuestionScreen {
public:
    explicit TQ42_02(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = Qn42_02Unit;
        // The flag lives in the namespace and outlasts the form, so without this reset the warning
        // would appear once per run of the program and not once per visit.
        U::OverClaimShown = false;
        BuildForm({&KeyboardShortcutsNote, 1});
        BuildForm(U::Intro);
        fGrid = NewBoundGrid(this, "XGrid1", U::Columns, U::GridField, 200);
        // The column takes three digits, so without this limit a value such as 999 could be typed.
        fGrid->SetColMaxValue(U::ColDays, 365);
        AddFullWidthRow(fGrid);
        BuildInto(this, U::Below);
        Attention()->hide();
        fGrid->OnEnterCell = [this](QObject*, int, int) {
            const int column = fGrid->Col();
            // The range test leaves the help as it is when the grid reports no column or one
            // without a section.
            if (column >= 0 && column <= Qn42_02Unit::ColDays) {
                Attention()->SetCurrentSection(column + 1);
                Attention()->show();
            }
        };
        // Leaving the last column hides the help. Between the other columns it stays, and the next
        // cell entered changes its section.
        fGrid->OnCanExitCell = [this](QObject*, int column, int, int&, int&, bool&) {
            if (column == Qn42_02Unit::ColDays)
                Attention()->hide();
        };
        // F8 shows the column's heading with the help text now in view. Shift+F8 is left alone,
        // and the key is set to 0 so that it is not handled again.
        fGrid->OnKeyDown = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers shift) {
            if (key != Qt::Key_F8 || (shift & Qt::ShiftModifier))
                return;
            // Guards against a negative column when no cell is current; the name column is then
            // described.
            const int column = std::max(0, fGrid->Col());
            TTableColumnDescriptionForm::Execute(fGrid->Columns(column)->Header(), Attention()->GetPlainText());
            key = 0;
        };
        // Acts on a row that has no name yet: typing in its ATI empties its days, and typing days
        // empties its ATI. The cell being typed in is left out, so the user's own text is not
        // wiped.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString&) {
            namespace U = Qn42_02Unit;
            if (column == U::ColName || !fGrid->GetCell(U::ColName, row).trimmed().isEmpty())
                return;
            for (const int other : {U::ColATI, U::ColDays}) {
                if (other != column)
                    fGrid->SetCell(other, row, QString());
            }
        };
    }

    void FormShow(QObject*) { Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive); }

    // Completeness is tested even while the host is saving or closing; the claim warning is not.
    // The result goes into ScreenValid, which starts as true so that an earlier refusal does not
    // stick.
    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = Qn42_02Unit;
        ScreenValid = true;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // A row without a name is not tested for completeness.
            if (fGrid->GetCell(U::ColName, row).trimmed().isEmpty())
                continue;
            // The columns are tested from left to right, and the first empty cell ends the whole
            // check with the focus on it. A row with a name, an ATI of 5000 and no days stops at
            // the days.
            for (const auto& [column, message] :
                 {std::pair{U::ColATI, "'ATI' must be completed."}, {U::ColDays, "'Number of days' must be completed."}}) {
                if (!fGrid->GetCell(column, row).trimmed().isEmpty())
                    continue;
                MessageDlg(QString::fromUtf8(message), mtError, mbOK, 0);
                fGrid->FocusCell(column, row);
                ScreenValid = false;
                return;
            }
        }
        // A save or close should not be held up by a question about eligibility.
        if (Host() && (Host()->getIsSaving() || Host()->getIsClosing()))
            return;
        if (!U::OverClaimShown) {
            for (int row = 1; row <= fGrid->RowCount(); ++row) {
                // The first row with a positive offset is enough; the break below keeps a table of
                // several dependants to one message.
                if (CalcTaxOffsetForEachRow(row) <= 0)
                    continue;
                qarnMessageDlg(QString::fromUtf8(U::OverClaim), mtWarning, mbOK | mbHelp, U::OverClaimHelp,
                               QStringLiteral("Warning"));
                // Set together with the refusal, so the page is held once and the next attempt
                // passes this block.
                U::OverClaimShown = true;
                ScreenValid = false;
                break;
            }
        }
        if (U::OverClaimShown && Host()) {
            // The call below runs later, when the button may be gone; the guarded pointer then
            // reads as null.
            QPointer<QWidget> next = Host()->btnNext;
            // Queued so that it runs after the current event has been dealt with, and enabling the
            // button is not undone by whatever still follows this check. Having the page as
            // context drops the call if the page is destroyed first.
            QMetaObject::invokeMethod(
                this,
                [next] {
                    if (!next)
                        return;
                    next->setEnabled(true);
                    next->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
        }
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(QStringLiteral("TQ42_02"));
        // The opening question's label goes too, since completing the table also completes that
        // question.
        RemoveReviewLabelVisible(QStringLiteral("TQ42_01"));
        SetTarget(NextScreen);
    }

    // The offset the row gives, for the warning.
    double CalcTaxOffsetForEachRow(int row) const
    {
        namespace U = Qn42_02Unit;
        const QString name = fGrid->GetCell(U::ColName, row).trimmed();
        // An empty row gives nothing, and neither does any row once the taxpayer's or the combined
        // income is over the threshold, so no warning appears in those cases.
        if (fGrid->RowIsEmpty(row) || TaxPayerOrCombinedATIGreaterThanThreshold(false))
            return 0;
        // The share is looked up by row and name in the stored share list, with the shared care
        // tick passed along.
        const double share = DependantOffsets::ShareOf(row, name, FieldChecked(U::SharedCareField),
                                                       GetFieldLst(U::ShareGridField));
        // Text that is blank or not a number becomes 0. A row with 92 days and an ATI of 5000 is
        // passed on as 92, 5000 and its share.
        return DependantOffsets::RowOffset(fGrid->GetCell(U::ColDays, row).trimmed().toDouble(),
                                           fGrid->GetCell(U::ColATI, row).trimmed().toDouble(), share);
    }

private:
    TTextLbl* Attention() const { return Control<TTextLbl>("AttentionLbl"); }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(Qn42_02, TQ42_02, QARN_SCREEN_HANDLER(TQ42_02, FormShow), QARN_SCREEN_HANDLER(TQ42_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQ42_02, UserYesNo))
