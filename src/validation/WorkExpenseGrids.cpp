/*
 * Checks the four grids of work-related expense claims, row by row, against format rules, section
 * rules and the deduction claimed. One table entry per section supplies column positions, field
 * numbers, message numbers and a rule function, so a single row loop serves all four. In each
 * section the memo is checked first; then each row is copied into a TRow, put through the format
 * rules, added to the sum and handed to the section's own rules. The sum is compared with the
 * deduction last, so the order of the calls is the order in which errors are reported.
 */
#include "validation/WorkExpenses.h"

#include "core/FieldStore.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"

#include <QtCore/QStringList>

#include <vector>

namespace WorkExpenseGridsUnit {

using PassNotation::CellNumber;
using PassNotation::Empty;
using PassNotation::GridCell;
using PassNotation::GridRows;
using PassNotation::L;
using PassNotation::Positive;
using PassNotation::V;
using PassNotation::Z;

constexpr int AwardTransportField = 56;
constexpr int ReductionField = 1015;
// Column value for a cell the section's grid does not have; ReadRow turns it into an empty text
// and Cells leaves an optional column with this value unchecked.
constexpr int NoCell = -1;

// Evidence codes: all that are valid, those that count as evidence information, and
// those that need the other-evidence details.
const char* const ValidEvidence = "ACDGILORSTU";
// One of these codes in a row is enough for EvidenceInformation.
const char* const InformationEvidence = "ADGIOS";
// Each of these codes in a row adds its own line while the other-evidence cell is empty.
const char* const NarrativeEvidence = "OT";

struct TSection;
struct TRow;
// A section's own rules on a row, after its format rules.
using TRowRules = void (*)(const TSection&, const TRow&);

// The entries of Sections are filled by position, so a member added, removed or moved here must
// change at the same place in each entry.
struct TSection {
    const char* Name; // "D2": every label starts "D2 - WRE"
    int Page;
    int MemoField;
    int GridField;
    int Width;
    int Category;
    int OtherCategory;
    int Evidence;
    int OtherEvidence;
    int Amount;
    int Course;      // D4
    int Institution; // D4
    int Mark;        // D4: a row marked "E" is left out of the sum
    int Percent;     // D5
    const char* Categories;
    // Passed to Fail as the alternative number that goes with message 5135.
    int CategoryAlt;
    const char* InformationCategories; // nullptr: no evidence-information rule
    int InformationMsg;
    int DetailsMsg;
    int NarrativeMsg;
    int EvidenceCodesMsg;
    int AmountField;
    // Called for each row after FormatRules, also for a row left out of the sum.
    TRowRules Rules;
    bool Reduction; // D4: the deduction is net of the s82A reduction (field 1015)
    int SumMsg;
    // When false, the sum message is added with an empty label.
    bool SumLabelled;
};

// One row of a grid, its cells as stored.
struct TRow {
    QString Category;
    QString OtherCategory;
    QString Evidence;
    QString OtherEvidence;
    QString AmountText;
    QString Course;
    QString Institution;
    QString Mark;
    QString PercentText;
    double Amount = 0;
};

// Section "D2" with " - Amount - " gives "D2 - WRE - Amount - ", to which the callers append the
// cell's text.
QString Label(const TSection& s, const char* rest = "")
{
    return L(s.Name) + L(" - WRE") + L(rest);
}

// The page comes from the section and the help context from the message number, so a rule supplies
// no more than its message, label and alternative number.
void Fail(const TSection& s, int msg, const QString& label = QString(), int alt = 0)
{
    AddErrStr(msg, s.Page, HelpContextOfMessage(msg), alt, label);
}

// Looks at the first character alone, with letter case significant; an empty text is never in the
// set. "DX" passes for "D" here, and its second character is left to the length check.
bool FirstIn(const QString& text, const char* letters)
{
    return !text.isEmpty() && L(letters).contains(text.at(0));
}

// Compares the whole text, unlike FirstIn: "DX" does not match "D".
bool IsOneOf(const QString& text, std::initializer_list<const char*> codes)
{
    for (const char* code : codes) {
        if (text == L(code))
            return true;
    }
    return false;
}

bool ValidCategory(const TSection& s, const TRow& r)
{
    return FirstIn(r.Category, s.Categories);
}

// A cell checked for its length (or, for an amount, its size) and its text.
struct TCell {
    // A pointer to the member, so that one list of cells can be applied to whichever row is being
    // checked.
    QString TRow::*Text;
    const char* Label;
    // The most characters a text may have, or the largest value of a number; the limit itself
    // passes.
    int Limit;
    bool Number; // the cell's number against Limit, and no text check
};

// The order of this list is the order in which a row's length errors, and after them its text
// errors, are added.
std::vector<TCell> Cells(const TSection& s)
{
    std::vector<TCell> cells;
    // Course decides for Institution too: both columns are set in D4 and absent from the other
    // sections.
    if (s.Course != NoCell) {
        cells.push_back({&TRow::Course, " - Course - ", 20, false});
        cells.push_back({&TRow::Institution, " - Institution - ", 20, false});
    }
    cells.push_back({&TRow::Category, " - Category - ", 1, false});
    cells.push_back({&TRow::OtherCategory, " - Other Category - ", 40, false});
    if (s.Percent != NoCell)
        cells.push_back({&TRow::PercentText, " - Business % - ", 999, true});
    cells.push_back({&TRow::Evidence, " - Evidence - ", 4, false});
    cells.push_back({&TRow::OtherEvidence, " - Other Evidence - ", 240, false});
    cells.push_back({&TRow::AmountText, " - Amount - ", 99999, true});
    return cells;
}

void FormatRules(const TSection& s, const TRow& r)
{
    const std::vector<TCell> cells = Cells(s);
    // All size errors of a row are added before its first invalid-text error, hence two loops over
    // the same cells.
    for (const TCell& c : cells) {
        const QString& text = r.*c.Text;
        // An amount of 99999 passes and 100000 fails; an other category of 40 characters passes
        // and 41 fail.
        if (c.Number ? CellNumber(text) > c.Limit : text.size() > c.Limit)
            Fail(s, 5107, Label(s, c.Label) + text);
    }
    for (const TCell& c : cells) {
        // Number cells are left out here because V23Fail and V44Fail test their texts below.
        if (!c.Number && InvalidText(r.*c.Text))
            Fail(s, 5109, Label(s, c.Label) + r.*c.Text);
    }
    if (V23Fail(r.AmountText))
        Fail(s, 5122, Label(s, " - Amount - ") + r.AmountText);
    // An empty category passes here; whether one is needed is for the section's rules.
    if (!r.Category.isEmpty() && !ValidCategory(s, r))
        Fail(s, 5135, Label(s, " - Category"), s.CategoryAlt);
    if (s.Percent != NoCell && V44Fail(9999, r.PercentText))
        Fail(s, 5143, Label(s, " - Business % - ") + r.PercentText);
}

// The explanation, a claimed amount and its evidence codes.
bool DetailsMissing(const TSection& s, const TRow& r)
{
    // The memo belongs to the section and not to the row, so an empty memo makes the details of
    // each row count as missing.
    return Empty(s.MemoField) || r.Amount == 0 || r.Evidence.isEmpty();
}

void Narrative(const TSection& s, const TRow& r)
{
    if (!r.OtherEvidence.isEmpty())
        return;
    // Evidence "OT" without details adds two lines, one for each code.
    for (const QChar c : r.Evidence) {
        if (L(NarrativeEvidence).contains(c))
            Fail(s, s.NarrativeMsg, Label(s));
    }
}

// A code that is no evidence code, and each repeat of a code (both ends of it).
void EvidenceCodes(const TSection& s, const TRow& r)
{
    // "AAB" adds three lines: the first A meets the second, the second meets the first, and B is
    // no evidence code. "AAA" adds six, two for each position.
    const QString& codes = r.Evidence;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (!L(ValidEvidence).contains(codes.at(i)))
            Fail(s, s.EvidenceCodesMsg, Label(s, " - Evidence Code"));
        for (qsizetype j = 0; j < codes.size(); ++j) {
            if (j != i && codes.at(j) == codes.at(i))
                Fail(s, s.EvidenceCodesMsg, Label(s, " - Evidence Code"));
        }
    }
}

