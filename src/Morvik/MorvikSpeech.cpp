/*
 * Holds two program-wide callbacks, one that rewrites text and one that receives the finished
 * text. The longer Say overloads build one description and send it in a single call.
 */
#include "Morvik/MorvikSpeech.h"

namespace MorvikSpeechUnit {

TMorvikSpeech::TSayCallback sayCallback;
TMorvikSpeech::TEnhanceCallback enhanceCallback;

} // namespace MorvikSpeechUnit

void TMorvikSpeech::Initialize()
{
    MorvikSpeechUnit::sayCallback = nullptr;
    MorvikSpeechUnit::enhanceCallback = nullptr;
}

void TMorvikSpeech::SetSayCallback(TSayCallback callback)
{
    MorvikSpeechUnit::sayCallback = std::move(callback);
}

void TMorvikSpeech::SetEnhanceCallback(TEnhanceCallback callback)
{
    MorvikSpeechUnit::enhanceCallback = std::move(callback);
}

QString TMorvikSpeech::EnhanceTxt(const QString& text)
{
    if (!MorvikSpeechUnit::enhanceCallback)
        return text;
    // Starts empty, so a callback that leaves it alone turns the text into an empty string.
    QString enhanced;
    MorvikSpeechUnit::enhanceCallback(text, enhanced);
    return enhanced;
}

void TMorvikSpeech::Say(const QString& text, bool enhanced)
{
    if (MorvikSpeechUnit::sayCallback)
        MorvikSpeechUnit::sayCallback(enhanced ? EnhanceTxt(text) : text);
}

void TMorvikSpeech::Say(const QString& className, const QString& classUsage, const QString& viText,
                        const QString& text, const QString& hint)
{
    // Leaving here also spares the enhance callback a call whose result nobody would hear.
    if (!MorvikSpeechUnit::sayCallback)
        return;
    const QString pause = QStringLiteral(".\r\n");
    QString hintPart;
    if (hint != viText) {
        hintPart = EnhanceTxt(hint);
        // Tested after enhancing: a hint that is empty by then adds no pauses at the end.
        if (!hintPart.isEmpty())
            hintPart.prepend(pause + pause);
    }
    // Only the name and the hint are enhanced; class, text and usage go in as given. The name
    // "Total" with the class "Edit" begins "Total", two pauses, "Edit.".
    const QString description = EnhanceTxt(viText) + pause + pause + className + QLatin1Char('.') + pause + text +
                                pause + classUsage + QLatin1Char('.') + pause + hintPart;
    MorvikSpeechUnit::sayCallback(description);
}

void TMorvikSpeech::Say(const QString& className, const QString& classUsage, const QString& viText,
                        const QString& hint, bool isChecked, const QString& isCheckedWord,
                        const QString& isNotCheckedWord)
{
    // The state word takes the place of the text, so a checked box speaks isCheckedWord between
    // its class and its usage.
    Say(className, classUsage, viText, isChecked ? isCheckedWord : isNotCheckedWord, hint);
}
