// The employee share scheme worksheets (kind 1985) as typed items: one item per scheme
// interest, each value a typed field bound to a scratch field. A downloaded item is
// the one with a record id; its title is rebuilt from the provider's name on every read
// and write.
#pragma once

#include "core/QarnField.h"
#include "core/WorksheetCollections.h"

#include <QtCore/QString>

class TESSWorksheetItem : public TWorksheetItem {
public:
    // Every value starts null.
    TESSWorksheetItem();

    QString GetTitleStr() const override { return Name.Value(); }
    void LoadItem() override;
    void ReadFromFields() override;

    // "(PRE-FILL) " and the provider's name when the item has an id, the name alone
    // otherwise.
    QString BuiltTitle() const;

    TQarnIntegerField ID;
    TQarnStringField Name;
    TQarnStringField ProviderName;
    TQarnStringField ProviderABNOrWPN;
    TQarnDoubleField DiscountTaxedUpfrontEligibleReductionAmt;
    TQarnDoubleField DiscountTaxedUpfrontNotEligibleReductionAmt;
    TQarnDoubleField DiscountDeferralSchemesAmt;
    TQarnDoubleField AssessableDiscountSharesAcquiredAmt;
    TQarnDoubleField TFNWithheldAmt;
    TQarnDoubleField ForeignSourceDisc;
    TQarnDoubleField ForeignTaxPaid;
};

class TESSWorksheet : public TWorksheet {
public:
    static constexpr int Kind = 1985;

    TESSWorksheet();
    using TWorksheet::TWorksheet;
    int GetwsID() const override { return Kind; }
    // nullptr when the index is out of range.
    TESSWorksheetItem* Items(int index) const;
};
