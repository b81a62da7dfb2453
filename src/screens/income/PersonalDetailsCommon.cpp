/*
 * Builds the address rows and keeps state, postcode and country consistent while the user edits
 * them. Signals from the three controls lead to CountryCheck or AustralianCheck, each of which
 * disables the side that no longer applies. Since clearing a control could signal back into the
 * opposite check, signals are blocked around those changes. The copying callback suspends this
 * interplay while the address is a copy of another.
 */
#include "screens/income/PersonalDetailsCommon.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "core/CodeLists.h"
#include "core/FieldStore.h"

#include <QtWidgets/QLineEdit>

namespace PersonalDetailsCommonUnit {

void ClearCombo(TQarnComboBox* combo)
{
    combo->SetItemIndex(-1);
    combo->SetText(QString());
}

} // namespace PersonalDetailsCommonUnit

// Fields are consecutive: with firstField 100 the state is 103, the postcode 104 and the country
// 105. The caller must have all six free for the address.
std::array<TControlDef, 6> AddressRows(int firstField, const char* postcodeName)
{
    const char* const chars = "A..Z,a..z,0..9,-,',&,/,(,), ";
    return {{
        {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = firstField, .field = dtString, .text = "Address line 1",
         .validChars = chars, .maxLength = 38},
        {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = firstField + 1, .field = dtString, .text = "Address line 2",
         .validChars = chars, .maxLength = 38},
        {.kind = TCtl::Edit, .name = "TaxEdit7", .tag = firstField + 2, .field = dtString, .text = "Suburb/Town",
         .validChars = chars, .maxLength = 27},
        {.kind = TCtl::Combo, .name = "cbxState", .tag = firstField + 3, .field = dtString, .text = "State"},
        {.kind = TCtl::Edit, .name = postcodeName, .tag = firstField + 4, .field = dtString, .text = "Postcode",
         .validChars = "0..9", .maxLength = 4},
        {.kind = TCtl::Combo, .name = "cbxCountry", .tag = firstField + 5, .field = dtString,
         .text = "Country (leave blank if Australia)"},
    }};
}

const char* const StateCodes[8] = {"ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA"};

// State "NSW" with no postcode returns true with stateMissing false; postcode "2000" with no state
// returns true with stateMissing true. When both or neither are given it returns false but
// stateMissing is still set to true, so read it only after a true result.
bool IsStateOrPostcodeMissing(const QString& state, const QString& postcode, bool& stateMissing)
{
    stateMissing = !(postcode.isEmpty() && !state.isEmpty());
    return state.isEmpty() != postcode.isEmpty();
}

QString GetStateOrPostcodeMissingWarningMessage(bool stateMissing)
{
    return stateMissing ? QStringLiteral("There is a Postcode entered but no State selected. Select a State.")
                        : QStringLiteral("There is a State selected but no Postcode entered. Enter a Postcode.");
}

TPersonalDetailsHooks& PersonalDetailsHooks()
{
    // Created on the first call and shared by all callers, so an assigned slot stays in force
    // until it is replaced.
    static TPersonalDetailsHooks hooks;
    return hooks;
}

TAddressBlock::TAddressBlock(QObject* parent, TQarnComboBox* state, TTaxEdit* postcode, TQarnComboBox* country,
                             std::function<bool()> copying)
    : QObject(parent), fState(state), fPostcode(postcode), fCountry(country), fCopying(std::move(copying))
{
    connect(fState, &QComboBox::currentTextChanged, this, [this] { StateOrPostcodeChanged(); });
    // textEdited reports typing only, so a postcode set by code does not run the check. The combo
    // signals also fire on changes made by code.
    connect(fPostcode, &QLineEdit::textEdited, this, [this] { StateOrPostcodeChanged(); });
    connect(fCountry, &QComboBox::currentTextChanged, this, [this] {
        if (!fCopying())
            CountryCheck();
    });
}

// Leaves both combos with nothing selected, so stored values have to be shown after this call, not
// before.
void TAddressBlock::FillLists()
{
    QStringList states;
    for (const char* code : StateCodes)
        states.append(QString::fromLatin1(code));
    const QSignalBlocker stateBlock(fState);
    const QSignalBlocker countryBlock(fCountry);
    fState->clear();
    fState->addItems(states);
    // A combo box filled from empty can select its first entry, which would put ACT into an
    // address nobody has entered.
    fState->SetItemIndex(-1);
    QStringList countries;
    LoadCountryList(countries);
    fCountry->clear();
    fCountry->addItems(countries);
    fCountry->SetItemIndex(-1);
}

void TAddressBlock::CountryCheck()
{
    using PersonalDetailsCommonUnit::ClearCombo;
    fState->setEnabled(true);
    fPostcode->DoSetEnabled(true, false);
    if (fCountry->Text().isEmpty())
        return;
    // Unblocked, clearing the state would reach AustralianCheck while the postcode still had its
    // text, and that would empty the country just chosen.
    const QSignalBlocker stateBlock(fState);
    ClearCombo(fState);
    fState->setEnabled(false);
    fPostcode->DoSetEnabled(false, true);
}

void TAddressBlock::AustralianCheck()
{
    const bool copying = fCopying();
    if (fState->Text().isEmpty() && fPostcode->text().isEmpty() && !copying)
        return;
    // While copying, the country is disabled even with state and postcode empty, and its text is
    // kept because it belongs to the copied address.
    fCountry->setEnabled(false);
    if (!copying && !fCountry->Text().isEmpty()) {
        const QSignalBlocker countryBlock(fCountry);
        PersonalDetailsCommonUnit::ClearCombo(fCountry);
    }
}

void TAddressBlock::StateOrPostcodeChanged()
{
    if (fCopying())
        return;
    // AustralianCheck only ever disables the country, so it is enabled first. Deleting the last
    // character of the postcode with no state chosen thus gives the country back.
    fCountry->setEnabled(true);
    AustralianCheck();
}

void TAddressBlock::ClearEmptyFields(int stateField, int countryField) const
{
    if (fState->Text().isEmpty())
        ClearField(stateField);
    if (fCountry->Text().isEmpty())
        ClearField(countryField);
}

// The focus argument is set only together with a message, so the caller must test the message
// before using it.
QString TAddressBlock::MissingMessage(QWidget*& focus) const
{
    bool stateMissing = false;
    if (!IsStateOrPostcodeMissing(fState->Text(), fPostcode->text(), stateMissing))
        return QString();
    focus = stateMissing ? static_cast<QWidget*>(fState) : static_cast<QWidget*>(fPostcode);
    return GetStateOrPostcodeMissingWarningMessage(stateMissing);
}
