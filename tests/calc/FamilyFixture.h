// Family-assistance returns built in code: the claimant's list fields, spouse records
// (kind 19) and dependant records (kind 22) stored as a worksheet screen stores them.
#pragma once

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <initializer_list>
#include <utility>

namespace FamilyFixture {

inline TDateTime D(const char* text) { return StrToDate(QString::fromLatin1(text), QStringLiteral("dd/mm/yyyy")); }

inline void SetList(int field, const QStringList& texts)
{
    ClearField(field);
    SetFieldLst(field, new QStringList(texts));
}

// A value by its kind: a text, a number, a list, true for a ticked box; an invalid
// value empties the field.
inline void SetValue(int field, const QVariant& value)
{
    if (!value.isValid()) {
        ClearField(field);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString: SetFieldStr(field, value.toString()); break;
    case QMetaType::QStringList: SetList(field, value.toStringList()); break;
    case QMetaType::Bool:
        if (value.toBool())
            SetFieldChecked(field);
        break;
    default: SetFieldVal(field, value.toDouble()); break;
    }
}

using TValues = std::initializer_list<std::pair<int, QVariant>>;

// Appends a record of the kind; its index from 0.
inline int AddRecord(int kind, TValues values)
{
    const int number = WorkSheetRecCount(kind) + 1;
    CreateWorksheet(kind, number);
    for (const auto& [field, value] : values)
        SetValue(field, value);
    FreeWorksheet(kind, number);
    return number - 1;
}

inline int AddSpouse(const QString& name, TValues more = {})
{
    const int index = AddRecord(19, {{710, name}});
    CreateWorksheet(19, index + 1);
    for (const auto& [field, value] : more)
        SetValue(field, value);
    FreeWorksheet(19, index + 1);
    return index;
}

// A dependant who counts unless told otherwise: living with the claimant (715) and in
// full care (727) all year.
inline int AddDependant(const QString& name, const QString& birth, TValues more = {})
{
    const int index = AddRecord(22, {{710, name}, {713, birth}, {715, 2.0}, {727, 100.0}});
    CreateWorksheet(22, index + 1);
    for (const auto& [field, value] : more)
        SetValue(field, value);
    FreeWorksheet(22, index + 1);
    return index;
}

} // namespace FamilyFixture
