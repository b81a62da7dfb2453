// Small tests over texts and return fields that the validation passes, the audit and a
// few screens share. Those named after a rule (V7Fail, TE5028Fail) are true when the
// rule FAILS. None writes a field or shows anything.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

// The pre-fill message kept in a field, as far as the audit reads it. By default read
// from the segment store the pre-fill library installs in the core's pre-fill hooks;
// until then a field holds no message.
QStringList StoredGovernmentPaymentBenefitTypes(int field);
std::optional<QHash<QString, QHash<QString, QString>>> StoredMessageSegment(int field);

struct TPrefillSegmentHooks {
    // The benefit type codes of the government payment summaries of the message kept in
    // the field (as stored, untrimmed); empty when the field holds none.
    std::function<QStringList(int field)> GovernmentPaymentBenefitTypes = StoredGovernmentPaymentBenefitTypes;
    // The message kept in the field as the reminders read it: each part it holds, with
    // the values of that part's string items by name; nullopt when the field holds none.
    std::function<std::optional<QHash<QString, QHash<QString, QString>>>(int field)> LoadMessageSegment =
        StoredMessageSegment;
};
TPrefillSegmentHooks& PrefillSegmentHooks();

// The country field value of an address without one.
constexpr int NoCountryField = 99999;

// Texts ----------------------------------------------------------------------------------

bool V7Fail(int field, int maximum, bool stripBlanks = false);
bool V23Fail(const QString& text);
bool V38Fail(const QString& text);
bool V40Fail(const QString& text);
// field 9999: the text is tested instead of a field.
bool V44Fail(int field, const QString& text);
bool IsNumeric(const QString& text);
bool IsOnlyNumericOrSpace(const QString& text);
bool ContainsNumerics(int field);
// The text holds a digit.
bool ContainsNumerics(const QString& text);
bool CheckNumeric(int countryField, int townField);
bool Identical_2_Chars(const QString& text);
bool Identical_3_Alphas(const QString& text);
bool SpaceHyphenSpaceExists(const QString& text);
bool TitleExists(const QString& text);
bool ExecRepTrusteeTitleExists(const QString& text);
bool V137C_TitleExists(const QString& text);
bool SuffixExists(const QString& text);
bool StringEndsWith(const QString& ending, const QString& text);
bool EndsWithTA(const QString& text);
bool EndsWithPShip(const QString& text);
// A character outside the test's set (every code above 255 is outside); "" is false.
bool InvalidText(const QString& text);
bool InvalidTextWithCRLF(const QString& text);
bool InvalidAddressText(const QString& text);
bool InvalidRestrictedNameText(const QString& text);
bool InvalidNameText(const QString& text);
bool EFTAccNameInvalid(const QString& text);

// Addresses (fields by number) -----------------------------------------------------------

bool PostCodeVerified(const QString& text);
bool StateVerified(const QString& text);
// The town text names a state.
bool IsState(const QString& text);
bool V35State(int stateField);
bool V35Postcode(int postcodeField);
bool CheckState(int countryField, int townField);
bool CheckStatePostcodeCountry(int stateField, int postcodeField, int countryField);
bool CheckAbsentPostcode(int stateField, int postcodeField);
bool CheckAbsentState(int postcodeField, int stateField);
bool CheckMissingStatePostcodeCountry(int stateField, int postcodeField, int countryField);
// Some of the four fields are empty and some are not.
bool CheckAddressDetails(int a, int b, int c, int d);
bool CheckCountryAustralia(int countryField);
bool ContainsCareOfAddress(int line1Field, int line2Field);
bool ContainsCareOfLine1(const QString& text);
bool ContainsCareOfLine2(const QString& text);
bool ContainsAsAbove(int field);

// Numbers and codes ----------------------------------------------------------------------
// (The tax file number check itself is ValidFileNo of the core.)

// The agency's test tax file numbers, test tax agent numbers and test ABNs.
const QList<int>& TestFileNumbers();
const QStringList& TestAgentNumbers();
const QStringList& TestABNNumbers();
bool TestFileNo(const QString& text);
bool TestAgentNo(const QString& text);
bool TestABNNo(const QString& text);
bool TaxAgentNumberInvalid(const QString& text);
bool ValidFundID(const QString& text);

// Audit tests ----------------------------------------------------------------------------
// Those that open worksheets give the open worksheet's scratch fields back afterwards.

bool TE5028Fail();
bool TE5029Fail();
bool TE5030Fail();
bool TE5032Fail();
bool TE5033Fail();
bool TE5034Fail();
bool TE5035Fail();
bool TE5036Fail();
// The tax offsets of the income stream grid (408) against their limits.
bool V9999FailScreen5707();

// Cell row * 5 + column of a five-cells-a-row list, trimmed; empty outside the list.
QString getGridCell(const QStringList* list, int column, int row);
