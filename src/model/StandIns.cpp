// The snapshot's section classes whose tables are not written yet: each stands in with
// its class name, its shape and the loads the converter calls on it, and publishes
// nothing (a collection stays empty). Writing a class's table removes
// its line here; a class registered with a table always wins over its stand-in.
#include "model/StandIns.h"

#include "model/QarnSection.h"

#include <deque>

namespace StandInsUnit {

enum : unsigned {
    opLoad = 1u << int(TLoadOp::Load),
    opLoadPrefillData = 1u << int(TLoadOp::LoadPrefillData),
    opLoadData = 1u << int(TLoadOp::LoadData),
    opLoadDepreciationBusiness = 1u << int(TLoadOp::LoadDepreciationBusiness),
    opLoadDepreciationDeduction = 1u << int(TLoadOp::LoadDepreciationDeduction),
};

struct StandIn {
    const char* ClassName;
    TShape Shape;
    unsigned Loads;
};

const StandIn StandIns[] = {
    {"TEmployeeShareSchemeCollection", TShape::Collection, opLoad},
    {"TEmployeeShareSchemePrefilledCollection", TShape::Collection, opLoad},
    {"TPartnershipCollection", TShape::Collection, opLoad},
};

const TClassDesc StandInItem = {"TStandInItem", TShape::Item, nullptr, 0, nullptr, {}, {}, nullptr};

std::deque<TClassDesc>& Descs()
{
    static std::deque<TClassDesc> descs;
    return descs;
}

bool RegisterAll()
{
    RegisterModelClass(StandInItem);
    for (const StandIn& standIn : StandIns) {
        if (IsModelClassRegistered(QString::fromLatin1(standIn.ClassName)))
            continue;
        TClassDesc desc = {standIn.ClassName, standIn.Shape, nullptr, 0, nullptr, {}, {}, nullptr};
        if (standIn.Shape == TShape::Collection)
            desc.ItemClassName = StandInItem.ClassName;
        for (int op = 0; op < LoadOpCount; ++op)
            if (standIn.Loads & (1u << op))
                desc.Loads[op] = StandardLoad;
        Descs().push_back(desc);
        RegisterModelClass(Descs().back());
    }
    return true;
}

const bool Registered = RegisterAll();

} // namespace StandInsUnit

bool IsStandInClass(const QString& className)
{
    if (!IsModelClassRegistered(className))
        return false;
    const TClassDesc* registered = &FindModelClass(className);
    for (const TClassDesc& desc : StandInsUnit::Descs())
        if (&desc == registered)
            return true;
    return false;
}
