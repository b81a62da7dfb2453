// Page 2701: the income summary. The totals are worked out again, then items 1 to 24
// and managed funds are listed with their amounts; an item's type and icon tell whether
// it holds data and whether that data still awaits review. The item number opens its
// help and the caption its first page.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"
#include "screens/income/uQuestionReviewedCache.h"

#include "calc/CalcIncomeTotals.h"
#include "calc/CalcManagedFunds.h"
#include "calc/CalcTotals.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace QnIncSumUnit {

// Target of Next, set in ChildFormYesNoClick.
constexpr int DeductionsPage = 3501;
// Tags that are no single field.
constexpr int DividendCreditsTag = 78;
// Value shows this tag as field 1352 less field 226, not as the field alone.
constexpr int TotalCreditsTag = 1352;
// Amounts closer to zero than this show empty, so a remainder such as 0.0004 left by a subtraction
// is not printed as 0.00.
constexpr double Small = 0.001;

// One line of the summary. The tag does double duty: it is the key State looks up in the cache,
// and it is the stem of the font, colour and icon tags in the text, so changing it affects both.
// In credits, middle and income a 0 leaves the column out; other values come back to Value as
// tags.
struct TSummaryRow {
    const char* number;
    const char* tag;
    int helpTopic;
    const char* caption;
    int page;
    int credits; // 0: none
    int middle;
    int income;
};

// The order here is the order on screen. Managed funds has three zeros, so it shows just its
// number, icon and caption. Rows 1 and 3 share page 501 and help topic 655 but have their own
// tags, so their states are looked up separately.
const TSummaryRow Rows[] = {
    {"1.", "Salary", 655, "Salary or wages", 501, 1347, 0, 394},
    {"2.", "Allowances", 119, "Allowances, earnings, tips, director's fees, etc.", 601, 55, 0, 56},
    {"3.", "Lumpsums", 655, "Employer lump sum payments", 501, 1348, 0, 395},
    {"4.", "Termination", 1169, "Employment termination payments", 701, 63, 0, 599},
    {"5.", "GovernmentAllowances", 2, "Australian Government allowances and payments", 801, 64, 0, 65},
    {"6.", "Pensions", 14, "Australian Government pensions and allowances", 901, 66, 0, 67},
    {"7.", "Otherpensions", 667, "Australian annuities and superannuation income streams", 1001, 70, 0, 71},
    {"8.", "Superlumpsum", 857, "Australian superannuation lump sum payments", 2901, 2442, 0, 2443},
    {"9.", "Attributedpsi", 398, "Attributed personal services income", 1101, 385, 0, 386},
    {"10.", "Interest", 123, "Gross interest", 1301, 74, 0, 73},
    {"11.", "Dividends", 29, "Dividends", 1401, DividendCreditsTag, 0, 445},
    {"12.", "EmployeeShareScheme", 69, "Employee share schemes", 3201, 2698, 0, 2578},
    {"MF", "Funds", 583, "Managed funds", 301, 0, 0, 0},
    {"13.", "partnershipsAndTrusts", 149, "Partnerships and trusts", 1502, 1349, 2586, 446},
    {"14.", "Psi", 478, "Personal services income (PSI)", 1601, 1350, 0, 387},
    {"15.", "Business", 697, "Net income or loss from business", 1701, 1351, 0, 364},
    {"16.", "Businessloss", 142, "Deferred non-commercial business losses", 1801, 0, 0, 392},
    {"17.", "Farm", 740, "Net farm management deposits or repayments", 1901, 0, 0, 167},
    {"18.", "Cgt", 674, "Capital gains", 2001, 0, 0, 174},
    {"19.", "Foreignent", 1047, "Foreign entities", 2201, 0, 0, 416},
    {"20.", "Foreignsource", 271, "Foreign source income and foreign assets or property", 2301, 0, ForeignIncomeTaxOffsetField, 418},
    {"21.", "Rent", 134, "Rent", 2401, 0, 0, RentalNetRentField},
    {"22.", "Bonuses", 147, "Bonuses from life insurance companies and friendly societies", 2501, 0, 0, 200},
    {"23.", "fmis", 791, "Forestry managed investment scheme income", 3001, 0, 0, 2465},
    {"24.", "Other", 86, "Other income", 2601, 206, 0, 432},
};

