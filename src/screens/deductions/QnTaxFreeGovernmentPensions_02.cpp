// Page 3132: the IT3 table of tax-free government pensions and benefits.
#include "screens/deductions/IncomeTestScreens.h"

#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace QnTaxFreeGovernmentPensions_02Unit {

// Sets up the shared income test table for IT3 and adds a notice that is visible while the grid
// holds downloaded rows. The base class does the showing, deleting and storing, and calls back
// through Shown, RowsDeleted and AfterStore. The notice is worked out from the grid's flag column
// each time, so no separate state has to be kept.
const TIncomeTestTableDef Table{
    .item = &IncomeTestItems::GovernmentPensions,
    .intro = "<bold>Enter each tax-free government pension or benefit you received.</bold>",
    .descriptionHeader = "Description (not sent to KVO)",
    .amountHeader = "Tax-free government pension or benefit amount",
    .columnCount = 6,
    .prefill = true,
    .mustComplete = "This item must be completed before you lodge your tax return.\r\n\r\nQarn will write '0' on "
                    "your tax return at IT3 – Tax-free government pensions. \r\n\r\nIf this is correct select "
                    "'OK'. Select 'Cancel' to review this item or to enter a different amount.",
    .nextButtonOnly = false,
};

} // namespace QnTaxFreeGovernmentPensions_02Unit

class TQTaxFreeGovernmentPensions_02 : public TIncomeTestTable {
public:
    explicit TQTaxFreeGovernmentPensions_02(QWidget* owner)
        : TIncomeTestTable(owner, QnTaxFreeGovernmentPensions_02Unit::Table)
    {
    }

protected:
    void Shown() override { ShowPrefillLabel(); }
    // Deleting the last downloaded row must also take the notice away, so the rows are read again.
    void RowsDeleted() override { ShowPrefillLabel(); }
    // The label is named by a literal, which does not follow if the class is renamed.
    void AfterStore() override { RemoveReviewLabelVisible(QStringLiteral("TQTaxFreeGovernmentPensions_02")); }

private:
    // Any row but the last was downloaded.
    void ShowPrefillLabel()
    {
        // Starts as false, so a grid with a single row, where the loop does not run, hides the
        // notice. With three rows, a "Y" in row 1 or row 2 shows it.
        bool downloaded = false;
        for (int row = 1; row < fGrid->RowCount(); ++row)
            downloaded = downloaded || fGrid->GetCell(IncomeTestItems::FlagCol, row) == QLatin1String("Y");
        PrefillLabel()->setVisible(downloaded);
    }
};

QARN_REGISTER_SCREEN(QnTaxFreeGovernmentPensions_02, TQTaxFreeGovernmentPensions_02,
                     QARN_SCREEN_HANDLER(TQTaxFreeGovernmentPensions_02, FormShow),
                     QARN_SCREEN_HANDLER(TQTaxFreeGovernmentPensions_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQTaxFreeGovernmentPensions_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQTaxFreeGovernmentPensions_02, StoreControls),
                     QARN_SCREEN_HANDLER(TQTaxFreeGovernmentPensions_02, DeleteGridRows))
