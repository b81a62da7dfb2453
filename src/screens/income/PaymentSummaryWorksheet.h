// What the worksheet pages of one payment summary each (termination payments, super
// lump sums, super income streams, employee share schemes) share: edits named by an
// enumeration value + "Edit", the entered zero shown as "0", the review markers of
// downloaded worksheets, the payer's name, ABN and date checks, and the navigator's
// Delete button that a refused worksheet points to.
#pragma once

#include "core/MoneyMath.h"

#include "core/MessageDlg.h"

#include <QtCore/QString>

#include <cstdint>
#include <initializer_list>
#include <span>

class QDate;
class QWidget;
struct TControlDef;
class TChildForm;
class TQuestionScreen;
class TTaxEdit;

// A screen's edits by ordinal: names[ordinal] + suffix ("Edit" on most screens).
class TNamedEdits {
public:
    TNamedEdits(const QWidget& screen, std::span<const char* const> names, const char* suffix = "Edit")
        : fScreen(screen), fNames(names), fSuffix(suffix)
    {
    }

    TTaxEdit* Edit(int ordinal) const;
    // The edit's text, trimmed, is not empty.
    bool Defined(int ordinal) const;
    bool AnyDefined() const;
    // The edit's amount; 0 for the entered zero.
    MoneyMath::TAmount Value(int ordinal) const;
    // The edit's amount as leaving stores it, a typed 0 the entered zero: for a test of
    // this one amount against 0, where a typed 0 is above 0.
    MoneyMath::TAmount HeldValue(int ordinal) const;

private:
    const QWidget& fScreen;
    std::span<const char* const> fNames;
    const char* fSuffix;
};

// Each edit whose bound field holds the entered zero shows "0".
void ShowEnteredZeros(std::initializer_list<TTaxEdit*> edits);

// A downloaded worksheet shown (its record field, 726 on most kinds, holds the record):
// its data marker (dataPrefix + record) goes; once no stored worksheet of the kind
// shows its own, the item's marker goes and the review strip is hidden (true).
bool ClearDownloadedWorksheetMarker(TChildForm& screen, int kind, const QString& dataPrefix,
                                    const QString& itemMarker, int recordField = 726);
// Next: the data marker dataPrefix + "prefilled before" goes with the item's marker
// (true).
bool ClearPrefilledBeforeMarker(TChildForm& screen, const QString& dataPrefix, const QString& itemMarker);

// The payer's name, ABN (present, then valid) and date of payment (present, then in the
// income year) checks; false after refusing the page with the first failure's message
// in a box of that type.
struct TPayerChecks {
    TTaxEdit* name;
    TTaxEdit* abn;
    TTaxEdit* date;
    // The date outside the income year.
    QString outOfYear;
    TMsgDlgType box = mtInformation;
};
bool PayerDetailsPass(TQuestionScreen& screen, const TPayerChecks& checks);

// A date of a worksheet ("d/m/yyyy"); invalid when it is not one.
QDate WorksheetDate(const QString& text);

// The worksheet navigator's Delete button; the screen when there is none.
QWidget* NavigatorDeleteButton(QWidget& screen);

// The caption the screen's table placed beside the control is shown disabled.
void DisableCaption(QWidget* control);

// Rows of the worksheet pages' tables.
extern const TControlDef VisionImpairedWarning; // "stxVIWarning"
TControlDef PayersNameRow(int tag);              // "PayersNameEdit", 76 characters
TControlDef ABNRow(const char* name, int tag);   // an 11-digit ABN edit
TControlDef DateOfPaymentRow(int tag);           // "DateOfPaymentEdit"
// "ItemId", hidden: a downloaded worksheet's record id, loaded and stored as the number
// the download wrote, so that the worksheet stays the download's record.
TControlDef RecordIdRow(int tag);

// A vision-impaired user tabs to the page's guidance first and the host keeps the tab
// order; the field captions are never tab stops.
void GuidanceFirstForVisionImpaired(TChildForm& screen, QWidget* guidance);

// The taxpayer's date of birth (field 27); a missing or invalid one reads as the
// earliest date.
QDate DateOfBirthOrEarliest();
// Born on or before this day (1 July 1954), the taxpayer is 60 within the year.
bool TurnsSixtyWithinTheYear(const QDate& born);
