#include "shell/ScreenClasses.h"

#include "shell/ChildForm.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <cstring>
#include <vector>

namespace ScreenClassesUnit {

struct TRegistry {
    std::vector<const TScreenClass*> byKey; // by lower-case name
    bool sealed = false;
};

TRegistry& Registry()
{
    static TRegistry registry;
    return registry;
}

// A registered name is Latin-1: its lower case goes character by character.
char16_t LowerLatin1(char c)
{
    const auto u = uchar(c);
    if (u < 0x80)
        return char16_t(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
    return char16_t(QChar::toLower(char32_t(u)));
}

// The lower-case name against a lower-case key, as QString::compare orders them.
int CompareKey(const char* name, QStringView key)
{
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

bool NameBefore(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        const char16_t la = LowerLatin1(*a);
        const char16_t lb = LowerLatin1(*b);
        if (la != lb)
            return la < lb;
    }
    return !*a && *b;
}

bool SameName(const char* a, const char* b)
{
    return !NameBefore(a, b) && !NameBefore(b, a);
}

} // namespace ScreenClassesUnit

// Handlers ---------------------------------------------------------------------------------

TNotifyEvent TScreenHandler::BindNotify(TChildForm* screen) const
{
    if (fKind != TKind::Notify || !screen)
        return {};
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
    for (const TScreenHandler& handler : Handlers())
        if (name.compare(QLatin1StringView(handler.fName), Qt::CaseInsensitive) == 0)
            return &handler;
    return nullptr;
}

// Registry ---------------------------------------------------------------------------------

// The first lookup closes the registry: the set of classes is what start-up registered.
ScreenClassesUnit::TRegistry& TScreenClasses::SealedRegistry()
{
    ScreenClassesUnit::TRegistry& registry = ScreenClassesUnit::Registry();
    registry.sealed = true;
    return registry;
}

// Kept in the order of lookup as they come, so that lookups only read.
void TScreenClasses::Register(const TScreenClass& screenClass)
{
    ScreenClassesUnit::TRegistry& registry = ScreenClassesUnit::Registry();
    if (registry.sealed)
        qFatal("screen class %s registered after start-up", screenClass.fQualifiedName);
    const auto place = std::lower_bound(registry.byKey.begin(), registry.byKey.end(), screenClass.fQualifiedName,
                                        [](const TScreenClass* registered, const char* name) {
                                            return ScreenClassesUnit::NameBefore(registered->fQualifiedName, name);
                                        });
    if (place != registry.byKey.end() && ScreenClassesUnit::SameName((*place)->fQualifiedName, screenClass.fQualifiedName))
        qFatal("screen class %s registered twice", screenClass.fQualifiedName);
    registry.byKey.insert(place, &screenClass);
}

const TScreenClass* TScreenClasses::Find(const QString& qualifiedName)
{
    const auto& byKey = SealedRegistry().byKey;
    const QString key = qualifiedName.toLower();
    const auto found = std::lower_bound(byKey.begin(), byKey.end(), key, [](const TScreenClass* screenClass, const QString& k) {
        return ScreenClassesUnit::CompareKey(screenClass->fQualifiedName, k) < 0;
    });
    if (found == byKey.end() || ScreenClassesUnit::CompareKey((*found)->fQualifiedName, key) != 0)
        return nullptr;
    return *found;
}

TChildForm* TScreenClasses::CreateScreen(const QString& qualifiedName, QWidget* owner)
{
    const TScreenClass* screenClass = Find(qualifiedName);
    return screenClass ? screenClass->Create(owner) : nullptr;
}

int TScreenClasses::Count()
{
    return int(SealedRegistry().byKey.size());
}

QStringList TScreenClasses::Names()
{
    QStringList names;
    for (const TScreenClass* screenClass : SealedRegistry().byKey)
        names.append(screenClass->QualifiedName());
    return names;
}
