// Page 1509: the trusts' credits and tax offsets. Credits for tax paid by the trustee
// lead to their additional information; without them it is cleared and item 14 follows.
#include "screens/income/TrustTable.h"

#include "calc/CalcItem13.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn10_14Unit {

using TG = TrustsGrid;
// The credits, ABN credit to the rental affordability offset; column 9 is not used.
constexpr std::initializer_list<int> Shown = {TG::Name, TG::ABNCredit, TG::FrankingCredit, TG::TFNAmount,
    TG::TFNWithheldCloselyHeldTrusts, TG::TrusteeTaxCredit, TG::FRWCredit, TG::NRASTaxOffset};

constexpr int AdditionalInfoPage = 1510;
constexpr int NextItemPage = 1601;

const TControlDef Above[] = {
    AssistedKeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Enter your share of credits or tax offsets, if any, relating to your primary production (PP) and "
             "non-primary production (NPP) distribution from trusts in the table below.<.>"},
};
const char* const Note =
    "<s1>Your share of credit for tax withheld where an ABN was not quoted (13 P of a managed fund statement).\n<s3>"
    "Your share of franking credits (13 Q of a managed fund statement).\n<s4>Your share of TFN amounts withheld from "
    "interest, dividends and unit trust distributions (13 R of a managed fund statement).\n<s5>Your share of TFN "
    "amounts withheld from payments from closely held trusts.\n<s6>Your share of credits for tax paid by the trustee "
    "(13 S of a managed fund statement). A principal beneficiary of a special disability trust shows these credits at "
    "item T11 instead.\n<s7>Your share of foreign resident withholding credits (13 A of a managed fund statement).\n"
    "<s8>Your share of the national rental affordability scheme tax offset (13 B of a managed fund statement).\n<s9>"
    "Enter the name of the trust first.";

} // namespace Qn10_14Unit

class TQ10_14 : public Item13::TTablePage {
public:
    explicit TQ10_14(QWidget* owner)
        : TTablePage(owner, Qn10_14Unit::Above, Trusts::Columns(Qn10_14Unit::Shown), Trusts::TableField,
                     "YellowLbl", Qn10_14Unit::Note)
    {
        InstallNameGuard(Trusts::GuardColumns, Trusts::NameGuardQuestion);
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            using Qn10_14Unit::TG;
            if (column != TG::Name && !text.isEmpty() && fGrid->GetCell(TG::Name, row).isEmpty())
                fGrid->SetCell(column, row, QString());
        };
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) {
            using Qn10_14Unit::TG;
            ShowNote(column == TG::Name ? 9 : column >= TG::ABNCredit ? column - 7 : 0);
        };
    }

    void FormShow(QObject*) { ShowNote(9); }

    void UserYesNo(QObject*)
    {
        using namespace Qn10_14Unit;
        // Stored with its totals; without a credit the additional information is gone.
        Trusts::WriteTable();
        SetTarget(Trusts::TrusteeCreditsPresent() ? AdditionalInfoPage : NextItemPage);
    }

    // The totals follow the table as stored, by every way off and every save; without a
    // credit for tax paid by the trustee its additional information goes.
    void StoreControls(QObject*) { Trusts::StoreTotals(true); }
};

QARN_REGISTER_SCREEN(Qn10_14, TQ10_14, QARN_SCREEN_HANDLER(TQ10_14, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ10_14, FormShow), QARN_SCREEN_HANDLER(TQ10_14, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ10_14, StoreControls))
