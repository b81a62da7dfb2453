/*
 * Keeps the screen classes registered at start-up and finds them, and their handlers, by name.
 * Register only appends; the first lookup sorts the list, stops the program on a double name and
 * seals the registry, and Find then does a binary search over a list that no longer changes. The
 * sort and the search compare names by separate functions, which must give the same order. Bound
 * handlers hold a guarded pointer to their screen.
 */
#include "shell/ScreenClasses.h"

#include "shell/ChildForm.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace ScreenClassesUnit {

struct TRegistry {
    // In the order of registration until the first lookup, then by lower-case name.
    std::vector<TEntry> byKey;
    bool sealed = false;
};

TRegistry& Registry()
{
    // Made on first use: registrars are static objects of other source files, whose order of
    // construction is not fixed.
    static TRegistry registry;
    return registry;
}

// A registered name is Latin-1: its lower case goes character by character.
char16_t LowerLatin1(char c)
{
    // Plain char may be signed; the cast keeps codes from 0x80 up positive.
    const auto u = uchar(c);
    if (u < 0x80)
        return char16_t(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
    return char16_t(QChar::toLower(char32_t(u)));
}

// The lower-case name against a lower-case key, as QString::compare orders them.
int CompareKey(const char* name, QStringView key)
{
    // Only the name is lowered here; the key must be lower case already. "Qn1" against "qn1a" runs
    // out of name first and gives -1.
    qsizetype i = 0;
    for (; name[i] && i < key.size(); ++i) {
        const char16_t a = LowerLatin1(name[i]);
        const char16_t b = key[i].unicode();
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (name[i])
        return 1;
    return i < key.size() ? -1 : 0;
}

// LowerLatin1 of every byte: the lower case of a Latin-1 letter is Latin-1 too.
constexpr std::array<uchar, 256> lowerLatin1Table = [] {
    std::array<uchar, 256> table{};
    // 0xD7, the multiplication sign, sits among the capitals but has no lower case; a capital such
    // as 0xC9 becomes 0xE9.
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = uchar((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 0x20 : c);
    return table;
}();

bool NameBefore(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        const uchar la = lowerLatin1Table[uchar(*a)];
        const uchar lb = lowerLatin1Table[uchar(*b)];
        if (la != lb)
            return la < lb;
    }
    // With no difference so far the shorter name goes first, "Qn1" before "Qn10"; equal names give
    // false both ways, as std::sort requires.
    return !*a && *b;
}

bool SameName(const char* a, const char* b)
{
    return !NameBefore(a, b) && !NameBefore(b, a);
}

void SortClasses(std::vector<TEntry>& classes)
{
    std::sort(classes.begin(), classes.end(), [](const TEntry& a, const TEntry& b) { return NameBefore(a.first, b.first); });
    // Sorting has made equal names neighbours, so one pass finds a pair.
    const auto twice = std::adjacent_find(classes.begin(), classes.end(),
                                          [](const TEntry& a, const TEntry& b) { return SameName(a.first, b.first); });
    if (twice != classes.end())
        qFatal("screen class %s registered twice", std::next(twice)->first);
}

} // namespace ScreenClassesUnit

// Handlers ---------------------------------------------------------------------------------

TNotifyEvent TScreenHandler::BindNotify(TChildForm* screen) const
{
    if (fKind != TKind::Notify || !screen)
        return {};
    // The call is copied out of the handler, and the screen is checked at each call, since it may
    // be destroyed after binding.
    return [call = fCall.Notify, guarded = QPointer<TChildForm>(screen)](QObject* sender) {
        if (guarded)
            call(*guarded, sender);
    };
}

TCloseEvent TScreenHandler::BindClose(TChildForm* screen) const
{
    if (fKind != TKind::Close || !screen)
        return {};
    return [call = fCall.Close, guarded = QPointer<TChildForm>(screen)](QObject* sender, TCloseAction& action) {
        if (guarded)
            call(*guarded, sender, action);
    };
}

// Classes ----------------------------------------------------------------------------------

TScreenClass::TScreenClass(const char* qualifiedName, TFactory factory, const TScreenHandler* handlers, size_t handlerCount)
    : fQualifiedName(qualifiedName), fFactory(factory), fHandlers(handlers), fHandlerCount(handlerCount)
{
}

QString TScreenClass::ClassName() const
{
    const char* dot = std::strrchr(fQualifiedName, '.');
    return QString::fromLatin1(dot ? dot + 1 : fQualifiedName);
}

TChildForm* TScreenClass::Create(QWidget* owner) const
{
    return fFactory ? fFactory(owner, ClassName()) : nullptr;
}

const TScreenHandler* TScreenClass::FindHandler(const QString& name) const
{
    // A linear search in the order listed; of two equal names the first wins.
    for (const TScreenHandler& handler : Handlers())
        if (name.compare(QLatin1StringView(handler.fName), Qt::CaseInsensitive) == 0)
            return &handler;
    return nullptr;
}

// Registry ---------------------------------------------------------------------------------

// The first lookup closes the registry: the set of classes is what start-up registered,
// sorted once for lookups that only read.
ScreenClassesUnit::TRegistry& TScreenClasses::SealedRegistry()
{
    ScreenClassesUnit::TRegistry& registry = ScreenClassesUnit::Registry();
    if (!registry.sealed) {
        ScreenClassesUnit::SortClasses(registry.byKey);
        registry.sealed = true;
    }
    return registry;
}

// Start-up only: registering keeps the class, the first lookup sorts them all.
void TScreenClasses::Register(const TScreenClass& screenClass)
{
    // Taken straight from Registry(), as SealedRegistry() would close the registry at the first
    // registration. A double name goes unnoticed here until the first lookup.
    ScreenClassesUnit::TRegistry& registry = ScreenClassesUnit::Registry();
    if (registry.sealed)
        qFatal("screen class %s registered after start-up", screenClass.fQualifiedName);
    registry.byKey.emplace_back(screenClass.fQualifiedName, &screenClass);
}

const TScreenClass* TScreenClasses::Find(const QString& qualifiedName)
{
    const auto& byKey = SealedRegistry().byKey;
    const QString key = qualifiedName.toLower();
    const auto found = std::lower_bound(byKey.begin(), byKey.end(), key, [](const ScreenClassesUnit::TEntry& entry, const QString& k) {
        return ScreenClassesUnit::CompareKey(entry.first, k) < 0;
    });
    // lower_bound gives the first entry not below the key, which may be a later name, so equality
    // is tested as well.
    if (found == byKey.end() || ScreenClassesUnit::CompareKey(found->first, key) != 0)
        return nullptr;
    return found->second;
}

TChildForm* TScreenClasses::CreateScreen(const QString& qualifiedName, QWidget* owner)
{
    const TScreenClass* screenClass = Find(qualifiedName);
    return screenClass ? screenClass->Create(owner) : nullptr;
}

int TScreenClasses::Count()
{
    // Counting is a lookup too: it seals the registry, so a registration after it stops the
    // program.
    return int(SealedRegistry().byKey.size());
}

QStringList TScreenClasses::Names()
{
    QStringList names;
    for (const ScreenClassesUnit::TEntry& entry : SealedRegistry().byKey)
        names.append(entry.second->QualifiedName());
    return names;
}
