// Page 3122: the IT2 table of reportable employer superannuation contributions by
// payer. An amount that looks like the super guarantee on a salary of item 1 is
// questioned once per return.
#include "screens/deductions/IncomeTestScreens.h"

#include "Morvik/PrefilledGridRows.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

#include <cmath>

namespace QnEmployerSuperContributions_02Unit {

// The salary warning has been shown on this return.
constexpr int SalaryWarningShownField = 2850;
// The warning text names this rate as 9.25%, so the two must be changed together.
constexpr double SuperGuaranteeRate = 0.0925;
// Dollars allowed on either side of the expected guarantee. A salary of 60,000 gives 5,550, so
// contributions above 5,500 and below 5,600 are questioned.
constexpr double Tolerance = 50;

const TIncomeTestTableDef Table{
    .item = &IncomeTestItems::EmployerSuper,
    .intro = "<bold>Enter each payer and the reportable employer superannuation contributions from your payment "
             "summary.</bold>",
    .descriptionHeader = "Name of payer (not sent to KVO)",
    .amountHeader = "Reportable employer superannuation contribution amount",
    .columnCount = 7,
    .prefill = true,
    .mustComplete = "This item must be completed before you lodge your tax return.\r\n\r\nQarn will write '0' on "
                    "your tax return at IT2 – Reportable employer superannuation contributions. \r\n\r\nIf this "
                    "is correct select 'OK'. Select 'Cancel' to review this item or to enter a different amount.",
    .nextButtonOnly = false,
};

const char* const SalaryWarning =
    "Check your reportable employer superannuation contribution amount with your employer.\r\n\r\nThis amount is "
    "9.25% of your salary and wage amount which means it may include super guarantee.\r\n\r\nSuper guarantee "
    "should not be included in reportable employer superannuation contributions.";

// The gross salaries of item 1 that hold an amount, from the rows as page 504 stores
// them (the grid definitions leave one of their cells out).
QList<double> GrossSalaries()
{
    // Stays empty when the salary table was never stored, and the comparison in BeforeStore then
    // finds nothing to question.
    QList<double> salaries;
    const QStringList* list = GetFieldLst(Y1Grid::Field);
    if (!list)
        return salaries;
    // The rows lie one after another in a flat list, so each step skips a whole row. The bound
    // leaves out an incomplete last row: with, say, 10 cells a row and 25 entries, the rows at 0
    // and 10 are read and the last 5 entries are not.
    for (qsizetype first = 0; first + Y1Grid::Cells <= list->size(); first += Y1Grid::Cells) {
        bool ok = false;
        const double salary = list->at(first + Y1Grid::GrossSalary).trimmed().toDouble(&ok);
        // A blank or non-numeric cell fails the conversion and is left out instead of counting as
        // a salary of zero.
        if (ok)
            salaries.append(salary);
    }
    return salaries;
}

} // namespace QnEmployerSuperContributions_02Unit

// Fits the salary check into the shared income test table through three hooks: Shown prepares the
// grid, BeforeStore may refuse, and AfterStore removes the review label.
class TQEmployerSuperContributions_02 : public TIncomeTestTable {
public:
    explicit TQEmployerSuperContributions_02(QWidget* owner)
        : TIncomeTestTable(owner, QnEmployerSuperContributions_02Unit::Table)
    {
    }

    // Kept for the item's habits: reset on every show, never set here.
    bool alertMessageViewed = false;

protected:
    void Shown() override
    {
        alertMessageViewed = false;
        // One test of the grid's flag column decides both whether the pre-fill label is seen and
        // whether a row may be added for further entries.
        const bool downloaded = GridContainsDownloadedData(*fGrid, IncomeTestItems::FlagCol);
        PrefillLabel()->setVisible(downloaded);
        const int rows = fGrid->RowCount();
        if (downloaded && rows >= 2 && !fGrid->RowIsEmpty(rows - 1))
            fGrid->InsertRow(rows);
    }

    // Returns false at the first suspicious amount and true otherwise. The stored flag is tested
    // first, so the same amount passes on the next attempt, once the taxpayer has seen the
    // warning.
    bool BeforeStore() override
    {
        namespace U = QnEmployerSuperContributions_02Unit;
        if (FieldChecked(U::SalaryWarningShownField))
            return true;
        const QList<double> salaries = U::GrossSalaries();
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            bool ok = false;
            const double amount = fGrid->GetCell(IncomeTestItems::AmountCol, row).trimmed().toDouble(&ok);
            if (!ok)
                continue;
            // Each contribution is compared with every salary, because the payer names of the two
            // tables are not matched.
            for (const double salary : salaries) {
                if (std::abs(amount - salary * U::SuperGuaranteeRate) < U::Tolerance) {
                    // Checked before the return, so one warning covers the whole table however
                    // many rows would match.
                    SetFieldChecked(U::SalaryWarningShownField);
                    qarnShowMessage(QString::fromUtf8(U::SalaryWarning));
                    return false;
                }
            }
        }
        return true;
    }

    void AfterStore() override { RemoveReviewLabelVisible(QStringLiteral("TQEmployerSuperContributions_02")); }
};

QARN_REGISTER_SCREEN(QnEmployerSuperContributions_02, TQEmployerSuperContributions_02,
                     QARN_SCREEN_HANDLER(TQEmployerSuperContributions_02, FormShow),
                     QARN_SCREEN_HANDLER(TQEmployerSuperContributions_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQEmployerSuperContributions_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQEmployerSuperContributions_02, StoreControls),
                     QARN_SCREEN_HANDLER(TQEmployerSuperContributions_02, DeleteGridRows))