// The credits whose small values show empty.
const int Credits[] = {55, 63, 64, 66, 70, 74, 206, 385, 1347, 1348, 1349, 1350, 1351, 2442};

// Column positions of the summary.
constexpr int NumberAt = 0;
// Positions must keep rising from number to income, as the pieces of a line are joined in that
// order. The middle column has no heading and is filled by items 13 and 20.
constexpr int IconAt = 32;
constexpr int CaptionAt = 52;
constexpr int CreditsAt = 430;
constexpr int MiddleAt = 560;
constexpr int IncomeAt = 660;

// A negative amount keeps its place here, unlike in Credit: -5 is formatted by Amount but empty
// from Credit, while 0.0005 is empty from both.
QString Amount(double value)
{
    return std::fabs(value) < Small ? QString() : FormatFloat(QStringLiteral("###,###,##0.00"), value);
}

// A credit or amount withheld shows only when it is at least 0.001; a negative one shows empty.
QString Credit(double value)
{
    return value < Small ? QString() : Amount(value);
}

// Gives the position and value marks for one column: Column(430, 55) is "<X430><V55>", and tag 0
// gives nothing at all. The number is not looked up here; the label asks Value for it through
// OnScreenTag.
QString Column(int at, int tag)
{
    return tag == 0 ? QString() : QStringLiteral("<X%1><V%2>").arg(at).arg(tag);
}

// Builds the heading, one line for each entry of Rows and the total line. The text holds marks
// rather than amounts, so it can be built without reading a field.
QStringList SummaryLines()
{
    QStringList lines;
    lines.append(QStringLiteral("<bold><X%1>No.<X%2>Item<X%3>Credits/Tax withheld<X%4>Income</bold>")
                     .arg(NumberAt)
                     .arg(CaptionAt)
                     .arg(CreditsAt)
                     .arg(IncomeAt));
    for (const TSummaryRow& row : Rows) {
        const QString tag = QString::fromLatin1(row.tag);
        // Each arg call fills the lowest marker still open, so the calls must stay in marker
        // order; the tag fills %3 in all three places. Salary begins
        // "<X0><J655><fSalary-Number>1.<.><X32><iSalary><X52><G501><fSalary-Caption>Salary or
        // wages<.>" and its columns follow as "<X430><V1347><X660><V394>".
        lines.append(QStringLiteral("<X%1><J%2><f%3-Number>%4<.><X%5><i%3><X%6><G%7><f%3-Caption>%8<.>")
                         .arg(NumberAt)
                         .arg(row.helpTopic)
                         .arg(tag, QString::fromLatin1(row.number))
                         .arg(IconAt)
                         .arg(CaptionAt)
                         .arg(row.page)
                         .arg(QString::fromUtf8(row.caption))
                     + Column(CreditsAt, row.credits) + Column(MiddleAt, row.middle) + Column(IncomeAt, row.income));
    }
    // The total line takes its credits from tag 1352, which Value works out, and its income from
    // field 80 as it stands.
    lines.append(QStringLiteral("<X%1><bold>Total</bold>").arg(CaptionAt) + Column(CreditsAt, TotalCreditsTag)
                 + Column(IncomeAt, 80));
    return lines;
}

// "Salary-Caption" -> "Salary"; the part after the last "-".
QString ItemOf(const QString& tag, QString* part = nullptr)
{
    // A tag with no dash is returned whole and its part is empty.
    const qsizetype dash = tag.lastIndexOf(QLatin1Char('-'));
    if (part)
        *part = dash < 0 ? QString() : tag.mid(dash + 1);
    return dash < 0 ? tag : tag.left(dash);
}

} // namespace QnIncSumUnit

