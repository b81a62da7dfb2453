// Page 2307: exempt foreign employment income, typed or downloaded. It is not taxed but
// works out other amounts (1395, 2639, 3012); its expenses may not exceed its income.
#include "screens/income/ForeignIncomeGrid.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <algorithm>

namespace Qn15_14Unit {

// Runs the table of exempt employment income, in which typed and downloaded rows stand together.
// The constructor adapts the grid's key handling to downloaded rows, CheckValid tests the rows on
// the way forward, and UserYesNo tidies the review labels, saves and sets the next page.
// PrevClicked and StoreControls reach WriteSums without that test, so the sums must cope with rows
// it would refuse.
constexpr int OtherEmploymentPage = 2308;

// The order matters: the class reaches these columns through constants such as ColIncome and
// ColExpenses, so an entry can't be moved or inserted without them.
const TGridColumnDef Columns[] = {
    {.header = "Name of foreign employer\n(Not sent to the KVO)", .width = 200, .maxLength = 30, .sortable = true},
    ForeignAmountColumn("Foreign employment\nincome", 120),
    ForeignAmountColumn("Deductible\nexpenses"),
    {.header = "Foreign tax\nwithheld", .type = ctNumeric, .maxLength = 11, .hidden = true, .readOnly = true},
    DownloadedColumn,
    SourceColumn,
    DeleteCheckColumn,
    {.header = "id", .maxLength = 30, .hidden = true, .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>Foreign service income is exempt when you were deployed overseas with a disciplined force (as a "
             "member of the defence force or the police), worked on an approved project, or had continuous foreign "
             "service of 91 days or more and other conditions apply.\n"
             "Exempt income is not taxed and gets no foreign income tax offset, but it is used to work out other "
             "amounts on your return. Enter it in the table below."},
};

} // namespace Qn15_14Unit

class TQ15_14 : public TForeignEmploymentScreen {
public:
    explicit TQ15_14(QWidget* owner)
        : TForeignEmploymentScreen(owner, Qn15_14Unit::Intro, Qn15_14Unit::Columns, ExemptForeignEmploymentGrid::Field)
    {
        fGrid->SetColMaxValue(ColExpenses, 99999999);
        fGrid->OnKeyPress = nullptr;
        // On a downloaded row Delete in the "Select to delete" column is swallowed as well.
        fGrid->OnKeyDown = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers shift) {
            // Both calls take the same key by reference, so the second sees it as the first left
            // it.
            GridKeyDownWithReadOnlyColumns(*fGrid, ColDownloaded, ColName, ColSource, ColDelete, key, shift);
            GridKeyDownWithReadOnlyPrefillColumns(*fGrid, ColDownloaded, ColName, key, shift);
        };
        // The inherited handler is copied before it is replaced. If the new one called
        // fGrid->OnKeyUp instead, it would call itself without end.
        const TKeyEvent released = fGrid->OnKeyUp;
        fGrid->OnKeyUp = [this, released](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
            released(sender, key, keyChar, shift);
            Control<TTextLbl>("AttentionDownloaded")->setVisible(GridContainsDownloadedData(*fGrid, ColDownloaded));
        };
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        // Empty rows go first, so the loop below runs over the rows that remain.
        DropEmptyRows();
        // A cell that does not read as a number counts as 0. Expenses of 50 beside a blank income
        // are therefore refused, while equal amounts pass.
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            if (StrToFloatDef(Cell(ColExpenses, row), 0) > StrToFloatDef(Cell(ColIncome, row), 0)) {
                RefuseLeave(QStringLiteral("Deductions claimed cannot be greater than income received."), fGrid);
                return;
            }
        // Reached only when no row was refused.
        fWiring.OnLeave();
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // The label of the opening question, TQ15_13, goes only once the sister page TQ15_16 has
        // no label to show either.
        if (!DisplayReviewLabel(QStringLiteral("TQ15_16")))
            RemoveReviewLabelVisible(QStringLiteral("TQ15_13"));
        // Compared with EnteredZero and not with 0, so that a typed 0 counts as no income, just as
        // an empty table does.
        if (Sum(ColIncome) <= EnteredZero)
            ClearTargetForeignIncome();
        SaveData();
        SetTarget(Qn15_14Unit::OtherEmploymentPage);
    }

    void PrevClicked(QObject*) { SaveData(); }

private:
    void SaveData()
    {
        Save([this] { WriteSums(); });
    }

    void WriteSums()
    {
        const double income = SumOrZero(ColIncome);
        const double expenses = SumOrZero(ColExpenses);
        // Held at 0 from below: income 500 and expenses 700 store 0, not -200. Saving without
        // CheckValid can bring such rows here.
        SetFieldVal(1395, std::max(income - expenses, 0.0));
        // Gross income and expenses are stored apart from the net, because TQ15_26 tests these two
        // fields separately to choose its next page.
        SetFieldVal(2639, Sum(ColIncome));
        SetFieldVal(3012, Sum(ColExpenses));
    }

public:
    // The sums follow the table by every way off and every save.
    void StoreControls(QObject*) { StoreSums([this] { WriteSums(); }); }
};

QARN_REGISTER_SCREEN(Qn15_14, TQ15_14, QARN_SCREEN_HANDLER(TQ15_14, FormShow), QARN_SCREEN_HANDLER(TQ15_14, CheckValid),
                     QARN_SCREEN_HANDLER(TQ15_14, UserYesNo), QARN_SCREEN_HANDLER(TQ15_14, PrevClicked), QARN_SCREEN_HANDLER(TQ15_14, StoreControls),
                     QARN_SCREEN_HANDLER(TQ15_14, DeleteGridRows))
