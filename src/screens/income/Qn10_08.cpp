// Pages 303 and 1510: the additional information for credits for tax paid by a trustee,
// one row a fund (managed funds section, question 3) or a trust (item 13 Trusts,
// question 15). The names and credits follow the statements or the trusts table each
// time the page is shown; the situation and share typed for a row stay while its name
// and credit do.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/GridColumn.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcItem13.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <memory>
#include <vector>

namespace Qn10_08Unit {

// The hundreds of the page number: 303 / 100 is 3, while 1510 / 100 is 15.
constexpr int ManagedFundsQuestion = 3;
constexpr int PartnershipsPage = 1502;
constexpr int NextItemPage = 1601;
constexpr int StatementKind = 799;
constexpr int TrustsTable = TrustsGrid::Field;
// The trusts table is one flat list of strings, and this is the number of strings each trust takes
// up in it.
constexpr int TrustCells = TrustsGrid::Cells;
constexpr int Cells = 4;
constexpr int NameCol = 0;
constexpr int SituationCol = 1;
constexpr int ShareCol = 2;
constexpr int CreditCol = 3;

// The fields of a mode: the table, the counted total, legal disability, non-resident
// beneficiary.
struct TModeFields {
    // Each set names its own table and totals, so funds and trusts never overwrite each other's
    // figures.
    int table;
    // The sum of the two amounts below, not of the whole credit column.
    int total;
    int legalDisability;
    int nonResident;
};
constexpr TModeFields FundFields{1563, 1555, 2072, 1566};
constexpr TModeFields TrustFields{1574, 1575, 1576, 1577};

// The order has to match NameCol to CreditCol. UserYesNo compares the Situation texts letter for
// letter, so a change of wording in the pick list needs the same change there.
const TGridColumnDef Columns[] = {
    {.header = "Trust name\n(Sent to the KVO)", .width = 200, .maxLength = 30, .readOnly = true},
    {.kind = TCol::PickList,
     .header = "Situation",
     .width = 180,
     .items = "Non-resident trust,Legal disability,Non-resident beneficiary"},
    {.header = "Share of income", .width = 110, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Tax credits", .width = 110, .type = ctNumeric, .maxLength = 11, .totalled = true, .decimals = 2,
     .readOnly = true},
};

const TControlDef Above[] = {
    AssistedKeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Because you have entered <C12;T4;J786>other tax credits<.> on the previous screen you will need to "
             "provide the following additional information for each relevant <V1>."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "<L10>The information entered into the table below will be used to prepare an <C12;T4;J653>additional "
             "information schedule<.> that will be transmitted with your tax return to the KVO."},
};
// Sections 1 to 4 follow the columns; section 5 replaces section 3 for managed funds.
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Enter the name of the trust. This is sent to the Korrin.\n<s2>Choose the situation that gives rise "
             "to the credit.\n<s3>Enter your share of income from the trust, including foreign income and net capital "
             "gains shown at other items.\n<s4>Only enter credits you are entitled to claim.\n<s5>Enter your share of "
             "income from the managed fund: the total income from the fund, including foreign income and net capital "
             "gains shown on the fund's worksheet.",
     .box = tlkAttention},
};

const QString Incomplete = QStringLiteral("All columns must be completed ");

// A credit of 0 means there is nothing to explain for this fund or trust, and Reconcile gives it
// no row.
struct TEntry {
    QString name;
    double credit = 0;
};

// Credits are compared as this text and not as doubles, so 12.5 and 12.50 both become "12.50" and
// match.
QString Money(double value)
{
    return FormatFloat(QStringLiteral("0.00"), value);
}

bool ManagedFundsMode()
{
    return Global::PageIndex() / 100 == ManagedFundsQuestion;
}

// One entry per statement, empty where it has no trustee credit.
std::vector<TEntry> FundEntries()
{
    std::vector<TEntry> entries;
    const int count = WorkSheetRecCount(StatementKind);
    for (int index = 0; index < count; ++index) {
        QVariant credit, name;
        GetWorkSheetSingletonAttribute(StatementKind, index, 737, credit);
        GetWorkSheetSingletonAttribute(StatementKind, index, 739, name);
        // A credit that is absent or held as another type than double counts as 0.
        double value = credit.typeId() == QMetaType::Double ? credit.toDouble() : 0;
        // EnteredZero is a marker value and not an amount, so it must not reach the table as a
        // credit. The small tolerance allows for floating-point differences.
        if (qAbs(value - EnteredZero) < 1e-9)
            value = 0;
        // A statement without a positive credit gives up its name as well, so it does not count as
        // an entry when FormShow looks for one.
        entries.push_back(value > 0 ? TEntry{name.toString(), value} : TEntry{});
    }
    return entries;
}

