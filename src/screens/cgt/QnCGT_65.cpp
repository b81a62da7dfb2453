// Page 2105: the gains deferred or exempt this year, with the amount deferred and the
// reason; read only. The 15-year exemption total goes to the schedule worksheets.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/XGrid.h"
#include "cgt/CGTConcessions.h"
#include "cgt/CGTFields.h"
#include "core/HistList.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_65Unit {

// Shows a read-only list of gains and passes their exempt total on to the schedule. DoRedirection
// decides beforehand whether the page is shown; when there is nothing to list it writes a zero
// schedule and names the next page itself. FormShow then loads the gains into fGains and fills the
// grid from it. UserYesNo takes the total and code from that same copy, so it relies on FormShow
// having run.
constexpr int ConcessionsPage = 2104;

const TGridColumnDef Columns[] = {
    {.header = "Asset description", .width = 220, .readOnly = true},
    {.header = "Asset\ntype", .width = 50, .readOnly = true},
    {.header = "Indexed\ngain", .width = 80, .type = ctNumeric, .readOnly = true},
    {.header = "Discount\ngain", .width = 80, .type = ctNumeric, .readOnly = true},
    {.header = "Other\ngain", .width = 80, .type = ctNumeric, .readOnly = true},
    {.header = "Amount\ndeferred", .width = 80, .type = ctNumeric, .readOnly = true},
    {.header = "Reason for deferral", .width = 200, .readOnly = true},
};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeader", .text = "<bold>Deferred or exempt capital gains</bold>"},
    {.kind = TCtl::Text,
     .name = "lblDescription",
     .text = "These capital gains are deferred or exempt this year and are not part of your net capital gain. "
             "Check the amounts and the reasons, then select Next."},
};

} // namespace QnCGT_65Unit

class TQCGT_65 : public TQuestionScreen {
public:
    explicit TQCGT_65(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGT_65Unit;
        BuildForm(Controls);
        fGrid = AddBoundGrid(*this, "XGrid1", CGTFields::DeferredGainsTable, Columns);
        FixGridRows(fGrid);
    }

    // Without a deferred or exempt gain the page is passed over; its part of the
    // schedule is zero.
    static bool DoRedirection(int& newPageIndex)
    {
        // Emptied before the test, so rows kept from an earlier visit are gone whichever way the
        // test turns out.
        ClearField(CGTFields::DeferredGainsTable);
        if (DeferredGainsExist())
            return false;
        CreateExemptSchedule(0, QString());
        newPageIndex = QnCGT_65Unit::ConcessionsPage;
        return true;
    }

    void FormShow(QObject*)
    {
        fGains = LoadDeferredGains();
        // A first row without a description counts as no gains, just like an empty list. The page
        // then does what DoRedirection does: zero schedule, next page, and no display.
        if (fGains.rows.isEmpty() || fGains.rows.first().value(0).isEmpty()) {
            CreateExemptSchedule(0, QString());
            SetTarget(QnCGT_65Unit::ConcessionsPage);
            AbortLoad();
            return;
        }
        fGrid->SetRowCount(int(fGains.rows.size()));
        // The list counts from 0 and the grid's data rows from 1, so gain 0 goes to grid row 1.
        for (int r = 0; r < fGains.rows.size(); ++r)
            for (int column = 0; column < DeferredGainsCells; ++column)
                fGrid->SetCell(column, r + 1, fGains.rows[r].value(column));
    }

    void UserYesNo(QObject*)
    {
        HistoryList.AddScreen();
        // The total comes from the loaded gains, not from the grid's cells.
        CreateExemptSchedule(fGains.exemptTotal, fGains.exemptCode);
        SetTarget(QnCGT_65Unit::ConcessionsPage);
    }

private:
    QarnGrid* fGrid = nullptr;
    TDeferredGains fGains;
};

QARN_REGISTER_SCREEN(QnCGT_65, TQCGT_65, QARN_SCREEN_HANDLER(TQCGT_65, DoRedirection),
                     QARN_SCREEN_HANDLER(TQCGT_65, FormShow), QARN_SCREEN_HANDLER(TQCGT_65, UserYesNo))
