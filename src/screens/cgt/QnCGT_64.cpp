// Page 2104: the small business concessions of the active assets that may qualify.
// The amounts live in the assets' own worksheets (list 719) and are shown again from
// there; the totals go to the two schedule worksheets with the net capital gain.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/XGrid.h"
#include "cgt/CGTConcessions.h"
#include "cgt/CGTFields.h"
#include "core/HistList.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_64Unit {

constexpr int RolloverPage = 2106;

const TGridColumnDef Columns[] = {
    {.header = "Asset description", .width = 220, .readOnly = true},
    {.header = "Indexed\ngain", .width = 80, .type = ctNumeric, .readOnly = true},
    {.header = "Discount\ngain", .width = 80, .type = ctNumeric, .readOnly = true},
    {.header = "Other\ngain", .width = 80, .type = ctNumeric, .readOnly = true},
    {.header = "SBAAR", .width = 80, .type = ctNumeric, .maxLength = 10, .validChars = "0..9"},
    {.header = "SBRE", .width = 80, .type = ctNumeric, .maxLength = 10, .validChars = "0..9"},
    {.header = "SBRO", .width = 80, .type = ctNumeric, .maxLength = 10, .validChars = "0..9"},
    {.header = "W/sheet\nkind", .hidden = true},
    {.header = "W/sheet\nnumber", .hidden = true},
};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeader", .text = "<bold>Small business concessions</bold>"},
    {.kind = TCtl::Text,
     .name = "lblDescription",
     .text = "The assets below are active assets that may qualify for the small business CGT concessions. Enter "
             "the amount of each concession you apply to an asset's capital gain: the active asset reduction "
             "(SBAAR), the retirement exemption (SBRE) and the roll-over (SBRO)."},
};

} // namespace QnCGT_64Unit

class TQCGT_64 : public TQuestionScreen {
public:
    explicit TQCGT_64(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGT_64Unit;
        BuildForm(Controls);
        fGrid = AddBoundGrid(*this, "XGrid1", CGTFields::ConcessionCandidates, Columns);
        FixGridRows(fGrid);
        // The asset and its gains stay in sight while the concessions scroll.
        fGrid->SetFixedCols(4);
    }

    // Without candidates the page is passed over; its part of the schedule is zero.
    static bool DoRedirection(int& newPageIndex)
    {
        const QStringList* list = GetFieldLst(CGTFields::ConcessionCandidates);
        if (list && !list->isEmpty())
            return false;
        CreateConcessionSchedule({});
        newPageIndex = QnCGT_64Unit::RolloverPage;
        return true;
    }

    void FormShow(QObject*)
    {
        if (fGrid->GetCell(ConcessionCols::Description, 1).isEmpty()) {
            CreateConcessionSchedule({});
            fShownRows = Rows();
            SetTarget(QnCGT_64Unit::RolloverPage);
            AbortLoad();
            return;
        }
        QList<TConcessionRow> rows = Rows();
        LoadConcessions(rows);
        for (int r = 0; r < rows.size(); ++r)
            for (int column : {ConcessionCols::SBAAR, ConcessionCols::SBRE, ConcessionCols::SBRO})
                if (rows[r].value(column) != fGrid->GetCell(column, r + 1))
                    fGrid->SetCell(column, r + 1, rows[r].value(column));
        fShownRows = Rows();
        fConcessionsStored = false;
    }

    // The store step, by every way off and every save: concessions the leave check would
    // pass, into the assets' worksheets and the schedule, once they differ from those shown.
    void StoreControls(QObject*)
    {
        const QList<TConcessionRow> rows = Rows();
        if ((!fConcessionsStored && rows == fShownRows) || CheckConcessions(rows))
            return;
        fConcessionsStored = true;
        StoreConcessions(rows);
        CreateConcessionSchedule(rows);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        const auto problem = CheckConcessions(Rows());
        if (!problem)
            return;
        RefuseLeave(problem->message, fGrid);
        fGrid->FocusCell(problem->column, problem->row + 1);
    }

    // The leave check runs after this; amounts it refuses are not stored.
    void UserYesNo(QObject*)
    {
        SetTarget(QnCGT_64Unit::RolloverPage);
        const QList<TConcessionRow> rows = Rows();
        if (CheckConcessions(rows))
            return;
        HistoryList.AddScreen();
        StoreConcessions(rows);
        CreateConcessionSchedule(rows);
    }

private:
    QList<TConcessionRow> Rows() const
    {
        QList<TConcessionRow> rows;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            TConcessionRow cells;
            for (int column = 0; column < ConcessionCols::Count; ++column)
                cells.append(fGrid->GetCell(column, row));
            rows.append(cells);
        }
        return rows;
    }

    QarnGrid* fGrid = nullptr;
    // The rows as shown, and whether a store step wrote them since.
    QList<TConcessionRow> fShownRows;
    bool fConcessionsStored = false;
};

QARN_REGISTER_SCREEN(QnCGT_64, TQCGT_64, QARN_SCREEN_HANDLER(TQCGT_64, DoRedirection),
                     QARN_SCREEN_HANDLER(TQCGT_64, FormShow), QARN_SCREEN_HANDLER(TQCGT_64, CheckValid),
                     QARN_SCREEN_HANDLER(TQCGT_64, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_64, StoreControls))
