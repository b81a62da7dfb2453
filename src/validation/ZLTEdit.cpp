/*
 * Evaluates named edit rules against the return and supplies their messages. Load splits the rule
 * text into blocks of LinesPerRule lines and builds the map from tags to field numbers; both must
 * be in place before a rule is checked. Check finds the rule by name, tests whether it applies to
 * the form type, and calls the method of that name from the Methods table. The methods reach the
 * return's values through the tag and field helpers, which raise an error for an unknown tag. One
 * shared instance is built on first use and kept until it is freed.
 */
#include "validation/ZLTEdit.h"

#include "core/FieldQueries.h"
#include "core/AmountSums.h"
#include "core/FieldStore.h"
#include "core/IndustryCodes.h"
#include "core/LogManager.h"
#include "core/MoneyMath.h"
#include "core/Resources.h"
#include "core/WorksheetStore.h"
#include "core/ZltSpec.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>

namespace ZLTEditUnit {

// Windows-1252 at 0x80..0x9F; the five unassigned codes keep their Latin-1 value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QString NotDefinedMessage = QStringLiteral("This error message has not been defined.");

// Empty until ZLTEdit builds the instance; all three global functions below work on this one
// pointer.
std::unique_ptr<TZLTEdit>& GlobalInstance()
{
    static std::unique_ptr<TZLTEdit> instance;
    return instance;
}

bool IsAscii(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
}

} // namespace ZLTEditUnit

TCurrency DollarsToCurrency(double dollars)
{
    return MoneyMath::FromDollars(dollars);
}

