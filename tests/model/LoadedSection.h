// A section of the snapshot's registry, made and loaded from the field store as the
// converter loads it.
#pragma once

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "model/QarnSection.h"

#include <QtCore/QStringList>

#include <functional>

#include <memory>

inline std::unique_ptr<TQarnSection> LoadedSection(const char* className, const TZltTagMap* map = nullptr)
{
    std::unique_ptr<TQarnSection> section = CreateModelObject(QString::fromLatin1(className));
    section->RunLoad(TLoadOp::Load, map, false);
    return section;
}

// Gives list field a list of n lines; line k (from 1) holds what cell gives it, empty
// when there is no cell. False when the field takes no list.
inline bool SetListLines(int field, int lines, const std::function<QString(int line)>& cell = {})
{
    auto* list = new QStringList;
    for (int line = 1; line <= lines; ++line)
        *list << (cell ? cell(line) : QString());
    if (SetFieldLst(field, list))
        return true;
    delete list;
    return false;
}

// Stores record number of the worksheet kind with what fill puts in the scratch fields.
inline void StoreRecord(int kind, int number, const std::function<void()>& fill)
{
    CreateWorksheet(kind, number);
    SetFieldStr(WorksheetTitleField, QStringLiteral("Record %1").arg(number));
    fill();
    FreeWorksheet(kind, number);
}
