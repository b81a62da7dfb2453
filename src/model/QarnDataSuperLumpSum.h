// The superannuation lump sums (worksheet kind 1682) as typed items: the worksheet
// framework, the edit rule and the pre-fill load and store them through these classes.
#pragma once

#include "core/WorksheetCollections.h"

#include <memory>

class TQarnBooleanField;
class TQarnSection;

class TSuperLumpSum : public TWorksheetItem {
public:
    TSuperLumpSum();
    ~TSuperLumpSum() override;

    QString GetTitleStr() const override;
    void LoadItem() override;
    void ReadFromFields() override;

    // The fourteen typed values, as the snapshot publishes them.
    TQarnSection& Values() const { return *FValues; }
    // The death-benefit answer; nullptr when the record answers neither way.
    TQarnBooleanField* IsDeathBenefit() const;
    // Gives the item an answer (False, not null) when it had none.
    TQarnBooleanField& AnswerDeathBenefit();

private:
    std::unique_ptr<TQarnSection> FValues;
    bool FDeathBenefitAnswered = true;
};

class TSuperLumpSumWorksheet : public TWorksheet {
public:
    static constexpr int Kind = 1682;

    TSuperLumpSumWorksheet();
    using TWorksheet::TWorksheet;
    int GetwsID() const override { return Kind; }
    // nullptr when the index is out of range.
    TSuperLumpSum* Items(int index) const;
};

// The taxed elements of the lump sums answered "not a death benefit"; those without an
// answer do not count.
double SuperLumpSumTaxedElementsNotDeathBenefit();