// Empty evidence also ends in the message, as no code is found that would return early.
// SelfEducationRules must not call this, because D4 has no category list to pass to FirstIn.
void EvidenceInformation(const TSection& s, const TRow& r)
{
    if (!FirstIn(r.Category, s.InformationCategories))
        return;
    for (const QChar c : r.Evidence) {
        if (L(InformationEvidence).contains(c))
            return;
    }
    Fail(s, s.InformationMsg, Label(s, " - Category = ") + r.Category + L("   Evidence = ") + r.Evidence);
}

void TravelRules(const TSection& s, const TRow& r)
{
    // Details are asked for only while the section's deduction is above zero, and a row adds this
    // line once however many of them are missing.
    if (Positive(s.AmountField) && (DetailsMissing(s, r) || r.Category.isEmpty()))
        Fail(s, s.DetailsMsg, Label(s));
    Narrative(s, r);
    if (r.Category == L("A") && IsLessEqualZero(AwardTransportField))
        Fail(s, 5360, Label(s));
    if (IsOneOf(r.Category, {"D", "T"}) && IsLessEqualZero(AwardTransportField)) {
        // Each "A" among the evidence codes adds a line, so a repeated one is reported again here
        // besides in EvidenceCodes.
        for (const QChar c : r.Evidence) {
            if (c == QLatin1Char('A'))
                Fail(s, 5361, Label(s));
        }
    }
    EvidenceCodes(s, r);
    EvidenceInformation(s, r);
    // D, T and A are outside this section's information categories "OV", so EvidenceInformation
    // has passed them over and their empty evidence is reported here.
    if (IsOneOf(r.Category, {"D", "T", "A"}) && r.Evidence.isEmpty())
        Fail(s, 5379, Label(s));
}

