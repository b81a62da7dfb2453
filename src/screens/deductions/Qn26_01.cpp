// Page 5101: whether there are tax losses of earlier years not yet claimed. No with net
// exempt income entered asks its own question, since that income is not in the losses
// table the usual question looks at.
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "core/LogManager.h"
#include "core/ReviewLabels.h"
#include "calc/CalcNeighbourHooks.h"
#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"

namespace Qn26_01Unit {

constexpr int LossesPage = 5102;
constexpr int CalculationsField = LossesCalculationGrid::Field;
constexpr int CalculationsCells = LossesCalculationGrid::Cells;
const QList<int> TableFields = {EarlierYearLossesGrid::Field, 1393};
const QList<int> ResultFields = {208,  209,  EarlierYearLossesGrid::Field, 1323, 1324, 1326, 1327, 1328, 1329,
                                 2040, 2041, 1393};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Do you have any tax losses from earlier income years which you have not claimed as a "
             "deduction?</bold>"},
};

const char* const DeleteQuestion =
    "Data exists for this item\r\n\r\nAre you sure you want to delete it?\r\n\r\nIf you select 'Yes' all data for "
    "this item will be lost";

// The second row of the calculations table (net exempt income) holds a PP or NPP amount.
bool NetExemptIncomeEntered()
{
    const QStringList* cells = GetFieldLst(CalculationsField);
    if (!cells || cells->size() < 2 * CalculationsCells)
        return false;
    for (int column = LossesCalculationGrid::PPAmount; column < CalculationsCells; ++column) {
        const QString text = cells->at(CalculationsCells + column).trimmed();
        if (!text.isEmpty() && StrToFloatDef(text, 0) != 0)
            return true;
    }
    return false;
}

} // namespace Qn26_01Unit

class TQ26_01 : public TQuestionScreen {
public:
    explicit TQ26_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn26_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn26_01Unit;
        if (IsYes(sender)) {
            SetTarget(LossesPage);
            ShowPage();
            return;
        }
        if (NetExemptIncomeEntered()) {
            const bool confirmed =
                qarnMessageDlg(QLatin1String(DeleteQuestion), mtWarning, mbYesNo, 0, QStringLiteral("Warning")) == mrYes;
            WriteDataExists(confirmed);
            if (confirmed)
                ClearLosses(ResultFields);
        } else if (ClearSectionFields(TableFields, true)) {
            ClearLosses({});
        }
        GotoDeductionsSummary();
        ShowPage();
    }

private:
    void ClearLosses(const QList<int>& fields)
    {
        ClearField(Qn26_01Unit::CalculationsField);
        for (int field : fields)
            ClearField(field);
        CalcNeighbourHooks().CalcForeignIncome();
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
    }
};

QARN_REGISTER_SCREEN(Qn26_01, TQ26_01, QARN_SCREEN_HANDLER(TQ26_01, UserYesNo))
