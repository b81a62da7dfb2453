// Private health insurance statement lines: one row each in the insurance grid, with the
// rebatable component and the rebate received totalled over every row.
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/XMLInterfaceToGridConfig.h"

namespace PHIPrefillUnit {

const QString Segment = QStringLiteral("PHIRebates");
constexpr int SegmentField = 2590;
constexpr int Grid = 2906;
// The grid is one flat list with twelve cells to a row. Row must return exactly this many, with
// the source at index 7, or the rows after it shift.
constexpr int Cells = 12;
constexpr int SourceCell = 7;
constexpr int RebatableField = 2908;
constexpr int RebateField = 2909;

// Marks a row as placed by the pre-fill. Removal and Compare look for this value and leave rows
// with another source alone.
const QString Source = QStringLiteral("0");

// An absent amount gives an empty cell. PrefillAmountText alone would format a missing element as
// an amount, and the two cases could not be told apart.
QString AmountText(const TSoapObject& line, const char* member)
{
    return line.GetObject(QLatin1String(member)) ? PrefillAmountText(line, member) : QString();
}

// Answers with empty text when the fund details are absent, because Compare builds rows without
// asking Complete first.
QString FundText(const TSoapObject& line, const char* member)
{
    const TSoapObject* fund = line.GetObject(QStringLiteral("FundDetails"));
    return fund ? PrefillMemberText(*fund, member) : QString();
}

// Tests that the elements are there, not what they contain. The two amounts may be missing.
bool Complete(const TSoapObject& line)
{
    const TSoapObject* fund = line.GetObject(QStringLiteral("FundDetails"));
    return fund && fund->GetObject(QStringLiteral("FundCode")) && fund->GetObject(QStringLiteral("MembershipNumber")) &&
           line.GetObject(QStringLiteral("BenefitCode"));
}

// The positions are a contract with Compare: cells 0 and 1 are the key, and 2 and 3 are the
// amounts it checks.
QStringList Row(const TSoapObject& line)
{
    return {FundText(line, "FundCode"),
            FundText(line, "MembershipNumber"),
            AmountText(line, "YourRebatableComponent"),
            AmountText(line, "RebatesReceivedAmt"),
            PrefillMemberText(line, "BenefitCode"),
            QString(),
            QStringLiteral("Y"),
            Source,
            QString(),
            QString(),
            QString(),
            QString()};
}

// Reads the grid back from the store, so it has to run after the last row was stored. The columns
// are found by name, not by the fixed cell positions used in Row.
void StoreTotals()
{
    const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::PrivateHealthInsuranceGrid);
    const int rebatable = TQarnGridColumnDef::GetColumnNum(QStringLiteral("YourRebatableComponent"),
                                                           TGridId::PrivateHealthInsuranceGrid);
    const int rebate =
        TQarnGridColumnDef::GetColumnNum(QStringLiteral("YourShareGovtRebate"), TGridId::PrivateHealthInsuranceGrid);
    SetFieldVal(RebatableField, grid->ColSum(rebatable, false));
    SetFieldVal(RebateField, grid->ColSum(rebate, false));
}

} // namespace PHIPrefillUnit

class TPrivHealthInsPrefill : public TPrefillApplier {
public:
    TPrivHealthInsPrefill() : TPrefillApplier(Table) {}

    // Replaces the table-driven placing of the base class, which would place nothing because this
    // class's table lists no item kinds. Removal and Compare are overridden for the same reason.
    void Prefill() override
    {
        using namespace PHIPrefillUnit;
        SaveITRDataSegment(Segment, SegmentField);
        // Earlier rows go first, so that a repeated download does not place each line twice.
        RemovePrefilledData();
        const TSoapObject* payload = ResponsePayload(FPrefillResponse);
        if (payload && HoldsElement(*payload, Segment)) {
            for (const TSoapObject* line : Entries(payload)) {
                // One incomplete line ends the run with an exception, whereas the base class
                // passes over entries without their mandatory members.
                if (!Complete(*line))
                    throw EConvertError(QStringLiteral("Mandatory data not supplied"));
                const QStringList* existing = GetFieldLst(Grid);
                // The list is copied before the row is appended, since the store then replaces the
                // field that existing points into.
                StoreFieldList(Grid, (existing ? QStringList(*existing) : QStringList()) + Row(*line));
            }
            StoreTotals();
        }
        // Must follow RemovePrefilledData, which takes this same label away. It is shown even when
        // the answer held no lines.
        MakeReviewLabelVisible(QStringLiteral("TQPrivateHealthInsurance_03"));
    }

    void RemovePrefilledData() override
    {
        using namespace PHIPrefillUnit;
        RemoveEachPrefillSection({Grid, Cells, SourceCell});
        if (!GetFieldLst(Grid))
            StoreFieldList(Grid, {});
        RemoveReviewLabelVisibleForPrefill(QStringLiteral("TQPrivateHealthInsurance_01"));
        RemoveReviewLabelVisibleForPrefill(QStringLiteral("TQPrivateHealthInsurance_03"));
    }

    // A line is modified when the user changed either amount; the benefit code alone
    // leaves it unchanged.
    QString Compare() override
    {
        using namespace PHIPrefillUnit;
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
        const QStringList* grid = GetFieldLst(Grid);
        const QList<const TSoapObject*> lines = Entries(stored.get());
        int modified = 0;
        int deleted = 0;
        // Tells whether at least one placed row is left. When there is none, the loop below counts
        // each stored line that has a fund code as deleted, without searching.
        const bool placed = grid && [&] {
            for (qsizetype base = 0; base + Cells <= grid->size(); base += Cells)
                if (grid->at(base + SourceCell) == Source)
                    return true;
            return false;
        }();
        for (const TSoapObject* line : lines) {
            if (!placed) {
                const TSoapObject* fund = line->GetObject(QStringLiteral("FundDetails"));
                deleted += fund && fund->GetObject(QStringLiteral("FundCode")) ? 1 : 0;
                continue;
            }
            // The expected row is rebuilt with the same function that placed it, so an untouched
            // row matches cell for cell.
            const QStringList keys = Row(*line);
            qsizetype found = -1;
            for (qsizetype base = 0; found < 0 && base + Cells <= grid->size(); base += Cells)
                if (grid->at(base + SourceCell) == Source && grid->at(base) == keys.at(0) && grid->at(base + 1) == keys.at(1))
                    found = base;
            if (found < 0)
                ++deleted;
            else if (grid->at(found + 2).trimmed() != keys.at(2) || grid->at(found + 3).trimmed() != keys.at(3))
                ++modified;
        }
        return GetLodgementReportingString(PrefillId, stored ? int(lines.size()) : 0, modified, deleted, 0, 0);
    }

    // The segment may arrive without its date, which the base class would report as psNoData.
    TPrefillStatus PrefillStatus(const X52000* previous) override { return StatusOfUndatedSegment(previous); }

private:
    static const TPrefillApplierTable Table;
};

const TPrefillApplierTable TPrivHealthInsPrefill::Table = {"PHIRebates", "PHIRebatesLastUpdatedDate",
                                                           PHIPrefillUnit::SegmentField, {}, {}};

QARN_REGISTER_PREFILL_CLASS(TPrivHealthInsPrefill);
