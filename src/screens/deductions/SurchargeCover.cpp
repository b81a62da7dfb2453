#include "screens/deductions/SurchargeCover.h"

#include "calc/CalcDeductionTotals.h"
#include "calc/MedicareLevySurchargeUtilities.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace SurchargeCoverUnit {

constexpr int DownloadedCoverField = 972;
constexpr int LinesPerPeriod = 5;
// The labels that pre-fill raises on the item's day screens.
const char* const ReviewLabels[] = {"TQM2_02", "TQM2_11", "TQM2_13"};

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
    auto* layout = new QVBoxLayout(fPanel);
    fCoverLabel = new TTextLbl(fPanel);
    fCoverLabel->setObjectName(QStringLiteral("lblDownloaded"));
    layout->addWidget(fCoverLabel);
    AddFullWidthRow(fPanel);
    fPanel->setVisible(false);
}

TTaxEdit* TSurchargeCoverScreen::DaysEdit() const { return Control<TTaxEdit>(fEditName); }

void TSurchargeCoverScreen::ShowCover(bool propose)
{
    namespace U = SurchargeCoverUnit;
    DaysEdit()->SetMaxVal(FullYear);
    if (!U::HoldsCover())
        return;
    fPanel->setVisible(true);
    // Insurer names and membership numbers come from outside: shown as they are.
    const QStringList lines = GetDownloadedMedicareLevySurchargeData(&TTextLbl::EscapeMarkup);
    fCoverLabel->FMSetText(lines);
    const int height = int(lines.size() / U::LinesPerPeriod) * (fCoverLabel->height() + 20);
    fCoverLabel->setMinimumHeight(std::max(height, fCoverLabel->sizeHint().height()));
    if (propose && DaysEdit()->text().trimmed().isEmpty())
        DaysEdit()->setText(QString::number(CheckValidGetDays()->TotalDays));
}

void TSurchargeCoverScreen::LeaveForward()
{
    for (const char* key : SurchargeCoverUnit::ReviewLabels)
        RemoveReviewLabelVisible(QString::fromLatin1(key));
    CalculatePHIISTable();
}