// The label draws marked text and calls back for whatever a mark needs: Value for amounts, State
// for bold, colour and icon. The constructor connects these callbacks before ChildFormCreate sets
// the text, so they are in place when the label first meets the marks.
class TQIncSum : public TQuestionScreen {
public:
    explicit TQIncSum(QWidget* owner) : TQuestionScreen(owner)
    {
        const TControlDef rows[] = {
            {.kind = TCtl::Text,
             .name = "lblIntro",
             .text = "<bold>Income summary</bold>\nSelect an item's number for help with it, or its name to go back "
                     "to its questions."},
            {.kind = TCtl::Text, .name = "SummaryTextLbl"},
        };
        BuildForm(rows);
        auto* summary = Control<TTextLbl>("SummaryTextLbl");
        summary->OnScreenTag = [this](TTextLbl*, int tag) { return Value(tag); };
        // Number and caption share the item's state, so both turn bold as soon as the item holds
        // data of either kind, reviewed or not.
        summary->OnFontTag = [this](TTextLbl*, const QString& tag, QFont& font) {
            font.setBold(State(QnIncSumUnit::ItemOf(tag)) != tqdsNoData);
        };
        // Only the caption of a reviewed item changes colour; ItemOf splits off the part so that
        // the number keeps its own. Without a host there is no title colour to take.
        summary->OnStringColorTag = [this](TTextLbl*, const QString& tag, QRgb& colour) {
            QString part;
            const QString item = QnIncSumUnit::ItemOf(tag, &part);
            if (part.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0 && State(item) == tqdsReviewedData
                && Host())
                colour = Host()->getTitleLabelColor();
        };
        // The icon mark carries the bare item tag with no dash, so it goes to State directly.
        // Items without unreviewed data leave kind as it was passed in.
        summary->OnIconTag = [this](TTextLbl*, const QString& tag, TTextLblKind& kind) {
            if (State(tag) == tqdsUnreviewedData)
                kind = tlkAttentionSmall;
        };
        // The page is the number in the caption's <G> mark, which comes from the row's page field.
        summary->OnScreenClick = [](TTextLbl*, int page) {
            if (Host())
                Host()->ShowNewScreen(page);
        };
        OnDestroy = [this](QObject*) { fCache.reset(); };
    }

    // The cache is made afresh and the totals are worked out before the text is set, because
    // drawing the text reads both. Setting the text first could show amounts from before the
    // calculation.
    void ChildFormCreate(QObject*)
    {
        fCache = std::make_unique<TQuestionReviewedCache>();
        CalcForeignIncome();
        CalcTotals();
        CalculateAllowancesTotals();
        CalculateCentrelinkTotals();
        CalculateSalaryandWagesTotals();
        CalculateTotalsForManagedFunds();
        Control<TTextLbl>("SummaryTextLbl")->FMSetText(QnIncSumUnit::SummaryLines());
    }

    void ChildFormYesNoClick(QObject* sender)
    {
        // Other buttons leave the target alone.
        if (IsNext(sender))
            SetTarget(QnIncSumUnit::DeductionsPage);
    }

private:
    // Creates the cache if a callback comes before ChildFormCreate or after OnDestroy has released
    // it, so callers need no null test.
    TTaxQuestionDataState State(const QString& tag)
    {
        if (!fCache)
            fCache = std::make_unique<TQuestionReviewedCache>();
        return fCache->GetDataState(tag);
    }

    // Turns a <V> tag into its text. The special tags come first because the general branch at the
    // end would show their field unadjusted.
    QString Value(int tag)
    {
        using namespace QnIncSumUnit;
        // Franking credits and field 78 are shown as one sum: 300 and 45 give 345.
        if (tag == DividendCreditsTag)
            return Amount(GetFieldVal(FrankingCreditField, true) + GetFieldVal(78, true));
        if (tag == TotalCreditsTag)
            return Amount(GetFieldVal(1352, true) - GetFieldVal(226, true));
        if (tag == ForeignIncomeTaxOffsetField)
            return Amount(GetFieldVal(tag, true));
        if (std::find(std::begin(Credits), std::end(Credits), tag) != std::end(Credits))
            return Credit(GetFieldVal(tag, true));
        // Net rent is held back while the rent item has unreviewed data, though the attention icon
        // still shows.
        if (tag == RentalNetRentField && State(QStringLiteral("Rent")) == tqdsUnreviewedData)
            return QString();
        // A zero falls back to the field's stored text, so what was stored is shown instead of a
        // formatted number.
        const double value = GetFieldVal(tag, true);
        return value != 0 ? FormatFloat(QStringLiteral("###,###,###.##"), value) : GetFieldStr(tag);
    }

    // Holds the item states for the callbacks, which may ask for the same item several times while
    // drawing.
    std::unique_ptr<TQuestionReviewedCache> fCache;
};

// The host calls the Yes/No handler by its usual name.
QARN_REGISTER_SCREEN(QnIncSum, TQIncSum, QARN_SCREEN_HANDLER(TQIncSum, ChildFormCreate),
                     TScreenHandler::Of<&TQIncSum::ChildFormYesNoClick>("UserYesNo"))
