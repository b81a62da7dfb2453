#include "online/SoapTypeBuilder.h"

namespace SoapTypeBuilder {

TSoapElement Text(const char* name, bool optional)
{
    TSoapElement element;
    element.Name = name;
    element.Optional = optional;
    return element;
}

TSoapElement Nillable(const char* name)
{
    TSoapElement element = Text(name, false);
    element.Nillable = true;
    return element;
}

TSoapElement Scalar(const char* name, TSoapKind kind)
{
    TSoapElement element;
    element.Name = name;
    element.Kind = kind;
    return element;
}

TSoapElement Object(const char* name, const TSoapType& type)
{
    TSoapElement element;
    element.Name = name;
    element.Kind = TSoapKind::Object;
    element.Optional = true;
    element.ItemType = &type;
    return element;
}

TSoapElement List(const char* name, const char* itemName, const TSoapType& type)
{
    TSoapElement element = Object(name, type);
    element.Kind = TSoapKind::List;
    element.ItemName = itemName;
    return element;
}

TSoapElement Enum(const char* name, const char* const* names, int count)
{
    TSoapElement element = Scalar(name, TSoapKind::Enum);
    element.EnumNames = names;
    element.EnumCount = count;
    return element;
}

TSoapType Make(const char* name, const char* ns, const TSoapType* base, std::unique_ptr<TSoapObject> (*create)(),
               std::vector<TSoapElement> elements)
{
    TSoapType type;
    type.Name = name;
    type.Namespace = ns;
    type.Base = base;
    type.Create = create;
    type.Elements = std::move(elements);
    return type;
}

} // namespace SoapTypeBuilder