QString DecodeWindows1252(const QByteArray& bytes)
{
    // Left uninitialised because the loop writes each position: one byte always gives one
    // character.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        // Byte 0x85 takes entry 5 of the table; 0xE9 lies outside it and is its own code.
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(ZLTEditUnit::Cp1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

TCustomZLTEdit::TCustomZLTEdit(FormTypes theFormType) : FFormType(theFormType)
{
    // Without the resource nothing is loaded: no rule is found, and GetMessage answers with the
    // not-defined text.
    if (ResourceExists(QStringLiteral("EDITS")))
        Load(ReadResourceBytes(QStringLiteral("EDITS")), QStringLiteral("ZLTTags"));
}

TCustomZLTEdit::TCustomZLTEdit(FormTypes theFormType, const QByteArray& edits, const QString& tagSpecName)
    : FFormType(theFormType)
{
    Load(edits, tagSpecName);
}

TCustomZLTEdit::~TCustomZLTEdit() = default;

void TCustomZLTEdit::Load(const QByteArray& edits, const QString& tagSpecName)
{
    QString text = DecodeWindows1252(edits);
    // Doubled so that a message shown on a control keeps its "&".
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Split only after decoding and doubling, because rules are addressed by line position from
    // here on.
    FSpec = SplitTextLines(text);
    ReadZLTTags(tagSpecName);
    InitialiseItemsBusinessAct();
}

void TCustomZLTEdit::ReadZLTTags(const QString& tagSpecName)
{
    // Emptied first, so that loading again replaces the map and does not add to it.
    FTag2Field.clear();
    FTag2Field.reserve(MaxFieldNumber + 1);
    try {
        TExpList entries = GetZltSpec(tagSpecName);
        for (std::unique_ptr<TExpRecord>& entry : entries) {
            // Empty entries and field numbers above the highest field are left out, so their tags
            // are unknown to FieldOfTag.
            if (entry && entry->FieldNumber <= MaxFieldNumber)
                FTag2Field.append(entry->TagStr + QLatin1Char('=') + QString::number(entry->FieldNumber));
            entry.reset();
        }
        FreeExpList(entries);
    } catch (const std::exception& e) {
        // Every rule that reads a tag then fails through Check, which logs it too.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::VERIFICATION,
                 QStringLiteral("The ZLT tag map could not be read: %1").arg(QString::fromUtf8(e.what())));
    }
    // An index from the lower-case tag to the position of its first line. The first tag with a
    // character outside ASCII ends the building and makes FieldOfTag search the lines one by one,
    // so lookups stay right and only become slower.
    FTagLines.clear();
    FTagLinesUsable = true;
    for (qsizetype i = 0; i < FTag2Field.size() && FTagLinesUsable; ++i) {
        const QString& line = FTag2Field.at(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QStringView tag = QStringView(line).left(eq);
        FTagLinesUsable = ZLTEditUnit::IsAscii(tag);
        const QString key = tag.toString().toLower();
        if (!FTagLines.contains(key)) // the first line of a tag is the one that counts
            FTagLines.insert(key, i);
    }
}

// Whole blocks below the last line, so an index k * LinesPerRule under this count lies within the
// text and may be read with at(). An empty text gives 0.
int TCustomZLTEdit::RuleSlotCount() const
{
    return int(MoneyMath::Trunc(double(FSpec.size() - 1) / LinesPerRule));
}

// Only adds members, so the caller has to start with an empty set. Several codes can stand for the
// same form: "FQ" includes SI, as "PS" does.
void TCustomZLTEdit::SetFormTypes(const QString& codes, TFormTypeSet& forms)
{
    struct Test {
        const char* Code;
        std::initializer_list<FormTypes> Members;
    };
    using F = FormTypes;
    static const Test tests[] = {
        {"EI", {F::EI}}, {"SI", {F::SI}}, {"IV", {F::IV}}, {"AI", {F::AI}}, {"EC", {F::EC}},
        {"EF", {F::EF}}, {"ET", {F::ET}}, {"EP", {F::EP}}, {"GA", {F::GA}}, {"GB", {F::GB}},
        {"BR", {F::BR}}, {"SS", {F::SS}}, {"FX", {F::FX}}, {"FQ", {F::SI}}, {"PS", {F::SI}},
        {"FD", {F::SI}}, {"FC", {F::SI}}, {"FB", {F::SI}}, {"FE", {F::SI}}, {"BK", {F::SI}},
        {"A", {F::SI, F::SC}}, {"P", {F::SI}}, {"B", {F::SI}}, {"SC", {F::SC}},
    };
    for (const Test& test : tests) {
        if (codes.contains(QLatin1String(test.Code), Qt::CaseSensitive)) {
            for (FormTypes member : test.Members)
                forms.Include(member);
        }
    }
}

// The layout of a block, counted from index: name, mandatory mark, rule text, message, a line not
// read here, form codes. value() gives an empty string past the end of the text, so a short block
// yields empty parts and no failure.
void TCustomZLTEdit::GetRuleFromList(int index, TZLTRuleInfo& rule) const
{
    rule.Name = FSpec.value(index);
    // Any text other than exactly "Y" means not mandatory.
    rule.Mandatory = FSpec.value(index + 1) == QLatin1String("Y");
    rule.Rule = FSpec.value(index + 2);
    rule.ErrMessage = FSpec.value(index + 3);
    rule.Forms = TFormTypeSet();
    SetFormTypes(FSpec.value(index + 5), rule.Forms);
}

bool TCustomZLTEdit::GetRuleInfo(const QString& edit, TZLTRuleInfo& rule) const
{
    const int slotCount = RuleSlotCount();
    for (int k = 0; k < slotCount; ++k) {
        // The name must match in letter case too, and the first block with it wins. When none
        // matches, rule is left untouched.
        if (FSpec.at(k * LinesPerRule) == edit) {
            GetRuleFromList(k * LinesPerRule, rule);
            return true;
        }
    }
    return false;
}

void TCustomZLTEdit::GetAllRules(TZLTRuleInfoArray& rules) const
{
    const int slotCount = RuleSlotCount();
    for (int k = 0; k < slotCount; ++k) {
        TZLTRuleInfo rule;
        GetRuleFromList(k * LinesPerRule, rule);
        // Rules for this form type are appended in the order of the text; what the caller's array
        // already holds stays.
        if (rule.Forms.Contains(FFormType))
            rules.push_back(rule);
    }
}

QString TCustomZLTEdit::GetMessage(const QString& edit) const
{
    TZLTRuleInfo rule;
    if (GetRuleInfo(edit, rule))
        return rule.ErrMessage;
    return ZLTEditUnit::NotDefinedMessage;
}

std::span<const TZLTMethod> TCustomZLTEdit::Methods() const
{
    // With an empty table IsImplemented and Check answer false for every name.
    return {};
}

const TZLTMethod* TCustomZLTEdit::GetEditTestFuncPointer(const QString& name) const
{
    for (const TZLTMethod& method : Methods()) {
        // Letter case is ignored here, unlike in GetRuleInfo, so a method's name may differ in
        // case from the rule's.
        if (name.compare(QLatin1String(method.Name), Qt::CaseInsensitive) == 0)
            return &method;
    }
    return nullptr;
}

bool TCustomZLTEdit::IsImplemented(const QString& edit) const
{
    return GetEditTestFuncPointer(edit) != nullptr;
}

// True means that the rule failed. False covers a rule that passed, an unknown name, a rule for
// other forms and a rule without a method; IsImplemented tells the last case apart.
bool TCustomZLTEdit::Check(const QString& edit)
{
    TZLTRuleInfo rule;
    if (!GetRuleInfo(edit, rule))
        return false;
    if (!rule.Forms.Contains(FFormType))
        return false;
    const TZLTMethod* method = GetEditTestFuncPointer(edit);
    if (!method)
        return false;
    try {
        return method->Method(*this);
    } catch (const std::exception& e) {
        // Reported as failed, so a rule never evaluated cannot let the return through.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::VERIFICATION,
                 QStringLiteral("ZLT rule %1 raised: %2").arg(edit, QString::fromUtf8(e.what())));
    } catch (...) {
        // Catches what does not derive from std::exception, so that no exception from a rule
        // method leaves Check.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::VERIFICATION,
                 QStringLiteral("ZLT rule %1 raised an unknown exception").arg(edit));
    }
    // Reached only after an exception, since a method that returns has left the function above.
    return true;
}

