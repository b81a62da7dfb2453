// The kinds of return the agency's edit rules are written for. This program prepares
// only the individual return (SI); the rest exist because the rule list names them.
#pragma once

#include <cstdint>
#include <initializer_list>

enum class FormTypes : uint8_t { EI, SI, IV, AI, EC, EF, ET, EP, GA, GB, BR, SS, FX, SC };

// A set of form types in 16 bits, bit n for the type of ordinal n.
struct TFormTypeSet {
    uint16_t Bits = 0;

    TFormTypeSet() = default;
    TFormTypeSet(std::initializer_list<FormTypes> types)
    {
        for (FormTypes t : types)
            Include(t);
    }
    void Include(FormTypes t) { Bits = uint16_t(Bits | (1u << unsigned(t))); }
    bool Contains(FormTypes t) const { return unsigned(t) <= 15 && (Bits & (1u << unsigned(t))) != 0; }
    bool operator==(const TFormTypeSet&) const = default;
};

// The form type of the return; nothing changes it.
inline constexpr FormTypes ReturnFormType = FormTypes::SI;
