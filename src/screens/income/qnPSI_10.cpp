// Page 1611: the rules apply; the main business activity from the industry list gives
// the item's industry code.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "core/Globals.h"
#include "core/IndustryCodes.h"
#include "shell/ScreenClasses.h"

namespace qnPSI_10Unit {
constexpr int SummariesPage = 1612;
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblRulesApply",
     .text = "As you did not meet the results test, have no determination and did not meet any of the three tests, "
             "the personal services income (PSI) rules apply to you.\n"
             "You need to give the details of your PSI and of your deductions."},
    {.kind = TCtl::Combo,
     .name = "cbxBusinessActivity",
     .tag = 274,
     .field = dtString,
     .text = "Description of main business or professional activity"},
};
const QString Required = QStringLiteral(
    "Description of main business or professional activity is required. Select the most appropriate description of "
    "your main business activity from the drop-down list.");
} // namespace qnPSI_10Unit

class TQPSI_10 : public TQuestionScreen {
public:
    explicit TQPSI_10(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(qnPSI_10Unit::Controls);
        InitialiseItemsBusinessAct();
        for (const TIndustryCode& code : ItemsBusinessAct())
            Activity()->addItem(code.Description);
        Activity()->setToolTip(QStringLiteral("Select the most appropriate description of your business activity from "
                                              "within the list.  You may alpha search the list by typing letters."));
        if (VisionImpairedActive)
            Control<QWidget>("lblRulesApply")->setFocusPolicy(Qt::StrongFocus);
    }

    void UserYesNo(QObject*)
    {
        // A description that is no list item has no code: refused like an empty one.
        int code = 0;
        if (!ListedCode(code)) {
            Activity()->SetItemIndex(-1);
            RefuseLeave(qnPSI_10Unit::Required, Activity(), mtError);
            return;
        }
        SetTarget(qnPSI_10Unit::SummariesPage);
    }

    // The industry code of the activity picked, by every way off; a text that names no
    // activity gives none (Next refuses it).
    void StoreControls(QObject*)
    {
        int code = 0;
        if (!ListedCode(code))
            return;
        SetFieldNum(984, code);
        ReinitialiseField(2128, dtString);
        SetFieldStr(2128, QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0')));
        if (IsNULL(BusinessActivityCountField))
            SetFieldNum(BusinessActivityCountField, 1);
    }

private:
    TQarnComboBox* Activity() const { return Control<TQarnComboBox>("cbxBusinessActivity"); }
    bool ListedCode(int& code) const
    {
        const QString text = Activity()->Text().trimmed();
        return !text.isEmpty() && IndustryCodeOfDescription(text, code);
    }
};

QARN_REGISTER_SCREEN(qnPSI_10, TQPSI_10, QARN_SCREEN_HANDLER(TQPSI_10, UserYesNo),
                     QARN_SCREEN_HANDLER(TQPSI_10, StoreControls))