std::optional<int> TCustomZLTEdit::FieldOfTag(const QString& tag) const
{
    // Between plain ASCII texts, letter case ignored is lower case compared.
    qsizetype from = 0;
    if (FTagLinesUsable && ZLTEditUnit::IsAscii(tag)) {
        const auto found = FTagLines.constFind(tag.toLower());
        // The index covers all lines while it is usable, so a tag missing from it needs no search.
        if (found == FTagLines.cend())
            return std::nullopt;
        from = *found;
    }
    for (qsizetype i = from; i < FTag2Field.size(); ++i) {
        const QString& line = FTag2Field.at(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || QStringView(line).left(eq).compare(tag, Qt::CaseInsensitive) != 0)
            continue;
        const QString value = line.mid(eq + 1);
        if (!value.isEmpty())
            return StrToInt(value);
        // The first line of a tag decides: if its value is empty the tag has no field, and later
        // lines for it are not tried.
        break;
    }
    return std::nullopt;
}

// For callers that cannot go on without the field. Raised inside a rule method, the error is
// caught by Check, which logs it and reports the rule as failed.
int TCustomZLTEdit::Tag2Field(const QString& tag) const
{
    if (const std::optional<int> field = FieldOfTag(tag))
        return *field;
    throw std::runtime_error(QStringLiteral("Can't convert Tag to Field. Tag=%1").arg(tag).toStdString());
}

TCurrency TCustomZLTEdit::TagValue(const QString& tag) const
{
    return FieldAmount(Tag2Field(tag));
}

bool TCustomZLTEdit::IsTagNull(const QString& tag) const
{
    return IsNULL(Tag2Field(tag));
}

bool TCustomZLTEdit::IsFieldNullOrZero(int field)
{
    // The tolerance lets a remainder of calculation, such as 1e-13, count as zero.
    return IsNULL(field) || std::fabs(GetFieldVal(field, true)) <= 1e-12;
}

bool TCustomZLTEdit::IsTagNullOrZero(const QString& tag) const
{
    return IsFieldNullOrZero(Tag2Field(tag));
}

bool TCustomZLTEdit::IsTagUnchecked(const QString& tag) const
{
    return FieldNotChecked(Tag2Field(tag));
}

TCurrency TCustomZLTEdit::SumOfFields(std::span<const int> fields)
{
    // Each partial sum is rounded to whole ten-thousandths, as a currency sum is.
    TCurrency sum;
    for (int field : fields)
        sum += FieldAmount(field);
    return sum;
}

