/*
 * Opens the business activity worksheet behind the deferred loss pages and supplies their shared
 * parts: the activity line, tick boxes that exclude one another, and the page that splits a
 * calculated total into three amounts. A test screen builds its rows in the constructor but
 * resolves field references only in ChildFormCreate, once the worksheet is open. The split page
 * does its check in CheckValid, in whole cents and only on the way forward.
 */
#include "screens/income/DeferredLoss.h"

#include "calc/uNonCommercialBusinessLoss.h"
#include "Morvik/TaxCheckBox.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "screens/income/PaymentSummaryWorksheet.h"
#include "shell/InterviewForm.h"

#include <QtCore/QList>

#include <cmath>

namespace DeferredLossUnit {
const int ItemFields[] = {227,  228,  229,  230,  231,  232,  233,  234,  235,  236,  237,  238,
                          239,  240,  241,  242,  243,  244,  383,  391,  392,  582,  757,  1339,
                          1340, 1341, 2085, 2088, 2091, 2086, 2089, 2092, 2087, 2090, 2093, 2216,
                          2217, 2129, 2135, 2141, 2934, 2935, 2936, 2937, 2938, 2939};
} // namespace DeferredLossUnit

// A view of the array above, not a copy; its length follows the array when fields are added or
// removed.
const std::span<const int> DeferredLossItemFields(DeferredLossUnit::ItemFields);

const TControlDef DeferredLossActivityLine = {
    .kind = TCtl::Text, .name = "TextLbl1", .text = "Business activity: <T1><V710><T0>"};
const TControlDef DeferredLossActivityEdit = {
    .kind = TCtl::Edit, .name = "edtBusinessActivity", .tag = 710, .field = dtString, .text = "Business activity"};

void OpenDeferredLossWorksheet()
{
    TInterviewForm* host = TQuestionScreen::Host();
    if (!host)
        return;
    // Coming back from a loss worksheet reopens the one the user left: with WorksheetLeftFrom 3
    // that is number 3. If the flag is not set, or the number is 0 or less, worksheet 1 is opened.
    const int number = host->fReturnFromLossWsheet && host->WorksheetLeftFrom > 0 ? host->WorksheetLeftFrom : 1;
    host->PrepareSpecificWorksheet(int16_t(BusinessActivityWorksheetKind), int16_t(number), true, true);
}

void ClearDeferredLossRuling()
{
    for (int field : {724, 727, 726})
        ClearField(field);
}

TDeferredLossTestScreen::TDeferredLossTestScreen(QWidget* owner, std::span<const TControlDef> rows,
                                                 TActivityShown shown)
    : TQuestionScreen(owner)
{
    // The activity line is built ahead of the page's own rows. Its edit form is made read-only, so
    // the description can be read here but not typed over.
    if (shown == TActivityShown::Label) {
        BuildForm({&DeferredLossActivityLine, 1});
    } else {
        BuildForm({&DeferredLossActivityEdit, 1});
        Control<TTaxEdit>("edtBusinessActivity")->setReadOnly(true);
    }
    BuildForm(rows);
}

void TDeferredLossTestScreen::ChildFormCreate(QObject*)
{
    OpenDeferredLossWorksheet();
    // The activity line reads the description of the worksheet just opened.
    UseFieldReferences();
}

void ExcludeEachOther(TQuestionScreen& screen, std::initializer_list<const char*> boxes)
{
    // The list is completed before any handler is connected, so that each handler's copy holds all
    // the boxes. A name that the screen lacks gives a null entry, which is skipped later.
    QList<TTaxCheckBox*> all;
    for (const char* name : boxes)
        all.append(screen.Control<TTaxCheckBox>(name));
    for (TTaxCheckBox* box : all) {
        if (!box)
            continue;
        // The clicked signal comes from the user's action and not from setChecked, so unticking
        // the others does not set off their handlers in turn. Passing the box as context ends the
        // connection when the box is destroyed.
        QObject::connect(box, &QCheckBox::clicked, box, [box, all](bool ticked) {
            // Unticking a box changes no other, so the group may end up with nothing ticked.
            if (!ticked)
                return;
            for (TTaxCheckBox* other : all)
                if (other && other != box)
                    other->setChecked(false);
        });
    }
}

bool AnyTicked(const TQuestionScreen& screen, std::initializer_list<const char*> boxes)
{
    // A box missing from the screen counts as not ticked, and an empty list gives false.
    for (const char* name : boxes)
        if (const auto* box = screen.Control<TTaxCheckBox>(name); box && box->isChecked())
            return true;
    return false;
}

