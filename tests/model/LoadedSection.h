// A section of the snapshot's registry, made and loaded from the field store as the
// converter loads it.
#pragma once

#include "model/QarnSection.h"

#include <memory>

inline std::unique_ptr<TQarnSection> LoadedSection(const char* className, const TZltTagMap* map = nullptr)
{
    std::unique_ptr<TQarnSection> section = CreateModelObject(QString::fromLatin1(className));
    section->RunLoad(TLoadOp::Load, map, false);
    return section;
}
