/*
 * Holds the descriptions of the four lodgment messages and registers them. Element and Make are
 * small builders; each type function uses them once, at first call, and afterwards returns the
 * same static object. That lasting address matters, because derived descriptions keep a pointer to
 * their base.
 */
#include "online/QarnLodgementProxy.h"

namespace QarnLodgementProxyUnit {

// These factories let the run time create a message from its description alone, through the Create
// pointer.
std::unique_ptr<TSoapObject> NewX41000() { return std::make_unique<X41000>(); }
std::unique_ptr<TSoapObject> NewX42000() { return std::make_unique<X42000>(); }
std::unique_ptr<TSoapObject> NewX43000() { return std::make_unique<X43000>(); }
std::unique_ptr<TSoapObject> NewX44000() { return std::make_unique<X44000>(); }

// With the default kind a field is an optional text, so Element("X41001") may be left unset and is
// then not sent.
TSoapElement Element(const char* name, TSoapKind kind = TSoapKind::Text)
{
    TSoapElement element;
    element.Name = name;
    element.Kind = kind;
    // Texts go only when set; numbers and date-times always.
    element.Optional = kind == TSoapKind::Text;
    return element;
}

// Keeps only the address of base, so base must outlive the result; the static header and status
// types do.
TSoapType Make(const char* name, const TSoapType& base, std::unique_ptr<TSoapObject> (*create)(),
               std::vector<TSoapElement> elements)
{
    TSoapType type;
    type.Name = name;
    type.Base = &base;
    type.Create = create;
    type.Elements = std::move(elements);
    return type;
}

} // namespace QarnLodgementProxyUnit

const TSoapType& X41000Type()
{
    using namespace QarnLodgementProxyUnit;
    static const TSoapType type = Make("X41000", X01001Type(), &NewX41000, {Element("X41001")});
    return type;
}

const TSoapType& X42000Type()
{
    using namespace QarnLodgementProxyUnit;
    static const TSoapType type = Make("X42000", X02001Type(), &NewX42000,
                                       {Element("X42001"), Element("X42002"), Element("X42003"), Element("X42004"),
                                        Element("X42005")});
    return type;
}

const TSoapType& X43000Type()
{
    using namespace QarnLodgementProxyUnit;
    // Lodge sets neither X43002 nor X43017. The first is a text and is left out, the second is an
    // integer and goes out all the same.
    static const TSoapType type = Make(
        "X43000", X01001Type(), &NewX43000,
        {Element("X43001"), Element("X43002"), Element("X43003"), Element("X43004"),
         Element("X43005", TSoapKind::DateTime), Element("X43006", TSoapKind::Int), Element("X43007"),
         Element("X43008"), Element("X43009"), Element("X43010"), Element("X43011"), Element("X43012"),
         Element("X43013"), Element("X43014"), Element("X43015"), Element("X43016"),
         Element("X43017", TSoapKind::Int), Element("X43019"), Element("X43020"), Element("X43021"),
         Element("X43022")});
    return type;
}

const TSoapType& X44000Type()
{
    using namespace QarnLodgementProxyUnit;
    // X44002 is not optional here, yet Lodge still tests whether it was specified before reading
    // it.
    static const TSoapType type = Make("X44000", X02001Type(), &NewX44000,
                                       {Element("X44001"), Element("X44002", TSoapKind::Int),
                                        Element("X44003", TSoapKind::DateTime)});
    return type;
}

// Each base is registered before the types that extend it.
void RegisterLodgementTypes()
{
    RegisterSoapType(X01001Type());
    RegisterSoapType(X41000Type());
    RegisterSoapType(X02001Type());
    RegisterSoapType(X42000Type());
    RegisterSoapType(X43000Type());
    RegisterSoapType(X44000Type());
}
