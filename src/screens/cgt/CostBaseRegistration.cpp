/*
 * Adds a cost base tick box to the asset registration page and ties the section two fields to it.
 * Unticking the box clears those fields, or is undone when the clearing does not go through. For
 * two of the asset kinds, closing the page also combines the stored worksheet records.
 */
#include "screens/cgt/CostBaseRegistration.h"

#include "Morvik/TaxCheckBox.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/WorksheetStore.h"

namespace CostBaseRegistrationUnit {

const QList<int> SectionTwoFields = {729, 730, 732, 733, 734, 735, 736};
constexpr const char* CostBaseCaption =
    "Tick this box if you have already calculated or adjusted the cost base and reduced cost base for this asset.";
constexpr const char* CostBaseMore = " For more information, see the circumstance where this may be required.";

const TControlDef Controls[] = {
    {.kind = TCtl::Check, .name = "chkCostBase", .tag = 1180, .field = dtCheckBox, .text = CostBaseCaption},
};

} // namespace CostBaseRegistrationUnit

TCostBaseRegistration::TCostBaseRegistration(QWidget* owner, const TRegistrationSettings& settings,
                                             bool captionWhenVisionImpaired)
    : TCGTRegistration(owner, settings, CostBaseRegistrationUnit::Controls)
{
    using namespace CostBaseRegistrationUnit;
    TTaxCheckBox* box = CostBaseBox();
    // The longer wording either replaces the visible caption or is set only as the accessible
    // name, which leaves the caption on screen unchanged.
    if (VisionImpairedActive) {
        const QString spoken = QLatin1String(CostBaseCaption) + QLatin1String(CostBaseMore);
        if (captionWhenVisionImpaired)
            box->setText(spoken);
        else
            box->setAccessibleName(spoken);
    }
    // clicked comes only from the user, not from setChecked, so restoring the tick in the handler
    // does not call it again.
    connect(box, &QCheckBox::clicked, this, [this] { chkCostBaseClick(); });
    if (settings.kind == OtherAssetsKind || settings.kind == FMISInterestsKind)
        OnDestroy = [this](QObject*) { ChildFormDestroy(); };
}

TTaxCheckBox* TCostBaseRegistration::CostBaseBox() const
{
    return Control<TTaxCheckBox>("chkCostBase");
}

void TCostBaseRegistration::chkCostBaseClick()
{
    // The box has already changed when this runs. Ticking it clears nothing; unticking is reversed
    // when ClearSectionFields returns false, so the box and the fields stay in step.
    if (!CostBaseBox()->isChecked() && !ClearSectionFields(CostBaseRegistrationUnit::SectionTwoFields, true))
        CostBaseBox()->setChecked(true);
}

int TCostBaseRegistration::DescribedOffset()
{
    return CostBaseBox()->isChecked() ? 1 : 2;
}

// Goes from the highest record number down to 1; with no records it does nothing.
void TCostBaseRegistration::ChildFormDestroy()
{
    // Runs after the host stored the page, so the copies take the values just typed.
    for (int number = WorkSheetRecCount(fSettings.kind); number >= 1; --number)
        CombineFMISOtherAsset(fSettings.kind, number);
}
