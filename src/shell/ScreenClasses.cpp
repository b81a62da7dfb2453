#include "shell/ScreenClasses.h"

#include "shell/ChildForm.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>

#include <memory>

namespace ScreenClassesUnit {

struct TRegistry {
    QHash<QString, std::shared_ptr<const TScreenClass>> classes; // by lower-case name
    bool sealed = false;
};

TRegistry& Registry()
{
    static TRegistry registry;
    return registry;
}

// The first lookup closes the registry: the set of classes is what start-up registered.
TRegistry& SealedRegistry()
{
    Registry().sealed = true;
    return Registry();
}

} // namespace ScreenClassesUnit

// Handlers ---------------------------------------------------------------------------------

TScreenHandler::TScreenHandler(const char* name, TKind kind) : fName(QString::fromLatin1(name)), fKind(kind) {}

TScreenHandler TScreenHandler::Of(const char* name, TRedirectionFunction function)
{
    TScreenHandler handler(name, TKind::Redirection);
    handler.fRedirection = function;
    return handler;
}

TNotifyEvent TScreenHandler::BindNotify(TChildForm* screen) const
{
    if (fKind != TKind::Notify || !screen)
        return {};
    return [call = fNotify, guarded = QPointer<TChildForm>(screen)](QObject* sender) {
        if (guarded)
            call(*guarded, sender);
    };
}

TCloseEvent TScreenHandler::BindClose(TChildForm* screen) const
{
    if (fKind != TKind::Close || !screen)
        return {};
    return [call = fClose, guarded = QPointer<TChildForm>(screen)](QObject* sender, TCloseAction& action) {
        if (guarded)
            call(*guarded, sender, action);
    };
}

// Classes ----------------------------------------------------------------------------------

TScreenClass::TScreenClass(const QString& qualifiedName, TFactory factory, std::vector<TScreenHandler> handlers)
    : fQualifiedName(qualifiedName),
      fClassName(qualifiedName.mid(qualifiedName.lastIndexOf(QLatin1Char('.')) + 1)),
      fFactory(factory),
      fHandlers(std::move(handlers))
{
}

TChildForm* TScreenClass::Create(QWidget* owner) const
{
    return fFactory ? fFactory(owner, fClassName) : nullptr;
}

const TScreenHandler* TScreenClass::FindHandler(const QString& name) const
{
    for (const TScreenHandler& handler : fHandlers)
        if (handler.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &handler;
    return nullptr;
}

// Registry ---------------------------------------------------------------------------------

void TScreenClasses::Register(TScreenClass screenClass)
{
    ScreenClassesUnit::TRegistry& registry = ScreenClassesUnit::Registry();
    const QString key = screenClass.QualifiedName().toLower();
    if (registry.sealed)
        qFatal("screen class %s registered after start-up", qPrintable(screenClass.QualifiedName()));
    if (registry.classes.contains(key))
        qFatal("screen class %s registered twice", qPrintable(screenClass.QualifiedName()));
    registry.classes.insert(key, std::make_shared<const TScreenClass>(std::move(screenClass)));
}

const TScreenClass* TScreenClasses::Find(const QString& qualifiedName)
{
    const auto& classes = ScreenClassesUnit::SealedRegistry().classes;
    const auto found = classes.constFind(qualifiedName.toLower());
    return found != classes.constEnd() ? found->get() : nullptr;
}

TChildForm* TScreenClasses::CreateScreen(const QString& qualifiedName, QWidget* owner)
{
    const TScreenClass* screenClass = Find(qualifiedName);
    return screenClass ? screenClass->Create(owner) : nullptr;
}

int TScreenClasses::Count()
{
    return int(ScreenClassesUnit::SealedRegistry().classes.size());
}

QStringList TScreenClasses::Names()
{
    QStringList names;
    for (const auto& screenClass : ScreenClassesUnit::SealedRegistry().classes)
        names.append(screenClass->QualifiedName());
    return names;
}
