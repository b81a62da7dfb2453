// What the personal-details screens share: the state-and-postcode test and its message,
// the state, postcode and country interplay of an address block (postal and home
// address), and the seam through which they reach the pre-fill store and the
// identity-verification screens, neither of which lives here.
#pragma once

#include "screens/common/QuestionScreen.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <array>
#include <functional>

class QComboBox;
class QWidget;
class TQarnComboBox;
class TTaxEdit;

// True when exactly one of the two texts is empty. stateMissing is false when the state
// is given without a postcode, and true otherwise.
bool IsStateOrPostcodeMissing(const QString& state, const QString& postcode, bool& stateMissing);
QString GetStateOrPostcodeMissingWarningMessage(bool stateMissing);

// The six rows of an address: lines 1 and 2, suburb or town, state, postcode and
// country, bound to firstField and the five fields after it.
std::array<TControlDef, 6> AddressRows(int firstField, const char* postcodeName);

// The eight state codes of the state combos.
extern const char* const StateCodes[8];

// Reached through installed slots; the default knows no verification page.
struct TPersonalDetailsHooks {
    // The page the verification screens want back once the postal address is right;
    // 0 when none was set.
    std::function<int()> VerificationReturnPage = [] { return 0; };
};

// The installed hooks; assign a slot to install it, TPersonalDetailsHooks() to reset.
TPersonalDetailsHooks& PersonalDetailsHooks();

// The state, postcode and country of one address: an Australian address has a state
// and postcode and no country; choosing a country empties and disables the other two.
class TAddressBlock : public QObject {
    Q_OBJECT

public:
    // keepAustralian: while it answers true the country combo stays disabled and its
    // text stays (the home address copied from the postal one).
    TAddressBlock(QObject* parent, TQarnComboBox* state, TTaxEdit* postcode, TQarnComboBox* country,
                  std::function<bool()> copying = [] { return false; });

    // Fills the state combo with the codes and the country combo with the country list.
    void FillLists();
    // Enables state and postcode; a chosen country disables and empties them.
    void CountryCheck();
    // A state or postcode disables the country combo and empties a chosen country.
    void AustralianCheck();
    // The state-and-postcode leave test: the message with the focus on the missing
    // control; an empty message when both or neither are given.
    QString MissingMessage(QWidget*& focus) const;

    // On leaving: a state or country shown empty clears its field.
    void ClearEmptyFields(int stateField, int countryField) const;

    TQarnComboBox* State() const { return fState; }
    TTaxEdit* Postcode() const { return fPostcode; }
    TQarnComboBox* Country() const { return fCountry; }

private:
    // A change of state or a key in the postcode: the country may be chosen again
    // unless the rest says otherwise.
    void StateOrPostcodeChanged();

    TQarnComboBox* fState;
    TTaxEdit* fPostcode;
    TQarnComboBox* fCountry;
    std::function<bool()> fCopying;
};
