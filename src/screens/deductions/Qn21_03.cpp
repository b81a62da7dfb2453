// Page 3603: the cents per kilometre table, one row per car; the claim follows every
// edit and the kilometres are cut at the limit.
#include "screens/deductions/WorkExpenseTable.h"

#include "Morvik/Textlbl.h"
#include "shell/ScreenClasses.h"

namespace Qn21_03Unit {

// Keeps the cents per kilometre table in one field and its claim in the next. Showing the page and
// editing the grid both lead to Recalculate, which reads the rows, works out the claim, writes the
// rows back and stores the amount. Completeness is checked only on a forward leave, and routing
// and storing go through the CarMethod helpers shared with the other table screens.
constexpr int TableField = 554;
constexpr int AmountField = 555;

// Four digits still let 9999 kilometres be typed, so the column width alone does not hold the
// 5,000 limit.
const TGridColumnDef Columns[] = {
    {.header = "Description of car\n(Not sent to the KVO)", .width = 200, .maxLength = 30},
    {.header = "Business\nkm", .type = ctNumeric, .maxLength = 4, .validChars = "0..9"},
    {.header = "Engine\ntype", .width = 60, .maxLength = 1, .validChars = "O,R", .capitals = true},
    {.header = "Engine\ncapacity", .width = 70, .type = ctNumeric, .maxLength = 1, .validChars = "1..3"},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter one row for each car. You can claim up to 5,000 business kilometres a car."},
};

// The section numbers follow the column order, and the four lines marked s4 together explain the
// engine capacity codes.
const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblClaim"},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Describe the car, for example its make and model.\n"
             "<s2>Enter the business kilometres travelled in the car, up to 5,000.\n"
             "<s3>Enter O for an ordinary engine or R for a rotary engine.\n"
             "<s4>Engine capacity:\n"
             "<s4>1: 1.6 litres or less (ordinary), 0.8 litres or less (rotary)\n"
             "<s4>2: 1.601 to 2.6 litres (ordinary), 0.801 to 1.3 litres (rotary)\n"
             "<s4>3: more than 2.6 litres (ordinary), more than 1.3 litres (rotary)",
     .box = tlkAttention},
};

} // namespace Qn21_03Unit

class TQ21_03 : public TWorkExpenseTable {
public:
    explicit TQ21_03(QWidget* owner)
        : TWorkExpenseTable(owner, Qn21_03Unit::Above, Qn21_03Unit::Columns, Qn21_03Unit::TableField,
                            Qn21_03Unit::Below)
    {
        RecalculateOnEdits([this] { Recalculate(); });
    }

    void FormCreate(QObject*) { ShowF9NoteWhenVisionImpaired(); }
    void FormShow(QObject*) { Recalculate(); }

    void CheckValid(QObject*, TCloseAction&)
    {
        // An unfinished table does not stop the user from going back.
        if (LeavingForward())
            TableComplete("The table must be completed before going to the next screen.");
    }

    void UserYesNo(QObject*) { CarMethodNext(1, NextQuestion); }

    void StoreControls(QObject*) { CarMethodStore(); }

private:
    void Recalculate() override
    {
        // A working copy, which CentsPerKmClaim may change; PutRows must follow it so that the
        // grid shows the rows the claim was based on.
        TTableRows rows = Rows();
        const double claim = CentsPerKmClaim(rows);
        PutRows(rows);
        SetFieldVal(Qn21_03Unit::AmountField, claim);
        ShowClaim(claim);
    }
};

QARN_REGISTER_SCREEN(Qn21_03, TQ21_03, QARN_SCREEN_HANDLER(TQ21_03, FormCreate), QARN_SCREEN_HANDLER(TQ21_03, FormShow),
                     QARN_SCREEN_HANDLER(TQ21_03, CheckValid), QARN_SCREEN_HANDLER(TQ21_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ21_03, StoreControls))
