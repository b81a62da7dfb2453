// The field format checks most rules of the passes are made of, run from rows of data,
// the help context that follows from a message's rule code, and the cents comparison.
#pragma once

#include <QtCore/QString>

#include <initializer_list>

enum class TFormatCheck {
    V7Length,         // display text longer than Limit
    V7LengthNoBlanks, // the same with every blank removed
    V7Amount,         // raw amount above 99999999
    V7Signed,         // raw amount above 9999999999 or below -99999999
    V9Text,
    V15RestrictedName,
    V17Mandatory,
    V23Amount,
    V35Code,          // not empty and its first character not one of Codes
    V40Signed,
    V42NameText,
    V44Integer,
    V71AddressText,
    V139SpaceHyphenSpace,
};

struct TFormatRow {
    TFormatCheck Check;
    int Field;
    QString Label;
    int Limit = 0;
    const char* Codes = nullptr;
    int AltId = 0;
};

// Whether the field fails the row's check.
bool FormatCheckFails(const TFormatRow& row);
// Runs the rows in order; each failure adds its check's message on the page, with the
// help context of its rule code, the row's alternate text and its label.
void FormatChecks(int page, std::initializer_list<TFormatRow> rows);
void FormatCheck(int page, const TFormatRow& row);
// One check over several fields, each with its own label.
void FormatCheckFields(int page, TFormatCheck check, std::initializer_list<int> fields, QString (*label)(int field),
                       int limit = 0, const char* codes = nullptr, int altId = 0);

// The message each check adds.
int FormatCheckMessage(TFormatCheck check);

// "V7" -> 99000700, "V104C" -> 99010403, "TE5002" -> 97500200, "W9998" -> 98999800; 0 for
// a text that is no rule code.
int HelpContextOfRule(const QString& code);
// The help context of the rule code that begins the message's text.
int HelpContextOfMessage(int msgId);

// The amounts agree to the cent: each times 100, rounded halves to even.
bool SameInCents(double a, double b);
