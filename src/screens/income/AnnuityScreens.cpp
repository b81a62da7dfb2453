/*
 * Clears worksheet fields ahead of recalculating the totals that depend on them, and composes
 * worksheet titles from the payer's name and the worksheet's origin fields.
 */
#include "screens/income/AnnuityScreens.h"

#include "calc/CalcIncomeTotals.h"
#include "calc/CalcItem13.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/TaxQuestions.h"
#include "core/WorksheetStore.h"

namespace AnnuityScreensUnit {

constexpr int PrefillRecordField = DownloadedRecordIdField(1675);
constexpr int RolloverField = 726;
const QString Rollover = QStringLiteral("(ROLLOVER)");

} // namespace AnnuityScreensUnit

bool ClearAnnuityWorksheets(std::span<const int> fields, bool emptySummary, std::initializer_list<const char*> markers)
{
    // When the clearing does not go through, nothing after it runs, so the totals and review
    // markers still match the data that remains.
    if (!ClearSectionFields(QList<int>(fields.begin(), fields.end()), true))
        return false;
    if (emptySummary)
        ClearField(SuperIncomeStreamGrid::Field);
    CalculateOtherAustraliaAnnuitiesandPensionsTotals();
    for (const char* marker : markers)
        RemoveReviewLabelVisible(QString::fromLatin1(marker));
    RemoveSuperannuationAndAnnuityReviewLabel();
    return true;
}

void SetAnnuityWorksheetTitle(const QString& payersName)
{
    using namespace AnnuityScreensUnit;
    QString title = payersName;
    // The rollover marker is tested first, so a worksheet that also has a downloaded record id
    // gets only "(ROLLOVER) ". The title is always rebuilt from the bare payer's name, so prefixes
    // do not pile up when it is set again.
    if (GetFieldStr(RolloverField) == Rollover)
        title = Rollover + QStringLiteral(" ") + payersName;
    else if (IsNotNULL(PrefillRecordField))
        title = QStringLiteral("(PRE-FILL) ") + payersName;
    SetFieldStr(WorksheetTitleField, title);
}

bool AnnuityItemHasData()
{
    return TaxQuestionHasData(StrToTaxQuestion(QStringLiteral("otherpensions")));
}
