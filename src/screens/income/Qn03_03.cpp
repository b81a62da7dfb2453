// Page 501: whether the taxpayer had salary or wages or an employer lump sum. No clears
// the whole item (asking first) and works its totals out again.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcIncomeTotals.h"
#include "core/FieldCatalogue.h"
#include "shell/ScreenClasses.h"

namespace Qn03_03Unit {

const int ItemFields[] = {38, 39, 587, 2299, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                          49, 50, 51, 52, 53, 54, 57, 58, 59, 60, Y1Grid::Field, 2986};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you:</bold>\n- earn income from salary or wages from which tax was withheld, shown on a PAYG "
             "payment summary \u2013 individual non-business or PAYG payment summary \u2013 foreign employment, or\n- "
             "receive any lump sum payments from your employer for unused annual leave or unused long service leave?"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "Salary or wages include wages, commissions, bonuses, parental leave pay and dad and partner pay.\n"
             "Allowances go at item 2, lump sum E at item 24 and super income stream arrears at item 7. Lump sum D "
             "is not shown anywhere on your return.\nPayments for work in the Joint Petroleum Development Area and "
             "foreign employment payment summaries also go here."},
};

} // namespace Qn03_03Unit

class TQ03_03 : public TQuestionScreen {
public:
    explicit TQ03_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn03_03Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            ClearItemOnNo(Qn03_03Unit::ItemFields);
            // The totals follow whether or not the user kept the data.
            CalculateSalaryandWagesTotals();
            SetTarget(NextQuestion);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn03_03, TQ03_03, QARN_SCREEN_HANDLER(TQ03_03, UserYesNo))
