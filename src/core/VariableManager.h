// Text variables: screen texts name the income year, its dates and its thresholds as
// "<@Name>" references, replaced from one table at display time.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class TVariableManager {
public:
    TVariableManager() = delete;

    // The table itself, lines of the form name=value (the internals window edits it).
    static QStringList& GetVariableList();
    // Sets the line of the name; an empty value removes it.
    static void SetVariable(const QString& name, const QString& value);
    // The value of the name (with "@", any letter case); empty when unknown.
    static QString GetVariable(const QString& name);
    // Replaces every "<@name>" and "<@name:@modifier>" reference; with showNames the
    // reference shows as «@name». A "<@" without ">" and the rest after it stay as text.
    static QString ReplaceVariables(const QString& text, bool showNames = false);
    // Fixes the format settings, then fills the table; run once at start-up.
    static void InitializeVariables();
    // The help desk's telephone number, a setting of the build (empty by default).
    static void SetHelpDeskPhone(const QString& phone);
    // Whether "@ITHelpDeskPhone" holds a number: a sentence that names it is left out
    // otherwise, never left cut short.
    static bool HasHelpDeskPhone();
    // The sentence with the number of "@ITHelpDeskPhone" (through escape, when given) in
    // place of %1; empty while no number is set, so that no sentence ends cut short.
    static QString HelpDeskSentence(const QString& sentence, QString (*escape)(const QString&) = nullptr);
};

// Makes sure the fixed Australian format settings are in place.
void ForceAustralianLocale();
