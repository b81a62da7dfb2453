// Page 7414: the family agreement of the Medicare levy exemption (M1): who claims the
// full exemption and who the half, proposed from the agreement days entered.
#include "core/FieldCatalogue.h"
#include "screens/deductions/MedicareDayScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn48_07Unit {

constexpr int SpouseNameField = 406;
constexpr int HalfClaimantField = 407;
constexpr int FullClaimantField = 2871;
constexpr const char* NameChars = "A..Z,a..z,0..9,&,',/,-,(,), ";

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Check the names of your family agreement.</bold>\n"
             "You and your spouse agreed who pays the half levy for your joint dependants. Correct the names if "
             "they are not right."},
    {.kind = TCtl::Edit, .name = "txtFullName", .tag = FullClaimantField, .field = dtString,
     .text = "Name of person claiming the full exemption", .validChars = NameChars, .maxLength = 40},
    {.kind = TCtl::Edit, .name = "txtHalfName", .tag = HalfClaimantField, .field = dtString,
     .text = "Name of person claiming the half exemption", .validChars = NameChars, .maxLength = 40},
};

// Joins two stored name fields with one space. Trimming drops the space that is left over when a
// part is blank: no given name and the family name Lee give "Lee", and two blank parts give an
// empty string.
QString FullName(int givenNames, int familyName)
{
    return (GetFieldStr(givenNames) + QLatin1Char(' ') + GetFieldStr(familyName)).trimmed();
}

} // namespace Qn48_07Unit

class TQ48_07 : public TMedicareDayScreen {
public:
    explicit TQ48_07(QWidget* owner) : TMedicareDayScreen(owner, Qn48_07Unit::Controls, {}) {}

    // Stores both full names whatever days were entered, then fills the two edit boxes with a
    // proposal worked out from the day fields.
    void FormShow(QObject*)
    {
        namespace U = Qn48_07Unit;
        const QString taxpayer = U::FullName(8, 7);
        const QString spouse = U::FullName(263, 262);
        SetFieldStr(PrintNameField, taxpayer);
        SetFieldStr(U::SpouseNameField, spouse);
        QString full = taxpayer;
        QString half;
        // Field 875 is tested first, so it decides when 878 holds days as well. With days in
        // neither field the taxpayer stays the full claimant and the half claimant's box is left
        // blank.
        if (MedicareExemption::HoldsDays(GetFieldVal(875))) {
            half = spouse;
        } else if (MedicareExemption::HoldsDays(GetFieldVal(878))) {
            // Days in 878 alone swap the roles: the spouse takes the full exemption and the
            // taxpayer the half.
            full = spouse;
            half = taxpayer;
        }
        Control<TTaxEdit>("txtFullName")->setText(full);
        Control<TTaxEdit>("txtHalfName")->setText(half);
    }

    // The next page comes from the shared exemption rules; no name from the boxes is passed to
    // them.
    void UserYesNo(QObject*) { Apply(MedicareExemption::RouteAgreement()); }
};

QARN_REGISTER_SCREEN(Qn48_07, TQ48_07, QARN_SCREEN_HANDLER(TQ48_07, FormShow), QARN_SCREEN_HANDLER(TQ48_07, UserYesNo))
