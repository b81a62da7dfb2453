// Page 1701: the entry question of item 15, business income or loss. No clears the
// item, asks before clearing item 16 too, keeps the industry fields while item 14
// uses them and clears a business-only low-value pool.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"

#include "core/CalcHooks.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"

#include <algorithm>

namespace Qn11_01Unit {

constexpr int DetailsPage = 1702;
constexpr int DeferredLossesKind = 6;
constexpr int LowValuePoolKind = 5;
// UserYesNo's pool check reads this field only between CreateWorksheet and FreeWorksheet.
constexpr int PoolBusinessOnlyScratch = 726;

// Both ends of a span are included: {163, 166} gives 163, 164, 165 and 166, while {168, 168} gives
// one field. A span whose first number exceeds its last adds nothing, and overlapping spans would
// list a field twice.
QList<int> Range(std::initializer_list<std::pair<int, int>> spans)
{
    QList<int> fields;
    for (const auto& [first, last] : spans)
        for (int field = first; field <= last; ++field)
            fields.append(field);
    return fields;
}

const QString Item16Question = QStringLiteral(
    "Data exists for item 16 – Deferred non-commercial business losses.\r\n\r\nDo you want to delete the data for "
    "that item as well?\r\n\r\nIf you select 'Yes', all data for item 16 will be cleared.");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you derive income or incur a loss from any business?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncludes",
     .text = "This item covers:\n"
             "- income as a sole trader;\n"
             "- income or a loss from a primary production business;\n"
             "- income under a PAYG voluntary agreement;\n"
             "- income from which tax was withheld because you did not quote your ABN;\n"
             "- income of a foreign resident subject to foreign resident withholding;\n"
             "- income as an independent contractor under a labour hire arrangement;\n"
             "- payments for tutorial services, translation and interpretation services, and promotional "
             "activities of performing artists;\n"
             "- any other business income.\n"
             "Personal services income you showed at item 14 is not shown again here."},
    {.kind = TCtl::Text,
     .name = "lblInstalments",
     .text = "If you paid PAYG instalments, you claim them at the instalment item, not here. The instalment "
             "amounts are not included in the <@qarn> tax estimate.",
     .box = tlkAttention},
};

// The clear lists of the item and of item 16.
const QList<int>& BusinessItemFields()
{
    // The gaps matter. Fields 284 and 372 are left out and are among those UserYesNo tests
    // afterwards to decide whether the industry fields may go; joining the spans across them would
    // empty them before that test. The industry fields 274, 984 and 2128 are absent too, as they
    // are cleared only on that condition.
    static const QList<int> fields = Range({{163, 166}, {168, 168},   {276, 283},   {285, 354},   {358, 371},
                                            {373, 377}, {382, 382},   {393, 393},   {425, 426},   {497, 498},
                                            {529, 530}, {592, 595},   {762, 764},   {768, 768},   {805, 805},
                                            {952, 953}, {1230, 1241}, {1342, 1346}, {1353, 1374}, {1377, 1386},
                                            {1388, 1389}, {1454, 1459}, {1465, 1466}, {1666, 1667}, {2039, 2039},
                                            {2043, 2044}, {2046, 2046}, {2177, 2178}, {2921, 2926}, {2942, 2944}});
    return fields;
}

const QList<int>& DeferredLossItemFields()
{
    static const QList<int> fields =
        Range({{227, 244}, {383, 383}, {391, 392}, {582, 582}, {757, 757}, {1339, 1341}, {2085, 2093},
               {2129, 2129}, {2135, 2135}, {2141, 2141}, {2216, 2217}, {2934, 2939}});
    return fields;
}

} // namespace Qn11_01Unit

class TQ11_01 : public TQuestionScreen {
public:
    explicit TQ11_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn11_01Unit::Controls); }

    // Yes only moves on to the details page and changes no data. No runs the clearing, where the
    // later steps depend on the earlier ones, and then recalculates.
    void UserYesNo(QObject* sender)
    {
        using namespace Qn11_01Unit;
        if (IsYes(sender)) {
            SetTarget(DetailsPage);
            ShowPage();
            return;
        }
        // If this returns false, all the follow-up clearing is skipped, but the depreciation
        // worksheets and totals are still processed and the interview still moves to the next
        // question.
        if (ClearSectionFields(BusinessItemFields(), true)) {
            // The number of business activities stays as long as the net PSI field holds a value.
            if (GetFieldStr(NetPsiField).isEmpty())
                ClearField(BusinessActivityCountField);
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            // The question appears only if a deferred losses worksheet exists. Any answer but Yes
            // leaves item 16 and its review label as they are.
            if (WorksheetExist(DeferredLossesKind)
                && MessageDlg(Item16Question, mtWarning, mbYesNo, 0) == mrYes) {
                ClearSectionFields(DeferredLossItemFields(), false);
                RemoveReviewLabelVisible(QStringLiteral("TQDNCBL_02"));
            }
            // One filled field among these seven keeps all three industry fields. If only 261 has
            // a value, the description (274), its code (984) and the five-digit code (2128) stay
            // together, so a description is not left without its codes.
            if (std::ranges::all_of(std::initializer_list<int>{131, 157, 261, 264, 284, 372, 387},
                                    [](int field) { return IsNULL(field); }))
                for (const int field : {274, 984, 2128})
                    ClearField(field);
            ClearBusinessOnlyPool();
        }
        // Both depreciation worksheets are processed before CalcTotals, so that the totals are
        // worked out from their results after the clearing.
        CalcHooks().ProcessWorksheet(BusinessItem::PPDepreciationKind);
        CalcHooks().ProcessWorksheet(BusinessItem::NPPDepreciationKind);
        CalcHooks().CalcTotals();
        SetTarget(NextQuestion);
        ShowPage();
    }

private:
    static void ClearBusinessOnlyPool()
    {
        using namespace Qn11_01Unit;
        if (!WorksheetExist(LowValuePoolKind))
            return;
        // The flag is copied into a local while the worksheet is open, because it is needed after
        // FreeWorksheet. Keep the two calls paired: a return between them would leave the
        // worksheet open.
        CreateWorksheet(LowValuePoolKind, 1);
        const bool businessOnly = FieldChecked(PoolBusinessOnlyScratch);
        FreeWorksheet(LowValuePoolKind, 1);
        if (businessOnly)
            for (const int field : {1376, 1377, 1378, 1388, 1389, 1334, 1387, 756})
                ClearField(field);
    }
};

QARN_REGISTER_SCREEN(Qn11_01, TQ11_01, QARN_SCREEN_HANDLER(TQ11_01, UserYesNo))
