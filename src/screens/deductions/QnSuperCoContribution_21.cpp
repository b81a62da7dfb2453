// Page 7820: A3, the summary of every worksheet and adjustment, whose column totals
// become labels F, G and H of the return. A column with no amount at all, or a summary
// with no line, clears its labels: amounts of an earlier visit must not be lodged.
#include "core/FieldCatalogue.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/XMLInterfaceToGridConfig.h"
#include "screens/common/GridColumns.h"
#include "screens/common/SuperCoSummarySource.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_21Unit {

constexpr int SummaryListField = 2814;
constexpr int ShownField = 2870;
constexpr int NameLength = 44;
constexpr int TotalCol = 1;
constexpr int EligibleCol = 2;
constexpr int DeductionsCol = 3;

const TGridColumnDef Columns[] = {
    {.header = "", .width = 300, .readOnly = true},
    {.header = "Amount  to include in\ntotal income", .width = 140, .type = ctNumeric, .totalled = true,
     .readOnly = true},
    {.header = "Amount  to include in\neligible income", .width = 140, .type = ctNumeric, .totalled = true,
     .readOnly = true},
    {.header = "Amount  to include in\nbusiness deductions", .width = 140, .type = ctNumeric, .totalled = true,
     .readOnly = true},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<T1>Summary<.>"},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblTotals"},
    {.kind = TCtl::Text,
     .name = "lblReturnLabels",
     .text = "These amounts will be shown on your tax return at the following labels and included with other income "
             "previously declared, to calculate your correct entitlement to Government super contributions:\n"
             "Income from investment, partnership and other sources (label F): <V2677>\n"
             "Other Income from employment and business (label G): <V2678>\n"
             "Other Deductions from business income (label H): <V2679>"},
};

struct TLabelColumn {
    int column;
    int field;
    const char* name;
};
const TLabelColumn LabelColumns[] = {
    {TotalCol, SuperCoInvestmentIncomeField, "AmountTotalIncome"},
    {EligibleCol, SuperCoEmploymentIncomeField, "AmountEligibleIncome"},
    {DeductionsCol, SuperCoBusinessDeductionsField, "AmountBusinessDeductions"},
};

// A label's value as the page shows it: whole dollars; nothing for an empty label.
QString LabelText(int field)
{
    if (IsNULL(field))
        return QString();
    return FormatCurr(double(MoneyMath::Round(GetFieldVal(field, true))), 0);
}

} // namespace QnSuperCoContribution_21Unit

class TQSuperCoContribution_21 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_21(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = QnSuperCoContribution_21Unit;
        BuildForm(U::Above);
        fGrid = NewBoundGrid(this, "XGrid1", U::Columns, 0, 180);
        FixGridRows(fGrid);
        fGrid->SetMustSupplyCol1(false);
        AddFullWidthRow(fGrid);
        BuildForm(U::Below);
    }

    void FormShow(QObject*)
    {
        namespace U = QnSuperCoContribution_21Unit;
        if (!IsAnySCCIncomeTestPassed())
            SaveSCCDataToFieldsArray(TSuperCoContributionsCalc());
        SetFieldChecked(U::ShownField);
        FillGrid();
        SetLabels();
        ReturnLabelsScreenTag();
    }

    void UserYesNo(QObject*) { SetTarget(SuperCoItem::FamilyTrustPage); }

private:
    void FillGrid()
    {
        namespace U = QnSuperCoContribution_21Unit;
        const std::vector<TSuperCoSummaryLine> lines = SuperCoSummarySource().LoadData();
        fHasLines = !lines.empty();
        ClearField(U::SummaryListField);
        fGrid->SetRowCount(std::max(int(lines.size()), 1));
        fGrid->Clear();
        auto* cells = new QStringList;
        int row = 1;
        for (const TSuperCoSummaryLine& line : lines) {
            const QStringList texts = {line.name.left(U::NameLength), line.totalIncome, line.eligibleIncome,
                                       line.businessDeductions};
            for (int column = 0; column < texts.size(); ++column)
                fGrid->SetCell(column, row, texts[column]);
            *cells << line.name << line.totalIncome << line.eligibleIncome << line.businessDeductions;
            ++row;
        }
        if (!SetFieldLst(U::SummaryListField, cells))
            delete cells;
        QStringList totals;
        for (const U::TLabelColumn& label : U::LabelColumns)
            totals << FormatCurr(double(MoneyMath::Round(fGrid->GetColumnSum(label.column))), 0);
        Control<TTextLbl>("lblTotals")->FMSetText({QStringLiteral("Totals: ") + totals.join(QStringLiteral("   "))});
    }

    void SetLabels()
    {
        namespace U = QnSuperCoContribution_21Unit;
        if (!fHasLines) {
            for (const int field : {SuperCoInvestmentIncomeField, SuperCoEmploymentIncomeField,
                                    SuperCoBusinessDeductionsField, SuperCoInvestmentIncomeNilField})
                ClearField(field);
            return;
        }
        for (const U::TLabelColumn& label : U::LabelColumns) {
            ClearField(label.field);
            if (TQarnGridUtils::IsSumOfColumnNull(TGridId::SuperCoSummaryGrid, cGridDef2015,
                                                  QString::fromLatin1(label.name)))
                continue;
            const double sum = fGrid->GetColumnSum(label.column);
            SetFieldVal(label.field, label.field == SuperCoEmploymentIncomeField ? SuperCoItem::LabelG(sum) : sum);
        }
        if (GetFieldVal(SuperCoInvestmentIncomeField) == EnteredZero)
            SetFieldStr(SuperCoInvestmentIncomeNilField, QStringLiteral("C"));
        else
            ClearField(SuperCoInvestmentIncomeNilField);
    }

    void ReturnLabelsScreenTag()
    {
        namespace U = QnSuperCoContribution_21Unit;
        for (const int field :
             {SuperCoInvestmentIncomeField, SuperCoEmploymentIncomeField, SuperCoBusinessDeductionsField})
            AnswerScreenTag(field, U::LabelText(field));
    }

    QarnGrid* fGrid = nullptr;
    bool fHasLines = false;
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_21, TQSuperCoContribution_21,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_21, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_21, UserYesNo))
