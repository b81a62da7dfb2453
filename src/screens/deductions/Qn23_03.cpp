// Page 3804: the clothing and laundry table and the kind of clothing most of the claim
// is for; the four boxes act as one choice and give the item's code.
#include "screens/deductions/WorkExpenseTable.h"

#include "Morvik/TaxCheckBox.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>

namespace Qn23_03Unit {

// Combines an expense table with four check boxes that behave like radio buttons, except that the
// ticked one can be unticked again. FormShow ticks the box of the stored code, BoxClick keeps at
// most one ticked, and CheckValid stops a forward move while none is. StoreControls then turns the
// boxes back into a code and stores the amount. The boxes themselves are the only state the class
// keeps between these steps.
constexpr int TableField = 450;
constexpr int AmountField = 84;
constexpr int CodeField = 85;

// The third column is hidden from the user, who sees only the description and the amount.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    {.header = "Amount\nclaimed", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "Source", .type = ctNumeric, .maxLength = 2, .hidden = true, .sortable = true},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text, .name = "lblIntro", .text = "Enter each clothing, laundry or dry-cleaning expense on a row."},
};

// The boxes in the order their codes are read.
struct TKind {
    const char* box;
    const char* code;
};
// Each box name must match a control in Below, because the boxes are looked up by name. The order
// here is the reading order of Code() and differs from the order on the page.
const TKind Kinds[] = {{"cbProtective", "P"}, {"cbCompulsory", "C"}, {"cbNonCompulsory", "N"},
                       {"cbOccupationSpecific", "S"}};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblKind",
     .text = "<bold>Select the item that best describes most of the clothing you are claiming for.</bold>"},
    {.kind = TCtl::Check, .name = "cbCompulsory", .text = "Compulsory work uniform"},
    {.kind = TCtl::Check, .name = "cbNonCompulsory", .text = "Non-compulsory work uniform"},
    {.kind = TCtl::Check, .name = "cbOccupationSpecific", .text = "Occupation-specific clothing"},
    {.kind = TCtl::Check, .name = "cbProtective", .text = "Protective clothing"},
};

} // namespace Qn23_03Unit

class TQ23_03 : public TWorkExpenseTable {
public:
    explicit TQ23_03(QWidget* owner)
        : TWorkExpenseTable(owner, Qn23_03Unit::Above, Qn23_03Unit::Columns, Qn23_03Unit::TableField,
                            Qn23_03Unit::Below)
    {
        for (const auto& kind : Qn23_03Unit::Kinds) {
            auto* box = Control<TTaxCheckBox>(kind.box);
            // The clicked signal comes from the user's clicks and not from setChecked, so neither
            // FormShow nor BoxClick sets off BoxClick by changing a box.
            connect(box, &QAbstractButton::clicked, this, [this, box] { BoxClick(box); });
        }
    }

    void FormCreate(QObject*) { ShowF9NoteWhenVisionImpaired(); }

    void FormShow(QObject*)
    {
        using namespace Qn23_03Unit;
        // Only the first character counts. A stored C ticks the compulsory box and unticks the
        // other three; an empty field matches no code and leaves all four unticked.
        const QString code = GetFieldStr(CodeField).left(1);
        for (const auto& kind : Kinds)
            Control<TTaxCheckBox>(kind.box)->setChecked(code == QLatin1String(kind.code));
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Other ways off the page are let through without a choice, and StoreControls then clears
        // the code. The table's rows play no part in this check.
        if (!LeavingForward() || !Code().isEmpty())
            return;
        RefuseLeave(QStringLiteral("Select item that best describes the majority of the clothing for which you are "
                                   "claiming."),
                    Control<TTaxCheckBox>("cbCompulsory"));
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn23_03Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(NextScreen);
    }

    // The code of the box ticked and the table's total, by every way off.
    void StoreControls(QObject*)
    {
        using namespace Qn23_03Unit;
        const QString code = Code();
        // With no box ticked the field is cleared, so that an earlier code does not outlive its
        // box.
        if (code.isEmpty())
            ClearField(CodeField);
        else
            SetFieldStr(CodeField, code);
        StoreItemAmount(AmountField);
    }

private:
    QString Code() const
    {
        // Returns the code of the first ticked box in Kinds, or an empty string when none is
        // ticked, which CheckValid and StoreControls both rely on.
        for (const auto& kind : Qn23_03Unit::Kinds)
            if (Control<TTaxCheckBox>(kind.box)->isChecked())
                return QLatin1String(kind.code);
        return {};
    }

    void BoxClick(TTaxCheckBox* clicked)
    {
        // Unticking a box leaves the others alone, so the page can be left with no choice at all.
        if (!clicked->isChecked())
            return;
        for (const auto& kind : Qn23_03Unit::Kinds) {
            auto* box = Control<TTaxCheckBox>(kind.box);
            if (box != clicked)
                box->setChecked(false);
        }
    }
};

QARN_REGISTER_SCREEN(Qn23_03, TQ23_03, QARN_SCREEN_HANDLER(TQ23_03, FormCreate), QARN_SCREEN_HANDLER(TQ23_03, FormShow),
                     QARN_SCREEN_HANDLER(TQ23_03, CheckValid), QARN_SCREEN_HANDLER(TQ23_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ23_03, StoreControls))
