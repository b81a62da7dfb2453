// Page 1728: the other business and professional items P11 to P18. P15 to P18 are
// locked when the depreciation worksheets fill them, and emptied when the simplified
// depreciation rules were used.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"

#include "core/CalcHooks.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn11_07Unit {

// Lays the page out from one control table and then adjusts it in two handlers. ChildFormCreate
// has both depreciation worksheets processed, and ChildFormShow reads tick boxes and worksheet
// queries to decide whether the last four amounts may still be typed in. The two sides meet in the
// control names: the show handler finds its boxes by the strings given in the table, so a box
// renamed in one place must be renamed in the other.
constexpr int SimplifiedDepreciationField = 2379;
// A tick here takes the low value pool out of the test in ChildFormShow, so a pool worksheet by
// itself then leaves P15 to P18 open.
constexpr int PoolNotBusinessOnlyField = 2467;
constexpr int LowValuePoolKind = 5;
// Digits alone are accepted, so no sign and no decimal point can be typed. With the length limit
// of 8 the largest entry is 99999999.
const char* const Amount = "0..9";

// The type box lists its letters in both cases because the character check and the capitals
// setting are separate properties; a blank is listed too, so the code can be left empty.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Other business and professional items</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "Complete every item that relates to your business activities. A small business entity that uses cash "
             "accounting need not complete P11 and P12; one that uses the simplified depreciation rules need not "
             "complete P15 to P18."},
    {.kind = TCtl::Edit, .name = "P11Edit", .tag = 365, .field = dtCurrency, .text = "P11 – Trade debtors",
     .validChars = Amount, .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "P12Edit", .tag = 366, .field = dtCurrency, .text = "P12 – Trade creditors",
     .validChars = Amount, .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "P13Edit", .tag = SalaryWageExpensesField, .field = dtCurrency,
     .text = "P13 – Total salary and wage expenses", .validChars = Amount, .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edtType", .tag = SalaryWageExpensesCodeField, .field = dtString, .text = "Type",
     .validChars = " ,C,A,B,O,c,a,b,o", .maxLength = 1,
     .hint = "Enter the code that matches your treatment of salary and wages: C – all included in 'Cost of sales'; "
             "A – all included in 'All other expenses'; B – included in both 'Cost of sales' and 'All other "
             "expenses'; O – other than 'Cost of sales' and/or 'All other expenses'.",
     .capitals = true},
    {.kind = TCtl::Edit, .name = "P14Edit", .tag = 369, .field = dtCurrency,
     .text = "P14 – Payments to associated persons", .validChars = Amount, .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "P15Edit", .tag = IntangibleAssetsFirstDeductedField, .field = dtCurrency,
     .text = "P15 – Intangible depreciating assets first deducted", .validChars = Amount, .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "P16Edit", .tag = OtherDepreciatingAssetsFirstDeductedField, .field = dtCurrency,
     .text = "P16 – Other depreciating assets first deducted", .validChars = Amount, .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "P17Edit", .tag = 1346, .field = dtCurrency,
     .text = "P17 – Termination value of intangible depreciating assets", .validChars = Amount, .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "P18Edit", .tag = 371, .field = dtCurrency,
     .text = "P18 – Termination value of other depreciating assets", .validChars = Amount, .maxLength = 8,
     .numeric = ntCurrency},
};

} // namespace Qn11_07Unit

class TQ11_07 : public TQuestionScreen {
public:
    explicit TQ11_07(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn11_07Unit::Controls); }

    void ChildFormCreate(QObject*)
    {
        CalcHooks().ProcessWorksheet(BusinessItem::PPDepreciationKind);
        CalcHooks().ProcessWorksheet(BusinessItem::NPPDepreciationKind);
    }

    void ChildFormShow(QObject*)
    {
        using namespace Qn11_07Unit;
        const bool simplified = FieldChecked(SimplifiedDepreciationField);
        // The pool counts when its worksheet exists and the tick box is clear. With a pool
        // worksheet and a tick, this half of the test is false.
        const bool fromWorksheets = WorksheetExist(BusinessItem::NPPDepreciationKind)
                                    || (WorksheetExist(LowValuePoolKind) && !FieldChecked(PoolNotBusinessOnlyField));
        // Leaves the boxes as they were built. Nothing in this class enables a box again, so once
        // locked it stays locked for the life of the form.
        if (!simplified && !fromWorksheets)
            return;
        for (const char* name : {"P15Edit", "P16Edit", "P17Edit", "P18Edit"}) {
            auto* edit = Control<TTaxEdit>(name);
            // The style changes the look and the next line stops the typing; both are needed, or
            // the box would look open while refusing input, or the reverse.
            edit->SetStyleLookup(QStringLiteral("TaxEditGray"));
            edit->setEnabled(false);
            // Worksheet amounts stay readable in the grey boxes. When the simplified rules and a
            // worksheet both apply, the simplified rules win and the boxes are emptied.
            if (simplified)
                edit->clear();
        }
    }
};

QARN_REGISTER_SCREEN(Qn11_07, TQ11_07, QARN_SCREEN_HANDLER(TQ11_07, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ11_07, ChildFormShow))
