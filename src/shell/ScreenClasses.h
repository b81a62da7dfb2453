// The screen classes the host creates by name, and the handlers it finds on them by
// name. A closed registry: every screen file registers its classes while the program
// starts (QARN_REGISTER_SCREEN), and nothing is ever created from a name it does not
// hold. Registering after the first lookup, or a name twice, stops the program.
//
//   QARN_REGISTER_SCREEN(Qn03_07, TQ03_07,
//                        QARN_SCREEN_HANDLER(TQ03_07, FormShow),
//                        QARN_SCREEN_HANDLER(TQ03_07, NextClicked),
//                        QARN_SCREEN_HANDLER(TQ03_07, DoRedirection))
//
// registers "Qn03_07.TQ03_07" with the handlers it lists: methods taking the sender
// (FormCreate, NextClicked, UserYesNo, FormShow, ...), methods taking the sender and a
// close action (CheckValid, ChildFormClose) and the static DoRedirection. A handler a
// screen inherits is listed like its own; &TQ03_07::FormShow names the inherited one.
// Names are matched without regard to letter case.
#pragma once

#include "Morvik/MorvikInterfaces.h"
#include "shell/ChildForm.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;

class TScreenClass;

namespace ScreenClassesUnit {
struct TRegistry;
// A class by its qualified name.
using TEntry = std::pair<const char*, const TScreenClass*>;
// Puts the classes in the order of lookup; a name registered twice stops the program.
void SortClasses(std::vector<TEntry>& classes);
} // namespace ScreenClassesUnit

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(QObject* sender, TCloseAction& action)>;
// A class function: may change the page index; true when it showed another page.
using TRedirectionFunction = bool (*)(int& newPageIndex);

// Plain constant data, so the registrations of several hundred screens cost nothing
// while the program starts: names stay as the compiler laid them down.
class TScreenHandler {
public:
    enum class TKind { Notify, Close, Redirection };

    // Method: a method taking the sender, one taking the sender and a close action, or a
    // class function (TRedirectionFunction).
    template <auto Method>
    static constexpr TScreenHandler Of(const char* name)
    {
        using M = decltype(Method);
        if constexpr (std::is_member_function_pointer_v<M>) {
            using C = typename TMethodOf<M>::Class;
            static_assert(std::is_base_of_v<TChildForm, C>, "a screen handler is a method of a screen class");
            if constexpr (TMethodOf<M>::Kind == TKind::Notify)
                return TScreenHandler(name, TKind::Notify, TCall{.Notify = &CallNotify<C, Method>});
            else
                return TScreenHandler(name, TKind::Close, TCall{.Close = &CallClose<C, Method>});
        } else {
            return TScreenHandler(name, TKind::Redirection, TCall{.Redirection = Method});
        }
    }

    template <class... H>
    static constexpr std::array<TScreenHandler, sizeof...(H)> List(const H&... handlers)
    {
        return {handlers...};
    }

    QString Name() const { return QString::fromLatin1(fName); }
    TKind Kind() const { return fKind; }

    // The handler bound to the screen; empty when it is of another kind. A bound
    // handler does nothing once its screen is gone.
    TNotifyEvent BindNotify(TChildForm* screen) const;
    TCloseEvent BindClose(TChildForm* screen) const;
    // nullptr when it is of another kind.
    TRedirectionFunction Redirection() const { return fKind == TKind::Redirection ? fCall.Redirection : nullptr; }

private:
    friend class TScreenClass;
    using TNotifyCall = void (*)(TChildForm& screen, QObject* sender);
    using TCloseCall = void (*)(TChildForm& screen, QObject* sender, TCloseAction& action);
    // The one the kind names.
    union TCall {
        TNotifyCall Notify;
        TCloseCall Close;
        TRedirectionFunction Redirection;
    };

    template <class M>
    struct TMethodOf;
    template <class C>
    struct TMethodOf<void (C::*)(QObject*)> {
        using Class = C;
        static constexpr TKind Kind = TKind::Notify;
    };
    template <class C>
    struct TMethodOf<void (C::*)(QObject*, TCloseAction&)> {
        using Class = C;
        static constexpr TKind Kind = TKind::Close;
    };

    template <class C, auto Method>
    static void CallNotify(TChildForm& screen, QObject* sender)
    {
        (static_cast<C&>(screen).*Method)(sender);
    }
    template <class C, auto Method>
    static void CallClose(TChildForm& screen, QObject* sender, TCloseAction& action)
    {
        (static_cast<C&>(screen).*Method)(sender, action);
    }

    constexpr TScreenHandler(const char* name, TKind kind, TCall call) : fName(name), fKind(kind), fCall(call) {}

    const char* fName;
    TKind fKind;
    TCall fCall;
};

class TScreenClass {
public:
    using TFactory = TChildForm* (*)(QWidget* owner, const QString& className);

    // The name and the handlers are kept by address: constant data of the registration.
    TScreenClass(const char* qualifiedName, TFactory factory, const TScreenHandler* handlers, size_t handlerCount);
    TScreenClass(const TScreenClass&) = delete;
    TScreenClass& operator=(const TScreenClass&) = delete;

    // "Qn03_07.TQ03_07"
    QString QualifiedName() const { return QString::fromLatin1(fQualifiedName); }
    // "TQ03_07"
    QString ClassName() const;
    // A new screen of the class, fully constructed, owned by owner.
    TChildForm* Create(QWidget* owner) const;
    // nullptr when the class has no handler of that name.
    const TScreenHandler* FindHandler(const QString& name) const;
    std::span<const TScreenHandler> Handlers() const { return {fHandlers, fHandlerCount}; }

private:
    friend class TScreenClasses;

    const char* fQualifiedName;
    TFactory fFactory;
    const TScreenHandler* fHandlers;
    size_t fHandlerCount;
};

class TScreenClasses {
public:
    TScreenClasses() = delete;

    // The class of that qualified name; nullptr when none is registered.
    static const TScreenClass* Find(const QString& qualifiedName);
    // A new screen of the class; nullptr for a name that is not registered.
    static TChildForm* CreateScreen(const QString& qualifiedName, QWidget* owner);
    static int Count();
    // The qualified names, in no particular order.
    static QStringList Names();

    // Start-up only (the registrars call it). The class must outlive every lookup.
    static void Register(const TScreenClass& screenClass);

private:
    static ScreenClassesUnit::TRegistry& SealedRegistry();
};

template <class T>
class TScreenClassRegistrar {
public:
    template <size_t N>
    TScreenClassRegistrar(const char* qualifiedName, const std::array<TScreenHandler, N>& handlers)
        : fClass(qualifiedName, &Make, handlers.data(), N)
    {
        static_assert(std::is_base_of_v<TChildForm, T>, "a screen class derives from TChildForm");
        TScreenClasses::Register(fClass);
    }

private:
    static TChildForm* Make(QWidget* owner, const QString& className)
    {
        return TChildForm::Create<T>(owner, className);
    }

    TScreenClass fClass;
};

#define QARN_SCREEN_HANDLER(Class, Name) TScreenHandler::Of<&Class::Name>(#Name)

#define QARN_REGISTER_SCREEN(Unit, Class, ...)                                                     \
    namespace QarnScreenRegistration_##Unit##_##Class {                                            \
    static constexpr auto handlers = TScreenHandler::List(__VA_ARGS__);                            \
    static TScreenClassRegistrar<Class> registrar(#Unit "." #Class, handlers);                     \
    }
