// Page 7405: the days in each Medicare levy exemption category (M1), which decide the
// day-count pages that follow.
#include "screens/deductions/MedicareDayScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn48_03Unit {

// Collects six day counts, two for each exemption category, and lets the shared Medicare rules
// choose the next page. The table's tags say which field each edit fills, and the constructor
// gives the same six fields to the base class. On leaving, the counts and the spouse's state go to
// RouteCategories, and Apply carries out the route that comes back. No day limit or page number is
// written in this code, so a change to the routing belongs in the shared rules.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>For how many days did each of these conditions apply to you?</bold>\n"
             "If a condition applied for the whole year, enter <V1>. Leave a condition empty if it did not apply."},
    {.kind = TCtl::Text, .name = "lblCategory1", .text = "<bold>Category 1 \xE2\x80\x93 Medical</bold>"},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = 517, .field = dtNumeric,
     .text = "You were a blind pensioner or you received sickness allowance from Centrelink.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = 518, .field = dtNumeric,
     .text = "You were entitled to full free medical treatment for all conditions under defence force arrangements or "
             "Veterans' Affairs Repatriation Health Card (Gold Card) or repatriation arrangements.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Text,
     .name = "lblCategory2",
     .text = "<bold>Category 2 \xE2\x80\x93 Foreign residents and residents of Norfolk Island</bold>"},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = 519, .field = dtNumeric,
     .text = "You were a foreign resident for tax purposes.", .validChars = "0..9", .maxLength = 3,
     .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit4", .tag = 520, .field = dtNumeric,
     .text = "You were a resident of Norfolk Island.", .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Text,
     .name = "lblCategory3",
     .text = "<bold>Category 3 \xE2\x80\x93 Not entitled to Medicare benefits</bold>"},
    {.kind = TCtl::Edit, .name = "TaxEdit5", .tag = 521, .field = dtNumeric,
     .text = "You were a member of a diplomatic mission or consular post in Australia (or a member of such a "
             "person's family and you were living with them) and you were not an Australian citizen and you did not "
             "ordinarily live in Australia.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit6", .tag = 522, .field = dtNumeric,
     .text = "You have a Medicare entitlement statement from the Department of Human Services showing you were not "
             "entitled to Medicare benefits because you were a temporary resident for Medicare purposes.  A letter "
             "from Medicare is not sufficient.",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};

} // namespace Qn48_03Unit

class TQ48_03 : public TMedicareDayScreen {
public:
    // The list has to stay in step with the tags in Controls: 517 and 518 are category 1, 519 and
    // 520 category 2, 521 and 522 category 3. An edit added to the table needs its field here as
    // well.
    explicit TQ48_03(QWidget* owner) : TMedicareDayScreen(owner, Qn48_03Unit::Controls, {517, 518, 519, 520, 521, 522})
    {
        // Fills the <V1> in the instructions with the whole-year count. Taking it from the shared
        // constant keeps the number the user is told to enter the same as the one in the rules. It
        // is a constant, so setting it once at construction is enough.
        AnswerScreenTag(1, QString::number(MedicareExemption::DaysInYear));
    }

    void UserYesNo(QObject*)
    {
        using namespace MedicareExemption;
        // C++ does not fix which of the two arguments is worked out first, so neither ReadDays nor
        // SpouseState may come to depend on the other having run.
        Apply(RouteCategories(ReadDays(), SpouseState()));
    }
};

// ChildFormCreate is not declared in this class; the name resolves to the one inherited through
// TMedicareDayScreen.
QARN_REGISTER_SCREEN(Qn48_03, TQ48_03, QARN_SCREEN_HANDLER(TQ48_03, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ48_03, UserYesNo))
