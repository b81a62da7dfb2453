// Page 1402: the dividends grid of item 11. Downloaded rows sit beside typed rows, as
// on the gross interest grid; a help section follows the focused column.
#include "core/FieldCatalogue.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/PrefilledGridScreen.h"

#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn17_02Unit {

using G = DividendsGrid;
constexpr int GridField = G::Field;
// The one total on this page addressed by number; the other three use names from the field
// catalogue.
constexpr int TFNWithheldField = 78;
constexpr int ForeignResidentPage = 1403;

constexpr int ColCompany = G::CompanyOrTrust;
constexpr int ColUnfranked = G::UnfrankedAmt;
constexpr int ColFranked = G::FrankedAmt;
constexpr int ColFrankingCredit = G::FrankingCrdt;
constexpr int ColTFN = G::TFNWithheld;
constexpr int ColDownloaded = G::Downloaded;
constexpr int ColFirstInfo = G::NumAccountHolders;
constexpr int ColLastInfo = G::TotalTFNWithheld;
constexpr int ColSource = G::Source;
constexpr int ColDelete = G::Delete;
// Help sections count from 1: sections 1 to 5 belong to the five columns the user can edit, and 6
// holds the note on pre-filled data.
constexpr int PrefillSection = 6;

// The data columns run from the company to TFN withheld without a gap. The hidden flag column
// comes straight after them, and ShowColumnHelp relies on that order too.
const TPrefillGridColumns Wiring{
    .first = ColCompany, .lastData = ColTFN, .flag = ColDownloaded, .source = ColSource, .deleteCheck = ColDelete};

// The position in this array is the column's index, so the entries must keep the order of the Col
// constants. The hidden Downloaded column still takes up an index, and the five read-only columns
// after it match the range ColFirstInfo to ColLastInfo.
const TGridColumnDef Columns[] = {
    {.header = "Company or trust\n(Not sent to the KVO)", .width = 170, .maxLength = 30, .sortable = true},
    {.header = "Your share of \nunfranked amount", .width = 100, .type = ctNumeric, .maxLength = 11,
     .validChars = "0..9", .totalled = true, .sortable = true, .decimals = 2},
    {.header = "Your share of \nfranked amount", .width = 100, .type = ctNumeric, .maxLength = 11,
     .validChars = "0..9", .totalled = true, .sortable = true, .decimals = 2},
    {.header = "Your share of \nfranking credits", .width = 100, .type = ctNumeric, .maxLength = 11,
     .validChars = "0..9", .totalled = true, .decimals = 2},
    {.header = "Your share of\nTFN withheld", .width = 100, .type = ctNumeric, .maxLength = 11, .validChars = "0..9",
     .totalled = true, .decimals = 2},
    {.header = "Down-\nloaded", .maxLength = 1, .hidden = true},
    {.header = "No. of\naccount\nholders", .width = 60, .type = ctNumeric, .maxLength = 2, .readOnly = true},
    {.header = "Total\nunfranked\namount", .width = 90, .type = ctNumeric, .maxLength = 11, .decimals = 2,
     .readOnly = true},
    {.header = "Total\nfranked\namount", .width = 90, .type = ctNumeric, .maxLength = 11, .decimals = 2,
     .readOnly = true},
    {.header = "Total\nfranking\ncredits", .width = 90, .type = ctNumeric, .maxLength = 11, .decimals = 2,
     .readOnly = true},
    {.header = "Total TFN\nwithheld", .width = 90, .type = ctNumeric, .maxLength = 11, .decimals = 2,
     .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show each dividend from your dividend statements in the table below (see an <J1>example<.>).\nDo not "
             "include dividends you received while a foreign resident on which withholding tax applies. Integrity "
             "rules may limit the franking credits you can claim."},
    {.kind = TCtl::Text,
     .name = "lblColumns",
     .text = "You can only enter or adjust data in the first five columns. The other columns in the table relate to "
             "downloaded data and are for information purposes only."},
};

// The tags s1 to s6 mark the sections that SetCurrentSection picks. Adding or moving an editable
// column means renumbering them together with PrefillSection.
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblDividendGridHelp",
     .text = "<s1>Show only your share of dividends paid on shares you hold jointly.\n<s2>Show the unfranked amount, "
             "including any TFN amounts withheld.\n<s3>Show the franked amount.\n<s4>Show the allowable "
             "<J2>franking credits<.>.\n<s5>Show TFN amounts withheld and not refunded. Do show cents.\n<s6>If you "
             "have any questions about the pre-filled data, refer to your dividend statement.\nIf TFN amounts were "
             "refunded to you after <@EndTaxYear_Long>, review the amounts shown.",
     .box = tlkAttention},
};

} // namespace Qn17_02Unit

