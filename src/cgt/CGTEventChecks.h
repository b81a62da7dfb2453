// The CGT event of an asset section (Section 5: date and proceeds, the depreciating-asset
// variant with the low-value pool) and its rollover answers (Section 6): the item lists of
// each worksheet kind and the leave checks. Dates are texts in the fixed day/month/year
// settings; amounts follow the entered-zero convention (blank 0, a typed zero 0.0011).
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// The event items of a worksheet kind in list order (the first is the default); none for
// depreciating assets and other receipts.
QStringList CGTEventItems(int kind);
// The asset type items a section page shows for its kind; none where it shows no list.
QStringList CGTAssetTypeItems(int kind);
// The item whose first two characters, trimmed, are the type code; the first when none is.
int CGTAssetTypeIndex(const QStringList& items, const QString& code);
// The 15-year active asset exemption may be claimed for these type codes.
bool IsActiveAssetType(const QString& code);

// An event dated before a cost element's date incurred (list 737: 8 cells a row, the cost
// element and the date incurred first). No event date is no conflict.
bool ExpenseDateConflict(const QStringList& costElements, const QString& eventDate);

struct TCGTEventProblem {
    enum TFocus { EventDate, Proceeds, Cost, PoolYes, Percentage, Reductions, Decline };
    QString message;
    TFocus focus;
};

// Date of the CGT event and capital proceeds.
struct TEventDateInput {
    QString eventDate;        // 739
    double proceeds = 0;      // 742
    QString acquired;         // 726
    QString effective;        // 729
    QStringList costElements; // 737
};
std::optional<TCGTEventProblem> CheckEventDate(const TEventDateInput& input);

// The depreciating-asset variant: cost, termination value and the low-value pool.
struct TDepreciatingEventInput {
    QString eventDate;
    QString termination, cost, percentage, reductions, decline; // as typed
    double terminationValue = 0, costValue = 0, reductionsValue = 0, declineValue = 0;
    bool poolYes = false;
    bool poolNo = false;
    QString acquired;
    QString effective;
    QStringList costElements;
};
std::optional<TCGTEventProblem> CheckDepreciatingEvent(const TDepreciatingEventInput& input);

// Rollover and the 15-year exemption (Section 6).
struct TRolloverInput {
    bool eligibleYes = false, eligibleNo = false;   // 720, 721
    bool breakdownYes = false, breakdownNo = false; // 722, 723
    bool exemption = false;                         // 746
    QString assetType;                              // 714
    QString eventDate;                              // 739
    // Shares and trusts also ask about scrip for scrip (724, 725) and a demerger.
    bool asksReasons = false;
    bool scripYes = false, scripNo = false;
    bool demergerYes = false, demergerNo = false;
};
enum class TRolloverFocus { EligibleYes, BreakdownYes, ScripYes, DemergerYes, Exemption };
struct TRolloverProblem {
    QString message;
    TRolloverFocus focus;
};
std::optional<TRolloverProblem> CheckRollover(const TRolloverInput& input);
// Pages from the rollover page to its section's summary: shares and trusts without
// non-assessable payments pass over that payments' summary.
int RolloverNextOffset(int kind, bool hasNonAssessablePayments);
