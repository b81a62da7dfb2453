// Page 3181: IT8, the number of dependent children. Once it holds a number it cannot
// be emptied again (0 is the answer for none).
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"

#include "shell/ScreenClasses.h"

namespace QnNumberDependentChildren_01Unit {

constexpr int SummaryPage = 3199;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Enter the number of dependent children you had during <@IncomeYear></bold>"},
    {.kind = TCtl::Edit,
     .name = "txdtChildren",
     .tag = DependentChildrenField,
     .field = dtNumeric,
     .text = "Number of dependent children",
     .validChars = "0..9",
     .maxLength = 2,
     .numeric = ntNumeric,
     .hint = "The number of dependent children; enter 0 if you had none"},
};

} // namespace QnNumberDependentChildren_01Unit

class TQnNumberDependentChildren_01 : public TQuestionScreen {
public:
    explicit TQnNumberDependentChildren_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnNumberDependentChildren_01Unit::Controls);
    }

    void FormShow(QObject*) { existingNoDepChildren = !Edit()->text().trimmed().isEmpty(); }

    void UserYesNo(QObject* sender)
    {
        if (IsNext(sender))
            SetTarget(QnNumberDependentChildren_01Unit::SummaryPage);
    }

    // An edit that was empty when shown may be left empty.
    void CheckValid(QObject*, TCloseAction&)
    {
        if (existingNoDepChildren)
            RequireDependentChildren(*this, Edit());
    }

    // The edit held a number when the page was shown.
    bool existingNoDepChildren = false;

private:
    TTaxEdit* Edit() const { return Control<TTaxEdit>("txdtChildren"); }
};

QARN_REGISTER_SCREEN(QnNumberDependentChildren_01, TQnNumberDependentChildren_01,
                     QARN_SCREEN_HANDLER(TQnNumberDependentChildren_01, FormShow),
                     QARN_SCREEN_HANDLER(TQnNumberDependentChildren_01, UserYesNo),
                     QARN_SCREEN_HANDLER(TQnNumberDependentChildren_01, CheckValid))
