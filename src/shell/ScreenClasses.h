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

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class QWidget;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(QObject* sender, TCloseAction& action)>;
// A class function: may change the page index; true when it showed another page.
using TRedirectionFunction = bool (*)(int& newPageIndex);

class TScreenHandler {
public:
    enum class TKind { Notify, Close, Redirection };

    template <class C>
    static TScreenHandler Of(const char* name, void (C::*method)(QObject*))
    {
        static_assert(std::is_base_of_v<TChildForm, C>, "a screen handler is a method of a screen class");
        TScreenHandler handler(name, TKind::Notify);
        handler.fNotify = [method](TChildForm& screen, QObject* sender) { (static_cast<C&>(screen).*method)(sender); };
        return handler;
    }
    template <class C>
    static TScreenHandler Of(const char* name, void (C::*method)(QObject*, TCloseAction&))
    {
        static_assert(std::is_base_of_v<TChildForm, C>, "a screen handler is a method of a screen class");
        TScreenHandler handler(name, TKind::Close);
        handler.fClose = [method](TChildForm& screen, QObject* sender, TCloseAction& action) {
            (static_cast<C&>(screen).*method)(sender, action);
        };
        return handler;
    }
    static TScreenHandler Of(const char* name, TRedirectionFunction function);

    const QString& Name() const { return fName; }
    TKind Kind() const { return fKind; }

    // The handler bound to the screen; empty when it is of another kind. A bound
    // handler does nothing once its screen is gone.
    TNotifyEvent BindNotify(TChildForm* screen) const;
    TCloseEvent BindClose(TChildForm* screen) const;
    // nullptr when it is of another kind.
    TRedirectionFunction Redirection() const { return fRedirection; }

private:
    TScreenHandler(const char* name, TKind kind);

    QString fName;
    TKind fKind;
    std::function<void(TChildForm&, QObject*)> fNotify;
    std::function<void(TChildForm&, QObject*, TCloseAction&)> fClose;
    TRedirectionFunction fRedirection = nullptr;
};

class TScreenClass {
public:
    using TFactory = TChildForm* (*)(QWidget* owner, const QString& className);

    TScreenClass(const QString& qualifiedName, TFactory factory, std::vector<TScreenHandler> handlers);

    // "Qn03_07.TQ03_07"
    const QString& QualifiedName() const { return fQualifiedName; }
    // "TQ03_07"
    const QString& ClassName() const { return fClassName; }
    // A new screen of the class, fully constructed, owned by owner.
    TChildForm* Create(QWidget* owner) const;
    // nullptr when the class has no handler of that name.
    const TScreenHandler* FindHandler(const QString& name) const;
    const std::vector<TScreenHandler>& Handlers() const { return fHandlers; }

private:
    QString fQualifiedName;
    QString fClassName;
    TFactory fFactory;
    std::vector<TScreenHandler> fHandlers;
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

    // Start-up only (the registrars call it).
    static void Register(TScreenClass screenClass);
};

template <class T>
class TScreenClassRegistrar {
public:
    TScreenClassRegistrar(const char* qualifiedName, std::initializer_list<TScreenHandler> handlers)
    {
        static_assert(std::is_base_of_v<TChildForm, T>, "a screen class derives from TChildForm");
        TScreenClasses::Register(TScreenClass(QString::fromLatin1(qualifiedName), &Make, handlers));
    }

private:
    static TChildForm* Make(QWidget* owner, const QString& className)
    {
        return TChildForm::Create<T>(owner, className);
    }
};

#define QARN_SCREEN_HANDLER(Class, Name) TScreenHandler::Of(#Name, &Class::Name)

#define QARN_REGISTER_SCREEN(Unit, Class, ...)                                                     \
    namespace QarnScreenRegistration_##Unit##_##Class {                                            \
    const TScreenClassRegistrar<Class> registrar(#Unit "." #Class, {__VA_ARGS__});                 \
    }