TCurrency TCustomZLTEdit::SumOfFields(std::initializer_list<int> fields)
{
    // The span only points at the list's values, which live until the caller's full expression
    // ends and so outlast this call.
    return SumOfFields(std::span<const int>(fields.begin(), fields.size()));
}

TCurrency TCustomZLTEdit::SumOfTags(const QStringList& tags) const
{
    TCurrency sum;
    for (const QString& tag : tags)
        sum += TagValue(tag);
    return sum;
}

// True for an empty list, as are the other tests for all fields or tags.
bool TCustomZLTEdit::AllFieldsNull(std::span<const int> fields)
{
    for (int field : fields) {
        if (!IsNULL(field))
            return false;
    }
    return true;
}

bool TCustomZLTEdit::AllFieldsNull(std::initializer_list<int> fields)
{
    return AllFieldsNull(std::span<const int>(fields.begin(), fields.size()));
}

bool TCustomZLTEdit::AllFieldsNullOrZero(std::span<const int> fields)
{
    for (int field : fields) {
        if (!IsFieldNullOrZero(field))
            return false;
    }
    return true;
}

bool TCustomZLTEdit::AllFieldsNullOrZero(std::initializer_list<int> fields)
{
    return AllFieldsNullOrZero(std::span<const int>(fields.begin(), fields.size()));
}

bool TCustomZLTEdit::AllTagsNull(const QStringList& tags) const
{
    for (const QString& tag : tags) {
        if (!IsTagNull(tag))
            return false;
    }
    return true;
}

// The exact opposite of AllTagsNull for the same tags, also for an empty list. It stops at the
// first tag with a value, so an unknown tag raises only when it is reached.
bool TCustomZLTEdit::AnyTagNotNull(const QStringList& tags) const
{
    for (const QString& tag : tags) {
        if (!IsTagNull(tag))
            return true;
    }
    return false;
}

TDateTime TCustomZLTEdit::TagAsDate(const QString& tag) const
{
    // An empty or unreadable date gives day number 0 and no exception, so a rule comparing dates
    // has to allow for 0.
    return StrToDateDef(GetFieldStr(Tag2Field(tag)), 0);
}

int TCustomZLTEdit::WorksheetCount(int kind)
{
    return WorkSheetRecCount(kind);
}

bool TCustomZLTEdit::IsValidAnzsicCode(int code, QString& description)
{
    return IndustryDescriptionOfCode(code, description);
}

bool TCustomZLTEdit::IsFieldValidAnzsicCode(int fieldId)
{
    // An empty field passes; that a code is required has to be tested separately.
    if (IsNULL(fieldId))
        return true;
    QString description;
    // The fraction is cut off, not rounded: 1234.9 is looked up as 1234.
    return IsValidAnzsicCode(int(MoneyMath::Trunc(GetFieldVal(fieldId, true))), description);
}

TZLTEdit::TZLTEdit(FormTypes theFormType) : TCustomZLTEdit(theFormType) {}

TZLTEdit::TZLTEdit(FormTypes theFormType, const QByteArray& edits, const QString& tagSpecName)
    : TCustomZLTEdit(theFormType, edits, tagSpecName)
{
}

TZLTEdit& ZLTEdit()
{
    std::unique_ptr<TZLTEdit>& instance = ZLTEditUnit::GlobalInstance();
    // The form type is taken when the instance is built, so a change of ReturnFormType takes
    // effect only after FreeZLTEdit and a new call.
    if (!instance)
        instance = std::make_unique<TZLTEdit>(ReturnFormType);
    return *instance;
}

bool ZLTEditExists()
{
    // Asks without building the instance, which a call of ZLTEdit would do.
    return ZLTEditUnit::GlobalInstance() != nullptr;
}

void FreeZLTEdit()
{
    // References obtained from ZLTEdit are invalid from here on; the next call builds a new
    // instance and loads the rules again.
    ZLTEditUnit::GlobalInstance().reset();
    // Releases what InitialiseItemsBusinessAct set up during Load.
    FreeItemsBusinessAct();
}
