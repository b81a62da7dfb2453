// Page 3502: the agency's advisory on work-related expenses, downloaded by pre-fill and
// shown once: the host sends the user here from any page of the deductions section until
// it has been seen. Next goes back to the progressive summary when the user came from
// there, else to the page the user had asked for, else on into the section.
#include "screens/common/QuestionScreen.h"

#include "screens/common/AgencyAddress.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "shell/ScreenClasses.h"
#include "shell/ScreenRegistry.h"

namespace QnPladUnit {

constexpr int ShownField = 2867;
constexpr int PriorDeductionsField = 2344;
constexpr int FromProgressiveSummaryField = 2629;
constexpr int ReturnQuestionField = 2336;
constexpr int ReturnScreenField = 2337;
constexpr int OwnPage = 3502;
constexpr int OverviewPage = 3501;
constexpr int ProgressiveSummaryPage = 350;
constexpr int PriorDeductionsPage = 3511;
constexpr int CarExpensesPage = 3601;

// The agency's page of occupation guides: a setting, this address when it is not set.
const QString AddressSetting = QStringLiteral("OccupationGuidesAddress");
const QString DefaultAddress = QStringLiteral("https://www.kvo.gov.au/occupations");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblLetter",
     .text = "<bold>Work-related expenses</bold>\n"
             "In June <@TaxYear> the KVO sent you a letter about the work-related expense deductions you may "
             "claim for the <@IncomeYear> income year.\n"
             "Read the letter again before you complete the deduction items, and claim only expenses you "
             "incurred in earning your income and for which you have records."},
    {.kind = TCtl::Text, .name = "lblAddress", .box = tlkAttention},
};

QString AddressText()
{
    const QString address = AgencyAddress(AddressSetting, DefaultAddress);
    return QStringLiteral("Information for specific occupations is on the KVO website at %1, and at "
                          "questions D1 to D5 of the deductions section.")
        .arg(AgencyLink(address, address));
}

// The page the user had asked for when the host sent them here; 0 when the fields hold
// no page of the interview (never set, or this page itself).
int StoredReturnPage()
{
    const int question = static_cast<int>(GetFieldNum(ReturnQuestionField));
    const int screen = static_cast<int>(GetFieldNum(ReturnScreenField));
    if (question <= 0 || screen <= 0)
        return 0;
    const int page = question * 100 + screen;
    return page != OwnPage && TScreenItem::FindByPageIndex(page) ? page : 0;
}

// The page after the advisory; uses up the marks that led here.
int NextPage(int cameFrom)
{
    if (FieldChecked(FromProgressiveSummaryField)) {
        SetFieldUnchecked(FromProgressiveSummaryField);
        return ProgressiveSummaryPage;
    }
    const int stored = cameFrom != OverviewPage ? StoredReturnPage() : 0;
    ClearField(ReturnQuestionField);
    ClearField(ReturnScreenField);
    if (stored > 0)
        return stored;
    return FieldChecked(PriorDeductionsField) ? PriorDeductionsPage : CarExpensesPage;
}

} // namespace QnPladUnit

class TQPlad : public TQuestionScreen {
public:
    explicit TQPlad(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnPladUnit::Controls);
        Control<TTextLbl>("lblAddress")->FMSetText({QnPladUnit::AddressText()});
    }

    void ChildFormCreate(QObject*)
    {
        // Seen once: the host's redirection ends here.
        SetFieldChecked(QnPladUnit::ShownField);
        fCameFrom = HistoryList.GetCurrentPageIdx();
        SetYesNoHandler(&TQPlad::InterviewButtonClick);
    }

    void InterviewButtonClick(QObject* sender)
    {
        if (IsNext(sender))
            SetTarget(QnPladUnit::NextPage(fCameFrom));
    }

private:
    int fCameFrom = -1;
};

QARN_REGISTER_SCREEN(QnPlad, TQPlad, QARN_SCREEN_HANDLER(TQPlad, ChildFormCreate))
