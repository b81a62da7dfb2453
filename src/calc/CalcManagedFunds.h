// Managed fund statements (worksheets of kind 799) summed into the return, whether a
// capital gains event occurred through the funds, and the funds' rows of the additional
// information schedule (list field 1563: fund name, reason, a further cell, amount).
#pragma once

#include <QtCore/QString>

constexpr int ManagedFundWorksheetKind = 799;

// Reasons the user chooses for a schedule row.
inline const QString cLegalDisability = QStringLiteral("Legal disability");
inline const QString cNonResidentBeneficiary = QStringLiteral("Non-resident beneficiary");

// One fund while the schedule is reconciled.
struct TTrustData {
    QString Name;
    double otherTaxCredits = 0;
    // The fund already has a schedule row.
    bool exists = false;
    // The fund was matched to a row in this pass.
    bool printed = false;
};

// The fund totals (1551 to 1561, 2070, 2584), the capital gains flag, the schedule,
// then the item 13 labels, the foreign income and the trust labels. Leaves the
// open-worksheet scratch fields holding the last fund.
void CalculateTotalsForManagedFunds();
// Box 1584 ticked while the funds show a net or current-year capital gain.
void DetermineHasCGTEventOccurredForManagedFunds();
// Keeps one schedule row per fund with credits for tax paid by the trustee: rows of
// funds gone or without credits are dropped, matched rows take the fund's current
// credits, new funds get a row with an empty reason. Then the totals.
void ProcessAdditionalInformationScheduleForManagedFunds();
// 1555 (all rows), 2072 (legal disability) and 1566 (non-resident beneficiary).
void CalculateTotalsForAdditionalInformationScheduleForManagedFunds();
