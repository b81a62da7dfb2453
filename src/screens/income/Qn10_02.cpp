// Page 1502: whether the taxpayer had partnership income, credits or the rental
// affordability offset. No clears the item (asking first) and then offers to clear
// item 16's deferred losses too; the trusts follow whatever the answers.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcItem13.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn10_02Unit {

constexpr int TablePage = 1503;
constexpr int TrustsPage = 1506;
constexpr int DeferredLossKind = 6;

// Includes 2912 to 2914, which page 1503 clears when no row needs its breakdown, and 2916, 2917
// and 2919, which page 1504 clears likewise. A field added to those pages belongs here too.
const QList<int> ItemFields = {146,  151,  419,  420,  820,  821,  894,  896,  898,  899,  900,  1226, 1227,
                               1228, 1229, 1567, 2582, 2820, 2821, 2912, 2913, 2914, 2916, 2917, 2919};
const QList<int> Item16Fields = {227,  228,  229,  230,  231,  232,  233,  234,  235,  236,  237,  238,  239,
                                 240,  241,  242,  243,  244,  383,  391,  392,  582,  757,  1339, 1340, 1341,
                                 2085, 2088, 2091, 2086, 2089, 2092, 2087, 2090, 2093, 2216, 2217, 2129, 2135,
                                 2141, 2934, 2935, 2936, 2937, 2938, 2939};
const QString Item16Question = QStringLiteral(
    "Data exists for item 16 – Deferred non-commercial business losses.\n\nDo you want to delete the data for that "
    "item as well?\n\nIf you select 'Yes', all data for item 16 will be cleared.");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you receive or were you entitled to:\n- income or a loss from a partnership\n- a credit for "
             "amounts of tax paid on or amounts withheld from partnership income, or\n- a share of the 'national "
             "rental affordability scheme' tax offset?<.>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "<X0>If the partnership in which you are a partner paid you salary, wages or allowances, you must show "
             "that income at this item.\nThe managing partner should give you the details you need."},
};

} // namespace Qn10_02Unit

// A No can lead to two separate confirmations, one for this item and one for item 16. Refusing
// either keeps the data it covers but does not hold the user on the page.
class TQ10_02 : public TQuestionScreen {
public:
    explicit TQ10_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn10_02Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn10_02Unit;
        if (IsYes(sender)) {
            SetTarget(TablePage);
            ShowPage();
            return;
        }
        // A false result means the item was not cleared, so the recalculation, the label and the
        // item 16 question are all skipped.
        if (ClearFields(ItemFields, true)) {
            // Runs after the clearing so that it works from the emptied fields and not from the
            // old amounts.
            CalculateForeignResidentWithholdingCredit();
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            // The worksheet test stands first: without a worksheet of this kind the && stops there
            // and the question is not put.
            if (WorksheetExist(DeferredLossKind) &&
                qarnMessageDlg(Item16Question, mtWarning, mbYesNo, 0, QarnCaption) == mrYes) {
                // Passes false where the call above passes true, as the user has just agreed to
                // this deletion in the message.
                ClearFields(Item16Fields, false);
                // Named outright because this label is not the one of the current page.
                RemoveReviewLabelVisible(QStringLiteral("TQDNCBL_02"));
            }
        }
        SetTarget(TrustsPage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn10_02, TQ10_02, QARN_SCREEN_HANDLER(TQ10_02, UserYesNo))
