/*
 * Checks the payment summary grid row by row and then compares its totals with the amounts on the
 * form. A row is cut from a flat list into a TRow, tested by CheckRow and added to a TTotals that
 * lives for one run; CompareTotals sets the finished sums against the form fields. An empty
 * schedule does not end the run: MissingSchedule reports the amounts that need one, and the
 * comparison still follows with totals of zero.
 */
#include "core/FieldCatalogue.h"
#include "validation/SchedulePasses.h"
#include "core/AmountSums.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcDepreciation.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "validation/ErrorMessages.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"

#include <QtCore/QStringList>

#include <array>

namespace PaymentSummaryScheduleUnit {

using PassNotation::AnyPositive;
using PassNotation::CellNumber;
using PassNotation::GridCell;
using PassNotation::GridRows;
using PassNotation::L;
using PassNotation::Positive;
using PassNotation::V;
using PassNotation::Z;

constexpr int Page = 1701;
// The width of a grid row; the column numbers 0 to 5 in ReadRow depend on it.
constexpr int Cells = 6;
constexpr double MaxAmount = 999999999999.0;

// Totals by nature (business, personal services) and payment type; foreign resident
// withholding is one pair whatever the nature.
enum TNature { nB, nP, NatureCount };
// The values index the arrays of TTotals and the last one gives their size, so a further type has
// to stand before PaymentTypeCount.
enum TPaymentType { ptV, ptS, ptN, ptA, PaymentTypeCount };

// The empty braces start the sums at zero. The pair nB with ptA stays at zero, since AddToTotals
// turns such rows away.
struct TTotals {
    std::array<std::array<double, PaymentTypeCount>, NatureCount> Tax{};
    std::array<std::array<double, PaymentTypeCount>, NatureCount> Gross{};
    double ForeignTax = 0;
    double ForeignGross = 0;
};

// Keeps the texts beside the numbers because CellNumber turns an unreadable text into 0, and the
// format test needs the text to tell the two apart.
struct TRow {
    QString Nature;   // trimmed
    QString ABN;      // as stored
    QString TaxText;  // trimmed
    QString GrossText; // as stored
    QString Type;     // trimmed
    QString Name;     // as stored
    double Tax = 0;
    double Gross = 0;
};

// A help of 0 means that the topic is looked up from the message number; a caller passes its own
// to override that.
void Fail(int msg, const QString& label = QString(), int alt = 0, int help = 0)
{
    AddErrStr(msg, Page, help != 0 ? help : HelpContextOfMessage(msg), alt, label);
}

bool ScheduleEmpty()
{
    const QStringList* list = GetFieldLst(PaymentSummaryScheduleField);
    return !list || list->isEmpty();
}

void MissingSchedule()
{
    if (!ScheduleEmpty())
        return;
    // This group is judged by its sum, the others below by whether a single field is positive. The
    // four tests are independent and can each add a line.
    if (FieldAmountSum({285, 286, 288, 289, 593, 594}) > 0)
        Fail(6127);
    if (AnyPositive({166, 165, 2043, 168}))
        Fail(6380);
    if (Positive(AttributedPsiField))
        Fail(6414);
    if (AnyPositive({388, 389, 390, 131, 157, 261}))
        Fail(6415);
}

TRow ReadRow(const QStringList* list, int row)
{
    auto cell = [list, row](int column) { return GridCell(list, Cells, row, column); };
    TRow r;
    // Nature and type are trimmed so that a cell of blanks counts as empty in the tests and in the
    // totals.
    r.Nature = cell(0).trimmed();
    r.ABN = cell(1);
    r.TaxText = cell(2).trimmed();
    r.GrossText = cell(3);
    r.Type = cell(4).trimmed();
    r.Name = cell(5);
    r.Tax = CellNumber(r.TaxText);
    r.Gross = CellNumber(r.GrossText);
    return r;
}

// Judges a row by itself. A row that fails is not dropped: the caller still passes it to
// AddToTotals, so it can also affect the comparison with the form.
void CheckRow(const TRow& r)
{
    if (r.Nature.size() > 1)
        Fail(5107, L("PS - Nature"));
    if (r.ABN.size() > 11)
        Fail(5107, L("PS - ABN"));
    if (r.Tax > MaxAmount)
        Fail(5107, L("PS - Tax Withheld"));
    if (r.Gross > MaxAmount)
        Fail(5107, L("PS - Gross Payment"));
    if (r.Type.size() > 1)
        Fail(5107, L("PS - Type"));
    if (r.Name.size() > 38)
        Fail(5107, L("PS - Name"));
    if (InvalidText(r.Nature))
        Fail(5109);
    if (V38Fail(r.TaxText))
        Fail(5136, r.TaxText);
    // The emptiness test protects at(0), which needs a character to read; an empty nature gets its
    // own line, 6174, at the end.
    if (!r.Nature.isEmpty() && !L("BP").contains(r.Nature.at(0)))
        Fail(5135, L("PSI - Nature of PSI"), 15118);
    if (!r.Type.isEmpty() && !L("AFNSV").contains(r.Type.at(0)))
        Fail(5135, L("PSI - Payment Type"), 15119);
    if (InvalidNameText(r.Name))
        Fail(5141, L("PSI - Payer Name"));
    if (!r.ABN.isEmpty() && !IsNumeric(r.ABN))
        Fail(5143);
    // Tax may reach half the gross plus one dollar: a gross of 1000 allows 501, and 501.01 is
    // reported.
    if (r.Tax > 0 && r.Tax > r.Gross * 0.5 + 1)
        Fail(6170, QString(), 0, 77);
    if (r.Nature.isEmpty())
        Fail(6174);
}

// A row without a usable nature or type adds nothing, so its amounts can show up later as a
// difference between form and schedule.
void AddToTotals(const TRow& r, TTotals& t)
{
    if (r.Nature != QLatin1String("B") && r.Nature != QLatin1String("P"))
        return;
    if (r.Type.isEmpty())
        return;
    const TNature nature = r.Nature == QLatin1String("B") ? nB : nP;
    TPaymentType type;
    // The type goes by its first letter, whereas the nature above must match as a whole.
    switch (r.Type.at(0).unicode()) {
    case 'V': type = ptV; break;
    case 'S': type = ptS; break;
    case 'N': type = ptN; break;
    case 'A':
        // Type A is counted for personal services only; under nature B the row is left out of the
        // totals.
        if (nature != nP)
            return;
        type = ptA;
        break;
    // Foreign withholding goes to its own pair for either nature and returns at once, because no
    // type has been set for the array sums below.
    case 'F':
        t.ForeignTax += r.Tax;
        t.ForeignGross += r.Gross;
        return;
    default: return;
    }
    t.Tax[nature][type] += r.Tax;
    t.Gross[nature][type] += r.Gross;
}

// Both sides to the cent: sums of amounts carry binary noise, and an entered zero is
// then the 0 it stands for.
bool Differs(double form, double schedule)
{
    return !SameInCents(form, schedule);
}

QString Amounts(double schedule, double form)
{
    return L("Schedule: ") + FloatToStr(schedule) + L("   Form:") + FloatToStr(form);
}

// The business and foreign totals are compared in every run, so rows without a form amount fail
// just like a form amount without rows. The personal services fields are compared only when the
// form holds a positive amount, so rows alone raise no line there.
void CompareTotals(const TTotals& t)
{
    // Two form fields together answer for one schedule total: 300 and 200 on the form need a gross
    // of 500 in the type N business rows.
    if (Differs(V(285) + V(286), t.Gross[nB][ptN]))
        Fail(6377);
    if (Differs(V(288) + V(289), t.Gross[nB][ptV]))
        Fail(6378);
    if (Differs(V(593) + V(594), t.Gross[nB][ptS]))
        Fail(6379);
    if (Differs(V(NppForeignResidentWithholdingField), t.ForeignGross))
        AddVError(L("V1560E"), Page, 333370);
    if (Differs(V(165), t.Tax[nB][ptN]))
        Fail(6382, Amounts(t.Tax[nB][ptN], V(165)));
    if (Differs(V(166), t.Tax[nB][ptV]))
        Fail(6383, Amounts(t.Tax[nB][ptV], V(166)));
    if (Differs(V(168), t.Tax[nB][ptS]))
        Fail(6384, Amounts(t.Tax[nB][ptS], V(168)));
    if (Differs(V(2043), t.ForeignTax))
        Fail(6815, Format(L("Schedule: %.2f   Form:%.2f"), {t.ForeignTax, V(2043)}), 0, 333371);
    if (Positive(388) && Differs(Z(388), t.Tax[nP][ptV]))
        Fail(6451);
    if (Positive(389) && Differs(Z(389), t.Tax[nP][ptN]))
        Fail(6452, L("Form = ") + GetFieldAll(389) + L("  Grid = ") + FloatToStr(t.Tax[nP][ptN]));
    if (Positive(390) && Differs(Z(390), t.Tax[nP][ptS]))
        Fail(6453);
    if (Positive(131) && Differs(Z(131), t.Gross[nP][ptV]))
        Fail(6454);
    if (Positive(157) && Differs(Z(157), t.Gross[nP][ptN]))
        Fail(6455);
    if (Positive(261) && Differs(Z(261), t.Gross[nP][ptS]))
        Fail(6456);
    if (Positive(385)) {
        // Whole dollars, a dollar either way.
        const double v = Z(385);
        const int64_t total = MoneyMath::Round(t.Tax[nP][ptA]);
        // A schedule total of 1234.60 rounds to 1235, so 1234, 1235 and 1236 on the form pass and
        // 1237 fails.
        if (MoneyMath::Round(v) != total && MoneyMath::Round(v + 1) != total && MoneyMath::Round(v - 1) != total)
            Fail(6457);
    }
    if (Positive(AttributedPsiField) && Differs(Z(AttributedPsiField), t.Gross[nP][ptA]))
        Fail(6458);
}

} // namespace PaymentSummaryScheduleUnit

void CheckSchedulePS()
{
    using namespace PaymentSummaryScheduleUnit;
    MissingSchedule();
    TTotals totals;
    const QStringList* list = GetFieldLst(PaymentSummaryScheduleField);
    // With no list GridRows gives 0, so no row is read and the totals stay at zero.
    for (int row = 0; row < GridRows(list, Cells); ++row) {
        const TRow r = ReadRow(list, row);
        CheckRow(r);
        AddToTotals(r, totals);
    }
    CompareTotals(totals);
}

void PassValidationSchedPS()
{
    // Has to come before the check, which reads the stored list and would otherwise judge the rows
    // from before the rebuild.
    BuildSchedulePS();
    CheckSchedulePS();
}
