// The registration pages that ask whether the cost base was already calculated or
// adjusted: ticked, Next goes to Section 2, else to Section 3. Unticking it with
// Section 2 data asks before the data goes. The kinds kept also as other-asset copies
// (forestry interests, other assets) refresh their copies when the page closes.
#pragma once

#include "screens/cgt/AssetRegistration.h"

class TTaxCheckBox;

class TCostBaseRegistration : public TCGTRegistration {
public:
    // captionWhenVisionImpaired: the long text becomes the box's caption (else its spoken text).
    TCostBaseRegistration(QWidget* owner, const TRegistrationSettings& settings, bool captionWhenVisionImpaired = false);

    void chkCostBaseClick();
    void ChildFormDestroy();

protected:
    int DescribedOffset() override;
    TTaxCheckBox* CostBaseBox() const;
};
