#include "prefill/PrefillTypes.h"

#include "prefill/PrefillTypeTables.h"
#include "prefill/QarnPrefillProxy.h"

#include "online/OnlineConfig.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>

#include <array>
#include <deque>
#include <string>
#include <utility>

namespace PrefillTypesUnit {

const char* const SeverityNames[] = {"Informational", "Warning", "Error"};

// Room for every descriptor of the tables with their list types.
constexpr size_t Capacity = 160;

struct TPrefillRegistry {
    std::deque<TSoapType> Types;    // stable addresses
    std::deque<std::string> Texts;  // element names and the namespace, kept for the run
    QMap<QString, TSoapType*> ByName;
    QList<const TSoapType*> Ordered; // a type's index is that of its creator
    QString Namespace;
};

const TPrefillRegistry& Registry();

template <size_t N>
std::unique_ptr<TSoapObject> NewAt()
{
    return std::make_unique<TSoapObject>(*Registry().Ordered.at(qsizetype(N)));
}

template <size_t... I>
constexpr std::array<std::unique_ptr<TSoapObject> (*)(), sizeof...(I)> MakeCreators(std::index_sequence<I...>)
{
    return {&NewAt<I>...};
}

const auto Creators = MakeCreators(std::make_index_sequence<Capacity>());

std::unique_ptr<TSoapObject> NewX51000() { return std::make_unique<X51000>(); }
std::unique_ptr<TSoapObject> NewX52000() { return std::make_unique<X52000>(); }

class TBuilder {
public:
    explicit TBuilder(TPrefillRegistry& registry) : R(registry) {}

    const char* Keep(const QString& text)
    {
        R.Texts.push_back(text.toStdString());
        return R.Texts.back().c_str();
    }

    TSoapType& Add(const QString& name, const char* ns)
    {
        if (size_t(R.Ordered.size()) >= Capacity)
            throw ESoapError(QStringLiteral("Too many pre-fill types"));
        R.Types.emplace_back();
        TSoapType& type = R.Types.back();
        type.Name = Keep(name);
        type.Namespace = ns;
        type.Create = Creators[size_t(R.Ordered.size())];
        R.ByName.insert(name, &type);
        R.Ordered.append(&type);
        return type;
    }

    const TSoapType* Resolve(const QString& name) const
    {
        if (name == QLatin1String("X01001"))
            return &X01001Type();
        if (name == QLatin1String("X02001"))
            return &X02001Type();
        const TSoapType* type = R.ByName.value(name, nullptr);
        if (!type)
            throw ESoapError(QStringLiteral("Unknown pre-fill type %1").arg(name));
        return type;
    }

    // The list type of the items: "ArrayOf" + item type, or for an unwrapped list
    // "Array_Of_" + item type, in the namespace of the element that holds it.
    void AddListType(const TSoapType& item, bool wrapped, const char* ns)
    {
        const QString name = (wrapped ? QStringLiteral("ArrayOf") : QStringLiteral("Array_Of_")) + QString::fromUtf8(item.Name);
        if (R.ByName.contains(name))
            return;
        TSoapType& list = Add(name, ns);
        TSoapElement element;
        element.Name = item.Name;
        element.Kind = TSoapKind::List;
        element.Optional = true;
        element.ItemType = &item;
        list.Elements.push_back(element);
    }

    TSoapElement Element(const QString& token, QList<QPair<const TSoapType*, bool>>& lists)
    {
        const qsizetype colon = token.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            throw ESoapError(QStringLiteral("Bad pre-fill element %1").arg(token));
        TSoapElement element;
        element.Name = Keep(token.left(colon));
        QString code = token.mid(colon + 1);
        element.Optional = !code.endsWith(QLatin1Char('!'));
        if (!element.Optional)
            code.chop(1);
        static const QMap<QString, QString> items = {
            {QStringLiteral("S"), QStringLiteral("StringItemType")},  {QStringLiteral("M"), QStringLiteral("MonetaryItemType")},
            {QStringLiteral("D"), QStringLiteral("DateItemType")},    {QStringLiteral("B"), QStringLiteral("BooleanType")},
            {QStringLiteral("P"), QStringLiteral("PositiveIntType")},
        };
        static const QMap<QString, TSoapKind> scalars = {
            {QStringLiteral("text"), TSoapKind::Text},         {QStringLiteral("int"), TSoapKind::Int},
            {QStringLiteral("uint"), TSoapKind::Unsigned},     {QStringLiteral("bool"), TSoapKind::Boolean},
            {QStringLiteral("decimal"), TSoapKind::Decimal},   {QStringLiteral("datetime"), TSoapKind::DateTime},
            {QStringLiteral("severity"), TSoapKind::Enum},
        };
        if (scalars.contains(code)) {
            element.Kind = scalars.value(code);
            if (element.Kind == TSoapKind::Enum) {
                element.EnumNames = SeverityNames;
                element.EnumCount = 3;
            }
            return element;
        }
        if (code.startsWith(QLatin1Char('[')) || code.startsWith(QLatin1Char('*'))) {
            const bool wrapped = code.startsWith(QLatin1Char('['));
            element.Kind = TSoapKind::List;
            element.ItemType = Resolve(code.mid(1));
            element.ItemName = wrapped ? element.ItemType->Name : "";
            lists.append({element.ItemType, wrapped});
            return element;
        }
        element.Kind = TSoapKind::Object;
        element.ItemType = Resolve(items.value(code, code));
        return element;
    }

