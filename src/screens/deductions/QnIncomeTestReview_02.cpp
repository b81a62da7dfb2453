// The income tests review, shown by the items that depend on the income tests while
// those are not all answered (pages 1818, 3203, 4602, 5612, 6305, 6409, 7511, 7908).
// It lists IT1 to IT7 with their amounts, marks those still to be done and opens an
// item's table, which comes back here; Next goes on to the page that follows the one
// it is shown on.
#include "screens/common/PrefillSegments.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SummaryLabels.h"
#include "screens/deductions/DependantOffsets.h"

#include "Morvik/TaxButton.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/TaxpayerPredicates.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnIncomeTestReview_02Unit {

constexpr int ReturnPageField = 2735;
constexpr int ReviewedThroughReviewField = 2749;
constexpr int FirstReviewedField = 2728;
constexpr int LastReviewedField = 2734;
constexpr int AmountX = 430;

// One income test on the screen; the computed IT5 and IT6 have no table.
struct TItem {
    const char* key; // "IT1": the names of the item's controls
    TSummaryRow row;
    int tablePage;   // 0 for none
};

const TItem Items[] = {
    {"IT1", {"IT1", "Total reportable fringe benefits amounts", "FringeBenefits", 664, 0, 126}, 3112},
    {"IT2", {"IT2", "Reportable employer superannuation contributions", "EmployerSuperContributions", 666, 0, 2680},
     3122},
    {"IT3", {"IT3", "Tax-free government pensions", "TaxFreeGovtPensions", 1224, 0, 2681}, 3132},
    {"IT4", {"IT4", "Target foreign income", "TargetForeignIncome", 1223, 0, 2682}, 3142},
    {"IT5", {"IT5", "Net financial investment loss", "NetFinInvLoss", 1225, 0, 2683}, 0},
    {"IT6", {"IT6", "Net rental property loss", "NetRentalPropertyLoss", 1226, 0, 2684}, 0},
    {"IT7", {"IT7", "Child support you paid", "ChildSupport", 1227, 0, 2685}, 3172},
};

const char* const MustBeReviewed = "This item must be reviewed before lodgment.";
const char* const MustBeReviewedSpoken = " This item must be reviewed before lodgement.";

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>This item needs information from the income tests.</bold>\n"
             "Review each income test below: select its worksheet button to enter or check its amounts. Qarn "
             "works out IT5 and IT6 for you."},
};

QString Name(const char* prefix, const TItem& item)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(item.key);
}

std::optional<QString> AmountText(int field)
{
    const double value = GetFieldVal(field, true);
    if (value != 0)
        return FormatFloat(QStringLiteral("$###,###,###.##"), value);
    return GetFieldAll(field);
}

} // namespace QnIncomeTestReview_02Unit

// Where Next on the review goes from the page it is shown on; the page itself for a
// page it does not know.
int IncomeTestReviewNextPage(int page, bool spouseDetailsEntered)
{
    switch (page) {
    case 6409: {
        // On as from the item's own question, now that the income tests are answered.
        DependantOffsets::TATIState state = DependantOffsets::CurrentATIState();
        state.taxpayerKnown = true;
        state.spouseEntered = spouseDetailsEntered;
        return DependantOffsets::EntryPage(state);
    }
    case 6305:
        if (spouseDetailsEntered)
            return 6306;
        return FieldChecked(3011) && PrefillSegments().SegmentLoads(2398) ? 6309 : 6302;
    case 4602: return 4603;
    case 7511: return 7504;
    case 5612: return HasSpouse() ? 5606 : 5607;
    case 1818: return 1816;
    case 3203: return 3205;
    case 7908: return 8001;
    default: return page;
    }
}

class TQIncomeTestReview_02 : public TQuestionScreen {
public:
    explicit TQIncomeTestReview_02(QWidget* owner)
        : TQuestionScreen(owner), fSummary([](int field) { return QnIncomeTestReview_02Unit::AmountText(field); })
    {
        namespace U = QnIncomeTestReview_02Unit;
        BuildForm(U::Intro);
        for (const U::TItem& item : U::Items) {
            const QByteArray line = U::Name("lbl", item).toLatin1();
            const QByteArray button = U::Name("btn", item).toLatin1();
            const QByteArray review = U::Name("lblReview", item).toLatin1();
            const QByteArray caption = (QString::fromLatin1(item.key) + QStringLiteral(" Worksheet")).toLatin1();
            const TControlDef lineRow[] = {{.kind = TCtl::Text, .name = line.constData()}};
            BuildForm(lineRow);
            Control<TTextLbl>(line.constData())->FMSetText({TSummaryLabels::Line(item.row, U::AmountX)});
            if (item.tablePage == 0)
                continue;
            const TControlDef tableRows[] = {
                {.kind = TCtl::Button, .name = button.constData(), .text = caption.constData()},
                {.kind = TCtl::Text, .name = review.constData(), .text = U::MustBeReviewed, .box = tlkAttention},
            };
            BuildForm(tableRows);
            const int page = item.tablePage;
            OnClick(button.constData(), [page] { OpenTable(page); });
        }
    }

    void ChildFormCreate(QObject*)
    {
        namespace U = QnIncomeTestReview_02Unit;
        for (const U::TItem& item : U::Items)
            fSummary.Install(Control<TTextLbl>(U::Name("lbl", item).toLatin1().constData()));
    }

    void FormShow(QObject*)
    {
        namespace U = QnIncomeTestReview_02Unit;
        // A screen reader walks the items in their order, whatever is shown beside them.
        SetAllowTabOrderChange(!VisionImpairedActive);
        for (const U::TItem& item : U::Items) {
            if (item.tablePage == 0)
                continue;
            const bool unreviewed = IsNULL(item.row.field);
            auto* label = Control<TTextLbl>(U::Name("lblReview", item).toLatin1().constData());
            label->setVisible(unreviewed);
            auto* button = Control<TTaxButton>(U::Name("btn", item).toLatin1().constData());
            if (VisionImpairedActive) {
                label->SetTabStop(false);
                label->setFocusPolicy(Qt::NoFocus);
                button->SetVIText(unreviewed ? QString::fromUtf8(U::MustBeReviewedSpoken) : QString());
            }
        }
    }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnIncomeTestReview_02Unit;
        const TInterviewForm* host = Host();
        SetTarget(IncomeTestReviewNextPage(Global::PageIndex(), host && host->GetSpouseDetailsEntered()));
        if (!IsNext(sender))
            return;
        SetFieldChecked(U::ReviewedThroughReviewField);
        for (int field = U::FirstReviewedField; field <= U::LastReviewedField; ++field)
            SetFieldChecked(field);
    }

private:
    // The item's table, coming back to this page after its Next.
    static void OpenTable(int tablePage)
    {
        SetFieldVal(QnIncomeTestReview_02Unit::ReturnPageField, Global::PageIndex());
        SetTarget(tablePage);
        ShowPage(true);
    }

    TSummaryLabels fSummary;
};

QARN_REGISTER_SCREEN(QnIncomeTestReview_02, TQIncomeTestReview_02,
                     QARN_SCREEN_HANDLER(TQIncomeTestReview_02, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQIncomeTestReview_02, FormShow),
                     QARN_SCREEN_HANDLER(TQIncomeTestReview_02, UserYesNo))
