// Small builders for the services' message-type tables.
#pragma once

#include "platform/soap/SoapRuntime.h"

#include <memory>
#include <vector>

namespace SoapTypeBuilder {

TSoapElement Text(const char* name, bool optional = true);
// A required text written as xsi:nil when set so.
TSoapElement Nillable(const char* name);
// A required element of a scalar kind.
TSoapElement Scalar(const char* name, TSoapKind kind);
TSoapElement Object(const char* name, const TSoapType& type);
// A wrapped list; itemName "*" takes every child element as an item.
TSoapElement List(const char* name, const char* itemName, const TSoapType& type);
TSoapElement Enum(const char* name, const char* const* names, int count);
TSoapType Make(const char* name, const char* ns, const TSoapType* base, std::unique_ptr<TSoapObject> (*create)(),
               std::vector<TSoapElement> elements);

// Creators for TSoapType::Create: a message class, or a plain object of a type.
template <class T>
std::unique_ptr<TSoapObject> NewMessage()
{
    return std::make_unique<T>();
}

template <const TSoapType& (*TypeOf)()>
std::unique_ptr<TSoapObject> NewPlain()
{
    return std::make_unique<TSoapObject>(TypeOf());
}

} // namespace SoapTypeBuilder