void ClothingRules(const TSection& s, const TRow& r)
{
    if (Positive(s.AmountField) && (DetailsMissing(s, r) || r.Category.isEmpty()))
        Fail(s, s.DetailsMsg, Label(s));
    Narrative(s, r);
    EvidenceCodes(s, r);
    // L is not among this section's information categories, so empty evidence on such a row is
    // reported here and not by EvidenceInformation.
    if (r.Category == L("L") && r.Evidence.isEmpty())
        Fail(s, 5384, Label(s));
    EvidenceInformation(s, r);
}

void SelfEducationRules(const TSection& s, const TRow& r)
{
    if (Positive(s.AmountField)
        && (DetailsMissing(s, r) || r.Course.isEmpty() || r.Institution.isEmpty() || r.Category.isEmpty()
            || Empty(s.AmountField)))
        Fail(s, s.DetailsMsg, Label(s));
    Narrative(s, r);
    // The letters are the section's whole category list, so each row with a valid category needs
    // evidence.
    if (FirstIn(r.Category, "BCFOT") && r.Evidence.isEmpty())
        Fail(s, 5364, Label(s));
    EvidenceCodes(s, r);
}

void OtherExpenseRules(const TSection& s, const TRow& r)
{
    // A row is asked for its details only when its category is valid; the other three sections
    // count an empty category among the missing details.
    if (Positive(s.AmountField) && ValidCategory(s, r) && DetailsMissing(s, r))
        Fail(s, s.DetailsMsg, Label(s));
    Narrative(s, r);
    if (r.Category == L("M") && IsLessEqualZero(AwardTransportField))
        Fail(s, 5367, Label(s));
    EvidenceCodes(s, r);
    EvidenceInformation(s, r);
    if (IsOneOf(r.Category, {"T", "C"}) && CellNumber(r.PercentText) == 0)
        Fail(s, 6357, Label(s));
}

