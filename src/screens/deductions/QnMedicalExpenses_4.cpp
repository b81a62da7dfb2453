// Page 6309: the downloaded Medicare benefit tax statement, to preview or print before
// the expenses are entered.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/ReviewLabels.h"
#include "reports/ReportDataBits.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/ScreenClasses.h"

namespace QnMedicalExpenses_4Unit {
const QString ReportName = QStringLiteral("MedicareBenefitTaxStatement");
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "<T1>Your Medicare benefit tax statement<.>\n"
             "Your Medicare benefit tax statement was downloaded with your pre-filled information. It shows the "
             "disability aids, attendant care and aged care expenses Medicare knows of. Preview or print it to help "
             "you complete the table of expenses."},
    {.kind = TCtl::Button, .name = "btnPrint", .text = "Preview or Print"},
};
} // namespace QnMedicalExpenses_4Unit

class TQnMedicalExpenses_4 : public TQuestionScreen {
public:
    explicit TQnMedicalExpenses_4(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = QnMedicalExpenses_4Unit;
        BuildForm(U::Controls);
        OnClick("btnPrint", [this] {
            auto* button = Control<TTaxButton>("btnPrint");
            button->setEnabled(false);
            WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL,
                     QStringLiteral("User selected ") + button->text());
            SetFieldStr(PrintNameField, GetFieldStr(GivenAndOtherNamesField) + QLatin1Char(' ') + GetFieldStr(FamilyNameField));
            ReportPrinting().PrintReport(U::ReportName, rdPersonalData | rdPrefillItems);
            button->setEnabled(true);
        });
    }

    void UserYesNo(QObject*)
    {
        using namespace MedicalExpenses;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        RemoveReviewLabelVisible(QStringLiteral("TQT8_01"));
        SetFieldChecked(CompletedField);
        SetTarget(TablePage);
    }
};

QARN_REGISTER_SCREEN(QnMedicalExpenses_4, TQnMedicalExpenses_4, QARN_SCREEN_HANDLER(TQnMedicalExpenses_4, UserYesNo))
