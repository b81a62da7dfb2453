/*
 * Turns rows of field, check and label into error lines: FormatCheckFails reads the field and
 * decides, FormatCheckMessage picks the message number, and AddErrStr adds the line. The help
 * context is computed from the rule code that opens the message text, so changing that code in the
 * table also changes the help topic. A new check needs a case in both switches; without one in
 * FormatCheckFails it never reports a failure.
 */
#include "validation/FormatChecks.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "validation/ErrorMessages.h"
#include "validation/VError01.h"

namespace FormatChecksUnit {

QString Stored(int field)
{
    return GetFieldStr(field);
}

bool CodeFails(int field, const char* codes)
{
    // An empty field passes here; demanding a value is the job of V17Mandatory.
    if (IsNULL(field))
        return false;
    const QString text = GetFieldAll(field);
    // Only the first character counts, and letter case matters: with codes "YN", "Yes" passes and
    // "y" fails. Null codes act as an empty set, so a filled field then fails.
    return text.isEmpty() || !QString::fromLatin1(codes ? codes : "").contains(text.at(0));
}

} // namespace FormatChecksUnit

int FormatCheckMessage(TFormatCheck check)
{
    switch (check) {
    case TFormatCheck::V7Length:
    case TFormatCheck::V7LengthNoBlanks:
    case TFormatCheck::V7Amount:
    case TFormatCheck::V7Signed: return 5107;
    case TFormatCheck::V9Text: return 5109;
    case TFormatCheck::V15RestrictedName: return 5115;
    case TFormatCheck::V17Mandatory: return 5116;
    case TFormatCheck::V23Amount: return 5122;
    case TFormatCheck::V35Code: return 5135;
    case TFormatCheck::V40Signed: return 5138;
    case TFormatCheck::V42NameText: return 5141;
    case TFormatCheck::V44Integer: return 5143;
    case TFormatCheck::V71AddressText: return 5188;
    case TFormatCheck::V139SpaceHyphenSpace: return 5271;
    }
    return 0;
}

bool FormatCheckFails(const TFormatRow& row)
{
    using namespace FormatChecksUnit;
    const int f = row.Field;
    switch (row.Check) {
    case TFormatCheck::V7Length: return V7Fail(f, row.Limit);
    case TFormatCheck::V7LengthNoBlanks: return V7Fail(f, row.Limit, true);
    case TFormatCheck::V7Amount: return GetFieldVal(f) > 99999999;
    case TFormatCheck::V7Signed: return GetFieldVal(f) > 9999999999.0 || GetFieldVal(f) < -99999999;
    case TFormatCheck::V9Text: return InvalidText(Stored(f));
    case TFormatCheck::V15RestrictedName: return InvalidRestrictedNameText(Stored(f));
    case TFormatCheck::V17Mandatory: return IsNULL(f);
    case TFormatCheck::V23Amount: return V23Fail(GetFieldAll(f));
    case TFormatCheck::V35Code: return CodeFails(f, row.Codes);
    case TFormatCheck::V40Signed: return V40Fail(GetFieldAll(f));
    case TFormatCheck::V42NameText: return InvalidNameText(Stored(f));
    case TFormatCheck::V44Integer: return V44Fail(f, QString());
    case TFormatCheck::V71AddressText: return InvalidAddressText(Stored(f));
    case TFormatCheck::V139SpaceHyphenSpace: return SpaceHyphenSpaceExists(Stored(f));
    }
    return false;
}

void FormatCheck(int page, const TFormatRow& row)
{
    if (!FormatCheckFails(row))
        return;
    const int msg = FormatCheckMessage(row.Check);
    // The help context comes from the check's own message even when AltId supplies another text.
    AddErrStr(msg, page, HelpContextOfMessage(msg), row.AltId, row.Label);
}

void FormatChecks(int page, std::initializer_list<TFormatRow> rows)
{
    for (const TFormatRow& row : rows)
        FormatCheck(page, row);
}

void FormatCheckFields(int page, TFormatCheck check, std::initializer_list<int> fields, QString (*label)(int field),
                       int limit, const char* codes, int altId)
{
    for (int f : fields)
        FormatCheck(page, TFormatRow{check, f, label ? label(f) : QString(), limit, codes, altId});
}

int HelpContextOfRule(const QString& code)
{
    int at = 0;
    int base = 0;
    if (code.startsWith(QLatin1String("TE"))) {
        at = 2;
    } else if (code.startsWith(QLatin1Char('W'))) {
        at = 1;
        base = 98000000;
    } else if (code.startsWith(QLatin1Char('V'))) {
        at = 1;
        base = 99000000;
    } else {
        return 0;
    }
    // The digits end at the first other character; a prefix with no digit after it gives 0.
    qsizetype end = at;
    while (end < code.size() && code.at(end).isDigit())
        ++end;
    if (end == at)
        return 0;
    bool ok = false;
    const int n = code.mid(at, end - at).toInt(&ok);
    if (!ok)
        return 0;
    // The TE form is joined as text, so its length follows the number: "97", "5002" and "00" make
    // 97500200. Whatever follows the digits is ignored, and a result too large for int becomes 0.
    if (at == 2)
        return (QStringLiteral("97") + QString::number(n) + QStringLiteral("00")).toInt();
    int letter = 0;
    if (end < code.size()) {
        const QChar c = code.at(end);
        // One capital letter may follow the number, and it must end the code; "V104c" and "V104CD"
        // give 0.
        if (end + 1 != code.size() || c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return 0;
        letter = c.unicode() - 'A' + 1;
    }
    // For "V104C" this is 99000000 + 10400 + 3. Two digits are left for the letter, and numbers up
    // to 9999 keep the W range below the V range.
    return base + n * 100 + letter;
}

int HelpContextOfMessage(int msgId)
{
    const QString text = LoadValidationMessage(msgId);
    // If the text holds no blank, indexOf gives -1 and left(-1) returns the whole text, so a
    // message made of the code alone still works. An empty text ends in 0.
    return HelpContextOfRule(text.left(text.indexOf(QLatin1Char(' '))));
}

bool SameInCents(double a, double b)
{
    // Rounding removes binary noise, so 0.1 + 0.2 equals 0.3. It is not a tolerance: 10.004 and
    // 10.006 become 1000 and 1001 and differ.
    return MoneyMath::Round(a * 100) == MoneyMath::Round(b * 100);
}
