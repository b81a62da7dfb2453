// Page 2045: the registration of a depreciating asset's worksheet. An asset acquired
// before 1 July 2001 is marked so that the cost-base sections apply to it.
#include "screens/cgt/AssetRegistration.h"

#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_DepAssetsUnit {

// Hands the shared registration form its settings for depreciating assets and adds one step, a
// mark in field 2619 worked out from the acquisition date. The other handlers registered below are
// not defined in this class but come from its base.
constexpr int BeforeJuly2001Field = 2619;

const TRegistrationSettings Settings{
    .page = 2045,
    .kind = 458,
    .event = ceDepreciatingAssets,
    .typeItems = {"P - Personal use asset", "ON - Non-active asset - Other asset or CGT event"},
    .dateQuestion = "<bold>What was the date of acquisition or creation of the depreciating asset?</bold>",
    .note = "A capital gain from plant acquired before 11.45am on 21 September 1999, or from another depreciating "
            "asset acquired before 1 July 2001, can be reduced by amounts that could have been included in its cost "
            "base but were not part of its cost for depreciation purposes.\n"
            "Sections 2 and 3 are only displayed if the date of acquisition is earlier than 1 July 2001.",
    .emptyOffset = 6,
    .describedOffset = 1,
};

} // namespace QnCGT_DepAssetsUnit

class TQCGT_DepAssets : public TCGTRegistration {
public:
    explicit TQCGT_DepAssets(QWidget* owner) : TCGTRegistration(owner, QnCGT_DepAssetsUnit::Settings) {}

protected:
    void BeforeNext() override
    {
        using namespace QnCGT_DepAssetsUnit;
        // Cleared first, so that a date changed from before the limit to after it, or emptied,
        // does not keep the old mark.
        SetFieldUnchecked(BeforeJuly2001Field);
        const auto date = CGTDate(DateEdit()->text());
        // The date is tested before it is dereferenced, as the text may give none. The comparison
        // is strict: a date equal to DepreciationDay() leaves the field unchecked, and one day
        // earlier checks it.
        if (date && *date < DepreciationDay())
            SetFieldChecked(BeforeJuly2001Field);
    }
};

QARN_REGISTER_SCREEN(QnCGT_DepAssets, TQCGT_DepAssets, QARN_SCREEN_HANDLER(TQCGT_DepAssets, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_DepAssets, FormShow), QARN_SCREEN_HANDLER(TQCGT_DepAssets, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_DepAssets, CheckValid))
