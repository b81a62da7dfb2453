// Page 2205: the non-resident trusts transferred to, with their trustees and the income
// attributed from each; lodged as an additional information schedule. The total goes
// to 183, 1463 and 1603 (Back included).
#include "screens/income/ForeignIncomeGrid.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn14_03aUnit {

constexpr int ForeignIncomePage = 2301;

const TGridColumnDef Columns[] = {
    {.header = "Name of\nnon-resident trust", .width = 220, .maxLength = 30},
    {.header = "Name of\ntrustee or trustees", .width = 220, .maxLength = 30},
    ForeignAmountColumn("Attributed\nforeign income", 130),
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "As you have directly or indirectly transferred or caused the transfer of property (including money) or "
             "services to a non-resident trust, you need to complete the table below.\n"
             "The table becomes an additional information schedule sent with your return. Chapter 2 of the foreign "
             "income return form guide explains how to work out the attributed income."},
};

} // namespace Qn14_03aUnit

class TQ14_03a : public TForeignGridScreen {
public:
    explicit TQ14_03a(QWidget* owner) : TForeignGridScreen(owner)
    {
        using namespace Qn14_03aUnit;
        BuildGridPage(Intro, Columns, 840, {}, true);
        // An attributed income needs both the trust and the trustee.
        AmountsNeed({0, 1}, 2);
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(QStringLiteral("TQ14_03a"));
        RemoveReviewLabelVisible(QStringLiteral("TQ14_05"));
        SaveData();
        SetTarget(Qn14_03aUnit::ForeignIncomePage);
    }

    void PrevClicked(QObject*) { SaveData(); }

private:
    void SaveData() { Save([this] { WriteSums(); }); }

    void WriteSums()
    {
        for (const int field : {183, 1603, 1463})
            SetFieldVal(field, Sum(2));
    }

public:
    // The total follows the table by every way off and every save.
    void StoreControls(QObject*) { StoreSums([this] { WriteSums(); }); }
};

QARN_REGISTER_SCREEN(Qn14_03a, TQ14_03a, QARN_SCREEN_HANDLER(TQ14_03a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ14_03a, PrevClicked), QARN_SCREEN_HANDLER(TQ14_03a, StoreControls))
