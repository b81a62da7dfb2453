// Page 1507: trust income or loss and franked distributions, one row a trust. Next
// tidies the breakdown cells, writes the item totals and goes to the first breakdown
// that some row needs.
#include "screens/income/TrustTable.h"

#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn10_10Unit {

using TG = TrustsGrid;
// Shown lists only the columns this page displays. The grid still has cells for others: UserYesNo
// works on four breakdown columns that are not listed here.
constexpr std::initializer_list<int> Shown = {TG::Name, TG::PPAmount, TG::NPPAmount, TG::FrankedDistributionsFromTrusts};

constexpr int IncomeBreakdownPage = 1514;
constexpr int FrankedBreakdownPage = 1515;
constexpr int DeductionsPage = 1508;

const TControlDef Above[] = {
    AssistedKeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Enter the details of your trust income or loss in the table below.<.>\nIf you are a primary "
             "producer who needs to show a primary production loss, read <C12;T4;J9174>Distributions from "
             "trusts<.>."},
};
const char* const Note =
    "<s1>Enter the name of the trust first. It stays with your return and is not sent to the KVO.\n<s2>Your share of "
    "the primary production income in whole dollars, a loss with a minus sign in front (13 L of a managed fund "
    "statement).\n<s3>Your share of the non-primary production income in whole dollars, a loss with a minus sign in "
    "front (13 U of a managed fund statement).\n<s4>Your share of franked distributions in whole dollars (13 C of a "
    "managed fund statement).";

} // namespace Qn10_10Unit

class TQ10_10 : public Item13::TTablePage {
public:
    explicit TQ10_10(QWidget* owner)
        : TTablePage(owner, Qn10_10Unit::Above, Trusts::Columns(Qn10_10Unit::Shown), Trusts::TableField, "YellowLbl",
                     Qn10_10Unit::Note)
    {
        InstallNameGuard(Trusts::GuardColumns, Trusts::NameGuardQuestion);
        // An entry needs a trust name in its row. Typing 500 as an amount in a row whose name cell
        // is empty blanks that amount again at once. The test is isEmpty, so a name of spaces
        // passes it, and clearing an amount is never blocked.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            using Qn10_10Unit::TG;
            if (column != TG::Name && !text.isEmpty() && fGrid->GetCell(TG::Name, row).isEmpty())
                fGrid->SetCell(column, row, QString());
        };
        // Grid columns count from 0 but the sections of Note from s1, hence the + 1: column 2
        // shows s3. A column past 3 passes 0, which matches no section, so a new column needs its
        // own section and a higher limit here.
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) { ShowNote(column <= 3 ? column + 1 : 0); };
    }

    void FormShow(QObject*) { ShowNote(1); }

    // Both breakdown questions are answered from the amount columns, which the emptying below does
    // not touch. The emptying has to come before WriteTable, or the stored table would keep cells
    // that the grid has already dropped.
    void UserYesNo(QObject*)
    {
        using namespace Qn10_10Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        const bool income = AnyRow({TG::NPPAmount}, &Item13::HasAmount);
        const bool franked = AnyRow({TG::FrankedDistributionsFromTrusts}, &Item13::HasAmount);
        EmptyColumnsWhere({TG::ManagedInvestment, TG::OtherNPPTrust},
                          [this](int row) { return Item13::HasAmount(fGrid->GetCell(TG::NPPAmount, row)); });
        EmptyColumnsWhere({TG::FrankedDistributionInvestments, TG::OtherFrankedDistributions}, [this](int row) {
            return Item13::HasAmount(fGrid->GetCell(TG::FrankedDistributionsFromTrusts, row));
        });
        Trusts::WriteTable();
        // Income wins over franked: if one trust has a non-primary production amount and another a
        // franked distribution, the next page is 1514. A franked distribution alone leads to 1515,
        // and a primary production amount alone to 1508.
        SetTarget(income ? IncomeBreakdownPage : franked ? FrankedBreakdownPage : DeductionsPage);
    }

    // The totals follow the table as stored, by every way off and every save; without a
    // credit for tax paid by the trustee its additional information goes.
    void StoreControls(QObject*) { Trusts::StoreTotals(true); }
};

QARN_REGISTER_SCREEN(Qn10_10, TQ10_10, QARN_SCREEN_HANDLER(TQ10_10, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ10_10, FormShow), QARN_SCREEN_HANDLER(TQ10_10, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ10_10, StoreControls))