std::vector<TEntry> TrustEntries()
{
    std::vector<TEntry> entries;
    const QStringList* rows = GetFieldLst(TrustsTable);
    // No stored table is treated as no trusts, which makes FormShow empty the grid.
    if (!rows)
        return entries;
    // Steps one trust at a time and stops before an incomplete last group, so the at() calls stay
    // within the list.
    for (qsizetype first = 0; first + TrustCells <= rows->size(); first += TrustCells) {
        QString credit = rows->at(first + TrustsGrid::TrusteeTaxCredit).trimmed();
        // Thousands separators go first: "1,234.50" has to become "1234.50" to be read as a
        // number. Text that cannot be read counts as 0.
        credit.remove(QLatin1Char(','));
        entries.push_back({rows->at(first + TrustsGrid::Name).trimmed(), StrToFloatDef(credit, 0)});
    }
    return entries;
}

} // namespace Qn10_08Unit

// Each showing rebuilds the names and credits from their source through Reconcile, CheckValid then
// insists on complete rows when going forward, and UserYesNo adds up the credits and passes the
// rows on for the schedule. The mode set at construction decides the source, the fields and the
// next page throughout.
class TQ10_08 : public TQuestionScreen {
public:
    explicit TQ10_08(QWidget* owner) : TQuestionScreen(owner), fFundsMode(Qn10_08Unit::ManagedFundsMode())
    {
        using namespace Qn10_08Unit;
        // Fields() depends on fFundsMode, which the initializer list has already set.
        const int table = Fields().table;
        // The list field has to exist before the grid is bound to it.
        if (!GetFieldLst(table))
            InitField(table, dtList);
        BuildForm(Above);
        fGrid = NewBoundGrid(this, "AdditionalInfoXGrid", Columns, table, 240);
        // Pads a short table to eight rows; a longer one keeps its size.
        if (fGrid->RowCount() < 8)
            fGrid->SetRowCount(8);
        // Rows come and go with the statements or trusts, never by the user's hand.
        fGrid->SetDoNotDelete(true);
        fGrid->SetMustSupplyCol1(true);
        AddFullWidthRow(fGrid);
        BuildForm(Below);
        AnswerScreenTag(1, fFundsMode ? QStringLiteral("managed fund") : QStringLiteral("trust"));
        fGrid->OnEnterCell = [this](QObject*, int column, int) {
            auto* note = Control<TTextLbl>("lblAttention");
            // Name, situation and credit give sections 1, 2 and 4. The share column gives 3 for a
            // trust and 5 for a managed fund.
            note->SetCurrentSection(column == ShareCol && fFundsMode ? 5 : column + 1);
        };
    }

    void FormShow(QObject*)
    {
        using namespace Qn10_08Unit;
        // Kept out of sight until AfterFormShow, when the grid is filled and the focus is set.
        Control<QWidget>("lblAttention")->hide();
        const std::vector<TEntry> entries = fFundsMode ? FundEntries() : TrustEntries();
        // A trust with a name but no credit counts here, though Reconcile then adds no row for it.
        const bool any = std::any_of(entries.begin(), entries.end(), [](const TEntry& e) { return !e.name.isEmpty() || e.credit != 0; });
        if (!any)
            fGrid->Clear();
        else
            Reconcile(entries);
        // The heading depends on the mode, so it replaces the fixed "Trust name" from Columns.
        if (TGridColumn* name = fGrid->Columns(NameCol))
            name->SetHeader((fFundsMode ? QStringLiteral("Fund") : QStringLiteral("Trust")) +
                            QStringLiteral(" name\r(Sent to the KVO)"));
        Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive);
    }

    void AfterFormShow(QObject*)
    {
        using namespace Qn10_08Unit;
        Control<QWidget>("lblAttention")->show();
        fGrid->SetColReadOnly(NameCol, true, false);
        // The name cannot be typed, so the first cell that can be filled in is the situation in
        // row 1. The focus is left alone when VisionImpairedActive is set.
        if (!VisionImpairedActive)
            fGrid->FocusCell(SituationCol, 1);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn10_08Unit;
        // Going back is allowed with gaps in the table; only the way forward asks for complete
        // rows.
        if (!LeavingForward())
            return;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // Rows without a name are the padding of the grid and need no answers.
            if (fGrid->GetCell(NameCol, row).isEmpty())
                continue;
            for (int column : {SituationCol, ShareCol, CreditCol}) {
                if (!fGrid->GetCell(column, row).trimmed().isEmpty())
                    continue;
                qarnMessageDlg(Incomplete, mtError, mbOK, 0, QarnCaption);
                // Stops at the first gap, so the user gets one message however many cells are
                // empty.
                ScreenValid = false;
                fGrid->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn10_08Unit;
        // Sums are kept as TAmount and converted only when stored.
        MoneyMath::TAmount total, legal, nonResident;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            QString text = fGrid->GetCell(CreditCol, row);
            if (text.isEmpty())
                continue;
            const MoneyMath::TAmount credit = MoneyMath::TextAmount(text.remove(QLatin1Char(',')).trimmed());
            const QString situation = fGrid->GetCell(SituationCol, row);
            // Only these two situations count. With 100.00 for legal disability, 50.00 for a
            // non-resident beneficiary and 30.00 for a non-resident trust, the total is 150.00:
            // the last row goes to the continue and is left out.
            if (situation == QLatin1String("Legal disability"))
                legal += credit;
            else if (situation == QLatin1String("Non-resident beneficiary"))
                nonResident += credit;
            else
                continue;
            total += credit;
        }
        const TModeFields fields = Fields();
        SetFieldVal(fields.total, MoneyMath::ToDollars(total));
        SetFieldVal(fields.legalDisability, MoneyMath::ToDollars(legal));
        SetFieldVal(fields.nonResident, MoneyMath::ToDollars(nonResident));
        QStringList* saved = nullptr;
        fGrid->SaveGrid(saved);
        // Takes over the list that SaveGrid hands back, so it is freed on leaving the method. The
        // call below only borrows the pointer.
        const std::unique_ptr<QStringList> rows(saved);
        // Trust rows are the first argument and fund rows the second; the side this page does not
        // hold is passed as null.
        if (fFundsMode)
            CombineTrustsAndManagedFundsDataForAdditionalInformationSchedule(nullptr, rows.get());
        else
            CombineTrustsAndManagedFundsDataForAdditionalInformationSchedule(rows.get(), nullptr);
        SetTarget(fFundsMode ? PartnershipsPage : NextItemPage);
    }

