// Page 7811: the totals of the joint income group worksheets and the solely earned
// worksheets side by side, income above deductions.
#include "screens/common/QuestionScreen.h"

#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "QarnFramework/Common/RunTime.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

namespace QnSuperCoContribution_12Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "These are the totals of your joint income group worksheets and your solely earned worksheets."},
};
// Kept apart from Controls so that it can be built after the grid and stand below it.
const TControlDef Footer[] = {
    {.kind = TCtl::Text,
     .name = "lblFootnote",
     .text = "*Deductions relating to solely earned non-business income will not affect your entitlement to "
             "Government super contributions."},
};

// One heading for each of the five grid columns, in order. The first is empty because that column
// holds the row titles.
const char* const Headers[] = {
    "",
    "Jointly earned income\nthat is not from\nemployment or business,\nand deductions relating\nto jointly earned\n"
    "non-business income",
    "Jointly earned income\nfrom business, and\ndeductions relating\nto jointly earned\nbusiness income",
    "Solely earned income\nfrom employment or\nbusiness, and deductions\nrelating to solely earned\nbusiness income",
    "Solely earned income\nthat is not from\nemployment or\nbusiness*",
};

// A cell: nothing for a column without entries, else the value to the whole dollar (an
// entered zero shows 0).
QString Cell(double value, bool isNull)
{
    // Lets an unanswered column look different from a zero: null gives an empty cell, while 0 is
    // written as 0 and 12345 as 12,345.
    if (isNull)
        return QString();
    return FormatFloat(QStringLiteral("#,##0"), double(MoneyMath::Round(value)));
}

} // namespace QnSuperCoContribution_12Unit

// The constructor builds the grid once with an empty item in every amount cell, and FormShow fills
// those items from a new calculation at each showing. Nothing is entered here; UserYesNo chooses
// the next page from the partnership tests.
class TQSuperCoContribution_12 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_12(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnSuperCoContribution_12Unit;
        BuildForm(Controls);
        // The page is the parent and deletes the grid, so fGrid needs no cleanup.
        fGrid = new QTableWidget(2, 5, this);
        fGrid->setObjectName(QStringLiteral("XGrid1"));
        fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        fGrid->verticalHeader()->hide();
        QStringList headers;
        for (const char* header : Headers)
            headers << QString::fromLatin1(header);
        fGrid->setHorizontalHeaderLabels(headers);
        // Leaves room for the longest heading, which runs to six lines.
        fGrid->horizontalHeader()->setMinimumHeight(fGrid->fontMetrics().height() * 7);
        fGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        fGrid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Total gross income")));
        fGrid->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Total deductions")));
        for (int row = 0; row < 2; ++row)
            for (int column = 1; column < 5; ++column) {
                // Every amount cell needs an item now, because FormShow calls setText on what
                // item() returns, and that is null for a cell never set. The table takes ownership
                // of the items.
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                fGrid->setItem(row, column, item);
            }
        fGrid->setFixedHeight(fGrid->fontMetrics().height() * 12);
        // Called between the two BuildForm calls, which places the grid after the introduction and
        // before the footnote.
        AddFullWidthRow(fGrid);
        BuildForm(Footer);
    }

    void FormShow(QObject*)
    {
        using QnSuperCoContribution_12Unit::Cell;
        // Constructed at each showing, so the figures follow changes made on the worksheets. The
        // solely earned columns carry their own null flags and can therefore show an entered 0,
        // while the joint columns use the value itself. The last deductions cell stays empty; the
        // footnote explains why that amount has no effect.
        const TSummarySolelyEarnedAndJointWorksheets_Calc s;
        const auto set = [this](int row, int column, const QString& text) { fGrid->item(row, column)->setText(text); };
        // A joint column holds 0 exactly when nothing was entered in it.
        set(0, 1, Cell(s.TotGrossInc_JointlyInv, s.TotGrossInc_JointlyInv == 0));
        set(1, 1, Cell(s.TotExp_JointlyInv, s.TotExp_JointlyInv == 0));
        set(0, 2, Cell(s.TotGrossInc_JointlyBus, s.TotGrossInc_JointlyBus == 0));
        set(1, 2, Cell(s.TotExp_JointlyBus, s.TotExp_JointlyBus == 0));
        set(0, 3, Cell(s.TotGrossInc_SolelyEmp, s.IsNull_TotGrossInc_SolelyEmp));
        set(1, 3, Cell(s.TotExp_SolelyEmp, s.IsNull_TotExp_SolelyEmp));
        set(0, 4, Cell(s.TotGrossInc_SolelyInv, s.IsNull_TotGrossInc_SolelyInv));
        set(1, 4, QString());
    }

    void UserYesNo(QObject*)
    {
        // The order decides when both tests pass: the general partnership test is asked first and
        // wins, and the foreign one is tried after it fails. If neither passes, the partnership
        // pages are skipped.
        if (IsPartnershipTestPassed())
            SetTarget(SuperCoItem::PartnershipPage);
        else if (IsPartnershipForeignTestPassed())
            SetTarget(SuperCoItem::AnotherPartnershipPage);
        else
            SetTarget(SuperCoItem::AdjustableIncomePage);
    }

private:
    QTableWidget* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_12, TQSuperCoContribution_12,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_12, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_12, UserYesNo))
