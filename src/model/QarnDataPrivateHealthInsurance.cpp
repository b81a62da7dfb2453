// The private health insurance statement of the return form: up to four policies of
// the statement grid, as the tax calculation wrote them.
#include "model/QarnSection.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

namespace QarnDataPrivateHealthInsuranceUnit {

using PHI = HealthInsuranceStatementGrid;
constexpr int StatementField = PHI::Field;
constexpr int PolicyCells = PHI::Cells;
constexpr int Policies = 4;

// The grid's cells of a policy, in order; TypeOfCover is not in the grid.
const char* const CellNames[PolicyCells] = {"HealthFundID", "MembershipNumber", "PremiumsPaid",
                                            "RebateReceived", "BenefitCode", "TaxClaimCode"};

void LoadStatement(TQarnSection& self, const TZltTagMap*, bool)
{
    const QStringList* list = GetFieldLst(StatementField);
    if (!list || list->isEmpty())
        return;
    for (int policy = 0; policy < Policies && (policy == 0 || list->size() > policy * PolicyCells); ++policy) {
        for (int cell = 0; cell < PolicyCells; ++cell) {
            const QByteArray name = QByteArray(CellNames[cell]) + QByteArray::number(policy + 1);
            QString text = list->value(policy * PolicyCells + cell);
            // The data store leaves a bare "0" out; the form prints the zero.
            if (cell == PHI::PremiumsPaid || cell == PHI::RebateReceived)
                text = text == QLatin1String("0") ? QStringLiteral("0 ") : text;
            self.StringValue(name.constData()).SetValue(text);
        }
    }
}

constexpr TValueDesc Cell(const char* name)
{
    return vComputed(TValueKind::String, name);
}

const TValueDesc StatementValues[] = {
    Cell("HealthFundID1"),
    Cell("HealthFundID2"),
    Cell("HealthFundID3"),
    Cell("HealthFundID4"),
    Cell("MembershipNumber1"),
    Cell("MembershipNumber2"),
    Cell("MembershipNumber3"),
    Cell("MembershipNumber4"),
    vNotLoaded(TValueKind::String, "TypeOfCover1"),
    vNotLoaded(TValueKind::String, "TypeOfCover2"),
    vNotLoaded(TValueKind::String, "TypeOfCover3"),
    vNotLoaded(TValueKind::String, "TypeOfCover4"),
    Cell("PremiumsPaid1"),
    Cell("PremiumsPaid2"),
    Cell("PremiumsPaid3"),
    Cell("PremiumsPaid4"),
    Cell("RebateReceived1"),
    Cell("RebateReceived2"),
    Cell("RebateReceived3"),
    Cell("RebateReceived4"),
    Cell("BenefitCode1"),
    Cell("BenefitCode2"),
    Cell("BenefitCode3"),
    Cell("BenefitCode4"),
    Cell("TaxClaimCode1"),
    Cell("TaxClaimCode2"),
    Cell("TaxClaimCode3"),
    Cell("TaxClaimCode4"),
};
const TClassDesc Statement = {"TTRPPrivateHealthInsurance", TShape::Section, StatementValues,
    CountOf(StatementValues), nullptr, {}, {LoadStatement}, nullptr};

} // namespace QarnDataPrivateHealthInsuranceUnit

QARN_REGISTER_MODEL_CLASS(QarnDataPrivateHealthInsuranceUnit::Statement);