    void Build()
    {
        size_t tableCount = 0;
        const TPrefillTable* tables = PrefillTables(tableCount);
        QString base = OnlineConfig().NamespaceBase;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        R.Namespace = base + QStringLiteral("/WebServices/ITRWebServices/2015/01/01");
        const char* prefillNs = Keep(R.Namespace);
        // Every type first, so that elements may name types of later rows.
        for (size_t t = 0; t < tableCount; ++t) {
            for (size_t r = 0; r < tables[t].Count; ++r)
                Add(QString::fromUtf8(tables[t].Rows[r].Name), tables[t].ServiceNamespace ? "" : prefillNs);
        }
        for (size_t t = 0; t < tableCount; ++t) {
            const char* ns = tables[t].ServiceNamespace ? "" : prefillNs;
            for (size_t r = 0; r < tables[t].Count; ++r) {
                const TPrefillTypeRow& row = tables[t].Rows[r];
                TSoapType& type = *R.ByName.value(QString::fromUtf8(row.Name));
                if (*row.Base)
                    type.Base = Resolve(QString::fromUtf8(row.Base));
                QList<QPair<const TSoapType*, bool>> lists;
                const QStringList tokens = QString::fromUtf8(row.Elements).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (const QString& token : tokens)
                    type.Elements.push_back(Element(token, lists));
                for (const auto& list : lists)
                    AddListType(*list.first, list.second, ns);
            }
        }
        R.ByName.value(QStringLiteral("X51000"))->Create = &NewX51000;
        R.ByName.value(QStringLiteral("X52000"))->Create = &NewX52000;
    }

private:
    TPrefillRegistry& R;
};

const TPrefillRegistry& Registry()
{
    static TPrefillRegistry registry;
    static const bool built = [] {
        TBuilder(registry).Build();
        return true;
    }();
    Q_UNUSED(built);
    return registry;
}

} // namespace PrefillTypesUnit

QString PrefillDataNamespace() { return PrefillTypesUnit::Registry().Namespace; }

const TSoapType* FindPrefillType(const QString& name) { return PrefillTypesUnit::Registry().ByName.value(name, nullptr); }

QList<const TSoapType*> PrefillTypes() { return PrefillTypesUnit::Registry().Ordered; }

void RegisterPrefillTypes()
{
    RegisterHeaderTypes();
    for (const TSoapType* type : PrefillTypes())
        RegisterSoapType(*type);
}

std::unique_ptr<TSoapObject> NewPrefillObject(const QString& typeName)
{
    const TSoapType* type = FindPrefillType(typeName);
    if (!type)
        throw ESoapError(QStringLiteral("Unknown pre-fill type %1").arg(typeName));
    return type->Create();
}

void MovePrefillElement(TSoapObject& from, TSoapObject& to, const QString& element)
{
    if (&from.Type() != &to.Type())
        throw ESoapError(QStringLiteral("%1 and %2 differ").arg(QString::fromUtf8(from.Type().Name),
                                                                 QString::fromUtf8(to.Type().Name)));
    const int index = from.Type().IndexOf(element);
    if (index < 0)
        throw ESoapError(QStringLiteral("%1 has no element %2").arg(QString::fromUtf8(from.Type().Name), element));
    if (&from == &to)
        return;
    to.Value(index) = std::move(from.Value(index));
    from.Value(index) = TSoapValue();
}

QString PrefillItemText(const TSoapObject* item)
{
    if (!item)
        return {};
    const int index = item->Type().IndexOf(QStringLiteral("Value"));
    if (index < 0)
        return {};
    const TSoapValue& value = item->Value(index);
    switch (item->Type().ElementAt(index).Kind) {
    case TSoapKind::Unsigned:
    case TSoapKind::Int:
        return QString::number(value.Number);
    case TSoapKind::Boolean:
        return value.Number ? QStringLiteral("true") : QStringLiteral("false");
    case TSoapKind::DateTime:
        // As written: the date part is the day the agency wrote.
        return value.When.isValid() ? value.When.toString(Qt::ISODate) : QString();
    default:
        return value.Text;
    }
}
