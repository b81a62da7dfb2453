// Page 2005: the unapplied net capital losses of earlier years, the first section of
// Method 2. An amount is positive or blank: a typed zero is removed on leaving the edit.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxEdit.h"
#include "cgt/CGT_Common.h"
#include "shell/ScreenClasses.h"


namespace QnCGT_56Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblHeading",
     .text = "<bold>Collection of unapplied net capital losses data</bold>\n"
             "Enter all unapplied net capital losses from earlier income years."},
    {.kind = TCtl::Edit,
     .name = "txdtProceeds",
     .tag = 920,
     .field = dtCurrency,
     .text = "Unapplied net capital losses from collectables",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "txdtCosts",
     .tag = 921,
     .field = dtCurrency,
     .text = "Other unapplied net capital losses",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "If you do not have any losses to apply, leave this section blank. Do not enter zeros."},
};

} // namespace QnCGT_56Unit

class TQCGT_56 : public TQuestionScreen {
public:
    explicit TQCGT_56(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnCGT_56Unit::Controls);
        for (const char* name : {"txdtProceeds", "txdtCosts"})
            Control<TTaxEdit>(name)->OnExit = [](QObject* sender) { EmptyTypedZero(static_cast<TTaxEdit*>(sender)); };
    }

    void ChildFormShow(QObject*)
    {
        AddToCGTEventNavigated(CGTEventValueName(ceUnappliedLosses));
        SetYesNoHandler(&TQCGT_56::ChildFormYesNoClick);
    }

    void ChildFormYesNoClick(QObject*) { GotoNextScreenAfterCurrentEvent(ceUnappliedLosses); }

private:
    // ProceedsEditExit and CostsEditExit: a typed zero is emptied.
    static void EmptyTypedZero(TTaxEdit* edit)
    {
        if (!edit->text().trimmed().isEmpty() && edit->NumValue() < 0.005)
            edit->clear();
    }
};

QARN_REGISTER_SCREEN(QnCGT_56, TQCGT_56, QARN_SCREEN_HANDLER(TQCGT_56, ChildFormShow))