// CheckWorkExpenseGrids walks the entries in this order, which sets the order of the errors.
const TSection Sections[] = {
    {"D2", 3701, 1011, 449, 6, 1, 2, 3, 4, 5, NoCell, NoCell, NoCell, NoCell, "ADLOPTV", 15130, "OV", 5374, 5321,
     5327, 5370, 83, &TravelRules, false, 5307, false},
    {"D3", 3801, 1012, 450, 6, 1, 2, 3, 4, 5, NoCell, NoCell, NoCell, NoCell, "CDLNOPS", 15131, "CDNOPS", 5387, 5322,
     5335, 5371, 84, &ClothingRules, false, 5308, true},
    {"D4", 3901, 1013, 564, 11, 3, 4, 5, 6, 8, 1, 2, 7, NoCell, "BCFOT", 15132, nullptr, 0, 5323, 5362, 5372, 86,
     &SelfEducationRules, true, 5388, true},
    {"D5", 4001, 1014, 452, 9, 1, 2, 4, 5, 6, NoCell, NoCell, NoCell, 3, "ABCDEFGHIJMNOPSTU", 15133,
     "ABCDEGHIJNOPST", 5390, 5324, 5363, 5373, 88, &OtherExpenseRules, false, 5310, true},
};

TRow ReadRow(const TSection& s, const QStringList* grid, int row)
{
    // The grid is a flat list of cells, and the section's width is what separates its rows; a
    // wrong width would shift each cell after the first row.
    const auto cell = [&](int column) {
        return column == NoCell ? QString() : GridCell(grid, s.Width, row, column);
    };
    TRow r;
    r.Category = cell(s.Category);
    r.OtherCategory = cell(s.OtherCategory);
    r.Evidence = cell(s.Evidence);
    r.OtherEvidence = cell(s.OtherEvidence);
    r.AmountText = cell(s.Amount);
    r.Course = cell(s.Course);
    r.Institution = cell(s.Institution);
    r.Mark = cell(s.Mark);
    r.PercentText = cell(s.Percent);
    // Converted once, so that the sum and the rules work with the same number.
    r.Amount = CellNumber(r.AmountText);
    return r;
}

// The rows' claims in the order of the grid.
double CheckRows(const TSection& s)
{
    // Must come before the rows: it empties a memo made up of blank lines, and DetailsMissing then
    // sees it as empty.
    CheckWorkExpenseMemo(s.MemoField, s.Page, Label(s, " - Memo"));
    const QStringList* grid = GetFieldLst(s.GridField);
    double sum = 0;
    for (int row = 0; row < GridRows(grid, s.Width); ++row) {
        const TRow r = ReadRow(s, grid, row);
        FormatRules(s, r);
        // A row marked "E" still goes through both sets of rules. In sections without the mark
        // column the text is empty, so each row counts.
        if (r.Mark != L("E"))
            sum += r.Amount;
        s.Rules(s, r);
    }
    return sum;
}

// The deduction is the rows' sum, to the cent.
void CheckSum(const TSection& s, double sum)
{
    // Rows of 120.50 and 79.50 need a deduction of 200.00.
    if (!SameInCents(Z(s.AmountField), sum))
        Fail(s, s.SumMsg, s.SumLabelled ? Label(s) : QString());
}

// The self-education deduction is the rows' sum less the s82A reduction.
void CheckSelfEducationClaim(const TSection& s, double sum)
{
    const QString reduction = Label(s, " - s82A reduction amount");
    const QString net = Label(s, " - Net deduction claimed");
    if (V(ReductionField) > 999)
        Fail(s, 5107, reduction);
    if (V(s.AmountField) > 99999)
        Fail(s, 5107, net);
    if (V23Fail(GetFieldAll(ReductionField)))
        Fail(s, 5122, reduction);
    if (V23Fail(GetFieldAll(s.AmountField)))
        Fail(s, 5122, net);
    // Rows adding up to 1000 with a reduction of 250 need a deduction of 750.
    CheckSum(s, sum - Z(ReductionField));
    // Separate from the size limit above: 300 adds this message alone, 1000 adds both.
    if (V(ReductionField) > 250)
        Fail(s, 5389, reduction);
}

} // namespace WorkExpenseGridsUnit

void CheckWorkExpenseGrids()
{
    using namespace WorkExpenseGridsUnit;
    for (const TSection& s : Sections) {
        const double sum = CheckRows(s);
        if (s.Reduction)
            CheckSelfEducationClaim(s, sum);
        else
            CheckSum(s, sum);
    }
}
