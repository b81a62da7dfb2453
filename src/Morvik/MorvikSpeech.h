// The speech hook through which a control describes itself. Nothing installs a say
// callback, so every Say ends silently; the screen reader hears the controls through
// their accessible text instead.
#pragma once

#include <QtCore/QString>

#include <functional>

class TMorvikSpeech {
public:
    using TSayCallback = std::function<void(const QString& text)>;
    using TEnhanceCallback = std::function<void(const QString& text, QString& enhanced)>;

    TMorvikSpeech() = delete;

    // Empties both callbacks.
    static void Initialize();
    static void SetSayCallback(TSayCallback callback);
    static void SetEnhanceCallback(TEnhanceCallback callback);

    // The enhance callback's answer, or the text unchanged when none is installed.
    static QString EnhanceTxt(const QString& text);
    static void Say(const QString& text, bool enhanced);
    // Composes "name. class. text. usage. hint" with the separators the speech engine
    // pauses on; the hint is left out when it repeats the name.
    static void Say(const QString& className, const QString& classUsage, const QString& viText, const QString& text,
                    const QString& hint);
    static void Say(const QString& className, const QString& classUsage, const QString& viText, const QString& hint,
                    bool isChecked, const QString& isCheckedWord, const QString& isNotCheckedWord);
};