// Typed and downloaded rows share one grid, and the return fields hold only column totals, which
// StoreDividendsData rebuilds from the grid. The help label is driven apart from that: FormShow
// may select the pre-fill note, and later cell moves replace it with the section of the focused
// column.
class TQ17_02 : public TPrefilledGridScreen {
public:
    explicit TQ17_02(QWidget* owner) : TPrefilledGridScreen(owner)
    {
        using namespace Qn17_02Unit;
        BuildGridPage(Intro, "DividendsGrid", GridField, Columns, Below);
        fGrid->SetMustSupplyCol1(true);
        // Typed columns are limited by their 11 characters; TFN withheld also gets this upper
        // limit on its value.
        fGrid->SetColMaxValue(ColTFN, 99999999);
        fHelp = Control<TTextLbl>("lblDividendGridHelp");
        fHelp->SetCurrentSection(1);
        // The defaults for typed rows are given the range of information columns, from the number
        // of account holders to the total TFN withheld, because the user cannot fill those in.
        InstallWiring(Wiring, TypedRowDefaults(fGrid, Wiring, ColFirstInfo, ColLastInfo));
        AfterEnterCell([this](int, int) { EnterCellHelp(); });
        // A move onto a column without an editor (read-only) shows its help as entering a cell does.
        fGrid->OnCurrentCellChanged = [this](QObject*, int, int) { EnterCellHelp(); };
        OnDestroy = [this](QObject*) { fWiring.Refresh(); };
    }

    void FormShow(QObject*)
    {
        // Cleared before the rows are shown, so that cells entered from here until AfterFormShow
        // count as part of the showing and not as a move by the user. A true value left from an
        // earlier showing would let the column help replace the note.
        fShownDone = false;
        fHasDownloadedRows = ShowRows(TSpareRow::AfterRowBeforeLast);
        if (fHasDownloadedRows)
            fHelp->SetCurrentSection(Qn17_02Unit::PrefillSection);
    }

    // From here on, entering a cell changes the help even when there are downloaded rows.
    void AfterFormShow(QObject*) { fShownDone = true; }

    void UserYesNo(QObject*)
    {
        // Pressing the button counts as having dealt with the page, so its review label goes
        // before the totals are stored and the next page is set.
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        StoreDividendsData();
        SetTarget(Qn17_02Unit::ForeignResidentPage);
    }

    // Next and Back alike; any amounts pass.
    void CheckValid(QObject*, TCloseAction&)
    {
        // Set without looking at the grid, so nothing typed here can hold the user on the page.
        // The totals are stored through OnLeave, which covers Back, where UserYesNo is not the way
        // off.
        ScreenValid = true;
        fWiring.OnLeave([this] { StoreDividendsData(); });
    }

private:
    // Each total is written afresh from the whole grid, so running this twice gives the same
    // fields and deleted rows drop out of the sums.
    void StoreDividendsData()
    {
        using namespace Qn17_02Unit;
        SetFieldVal(UnfrankedDividendsField, WholeDollarSum(*fGrid, ColUnfranked));
        SetFieldVal(FrankedDividendsField, WholeDollarSum(*fGrid, ColFranked));
        SetFieldVal(FrankingCreditField, WholeDollarSum(*fGrid, ColFrankingCredit));
        // Unlike the three dividend totals, this one keeps its cents: rows of 10.40 and 5.35 store
        // 15.75.
        SetFieldVal(TFNWithheldField, fGrid->GetColumnSum(ColTFN));
    }

    // The section of the focused column: one for each user column, the pre-fill note after.
    void ShowColumnHelp()
    {
        using namespace Qn17_02Unit;
        // Columns count from 0 and sections from 1: the company column 0 shows section 1 and TFN
        // withheld, column 4, shows section 5. Every column from Downloaded on, Source and the
        // delete box included, shows section 6.
        const int column = fGrid->Col();
        fHelp->SetCurrentSection(column >= ColDownloaded ? PrefillSection : column + 1);
    }

    // While the page is being shown the pre-fill note stays, though the first cell is entered.
    void EnterCellHelp()
    {
        using namespace Qn17_02Unit;
        // Without downloaded rows there is no note to protect, so the column help may appear
        // during the showing as well.
        if (fHasDownloadedRows && !fShownDone)
            return;
        // In vision-impaired mode the note also outlasts the showing while the focus is on row 1,
        // column 0. Once another cell has changed the section, coming back to this cell shows the
        // company help, because the last test no longer holds.
        if (VisionImpairedActive && fGrid->Row() == 1 && fGrid->Col() == 0
            && fHelp->CurrentSection() == PrefillSection)
            return;
        ShowColumnHelp();
    }

    TTextLbl* fHelp = nullptr;
    bool fShownDone = false;
    // The result of the latest ShowRows. EnterCellHelp reads it long after FormShow, so it has to
    // be set again on each showing.
    bool fHasDownloadedRows = false;
};

// DeleteGridRows is inherited from the grid screen base, but it still has to be registered here
// under this class.
QARN_REGISTER_SCREEN(Qn17_02, TQ17_02, QARN_SCREEN_HANDLER(TQ17_02, FormShow),
                     QARN_SCREEN_HANDLER(TQ17_02, AfterFormShow), QARN_SCREEN_HANDLER(TQ17_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ17_02, CheckValid), QARN_SCREEN_HANDLER(TQ17_02, DeleteGridRows))
