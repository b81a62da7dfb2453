// Page 1505: the partnerships' credits and tax offsets. Next writes the item totals and
// moves on to trusts.
#include "screens/income/PartnershipTable.h"

#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn10_14aUnit {

constexpr int TrustsPage = 1506;
// Every credit column of the page: a name of spaces cannot hide a row's credits.
const int NameCheckColumns[] = {9, 11, 12, 13, 14, 16};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<.>Enter your share of credits or tax offsets, if any, relating to your primary production (PP) and "
             "non-primary production (NPP) income or loss from partnerships in the table below.\nIf you cannot claim "
             "any share of credits or tax offsets, select <T1>Next<T0>."},
};
// Section numbers equal the grid column numbers, gaps included: there is no s10 or s15 because
// those columns are not shown. The cell handler relies on this and passes the column on unchanged.
const char* const Note =
    "<s9>Your share of credit for tax withheld where an ABN was not quoted, in dollars and cents.\n<s11>Your share of "
    "franking credits, in dollars and cents.\n<s12>Your share of TFN amounts withheld from interest, dividends and "
    "unit trust distributions, in dollars and cents.\n<s13>Your share of TFN amounts withheld from payments from "
    "closely held trusts, in dollars and cents.\n<s14>Your share of foreign resident withholding credits, in dollars "
    "and cents.\n<s16>Your share of the national rental affordability scheme tax offset, in dollars and cents.";

} // namespace Qn10_14aUnit

class TQ10_14a : public Item13::TTablePage {
public:
    explicit TQ10_14a(QWidget* owner)
        : TTablePage(owner, Qn10_14aUnit::Above, Partnerships::Columns({0, 9, 11, 12, 13, 14, 16}),
                     Partnerships::TableField,
                     "AttentionTextLbl", Qn10_14aUnit::Note)
    {
        InstallNameGuard(Partnerships::GuardColumns, Partnerships::NameGuardQuestion);
        // Column 0 holds the partnership's name. An amount typed while that cell is empty is
        // blanked at once. A name of spaces is not empty to this test, so such a row gets through
        // here and is left to the NameCheck in CheckValid.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            if (column != 0 && !text.isEmpty() && fGrid->GetCell(0, row).isEmpty())
                fGrid->SetCell(column, row, QString());
        };
        // Column 0 and a negative column, as when no cell is current, both give 0, which has no
        // section.
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) { ShowNote(column > 0 ? column : 0); };
    }

    // The name column has no section, so the page opens with the one for column 9, the first
    // credit column.
    void FormShow(QObject*) { ShowNote(9); }

    void UserYesNo(QObject*)
    {
        Partnerships::WriteTable();
        SetTarget(Qn10_14aUnit::TrustsPage);
    }

    // ScreenValid is set before NameCheck runs, so a refusal from an earlier attempt does not
    // linger. Setting it afterwards would overwrite whatever NameCheck had decided.
    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        NameCheck(Qn10_14aUnit::NameCheckColumns, Partnerships::NameMessage);
    }

    // The totals follow the table as stored, by every way off and every save.
    void StoreControls(QObject*) { Partnerships::StoreTotals(); }
};

// CheckValid has to be listed here along with the other handlers; ChildFormCreate is not declared
// in this class and comes from a base class.
QARN_REGISTER_SCREEN(Qn10_14a, TQ10_14a, QARN_SCREEN_HANDLER(TQ10_14a, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ10_14a, FormShow), QARN_SCREEN_HANDLER(TQ10_14a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ10_14a, CheckValid), QARN_SCREEN_HANDLER(TQ10_14a, StoreControls))
