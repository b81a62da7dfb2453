/*
 * Answers whether a low-value pool exists and is for business only, clears the pool's fields, and
 * runs the screen that splits a total into three amounts. The screen takes its captions, fields
 * and messages from a TSplitScreenDef. On leaving forward, CheckValid gathers the three boxes,
 * lets CheckSplit compare them with the stored total, and refuses to leave while a box is empty or
 * the sum differs. The derived page supplies the page that follows.
 */
#include "screens/common/LowValuePool.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"

#include <QtGui/QPalette>

namespace LowValuePoolUnit {

constexpr int BusinessOnlyField = 726;
constexpr int PoolWorksheetsField = 756;
const int PoolFields[] = {1387, 1376, 1377, 1378, 1334, 756, 1388, 1389, 2924, 2926, 2925, 2942, 2943, 2944};

// Whole cents compare exactly where doubles may not: 0.1 + 0.2 is not equal to 0.3 as doubles, but
// both become 30 here.
int64_t Cents(double amount)
{
    return MoneyMath::Round(amount * 100);
}

} // namespace LowValuePoolUnit

bool LowValuePoolExists()
{
    return WorkSheetRecCount(LowValuePoolKind) > 0;
}

bool LowValuePoolBusinessOnly()
{
    if (!LowValuePoolExists())
        return false;
    // Declared before the load, so the guard is still alive when FieldChecked reads the loaded
    // worksheet's field.
    TScratchFieldsGuard guard;
    LoadWorksheet(LowValuePoolKind, 1);
    return FieldChecked(LowValuePoolUnit::BusinessOnlyField);
}

void ClearLowValuePool()
{
    for (int field : LowValuePoolUnit::PoolFields)
        ClearField(field);
}

// Amounts that agree to the cent pass, whatever the doubles' last bits say.
TSplitCheck CheckSplit(double total, const std::array<std::optional<double>, 3>& amounts)
{
    using namespace LowValuePoolUnit;
    TSplitCheck check;
    int64_t sum = 0;
    for (int i = 0; i < 3; ++i) {
        // An amount of 0 counts as filled in; only a missing one stops the check. The early return
        // leaves agrees at true, so a caller must look at firstEmpty first.
        if (!amounts.at(size_t(i))) {
            check.firstEmpty = i;
            return check;
        }
        sum += Cents(*amounts.at(size_t(i)));
    }
    // For a total of 100.00, the amounts 33.33, 33.33 and 33.34 add up to 3333 + 3333 + 3334 =
    // 10000 cents and agree.
    check.agrees = sum == Cents(total);
    return check;
}

// The definition is kept by reference, so it must outlive the screen.
TLowValuePoolSplit::TLowValuePoolSplit(QWidget* owner, const TSplitScreenDef& def) : TQuestionScreen(owner), fDef(def)
{
    const TControlDef intro[] = {
        {.kind = TCtl::Text,
         .name = "lblVisionImpaired",
         .text = "Vision impaired users may require assistance with completing this screen."},
        {.kind = TCtl::Text, .name = "lblIntro", .text = def.intro},
        {.kind = TCtl::Edit, .name = def.totalName, .tag = def.totalField, .field = dtCurrency,
         .text = def.totalCaption, .validChars = "-,0..9", .maxLength = def.totalLength, .numeric = ntCurrency},
        {.kind = TCtl::Edit, .name = def.splitNames[0], .tag = def.splitFields[0], .field = dtCurrency,
         .text = def.splitCaptions[0], .validChars = def.splitChars, .maxLength = def.splitLength,
         .numeric = ntCurrency},
        {.kind = TCtl::Edit, .name = def.splitNames[1], .tag = def.splitFields[1], .field = dtCurrency,
         .text = def.splitCaptions[1], .validChars = def.splitChars, .maxLength = def.splitLength,
         .numeric = ntCurrency},
        {.kind = TCtl::Edit, .name = def.splitNames[2], .tag = def.splitFields[2], .field = dtCurrency,
         .text = def.splitCaptions[2], .validChars = def.splitChars, .maxLength = def.splitLength,
         .numeric = ntCurrency},
        {.kind = TCtl::Text, .name = "lblIncomeTests", .text = def.closing},
    };
    BuildForm(intro);
}

void TLowValuePoolSplit::FormCreate(QObject*)
{
    Control<TTextLbl>("lblVisionImpaired")->setVisible(VisionImpairedActive);
    // Worksheet 1 is opened only for definitions that work on the pool, and only when the screen
    // has a host form.
    if (TInterviewForm* host = Host(); host && fDef.opensPool)
        host->PrepareSpecificWorksheet(LowValuePoolKind, 1, false, false);
    InterviewWindowHooks().SetEnableFileMenu(true);
}

void TLowValuePoolSplit::FormShow(QObject*)
{
    auto* total = Control<TTaxEdit>(fDef.totalName);
    total->setReadOnly(true);
    QPalette grey = total->palette();
    // The total takes the window's colour to show that it cannot be typed in.
    grey.setColor(QPalette::Base, palette().color(QPalette::Window));
    total->setPalette(grey);
}

TTaxEdit* TLowValuePoolSplit::Split(int index) const
{
    return Control<TTaxEdit>(fDef.splitNames.at(size_t(index)));
}

void TLowValuePoolSplit::CheckValid(QObject*, TCloseAction&)
{
    if (!LeavingForward())
        return;
    std::array<std::optional<double>, 3> amounts;
    for (int i = 0; i < 3; ++i) {
        QString text = Split(i)->text().trimmed();
        // A blank box stays without a value, which CheckSplit reports as empty. Commas and dollar
        // signs are taken out before conversion, so "1,250" is read as 1250.
        if (!text.isEmpty())
            amounts.at(size_t(i)) = StringToDouble(text.remove(QLatin1Char(',')).remove(QLatin1Char('$')));
    }
    // The total comes from its field, not from the text of the read-only box.
    const TSplitCheck check = CheckSplit(GetFieldVal(fDef.totalField, true), amounts);
    // The empty box is reported first and gets the focus; a wrong sum sends the focus to the first
    // box.
    if (check.firstEmpty >= 0)
        RefuseLeave(QString::fromUtf8(fDef.incompleteMessage), Split(check.firstEmpty));
    else if (!check.agrees)
        RefuseLeave(QString::fromUtf8(fDef.totalMessage), Split(0));
}

void TLowValuePoolSplit::UserYesNo(QObject*)
{
    SetTarget(NextPage());
}
