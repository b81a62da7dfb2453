// The managed-fund worksheets (kind 799) as typed items, for the managed-funds pre-fill:
// one item per worksheet, each value a typed field bound to a scratch field.
#pragma once

#include "core/QarnField.h"
#include "core/WorksheetCollections.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TManagedFundsItem : public TWorksheetItem {
public:
    // The 47 properties in published order.
    static constexpr int PropertyCount = 47;

    TManagedFundsItem();
    ~TManagedFundsItem() override;

    QString GetTitleStr() const override;
    void LoadItem() override;
    void ReadFromFields() override;

    static QString PropertyName(int index);
    // -1 for a name the item lacks.
    static int IndexOf(const QString& name);
    TQarnField& Property(int index) const { return *FProperties.at(size_t(index)); }

    // Typed access by property name; the name must be one of the item's of that kind.
    TQarnIntegerField& Integer(const char* name) const;
    TQarnStringField& String(const char* name) const;
    TQarnDoubleField& Double(const char* name) const;
    TQarnBooleanField& Boolean(const char* name) const;

private:
    std::vector<std::unique_ptr<TQarnField>> FProperties;
};

class TManagedFundsWorksheet : public TWorksheet {
public:
    static constexpr int Kind = 799;

    TManagedFundsWorksheet();
    using TWorksheet::TWorksheet;
    int GetwsID() const override { return Kind; }
    // nullptr when the index is out of range.
    TManagedFundsItem* Items(int index) const;
};
