// The element tables of the pre-fill types, one table per group of types. A row names a
// type, its base (empty for none) and its own elements in order, separated by blanks:
//   Name:S Name:M Name:D Name:B Name:P   a StringItemType, MonetaryItemType, DateItemType,
//                                        BooleanType or PositiveIntType object
//   Name:SomeType                        an object of another type of the tables
//   Name:[SomeType                       a list, wrapped, one SomeType element per entry
//   Name:*SomeType                       a list without wrapper: Name repeated per entry
//   Name:text Name:int Name:uint Name:bool Name:decimal Name:datetime Name:severity
//                                        a plain value; a trailing "!" makes it required
#pragma once

#include <cstddef>

struct TPrefillTypeRow {
    const char* Name;
    const char* Base;
    const char* Elements;
};

struct TPrefillTable {
    const TPrefillTypeRow* Rows;
    size_t Count;
    bool ServiceNamespace; // the service's namespace; otherwise the pre-fill data's
};

// Every table, envelope first.
const TPrefillTable* PrefillTables(size_t& count);
