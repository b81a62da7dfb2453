// The agency's edit rules: the rule list (resource "EDITS", six lines a rule: name,
// mandatory flag, expression, message, explanation, form codes), the rules implemented
// in code looked up by name, and the tag and field helpers the rules are written with.
#pragma once

#include <optional>

#include "QarnFramework/Common/RunTime.h"
#include "core/FormTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/MoneyMath.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// A money amount: ten-thousandths of a dollar.
using TCurrency = MoneyMath::TAmount;
// Dollars to ten-thousandths, halves to even.
TCurrency DollarsToCurrency(double dollars);

struct TZLTRuleInfo {
    QString Name;
    QString Rule;
    QString ErrMessage;
    bool Mandatory = false;
    TFormTypeSet Forms;
};
using TZLTRuleInfoArray = std::vector<TZLTRuleInfo>;

class TCustomZLTEdit;
namespace ZLTRulesUnit {
class TRuleReader;
}

// One rule implemented in code: true when the rule fails for the return in the store.
struct TZLTMethod {
    const char* Name;
    bool (*Method)(TCustomZLTEdit& edit);
};

// The single-byte text of the rule list: Windows-1252 (0x80..0x9F), the rest Latin-1.
QString DecodeWindows1252(const QByteArray& bytes);

class TCustomZLTEdit {
public:
    static constexpr int LinesPerRule = 6;

    // Loads the embedded rule list "EDITS" and the tag map "ZLTTags".
    explicit TCustomZLTEdit(FormTypes theFormType);
    // Loads the given rule list text and the named tag specification.
    TCustomZLTEdit(FormTypes theFormType, const QByteArray& edits, const QString& tagSpecName);
    virtual ~TCustomZLTEdit();
    TCustomZLTEdit(const TCustomZLTEdit&) = delete;
    TCustomZLTEdit& operator=(const TCustomZLTEdit&) = delete;

    // Shown and set by the diagnostic window; nothing here reads it.
    bool FailAll() const { return FFailAll; }
    void SetFailAll(bool value) { FFailAll = value; }
    FormTypes FormType() const { return FFormType; }

    // Runs the rule: true when it failed. False when the rule is unknown, does not apply
    // to the form type or has no method. A method that raises counts as failed (logged).
    bool Check(const QString& edit);
    // The rule's message ("&" doubled), or "This error message has not been defined.".
    QString GetMessage(const QString& edit) const;
    // Names compared case-sensitively; rule unchanged when the rule is unknown.
    bool GetRuleInfo(const QString& edit, TZLTRuleInfo& rule) const;
    // Appends every rule that applies to the form type, in list order.
    void GetAllRules(TZLTRuleInfoArray& rules) const;
    // The rule set has a method of that name (letter case ignored).
    bool IsImplemented(const QString& edit) const;
    // The field of a tag (letter case ignored); raises for a tag not in the map.
    int Tag2Field(const QString& tag) const;
    // Whether the return keeps the tag in a field at all.
    bool HasTagField(const QString& tag) const { return FieldOfTag(tag).has_value(); }
    // Number of six-line slots; the last holds the list's trailer.
    int RuleSlotCount() const;
    int TagMapSize() const { return int(FTag2Field.size()); }

    static bool IsValidAnzsicCode(int code, QString& description);
    // True for an empty field or a field holding a code of the list.
    static bool IsFieldValidAnzsicCode(int fieldId);
    // Adds the form types of a line of form codes (substring tests, nothing removed).
    static void SetFormTypes(const QString& codes, TFormTypeSet& forms);

protected:
    // The rules this class implements; the engine itself implements none.
    virtual std::span<const TZLTMethod> Methods() const;

    void GetRuleFromList(int index, TZLTRuleInfo& rule) const;
    const TZLTMethod* GetEditTestFuncPointer(const QString& name) const;

    TCurrency TagValue(const QString& tag) const;
    bool IsTagNull(const QString& tag) const;
    static bool IsFieldNullOrZero(int field);
    bool IsTagNullOrZero(const QString& tag) const;
    bool IsTagUnchecked(const QString& tag) const;
    static TCurrency SumOfFields(std::span<const int> fields);
    static TCurrency SumOfFields(std::initializer_list<int> fields);
    TCurrency SumOfTags(const QStringList& tags) const;
    static bool AllFieldsNull(std::span<const int> fields);
    static bool AllFieldsNull(std::initializer_list<int> fields);
    static bool AllFieldsNullOrZero(std::span<const int> fields);
    static bool AllFieldsNullOrZero(std::initializer_list<int> fields);
    bool AllTagsNull(const QStringList& tags) const;
    bool AnyTagNotNull(const QStringList& tags) const;
    // The tag's text as a "dd/mm/yyyy" date; 0 when it is none.
    TDateTime TagAsDate(const QString& tag) const;
    // The highest worksheet number of the kind; 0 when none.
    static int WorksheetCount(int kind);

private:
    void Load(const QByteArray& edits, const QString& tagSpecName);
    void ReadZLTTags(const QString& tagSpecName);

    bool FFailAll = false;
    QStringList FSpec;
    FormTypes FFormType;
    // "TAG=field" lines in specification order.
    QStringList FTag2Field;
    // The first line of each tag in lower case, so that a rule's tag is not searched
    // for line by line; unused when a line's tag is not plain ASCII.
    QHash<QString, qsizetype> FTagLines;
    bool FTagLinesUsable = false;
    std::optional<int> FieldOfTag(const QString& tag) const;
};

// The rule set with the agency's rules implemented in code.
class TZLTEdit : public TCustomZLTEdit {
public:
    explicit TZLTEdit(FormTypes theFormType);
    TZLTEdit(FormTypes theFormType, const QByteArray& edits, const QString& tagSpecName);

    // Cleared by the business schedule test while it runs.
    bool F1658CheckWorksheet = true;

protected:
    std::span<const TZLTMethod> Methods() const override;

private:
    // The rule methods read the return through the engine's tag and field helpers.
    friend class ZLTRulesUnit::TRuleReader;
};

// The one rule set of the run, for the return's form type; made on first use (the
// program makes it at start-up).
TZLTEdit& ZLTEdit();
bool ZLTEditExists();
// Frees the rule set and then the industry code list, at the end of the run.
void FreeZLTEdit();
