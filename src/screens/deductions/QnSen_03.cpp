// Page 5609: the code letters of the seniors and pensioners offset. B and D are offered
// only when the spouse can be eligible; the ticked letters give the code.
#include "core/FieldCatalogue.h"
#include "screens/deductions/SeniorsOffset.h"

#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/TaxpayerPredicates.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>

namespace QnSen_03Unit {
// The position in this array is the bit number in the stored mask: cbxA is bit 0 (value 1) and
// cbxE is bit 4 (value 16). Changing the order would change the meaning of masks already stored.
const char* const Boxes[] = {"cbxA", "cbxB", "cbxC", "cbxD", "cbxE"};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "Select the code letters below that apply to your circumstances.\n<T1>TAX OFFSET CODE LETTERS<.>"},
    {.kind = TCtl::Check, .name = "cbxA", .text = "A: If at any time during <@IncomeYear> you were single, "
                                                  "separated or widowed"},
    {.kind = TCtl::Check, .name = "cbxB",
     .text = "B: You and your spouse were both eligible and at any time had to live apart due to illness or "
             "because one of you was in a nursing home"},
    {.kind = TCtl::Check, .name = "cbxC",
     .text = "C: Your spouse was not eligible and you had to live apart due to illness or because one of you was "
             "in a nursing home"},
    {.kind = TCtl::Check, .name = "cbxD", .text = "D: You and your spouse lived together and were both eligible"},
    {.kind = TCtl::Check, .name = "cbxE",
     .text = "E: You and your spouse lived together and your spouse was not eligible"},
};

} // namespace QnSen_03Unit

// The boxes are bound to no field, so FormShow rebuilds the ticks from the stored mask and SetCode
// writes the mask and the code back.
class TQSen_03 : public TQuestionScreen {
public:
    explicit TQSen_03(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSen_03Unit::Controls);
        for (const char* name : QnSen_03Unit::Boxes) {
            auto* box = Control<QAbstractButton>(name);
            // The caption of A holds the <@IncomeYear> variable, so the texts are expanded here,
            // once the boxes exist.
            box->setText(TVariableManager::ReplaceVariables(box->text()));
        }
    }

    void FormShow(QObject*)
    {
        namespace U = QnSen_03Unit;
        // The limit of half a cent treats rounding residue as zero: 0.00 does not count as a
        // pension, 0.01 does.
        const bool spousePension = GetFieldVal(SpousePensionsField) > 0.005 || GetFieldVal(SpouseExemptPensionField) > 0.005;
        const QString veteran = GetFieldStr(VeteranCodeField).left(1);
        const bool veteranCode = veteran == QLatin1String("W") || veteran == QLatin1String("X");
        const bool spouseAged60 = IsSpouseSeniorAustVeteran();
        // Either spouse pension amount lifts the block at once. Without one, spouseAged60 must
        // hold together with a senior spouse or code W or X. For example, spouseAged60 true,
        // spouse not a senior and code W leaves the boxes open, while code V blocks them.
        const bool blocked = !spousePension && (!spouseAged60 || (!IsSpouseSenior() && !veteranCode));
        // Bits 1 and 3 are letters B and D, the two that need an eligible spouse.
        Letter(1)->setEnabled(!blocked);
        Letter(3)->setEnabled(!blocked);
        BtnSet = int(GetFieldNum(SeniorsOffsetLettersField));
        // The enabled state must be set before this loop, because a stored letter is not ticked
        // again on a disabled box. A mask of 10 (B and D) shows no ticks when blocked, and the
        // next SetCode then drops those bits.
        for (int bit = 0; bit < 5; ++bit)
            Letter(bit)->setChecked((BtnSet & (1 << bit)) != 0 && Letter(bit)->isEnabled());
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // This must come before the empty test below, which reads the Code that SetCode works out
        // from the current ticks.
        SetCode();
        // The details are cleared on leaving in either direction, and also when the page is then
        // refused.
        if (Host())
            Host()->ClearPETODetails();
        if (!LeavingByBack() && Code.isEmpty())
            RefuseLeave(QStringLiteral("You must select the offset code that applies to you from the list."));
        SetYesNoHandler(&TQSen_03::UserYesNo);
    }

    void UserYesNo(QObject*) { SetTarget(NextScreen); }

    // The letters ticked into 853, the code into 103.
    void SetCode()
    {
        namespace U = QnSen_03Unit;
        // The mask is rebuilt from zero, so letters unticked since the last call disappear. A and
        // D ticked give 1 + 8 = 9.
        BtnSet = 0;
        for (int bit = 0; bit < 5; ++bit) {
            if (Letter(bit)->isChecked())
                BtnSet |= 1 << bit;
        }
        // The code depends on the spouse's two income amounts as well as on the letters, so the
        // same ticks can need a new code after those amounts change.
        Code = SeniorsOffset::CodeOf(BtnSet, GetFieldVal(SpouseTaxableIncomeField, true),
                                     GetFieldVal(SpouseTrustIncomeField, true));
        // The mask is stored even when no code results. The code field is cleared in that case, so
        // an old code does not outlast its letters.
        SetFieldNum(SeniorsOffsetLettersField, BtnSet);
        if (Code.isEmpty())
            ClearField(SeniorsOffsetCodeField);
        else
            SetFieldStr(SeniorsOffsetCodeField, Code);
    }

    // The letters are ticked in boxes bound to no field: they and the code are stored by
    // every way off and every save.
    void StoreControls(QObject*) { SetCode(); }

    int BtnSet = 0;
    // Set by SetCode and empty when the letters give no code, which CheckValid takes as
    // unanswered.
    QString Code;

private:
    // The bit indexes Boxes directly and must be 0 to 4.
    QAbstractButton* Letter(int bit) const { return Control<QAbstractButton>(QnSen_03Unit::Boxes[bit]); }
};

QARN_REGISTER_SCREEN(QnSen_03, TQSen_03, QARN_SCREEN_HANDLER(TQSen_03, FormShow),
                     QARN_SCREEN_HANDLER(TQSen_03, CheckValid), QARN_SCREEN_HANDLER(TQSen_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSen_03, StoreControls))
