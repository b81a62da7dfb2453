// The checks of an asset worksheet's registration and of its calculated cost base, and
// the date readings they share. Dates are texts in the fixed day/month/year settings.
#pragma once

#include <QtCore/QString>

#include <optional>

// The day a date text names (day 0 = 30/12/1899); nullopt when it names none.
std::optional<double> CGTDate(const QString& text);
// A date as it is being typed: digits only are a date with six digits (dd mm yy) or
// eight (dd mm yyyy); any other text when it converts as one.
std::optional<double> CGTTypedDate(const QString& text);
// The digits left of a typed date once every "/" is removed name 21 September 1999
// ("21091999", "210999", "2191999", "21999").
bool IsIndexationDayTyped(const QString& text);
double IndexationDay();   // 21/09/1999
double FirstCGTDay();     // 20/09/1985
double DepreciationDay(); // 01/07/2001

extern const QString BeforeCGTMessage;

// Registration (Section 1) ----------------------------------------------------------------

enum class TRegistrationFocus { Description, Date, Type, ListedYes, AustraliaYes };

struct TAssetRegistrationInput {
    QString description{};
    QString assetType{};
    QString acquired{};
    bool dateShown = true;
    bool askListed = false; // the shares screen asks whether the company is listed
    bool listedAnswered = false;
    bool unitsAskListed = false; // the trust screen asks it for units; checks in its own order
    bool anyTypePassesEmpty = false; // a type alone, without description and date, passes
    bool askAustralia = false;       // real estate: situated in Australia
    bool australiaAnswered = false;
};

struct TRegistrationProblem {
    QString message;
    TRegistrationFocus focus;
};

std::optional<TRegistrationProblem> CheckRegistration(const TAssetRegistrationInput& input);
// Next's own check: a blank description with a type or a date.
bool RegistrationNeedsDescription(const TAssetRegistrationInput& input);
extern const QString NeedsWorksheetMessage;

// Calculated cost base (Section 2) ------------------------------------------------------------

enum class TCostBaseFocus { IndexedOrNot, NonIndexed, YesBox, Original, Reduced, Effective };

// Amounts follow the entered-zero convention: blank 0, a typed zero 0.0011.
struct TCostBaseInput {
    QString assetType{}; // 714
    QString acquired{};  // 726
    QString effective{}; // 729
    QString original{};  // 730
    bool after1145 = false;    // the 11.45am Yes box
    bool notAfter1145 = false; // its No box
    double indexed = 0;    // 1A
    double nonIndexed = 0; // 1B
    double reduced = 0;    // 1C
};

struct TCostBaseProblem {
    QString message;
    TCostBaseFocus focus;
};

std::optional<TCostBaseProblem> CheckCostBase(const TCostBaseInput& input);
