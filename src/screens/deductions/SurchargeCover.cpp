#include "screens/deductions/SurchargeCover.h"

#include "calc/CalcDeductionTotals.h"
#include "calc/MedicareLevySurchargeUtilities.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <QtWidgets/QGroupBox>

namespace SurchargeCoverUnit {

constexpr int DownloadedCoverField = 972;
constexpr int LinesPerPeriod = 5;
// The labels that pre-fill raises on the item's day screens.
const char* const ReviewLabels[] = {"TQM2_02", "TQM2_11", "TQM2_13"};

const TControlDef PanelRows[] = {{.kind = TCtl::Text, .name = "lblDownloaded"}};

bool HoldsCover()
{
    const QStringList* periods = GetFieldLst(DownloadedCoverField);
    return !IsNULL(DownloadedCoverField) && periods && !periods->isEmpty();
}

} // namespace SurchargeCoverUnit

TSurchargeCoverScreen::TSurchargeCoverScreen(QWidget* owner, std::span<const TControlDef> rows, const char* editName)
    : TQuestionScreen(owner), fEditName(editName)
{
    BuildForm(rows);
    fPanel = new QGroupBox(QStringLiteral("Downloaded data"), this);
    fPanel->setObjectName(QStringLiteral("pnlDownloaded"));
    BuildInto(fPanel, SurchargeCoverUnit::PanelRows);
    fCoverLabel = findChild<TTextLbl*>(QStringLiteral("lblDownloaded"));
    AddFullWidthRow(fPanel);
    fPanel->setVisible(false);
}

TTaxEdit* TSurchargeCoverScreen::DaysEdit() const { return Control<TTaxEdit>(fEditName); }

void TSurchargeCoverScreen::ShowCover(bool propose)
{
    namespace U = SurchargeCoverUnit;
    // A year has no more days: the maximum holds as the edit is left.
    DaysEdit()->SetMaxVal(FullYear);
    DaysEdit()->SetValidate(true);
    if (!U::HoldsCover())
        return;
    fPanel->setVisible(true);
    // Insurer names and membership numbers come from outside: shown as they are.
    const QStringList lines = GetDownloadedMedicareLevySurchargeData(&TTextLbl::EscapeMarkup);
    fCoverLabel->FMSetText(lines);
    // At least the height of the rule; the label grows to its lines beyond it.
    fCoverLabel->setMinimumHeight(int(lines.size() / U::LinesPerPeriod) * (fCoverLabel->height() + 20));
    if (propose && DaysEdit()->text().trimmed().isEmpty())
        DaysEdit()->setText(QString::number(CheckValidGetDays()->TotalDays));
}

void TSurchargeCoverScreen::LeaveForward()
{
    for (const char* key : SurchargeCoverUnit::ReviewLabels)
        RemoveReviewLabelVisible(QString::fromLatin1(key));
    CalculatePHIISTable();
}