namespace DeferredLossUnit {
// Names, captions and the constructor's splitFields are matched by index, so a change of order has
// to be made in all three.
const char* const SplitNames[] = {"edtLossFromInvesting", "edtLossFromRental", "edtOtherLossAmount"};
const char* const SplitCaptions[] = {"Deferred loss amount from carrying on a business of investing",
                                     "Deferred loss amount from carrying on a rental property business",
                                     "Remaining deferred loss amount"};
const QString SplitParts = QStringLiteral(
    "\u2018deferred loss amount from carrying on a business of investing\u2019, \u2018deferred loss amount from "
    "carrying on a rental property business\u2019 and \u2018remaining deferred loss amount\u2019");

int64_t Cents(const TTaxEdit* edit)
{
    const QString text = edit->text().trimmed().remove(QLatin1Char(','));
    // Amounts are compared as integers, since sums of fractions held as doubles can miss an equal
    // total by a tiny difference. "1,250.50" loses its comma and becomes 125050; empty text counts
    // as 0. The edit must not be null.
    return text.isEmpty() ? 0 : MoneyMath::Divide(MoneyMath::TextAmount(text).TenThousandths(), MoneyMath::Scale / MoneyMath::CentScale, MoneyMath::TRounding::Round);
}
} // namespace DeferredLossUnit

TDeferredLossSplitScreen::TDeferredLossSplitScreen(QWidget* owner, int totalField, const int (&splitFields)[3],
                                                   const char* totalName)
    : TQuestionScreen(owner), fTotalName(totalName)
{
    using namespace DeferredLossUnit;
    // The split fields arrive as a reference to an array of exactly three, so a caller with
    // another number does not compile.
    const TControlDef intro[] = {
        VisionImpairedWarning,
        {.kind = TCtl::Text,
         .name = "TextLbl1",
         .text = "The program has calculated the total below. You need to split this amount into:\n"
                 "the deferred loss amount from carrying on a business of investing,\n"
                 "the deferred loss amount from carrying on a rental property business, and\n"
                 "the remaining deferred loss amount.\n"
                 "The three amounts must add up to the total. Enter zero if there is no amount to be shown.\n"
                 "The first two are used at items IT5 (net financial investment loss) and IT6 (net rental property "
                 "loss)."},
        {.kind = TCtl::Edit, .name = "edtNetDeferredLosses", .tag = totalField, .field = dtCurrency,
         .text = totalName, .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
        AmountRow(SplitNames[0], splitFields[0], SplitCaptions[0]),
        AmountRow(SplitNames[1], splitFields[1], SplitCaptions[1]),
        AmountRow(SplitNames[2], splitFields[2], SplitCaptions[2]),
    };
    BuildForm(intro);
    // The total is the program's own figure that the parts are measured against, so only the parts
    // can be typed.
    Control<TTaxEdit>("edtNetDeferredLosses")->setReadOnly(true);
    // The warning row is always built and merely hidden outside vision-impaired mode.
    Control<QWidget>("stxVIWarning")->setVisible(VisionImpairedActive);
}

void TDeferredLossSplitScreen::CheckValid(QObject*, TCloseAction&)
{
    using namespace DeferredLossUnit;
    // Going back is not held up, so a half-filled page can be left that way.
    if (!LeavingForward())
        return;
    int64_t sum = 0;
    for (const char* name : SplitNames) {
        auto* edit = Control<TTaxEdit>(name);
        // A blank would add 0 to the sum and could slip through, so it is caught here first: the
        // user has to enter a zero on purpose. The first blank in screen order ends the check.
        if (edit->text().trimmed().isEmpty()) {
            RefuseLeave(QStringLiteral("All amounts for ") + SplitParts +
                            QStringLiteral(" must be completed. If the value is zero enter \u20180\u2019."),
                        edit);
            return;
        }
        sum += Cents(edit);
    }
    // For a total of 1,000, parts of 400, 350 and 250 pass, while 400, 350 and 200 make 950 and
    // are refused. No single part can be blamed for the difference, so the first split edit is
    // handed over with the message.
    if (sum != Cents(Control<TTaxEdit>("edtNetDeferredLosses")))
        RefuseLeave(QStringLiteral("The total of ") + SplitParts + QStringLiteral(" must equal \u2018") +
                        QLatin1String(fTotalName) + QStringLiteral("\u2019."),
                    Control<TTaxEdit>(SplitNames[0]));
}
