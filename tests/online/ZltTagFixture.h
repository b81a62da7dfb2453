// Small tag maps written in a test, and worksheet records stored as the screens store them.
#pragma once

#include "online/ZltPrep.h"

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QList>
#include <QtCore/QPair>

#include <initializer_list>
#include <memory>

namespace ZltTagFixture {

inline TExpRecord R(int field, const char* tag, char type, int length, char mandatory = ' ',
                    const QString& display = {}, const QString& checked = {}, const QString& unchecked = {},
                    int children = 0)
{
    TExpRecord r;
    r.FieldNumber = int16_t(field);
    r.TagStr = QString::fromLatin1(tag);
    r.DataType = QLatin1Char(type);
    r.MaxLength = int16_t(length);
    r.Mandatory = QLatin1Char(mandatory);
    r.DisplayText = display;
    r.CheckedValue = checked;
    r.UnCheckedValue = unchecked;
    r.ChildNodesCount = int16_t(children);
    return r;
}

// The end entry of a worksheet.
inline TExpRecord End() { return R(0, "", ' ', 0, 'E'); }

inline TExpList Spec(const QList<TExpRecord>& records)
{
    TExpList list;
    for (const TExpRecord& r : records)
        list.push_back(std::make_unique<TExpRecord>(r));
    return list;
}

// Worksheet number of kind, holding the texts.
inline void StoreRecord(int kind, int number, const QList<QPair<int, QString>>& texts)
{
    CreateWorksheet(kind, number);
    for (const auto& [field, text] : texts)
        SetFieldStr(field, text);
    FreeWorksheet(kind, number);
}

// PrepZlt walks the given map while it lives, "ZLTTags" again afterwards.
class TScopedTagMap {
public:
    explicit TScopedTagMap(QList<TExpRecord> records)
    {
        ZltServices().TagMap = [records] { return Spec(records); };
    }
    ~TScopedTagMap() { ZltServices().TagMap = TZltServices().TagMap; }
    TScopedTagMap(const TScopedTagMap&) = delete;
    TScopedTagMap& operator=(const TScopedTagMap&) = delete;
};

} // namespace ZltTagFixture