private:
    Qn10_08Unit::TModeFields Fields() const { return fFundsMode ? Qn10_08Unit::FundFields : Qn10_08Unit::TrustFields; }

    // Spaces alone count as blank, and one filled cell in any of the four columns is enough to
    // make the row used.
    bool RowBlank(int row) const
    {
        for (int column = 0; column < Qn10_08Unit::Cells; ++column)
            if (!fGrid->GetCell(column, row).trimmed().isEmpty())
                return false;
        return true;
    }

    // Works in two passes: first it deletes rows that no longer match an entry, then it finds or
    // makes a row for each entry with a credit. A credit that goes from 100.00 to 120.00 thus
    // loses its old row, with the situation and share typed there.
    void Reconcile(const std::vector<Qn10_08Unit::TEntry>& entries)
    {
        using namespace Qn10_08Unit;
        // Rows whose name and credit no entry has any more go.
        for (int row = fGrid->RowCount(); row >= 1; --row) {
            if (RowBlank(row))
                continue;
            QString credit = fGrid->GetCell(CreditCol, row);
            // Brings the cell to the same form as the entry, so "1,234.5" is compared as
            // "1234.50".
            const QString cell = Money(StrToFloatDef(credit.remove(QLatin1Char(',')), 0));
            const QString name = fGrid->GetCell(NameCol, row);
            const bool matched = std::any_of(entries.begin(), entries.end(), [&](const TEntry& e) {
                return e.name == name && Money(e.credit) == cell;
            });
            // The loop runs from the last row up, so a deletion moves only rows that have already
            // been looked at.
            if (!matched)
                fGrid->DeleteRow(row);
        }
        // Rows are numbered from 1, so index 0 is unused and the size is one more than the row
        // count.
        std::vector<bool> taken(size_t(fGrid->RowCount()) + 1, false);
        for (const TEntry& entry : entries) {
            if (entry.credit == 0)
                continue;
            int row = 0;
            // Looks for the entry's name first. Rows already taken are passed over, so two entries
            // with the same name get a row each.
            for (int r = 1; r <= fGrid->RowCount() && !row; ++r)
                if (!taken[size_t(r)] && fGrid->GetCell(NameCol, r) == entry.name)
                    row = r;
            // Needs no look at taken: a row given to an entry holds a credit by then and is no
            // longer blank.
            for (int r = 1; r <= fGrid->RowCount() && !row; ++r)
                if (RowBlank(r))
                    row = r;
            // The grid is full, so a row is added at the end, and taken grows with it to keep the
            // index below in range.
            if (!row) {
                fGrid->InsertRow(fGrid->RowCount());
                row = fGrid->RowCount();
                taken.resize(size_t(row) + 1, false);
            }
            // Only the name and credit are written, which is how the situation and share of a kept
            // row survive.
            fGrid->SetCell(NameCol, row, entry.name);
            fGrid->SetCell(CreditCol, row, Money(entry.credit));
            taken[size_t(row)] = true;
        }
    }

    // Fixed when the screen is created, as later page changes must not switch the fields under a
    // table already bound.
    bool fFundsMode;
    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(Qn10_08, TQ10_08, QARN_SCREEN_HANDLER(TQ10_08, FormShow), QARN_SCREEN_HANDLER(TQ10_08, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQ10_08, CheckValid), QARN_SCREEN_HANDLER(TQ10_08, UserYesNo))
