// Page 1615: the item's totals; net PSI is what the return keeps.
#include "screens/common/QuestionScreen.h"

#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QPushButton>

#include <cmath>

namespace qnPSI_14Unit {
// A box with a tag shows the field of that number as currency. Tag 0 means there is no field
// behind the box, as with the total before deductions, which is worked out each time the page is
// shown.
TControlDef Total(const char* name, int tag, const char* caption)
{
    return {.kind = TCtl::Edit, .name = name, .tag = tag, .field = tag ? dtCurrency : dtNone, .text = caption,
            .validChars = "0..9", .maxLength = 10, .numeric = ntCurrency};
}
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Based on the information you have entered, your total personal services income (PSI) is as follows."},
    Total("edtVoluntary", 131, "PSI \u2013 voluntary agreement"),
    Total("edtNoABN", 157, "PSI \u2013 where Australian business number not quoted"),
    Total("edtLabourHire", 261, "PSI \u2013 labour hire or other specified payments"),
    Total("edtOther", 264, "PSI \u2013 other"),
    Total("edtTotalPSI", 0, "Total PSI before deductions"),
    Total("edtAssociates", 284, "Total amount of deductions for payments to associates for principal work"),
    Total("edtOtherDeductions", 372, "Total amount of other deductions against PSI"),
    Total("edtNetPSI", 387, "Net PSI"),
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "If any of this information is not correct, review the data entered on the previous screens before "
             "continuing."},
};
// These names must match those in Controls, since the boxes are looked up by name. A box added
// there but not here would stay open to typing.
const char* const Edits[] = {"edtVoluntary", "edtNoABN",      "edtLabourHire",      "edtOther",
                             "edtTotalPSI",  "edtAssociates", "edtOtherDeductions", "edtNetPSI"};
} // namespace qnPSI_14Unit

class TQPSI_14 : public TQuestionScreen {
public:
    explicit TQPSI_14(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(qnPSI_14Unit::Controls);
        for (const char* name : qnPSI_14Unit::Edits)
            Control<TTaxEdit>(name)->setReadOnly(true);
    }

    void ChildFormShow(QObject*)
    {
        using namespace qnPSI_14Unit;
        // The sums are taken from the text in the boxes, so those must be filled before this
        // handler runs. Boxes of 1000, 0, 500 and 250 give a total of 1750; deductions of 300 and
        // 200 leave a net of 1250. Nothing here stops the net at 0, so larger deductions make it
        // negative.
        const double total = Value("edtVoluntary") + Value("edtNoABN") + Value("edtLabourHire") + Value("edtOther");
        const double net = total - Value("edtAssociates") - Value("edtOtherDeductions");
        Control<TTaxEdit>("edtTotalPSI")->setText(QString::number(MoneyMath::Round(total)));
        Control<TTaxEdit>("edtNetPSI")->setText(QString::number(MoneyMath::Round(net)));
        if (VisionImpairedActive)
            for (const char* name : Edits) {
                // The boxes stay read-only, but in this mode the keyboard can reach each one so
                // that its figure can be read.
                Control<TTaxEdit>(name)->setEnabled(true);
                Control<TTaxEdit>(name)->setFocusPolicy(Qt::StrongFocus);
            }
        // The Next button is searched for from the top window down, as it need not be a child of
        // this page. If it is not found, the focus stays where it was.
        if (QWidget* top = window())
            if (auto* next = top->findChild<QPushButton*>(QStringLiteral("btnNext")))
                SetActiveControl(next);
    }

private:
    double Value(const char* name) const
    {
        // "12,500" is read as 12500, and an empty box as 0.
        return Control<TTaxEdit>(name)->text().trimmed().remove(QLatin1Char(',')).toDouble();
    }
};

QARN_REGISTER_SCREEN(qnPSI_14, TQPSI_14, QARN_SCREEN_HANDLER(TQPSI_14, ChildFormShow))
